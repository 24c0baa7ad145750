/*
 * Replaces libxml2's process-wide external entity loader with one that supplies nothing, and tells
 * which XHTML entity set an entity belongs to. The loader affects only parsing done after
 * refuseExternalEntities has run. The two lookups start from different ends, xhtmlEntitySet from
 * an external entity's identifiers and entitySetOf from a character's name, but answer with the
 * same flags, so their results can be matched.
 */
#include "XmlEntityPolicy.h"

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>

#include <cstring>
#include <mutex>

namespace Vellor {
namespace Utils {

namespace {

// The names of the special set; the Latin 1 set is U+00A0 to U+00FF, the symbols set the rest of
// the HTML 4 names, which the three sets share out between them.
const char *const kSpecialNames[] = {"quot",   "amp",    "lt",    "gt",     "apos",   "OElig",  "oelig",
                                     "Scaron", "scaron", "Yuml",  "circ",   "tilde",  "ensp",   "emsp",
                                     "thinsp", "zwnj",   "zwj",   "lrm",    "rlm",    "ndash",  "mdash",
                                     "lsquo",  "rsquo",  "sbquo", "ldquo",  "rdquo",  "bdquo",  "dagger",
                                     "Dagger", "permil", "lsaquo", "rsaquo", "euro"};

bool endsWith(const char *text, const char *end)
{
    // The lengths are compared first because text + n - m would point before the string if end
    // were longer.
    const size_t n = std::strlen(text);
    const size_t m = std::strlen(end);
    return n >= m && std::strcmp(text + n - m, end) == 0;
}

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

XmlEntityPolicy::EntitySet XmlEntityPolicy::xhtmlEntitySet(const char *publicId, const char *systemId)
{
    // A non-empty public identifier decides alone: an unknown one gives NoEntitySet even when the
    // system identifier would match.
    if (publicId && *publicId) {
        if (std::strcmp(publicId, "-//W3C//ENTITIES Latin 1 for XHTML//EN") == 0)
            return Latin1Set;
        if (std::strcmp(publicId, "-//W3C//ENTITIES Special for XHTML//EN") == 0)
            return SpecialSet;
        if (std::strcmp(publicId, "-//W3C//ENTITIES Symbols for XHTML//EN") == 0)
            return SymbolSet;
        return NoEntitySet;
    }
    // 18 and 19 are the lengths of the two prefixes and must change along with them.
    if (!systemId || (std::strncmp(systemId, "http://www.w3.org/", 18) != 0
                      && std::strncmp(systemId, "https://www.w3.org/", 19) != 0))
        return NoEntitySet;
    if (endsWith(systemId, "/xhtml-lat1.ent"))
        return Latin1Set;
    if (endsWith(systemId, "/xhtml-special.ent"))
        return SpecialSet;
    if (endsWith(systemId, "/xhtml-symbol.ent"))
        return SymbolSet;
    return NoEntitySet;
}

XmlEntityPolicy::EntitySet XmlEntityPolicy::entitySetOf(const char *name)
{
    const htmlEntityDesc *entity = name ? htmlEntityLookup(reinterpret_cast<const xmlChar *>(name)) : nullptr;
    if (!entity)
        return NoEntitySet;
    // The code point is tested before the names: nbsp (0xA0) is Latin1Set, euro (0x20AC) lies
    // outside the range and is found in the list below, and alpha is in neither, so it falls
    // through to SymbolSet.
    if (entity->value >= 0xA0 && entity->value <= 0xFF)
        return Latin1Set;
    for (const char *special : kSpecialNames) {
        if (std::strcmp(special, entity->name) == 0)
            return SpecialSet;
    }
    return SymbolSet;
}

} // namespace Utils
} // namespace Vellor
