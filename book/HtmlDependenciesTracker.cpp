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

#include <optional>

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

bool HtmlDependenciesTracker::copyInPieces(const Vellor::WholeFile &source, const QString &target, QString *error) const
{
    if (QFileInfo(target).exists() || QFileInfo(target).isSymLink()) {
        *error = QStringLiteral("%1 exists").arg(target);
        return false;
    }
    Vellor::Files::PieceWriter to;
    if (!to.open(m_bookFolder, target, error))
        return false;
    const qint64 bound = Vellor::WholeFile::largest(Vellor::FileKind::Media);
    QByteArray piece(1 << 20, Qt::Uninitialized);
    for (qint64 done = 0;;) {
        // At its own offset: the descriptor's position is shared with the reply that serves it.
        const ssize_t got = ::pread(source.descriptor(), piece.data(), size_t(piece.size()), off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *error = QStringLiteral("%1: %2").arg(target, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        if (got == 0)
            break;
        done += got;
        // A file that grew past its bound since it was judged is no copy either.
        if (done > bound) {
            *error = QStringLiteral("%1 holds more than the %2 bytes a book's video or audio file may hold")
                         .arg(target)
                         .arg(bound);
            return false;
        }
        if (!to.write(piece.constData(), got, error))
            return false;
    }
    // Half a file is no copy, and one that took the name meanwhile is kept.
    return to.commitNew(Vellor::Files::DataSync::Now, error);
}

bool HtmlDependenciesTracker::copyWithinBound(const Vellor::WholeFile &source, const QString &target,
                                              QString *error) const
{
    const Vellor::FileKind kind = Vellor::Utils::WebFileUtils::fileKind(QFileInfo(target).suffix());
    // Video and audio are copied in pieces, within their bound; every other kind is read once.
    if (kind == Vellor::FileKind::Media) {
        *error = source.message();
        return source.isRead() && copyInPieces(source, target, error);
    }
    const Vellor::WholeFile file = source.readAs(kind);
    *error = file.message();
    return file.isRead() && Vellor::Files::createInside(m_bookFolder, target, file.bytes(), error);
}

QNetworkReply *HtmlDependenciesTracker::createRequest(Operation op, const QNetworkRequest &request,
                                                      QIODevice *outgoingData)
{
    Q_UNUSED(outgoingData)
    const QUrl url = request.url();
    logger()->debug(QStringLiteral("Adding file %1").arg(url.toString()));
    const QString local = url.toLocalFile();
    if (local == m_pagePath || (!local.isEmpty() && QFileInfo(local) == QFileInfo(m_pagePath))) {
        logger()->debug(QStringLiteral("Ignored file %1").arg(local));
        // A page's script may ask to write its own file: only the editor writes.
        if (op != GetOperation && op != HeadOperation) {
            logger()->warn(QStringLiteral("Refused %1: a page writes no file").arg(url.toString()));
            return track(new RefusedReply(op, request, this));
        }
        // Read once, as any page handed to a view: a pipe put at its name must not hang the view.
        const Vellor::WholeFile page = Vellor::WholeFile::read(local, Vellor::FileKind::Document);
        if (!page.isRead()) {
            logger()->warn(QStringLiteral("Refused %1: %2").arg(url.toString(), page.message()));
            return track(new RefusedReply(op, request, this));
        }
        return track(Vellor::Utils::LXNetworkAccessManager::servedReply(op, request, page, this));
    }

    // Only files of the page's own folder tree are read and copied; links are resolved first
    // so that neither ".." nor a symbolic link reaches outside it.
    const QString pageFolder = QFileInfo(m_pagePath).absoluteDir().canonicalPath();
    const QString canonical = local.isEmpty() ? QString() : QFileInfo(local).canonicalFilePath();
    if (op != GetOperation || pageFolder.isEmpty() || canonical.isEmpty() || !Vellor::Files::liesInside(pageFolder, canonical)) {
        logger()->warn(QStringLiteral("Refused %1: not a file of the page's folder").arg(url.toString()));
        return track(new RefusedReply(op, request, this));
    }
    // Judged, copied and served from one opening of the file, made inside the page's folder: its
    // name looked up again may by then lead elsewhere, or to a pipe that never ends.
    const QString suffix = QFileInfo(canonical).suffix();
    bool inside = false;
    const Vellor::WholeFile opened = Vellor::WholeFile::openJudgedInside(
        pageFolder, canonical, Vellor::Utils::WebFileUtils::fileKind(suffix), &inside);
    if (!inside) {
        logger()->warn(QStringLiteral("Refused %1: not a file of the page's folder").arg(url.toString()));
        return track(new RefusedReply(op, request, this));
    }

    const QString relative = QDir(pageFolder).relativeFilePath(canonical);
    const QString target = m_targetDir.absoluteFilePath(relative);
    if (opened.descriptor() < 0) {
        logger()->warn(QStringLiteral("Failed copying %1 to %2").arg(local, target));
        logger()->debug(opened.message());
        return track(new RefusedReply(op, request, this));
    }
    // Past the bound of its kind a file is neither copied nor handed to the view.
    std::optional<Vellor::WholeFile> served;
    if (!Vellor::Utils::LXNetworkAccessManager::servable(opened, canonical, suffix, &served)) {
        logger()->warn(QStringLiteral("Failed copying %1 to %2: past the bound of its kind").arg(local, target));
        return track(new RefusedReply(op, request, this));
    }
    // A folder of the book that is a link must not carry the copy out of it.
    QString error;
    const QString targetFolder = QFileInfo(target).absolutePath();
    if (QDir::cleanPath(targetFolder) != QDir::cleanPath(m_targetDir.absolutePath())
        && !Vellor::Files::makeFoldersInside(m_bookFolder, targetFolder, &error)) {
        logger()->warn(QStringLiteral("Not copied %1: %2").arg(local, error));
    } else if (!copyWithinBound(opened, target, &error)) {
        logger()->warn(QStringLiteral("Failed copying %1 to %2").arg(local, target));
        logger()->debug(error);
    } else {
        logger()->debug(QStringLiteral("Copied %1 to %2").arg(local, target));
    }
    return track(Vellor::Utils::LXNetworkAccessManager::servedReply(op, request, *served, this));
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
