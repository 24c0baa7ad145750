#include "HtmlDependenciesTracker.h"

#include "BookPath.h"

#include "platform/Logger.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QTimer>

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

bool isInside(const QString &folder, const QString &path)
{
    return path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

} // namespace

HtmlDependenciesTracker::HtmlDependenciesTracker(const QString &pagePath, const QDir &targetDir)
    : QNetworkAccessManager(nullptr)
    , m_pagePath(pagePath)
    , m_targetDir(targetDir)
{
}

HtmlDependenciesTracker::~HtmlDependenciesTracker() = default;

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
    if (op != GetOperation || pageFolder.isEmpty() || canonical.isEmpty() || !isInside(pageFolder, canonical)) {
        logger()->warn(QStringLiteral("Refused %1: not a file of the page's folder").arg(url.toString()));
        return track(new RefusedReply(op, request, this));
    }

    const QString relative = QDir(pageFolder).relativeFilePath(canonical);
    const QString target = m_targetDir.absoluteFilePath(relative);
    // A folder of the book that is a link must not carry the copy out of it.
    if (!BookPath::isInside(m_targetDir.absolutePath(), target)) {
        logger()->warn(QStringLiteral("Not copied %1: %2 lies outside %3").arg(local, target, m_targetDir.absolutePath()));
        return track(QNetworkAccessManager::createRequest(op, request, outgoingData));
    }
    const QString targetFolder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(targetFolder))
        logger()->warn(QStringLiteral("Failed creating path %1").arg(targetFolder));
    logger()->debug(QStringLiteral("Copying %1 to %2").arg(local, target));
    if (!QFileInfo(canonical).isFile() || !QFile::copy(canonical, target))
        logger()->warn(QStringLiteral("Failed copying %1 to %2").arg(local, target));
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
