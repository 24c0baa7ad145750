#pragma once

#include <QNetworkAccessManager>
#include <QUrl>

namespace Vellor {
namespace Utils {

// Lets a page load only embedded resources and existing local files, narrowed by the access
// mode, and serves every local font under a fresh family name.
class LXNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    enum AccessMode {
        AnyLocalResource = 0, // views that run editing scripts
        HtmlAndCssOnly = 1,   // the page validator
        HtmlOnly = 2          // offscreen loads of page HTML
    };

    explicit LXNetworkAccessManager(int accessMode);

    int mode() const { return accessMode; }

    QNetworkReply *fontReply(Operation op, const QNetworkRequest &request, QIODevice *outgoingData);

    // The bytes of an embedded file by its qrc URL, read once; null when there is no such file.
    static QByteArray resourceBytes(const QUrl &url);

signals:
    void requestRejected(const QUrl &url);
    void addImage(const QString &path);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData = nullptr) override;
    QNetworkReply *answerRequest(bool refuse, const QString &suffix, Operation op,
                                 const QNetworkRequest &request, QIODevice *outgoingData);

private:
    QNetworkReply *refusedReply(Operation op, const QNetworkRequest &request);

    const int accessMode;
};

} // namespace Utils
} // namespace Vellor
