#pragma once
// Every writer of an author's file goes through these, so that a short write (a full disk, a
// file-size limit) is never committed: the old file stays whole and the caller hears why.
// QSaveFile::commit() alone is not enough: it flushes without looking at the result.

#include <QByteArray>
#include <QString>

class QSaveFile;

namespace Vellor {
namespace Files {

// Writes bytes into a file beside path and renames it over path once every byte and the flush
// succeeded; path keeps its permissions. No sync to disk: a book of hundreds of pages would
// take seconds to save. False, with the reason in error, when path was left as it was;
// opened tells whether the file beside could be made at all.
bool writeWhole(const QString &path, const QByteArray &bytes, QString *error = nullptr, bool *opened = nullptr);

// Ends a save file whose every write the caller checked: flushes, and commits only when the
// flush wrote everything; otherwise the writing is cancelled and the target left as it was.
bool commitWhole(QSaveFile &file, QString *error = nullptr);

} // namespace Files
} // namespace Vellor
