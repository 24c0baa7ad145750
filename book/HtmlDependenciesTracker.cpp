#include "HtmlDependenciesTracker.h"

#include "platform/FileWrite.h"
#include "platform/Logger.h"
#include "platform/WholeFile.h"
#include "web/core/LXNetworkAccessManager.h"
#include "web/core/WebFileUtils.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

PX_LOGGER("HtmlDependenciesTracker")

// Answers a refused request with an error, without touching the network or the disk.
class RefusedReply : public QNetworkReply
{
public:
    RefusedReply(QNetworkAccessManager::Operation op, const QNetworkRequest &request, QObject *parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(op);
        QNetworkReply::open(QIODevice::ReadOnly);
        setError(ContentAccessDenied, QStringLiteral("Refused"));
        setFinished(true);
        QTimer::singleShot(0, this, [this] {
            emit errorOccurred(ContentAccessDenied);
            emit finished();
        });
    }
    void abort() override {}
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
};

} // namespace

HtmlDependenciesTracker::HtmlDependenciesTracker(const QString &pagePath, const QDir &targetDir,
                                                 const QString &bookFolder)
    : QNetworkAccessManager(nullptr)
    , m_pagePath(pagePath)
    , m_targetDir(targetDir)
    , m_bookFolder(bookFolder)
{
}

HtmlDependenciesTracker::~HtmlDependenciesTracker() = default;

bool HtmlDependenciesTracker::copyInPieces(const QString &source, const QString &target, QString *error) const
{
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly)) {
        *error = from.errorString();
        return false;
    }
    if (QFileInfo(target).exists() || QFileInfo(target).isSymLink()) {
        *error = QStringLiteral("%1 exists").arg(target);
        return false;
    }
    const int to = Vellor::Files::openAppendInside(m_bookFolder, target, error);
    if (to < 0)
        return false;
    bool copied = true;
    while (copied && !from.atEnd()) {
        const QByteArray piece = from.read(1 << 20);
        copied = !piece.isEmpty();
        for (qint64 done = 0; copied && done < piece.size();) {
            const ssize_t wrote = ::write(to, piece.constData() + done, size_t(piece.size() - done));
            if (wrote < 0 && errno == EINTR)
                continue;
            copied = wrote > 0;
            done += wrote;
        }
    }
    if (copied)
        copied = ::fsync(to) == 0;
    if (!copied)
        *error = QStringLiteral("%1: %2").arg(target, QString::fromLocal8Bit(std::strerror(errno)));
    ::close(to);
    // Half a file is no copy.
    if (!copied)
        Vellor::Files::removeInside(m_bookFolder, target);
    return copied;
}

bool HtmlDependenciesTracker::copyWithinBound(const QString &source, const QString &target, QString *error) const
{
    const Vellor::FileKind kind = Vellor::Utils::WebFileUtils::fileKind(QFileInfo(source).suffix());
    // Video and audio are copied in pieces, within their bound; every other kind is read once.
    if (kind == Vellor::FileKind::Media) {
        const Vellor::WholeFile checked = Vellor::WholeFile::check(source, kind);
        *error = checked.message();
        return checked.isRead() && copyInPieces(source, target, error);
    }
    const Vellor::WholeFile file = Vellor::WholeFile::read(source, kind);
    *error = file.message();
    return file.isRead() && Vellor::Files::createInside(m_bookFolder, target, file.bytes(), error);
}

QNetworkReply *HtmlDependenciesTracker::createRequest(Operation op, const QNetworkRequest &request,
                                                      QIODevice *outgoingData)
{
    const QUrl url = request.url();
    logger()->debug(QStringLiteral("Adding file %1").arg(url.toString()));
    const QString local = url.toLocalFile();
    if (local == m_pagePath || (!local.isEmpty() && QFileInfo(local) == QFileInfo(m_pagePath))) {
        logger()->debug(QStringLiteral("Ignored file %1").arg(local));
        return track(QNetworkAccessManager::createRequest(op, request, outgoingData));
    }

    // Only files of the page's own folder tree are read and copied; links are resolved first
    // so that neither ".." nor a symbolic link reaches outside it.
    const QString pageFolder = QFileInfo(m_pagePath).absoluteDir().canonicalPath();
    const QString canonical = local.isEmpty() ? QString() : QFileInfo(local).canonicalFilePath();
    if (op != GetOperation || pageFolder.isEmpty() || canonical.isEmpty() || !Vellor::Files::liesInside(pageFolder, canonical)) {
        logger()->warn(QStringLiteral("Refused %1: not a file of the page's folder").arg(url.toString()));
        return track(new RefusedReply(op, request, this));
    }

    const QString relative = QDir(pageFolder).relativeFilePath(canonical);
    const QString target = m_targetDir.absoluteFilePath(relative);
    // Past the bound of its kind a file is neither copied nor handed to the view.
    if (!Vellor::Utils::LXNetworkAccessManager::servable(canonical, QFileInfo(canonical).suffix())) {
        logger()->warn(QStringLiteral("Failed copying %1 to %2: past the bound of its kind").arg(local, target));
        return track(new RefusedReply(op, request, this));
    }
    // A folder of the book that is a link must not carry the copy out of it.
    QString error;
    const QString targetFolder = QFileInfo(target).absolutePath();
    if (QDir::cleanPath(targetFolder) != QDir::cleanPath(m_targetDir.absolutePath())
        && !Vellor::Files::makeFoldersInside(m_bookFolder, targetFolder, &error)) {
        logger()->warn(QStringLiteral("Not copied %1: %2").arg(local, error));
    } else if (!copyWithinBound(canonical, target, &error)) {
        logger()->warn(QStringLiteral("Failed copying %1 to %2").arg(local, target));
        logger()->debug(error);
    } else {
        logger()->debug(QStringLiteral("Copied %1 to %2").arg(local, target));
    }
    return track(QNetworkAccessManager::createRequest(op, request, outgoingData));
}

QNetworkReply *HtmlDependenciesTracker::track(QNetworkReply *reply)
{
    ++m_pending;
    connect(reply, &QNetworkReply::finished, this, [this] {
        --m_pending;
        if (m_pending == 0 && m_idleHandler)
            m_idleHandler();
    });
    return reply;
}
