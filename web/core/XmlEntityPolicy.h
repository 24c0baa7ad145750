#pragma once

namespace Vellor {
namespace Utils {

// The web layer's rule for XML read from files: the web engine reads pages loaded from a file
// with the process's libxml2, whose external entity loader would otherwise read a local file
// (or a DTD) that a page names.
class XmlEntityPolicy
{
public:
    // The character entity sets of the XHTML 1 DTDs, as flags.
    enum EntitySet { NoEntitySet = 0, Latin1Set = 1, SpecialSet = 2, SymbolSet = 4 };

    // No libxml2 reader of the process, the web engine's included, loads an external entity or
    // DTD from then on. Safe to call again and from any thread.
    static void refuseExternalEntities();

    // The XHTML entity sets are never read either: their text is fixed, their names are known.
    // The XHTML entity set that an external entity's public identifier, or else its system
    // identifier, names; NoEntitySet for any other. Either may be null.
    static EntitySet xhtmlEntitySet(const char *publicId, const char *systemId);
    // The set that defines the character name; NoEntitySet when none does.
    static EntitySet entitySetOf(const char *name);

private:
    XmlEntityPolicy() = delete;
};

} // namespace Utils
} // namespace Vellor
