#pragma once

#include <QByteArray>
#include <QString>

class QFile;
class QNetworkRequest;

namespace Vellor {
namespace Update {
namespace UpdateUtils {

// Switches peer verification off when the locked "ignore SSL" switch is on.
void configureSsl(QNetworkRequest &request);

// True only when the file's MD5 equals the hash; a missing hash never passes.
bool verifyChecksum(const QString &file, const QString &hash);

// True when the last count bytes of the file equal the first count bytes of data.
bool compareBytes(const QString &file, const QByteArray &data, qint64 count);

// Hashes are hexadecimal text: surrounding blanks and letter case don't matter.
bool sameHash(const QString &a, const QString &b);

// The folder that downloads go to: in the temporary folder, made for this user only (0700,
// owned by the user, not a link). Empty when no such folder can be had.
QString privateDownloadFolder();

// Opens the file for writing without following a link at its name; new files get 0600.
bool openForWriting(QFile &file, const QString &path, bool append, QString *error);

} // namespace UpdateUtils
} // namespace Update
} // namespace Vellor
