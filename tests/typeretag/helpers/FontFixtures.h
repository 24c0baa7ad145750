#pragma once
// Real font files for the font renaming tests: DejaVu Sans (TrueType) and one member of a
// Noto CJK collection saved as a single CFF OpenType font.

#include <QString>

namespace FontFixtures {

QString dejaVuSansPath();

// Writes the first font of a Noto CJK collection into folder as a .otf file and returns its
// path, or an empty string with the reason in *error.
QString extractCffFont(const QString &folder, QString *error);

// The family names that fontconfig reads from the file, or an empty string.
QString fcScanFamily(const QString &path);

} // namespace FontFixtures
