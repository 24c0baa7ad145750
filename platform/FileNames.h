#pragma once
// File names kept within the file system's byte limit.

#include <QString>

namespace Vellor {
namespace FileNames {

// As much of name as fits in bytes (encoded for the file system), cut between characters.
QString prefixWithinBytes(const QString &name, int bytes);

// name itself when it fits in bytes, else its beginning, "~" and a hash of the whole, so that
// two long names that begin alike never share it.
QString shortened(const QString &name, int bytes);

} // namespace FileNames
} // namespace Vellor
