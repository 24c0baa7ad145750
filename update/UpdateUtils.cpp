/*
 * Helpers for the download: TLS setup for a request, checks on the downloaded file, and creation
 * of the folder and file that receive it. They keep no state between calls and report failure
 * through their result, mostly with a log entry. The folder and file helpers call POSIX functions
 * directly, because they need control over permissions and symbolic links.
 */
#include "UpdateUtils.h"

#include "book/LXSettings.h"
#include "platform/Logger.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkRequest>
#include <QSslConfiguration>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vellor {
namespace Update {
namespace UpdateUtils {

namespace {

const QString kFolderPrefix = QStringLiteral("Orvane-");
const mode_t kPrivateFolderMode = 0700;
const mode_t kPrivateFileMode = 0600;

PX_LOGGER("UpdateUtils")

QString errnoText()
{
    // Later calls may overwrite errno, so this has to be called straight after the one that
    // failed.
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

void configureSsl(QNetworkRequest &request)
{
    if (!LXSettings::instance()->isAttributeEnabled(LXSettings::IgnoreSsl))
        return;
    logger()->warn(QStringLiteral("Switching to insecure SSL"));
    // Only verification is relaxed: forcing an old protocol would make every handshake fail.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    // The changed configuration goes to this request alone; the default that other requests use
    // stays as it is.
    request.setSslConfiguration(configuration);
}

bool verifyChecksum(const QString &file, const QString &hash)
{
    // A missing hash counts as a failed check, not as nothing to check.
    if (hash.trimmed().isEmpty()) {
        logger()->warn(QStringLiteral("No hash to compare with"));
        return false;
    }
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        logger()->error(QStringLiteral("Couldn't open file to compute checksum: ") + input.errorString());
        return false;
    }
    QCryptographicHash md5(QCryptographicHash::Md5);
    md5.addData(&input);
    input.close();
    const QString computed = QString::fromLatin1(md5.result().toHex());
    // toHex() writes lower-case digits, while the expected hash may come in upper case or with
    // spaces around it, so a plain comparison could reject a good file.
    if (sameHash(computed, hash)) {
        logger()->info(QStringLiteral("Checksum is valid"));
        return true;
    }
    logger()->error(QStringLiteral("Checksum doesn't match! Expected %1 but got %2").arg(hash, computed));
    return false;
}

bool compareBytes(const QString &file, const QByteArray &data, qint64 count)
{
    // A count of zero is refused, because comparing nothing would otherwise pass as a match.
    if (count <= 0 || data.size() < count) {
        logger()->error(QStringLiteral("Insufficient bytes available to compare"));
        return false;
    }
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        logger()->error(QStringLiteral("Couldn't open file to compare bytes: ") + input.errorString());
        return false;
    }
    // The last count bytes of the file are compared with the first count bytes of data. For a file
    // of 10000 bytes and a count of 1000, reading starts at 9000; a file of 300 bytes gives -700
    // and is refused.
    const qint64 start = input.size() - count;
    if (start < 0 || !input.seek(start)) {
        logger()->error(QStringLiteral("Couldn't seek to required location in file"));
        return false;
    }
    const QByteArray saved = input.read(count);
    if (saved.size() != count || saved != data.left(static_cast<int>(count))) {
        logger()->warn(QStringLiteral("Mismatch found in file bytes"));
        return false;
    }
    input.close();
    return true;
}

bool sameHash(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

QString privateDownloadFolder()
{
    const QString path = QDir::tempPath() + QLatin1Char('/') + kFolderPrefix + QString::number(getuid());
    const QByteArray native = QFile::encodeName(path);
    // Creating first and examining afterwards leaves no gap between a test for existence and the
    // creation. An existing name is accepted here and judged by the checks below.
    if (::mkdir(native.constData(), kPrivateFolderMode) != 0 && errno != EEXIST) {
        logger()->error(QStringLiteral("Couldn't make download folder %1: %2").arg(path, errnoText()));
        return QString();
    }
    // Someone else may have made the name first in the shared temporary folder.
    struct stat info;
    // lstat() does not follow a symbolic link, so a link fails the directory test even if it
    // points to a folder of this user.
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()) {
        logger()->error(QStringLiteral("Download folder %1 is not a folder of this user").arg(path));
        return QString();
    }
    // The mask picks the permissions of group and others: 0755 & 077 is 055, so the mode is reset
    // to 0700, while 0700 gives 0 and needs no change.
    if ((info.st_mode & 077) != 0 && ::chmod(native.constData(), kPrivateFolderMode) != 0) {
        logger()->error(QStringLiteral("Couldn't make download folder %1 private: %2").arg(path, errnoText()));
        return QString();
    }
    return path;
}

bool openForWriting(QFile &file, const QString &path, bool append, QString *error)
{
    // O_NOFOLLOW makes the open fail if the file name itself is a symbolic link, and O_CLOEXEC
    // keeps the descriptor out of programs started later. Appending preserves a partial download;
    // otherwise old content is cut off.
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
    // The mode applies only when the file is created; an existing file keeps its permissions.
    const int fd = ::open(QFile::encodeName(path).constData(), flags, kPrivateFileMode);
    if (fd < 0) {
        if (error)
            *error = errnoText();
        return false;
    }
    // Unbuffered, so that a failed write shows in write()'s result and not later.
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | QIODevice::Unbuffered | (append ? QIODevice::Append : QIODevice::Truncate);
    // On success the QFile owns the descriptor and closes it. On failure it does not take it over,
    // so it is closed by hand, after the error text has been read.
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        if (error)
            *error = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace UpdateUtils
} // namespace Update
} // namespace Vellor
