#pragma once

namespace Vellor {
namespace Utils {

// The web layer's rule for XML read from files: the web engine reads pages loaded from a file
// with the process's libxml2, whose external entity loader would otherwise read a local file
// (or a DTD) that a page names.
class XmlEntityPolicy
{
public:
    // No libxml2 reader of the process, the web engine's included, loads an external entity or
    // DTD from then on. Safe to call again and from any thread.
    static void refuseExternalEntities();

private:
    XmlEntityPolicy() = delete;
};

} // namespace Utils
} // namespace Vellor
