#include "XmlEntityPolicy.h"

#include <libxml/parser.h>

#include <mutex>

namespace Vellor {
namespace Utils {

namespace {

xmlParserInputPtr loadNothing(const char *, const char *, xmlParserCtxtPtr)
{
    return nullptr;
}

} // namespace

void XmlEntityPolicy::refuseExternalEntities()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(loadNothing);
    });
}

} // namespace Utils
} // namespace Vellor
