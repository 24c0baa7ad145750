#pragma once

#include "platform/WholeFile.h"
#include "platform/image/ImageBound.h"

#include <QNetworkAccessManager>
#include <QUrl>

#include <optional>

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

    // Whether a local file may be given to a page, by its kind (WebFileUtils::fileKind): within
    // the byte bound of a font, a video or audio file, an image the page's engine would decode
    // (its content says so, not its name, and its pixels are bounded too), a document (whose
    // elements' attributes are bounded too), a style sheet, a script, any other text; never what
    // is no regular file. A refusal is logged and the file kept. The file is opened once, and
    // served from that opening: a document or a sheet is the bytes it was judged by, a font is
    // read whole, and every other file is read from the file in pieces.
    static bool servable(const QString &path, const QString &suffix);
    // As servable, for the file opened at path (WholeFile::openJudged or openJudgedInside), its
    // name not looked up again; served takes what to serve: the bytes judged, or the file opened.
    static bool servable(const WholeFile &opened, const QString &path, const QString &suffix,
                         std::optional<WholeFile> *served);
    // The reply that gives a page what servable judged: the bytes held, or the opened file
    // read in pieces.
    static QNetworkReply *servedReply(Operation op, const QNetworkRequest &request, const WholeFile &served,
                                      QObject *parent);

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
    // As servable(path, suffix), opening the file once; served as for the overload above.
    static bool servable(const QString &path, const QString &suffix, std::optional<WholeFile> *served);
    // The font read into file under a fresh family name, as fontReply answers.
    QNetworkReply *renamedFontReply(Operation op, const QNetworkRequest &request, const WholeFile &file);
    // An image file within the pixel bound holds at most four bytes a pixel, uncompressed.
    static_assert(WholeFile::kLargestImage == ImageBound::kLargestImagePixels * 4, "the image bounds agree");

    QNetworkReply *refusedReply(Operation op, const QNetworkRequest &request);

    const int accessMode;
};

} // namespace Utils
} // namespace Vellor
