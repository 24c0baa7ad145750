#include "FontResourceTracker.h"

#include "WebFileUtils.h"

#include <QFileInfo>

FontResourceTracker::FontResourceTracker()
    : LXNetworkAccessManager(AnyLocalResource)
{
}

QNetworkReply *FontResourceTracker::createRequest(Operation op, const QNetworkRequest &request,
                                                  QIODevice *outgoingData)
{
    const QString localPath = request.url().toLocalFile();
    const QFileInfo file(localPath);
    const QString suffix = !localPath.isEmpty() && file.isFile() ? file.suffix() : QString();

    if (op == GetOperation && Vellor::Utils::WebFileUtils::isFontSuffix(suffix)) {
        emit fontRequested(file.absoluteFilePath());
        // Read within a font's bound, as every view reads one.
        return fontReply(op, request, outgoingData);
    }
    // A sheet the page may not have is not listed either: the font manager reads what is listed.
    if (op == GetOperation && Vellor::Utils::WebFileUtils::isCssSuffix(suffix) && servable(localPath, suffix))
        emit cssFileRequested(file.absoluteFilePath());
    return LXNetworkAccessManager::createRequest(op, request, outgoingData);
}
