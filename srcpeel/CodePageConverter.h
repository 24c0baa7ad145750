#pragma once

#include <cstddef>
#include <string>

// Conversions between UTF-16 and the Windows code pages that texts of the tool come in,
// through iconv for the tables the C library knows.
namespace CodePageConverter {

// The iconv name of a Windows code page ("CP1252", "EUC-JP", ...).
std::string iconvName(int codePage);

// false when no converter exists for the code page.
bool decode(int codePage, const unsigned char *bytes, size_t count, std::u16string &out);
bool encode(int codePage, const char16_t *units, size_t count, std::string &out, bool &lossy);

// UTF-8 of our own: bytes that are not valid UTF-8 become U+DC80..U+DCFF and encode back to the
// same byte, so that file names survive the trip. skipLeadingTrail drops continuation bytes at the
// very start of the input.
void decodeUtf8(const unsigned char *bytes, size_t count, bool skipLeadingTrail, std::u16string &out);
std::string encodeUtf8(const char16_t *units, size_t count);

} // namespace CodePageConverter
