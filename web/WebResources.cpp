#include "WebResources.h"

#include <QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE may not stand inside a namespace.
static void registerPaneloraResources()
{
    Q_INIT_RESOURCE(panelora);
}

namespace Vellor {
namespace Utils {

void WebResources::ensureRegistered()
{
    static std::once_flag once;
    std::call_once(once, registerPaneloraResources);
}

} // namespace Utils
} // namespace Vellor
