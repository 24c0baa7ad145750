#pragma once
// The embedded web user interface lives in a static library; nothing there is referenced
// by name, so its resources must be registered explicitly before the first ":/" lookup.

namespace Vellor {
namespace Utils {

class WebResources
{
public:
    // Registers the resources once; cheap to call again.
    static void ensureRegistered();
};

} // namespace Utils
} // namespace Vellor
