#include "LXNetworkAccessManager.h"

#include "JSUtils.h"
#include "LXFileNetworkReply.h"
#include "LXQByteArrayNetworkReply.h"
#include "LXRefusedNetworkReply.h"
#include "WebFileUtils.h"
#include "platform/image/ImageBound.h"
#include "platform/Logger.h"
#include "platform/WholeFile.h"
#include "typeretag/TypeRetag.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>

#include <optional>

#include <unistd.h>

namespace Vellor {
namespace Utils {

PX_LOGGER("LXNetworkAccessManager")

LXNetworkAccessManager::LXNetworkAccessManager(int mode)
    : QNetworkAccessManager(nullptr), accessMode(mode)
{
}

QNetworkReply *LXNetworkAccessManager::createRequest(Operation op, const QNetworkRequest &request,
                                                     QIODevice *outgoingData)
{
    const QUrl url = request.url();
    logger()->debug(QStringLiteral("Requesting ") + url.toString());

    const QString scheme = url.scheme();
    const QFileInfo localFile(url.toLocalFile());
    const bool isLocalRegularFile = !localFile.filePath().isEmpty() && localFile.exists() && localFile.isFile();
    const bool allowed = scheme == QLatin1String("qrc") || (scheme == QLatin1String("file") && isLocalRegularFile);
    const QString suffix = localFile.filePath().isEmpty() ? QString() : localFile.suffix();

    if (isLocalRegularFile && WebFileUtils::isImageFile(localFile.filePath())) {
        logger()->debug(QStringLiteral("Loading image %1").arg(localFile.filePath()));
        emit addImage(localFile.filePath());
    }

    // A page's script may ask to write, or remove, a file by its URL: only the editor writes.
    bool refuse = !allowed || (op != GetOperation && op != HeadOperation);
    switch (accessMode) {
    case AnyLocalResource:
        break;
    case HtmlAndCssOnly:
        refuse = refuse || !(WebFileUtils::isHtmlSuffix(suffix) || WebFileUtils::isCssSuffix(suffix));
        break;
    case HtmlOnly:
        refuse = refuse || !WebFileUtils::isHtmlSuffix(suffix);
        break;
    default:
        refuse = true;
        break;
    }
    return answerRequest(refuse, suffix, op, request, outgoingData);
}

QNetworkReply *LXNetworkAccessManager::answerRequest(bool refuse, const QString &suffix, Operation op,
                                                     const QNetworkRequest &request, QIODevice *outgoingData)
{
    if (refuse) {
        logger()->debug(QStringLiteral("Rejecting") + request.url().toString());
        emit requestRejected(request.url());
        return refusedReply(op, request);
    }
    // A local file is served from the one opening it was judged by, for every operation that reads it.
    std::optional<WholeFile> served;
    if ((op == GetOperation || op == HeadOperation) && request.url().isLocalFile()
        && !servable(request.url().toLocalFile(), suffix, &served)) {
        emit requestRejected(request.url());
        return refusedReply(op, request);
    }
    const bool font = WebFileUtils::isFontSuffix(suffix) && op == GetOperation;
    if (served && !font)
        return servedReply(op, request, *served, this);
    if (font) {
        logger()->debug(QStringLiteral("Requested url is a font file. So renaming the font"));
        return served ? renamedFontReply(GetOperation, request, served->readAs(FileKind::Font))
                      : fontReply(GetOperation, request, nullptr);
    }
    if (op == GetOperation && request.url().scheme() == QLatin1String("qrc")) {
        const QByteArray bytes = request.url().query() == JSUtils::kWithRequiresQuery
            ? JSUtils::textWithRequires(QLatin1Char(':') + request.url().path())
            : resourceBytes(request.url());
        // The editor's scripts are UTF-8: without saying so they would be read in the page's
        // charset, which a page loaded from memory does not declare, and its texts garbled.
        const QByteArray type = request.url().path().endsWith(QLatin1String(".js"))
            ? QByteArrayLiteral("text/javascript; charset=utf-8")
            : QByteArray();
        if (!bytes.isNull())
            return new LXQByteArrayNetworkReply(GetOperation, request, bytes, this, type);
    }
    return QNetworkAccessManager::createRequest(op, request, outgoingData);
}

bool LXNetworkAccessManager::servable(const QString &path, const QString &suffix)
{
    return servable(path, suffix, nullptr);
}

bool LXNetworkAccessManager::servable(const QString &path, const QString &suffix, std::optional<WholeFile> *served)
{
    // Judged and served from one opening of the file: its name looked up again may by then lead
    // to another file, or to a pipe that never ends.
    return servable(WholeFile::openJudged(path, WebFileUtils::fileKind(suffix)), path, suffix, served);
}

bool LXNetworkAccessManager::servable(const WholeFile &opened, const QString &path, const QString &suffix,
                                      std::optional<WholeFile> *served)
{
    if (opened.descriptor() < 0) {
        logger()->error(opened.message() + QStringLiteral(": not served, and kept as it is"));
        return false;
    }
    const FileKind kind = WebFileUtils::fileKind(suffix);
    // A document or a sheet is read whole to be judged: its content is judged from those bytes.
    // What could not be read so is judged from the file.
    const bool read = kind == FileKind::Document || kind == FileKind::Sheet;
    std::optional<WholeFile> inHand;
    if (read)
        inHand = opened.readAs(kind);
    const bool held = inHand && inHand->isRead();
    // Served as judged: the file may change once read.
    const auto serve = [&]() {
        if (served)
            *served = held ? *inHand : opened;
        return true;
    };
    // A document read is far within an image file's bound.
    static_assert(WholeFile::kLargestText < WholeFile::kLargestImage, "a document read is within an image's bound");
    if (kind != FileKind::Font && kind != FileKind::Media) {
        // The page's engine decodes an image whatever its name: judged by its content.
        QBuffer content;
        QFile file;
        if (held) {
            content.setData(inHand->bytes());
            content.open(QIODevice::ReadOnly);
        } else if (::lseek(opened.descriptor(), 0, SEEK_SET) != 0
                   || !file.open(opened.descriptor(), QIODevice::ReadOnly | QIODevice::Unbuffered,
                                 QFileDevice::DontCloseHandle)) {
            logger()->error(QStringLiteral("The file %1 could not be read: not served, and kept as it is").arg(path));
            return false;
        }
        QIODevice *device = held ? static_cast<QIODevice *>(&content) : &file;
        QImageReader reader(device);
        reader.setDecideFormatFromContent(true);
        const QByteArray format = reader.format();
        // The engine renders an SVG itself and asks here for each image it links. It knows one by
        // its name; Qt by its first bytes, which a page of the book begins with too.
        const bool svg = suffix.compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0
            || suffix.compare(QLatin1String("svgz"), Qt::CaseInsensitive) == 0
            || (format == "svg" && !WebFileUtils::isHtmlSuffix(suffix));
        // One past a document's bound is refused below, unread.
        if (svg && (held || opened.outcome() != WholeFile::Outcome::TooLarge)
            && (!device->seek(0) || !ImageBound::allowsSvgIn(device, path)))
            return false;
        if (!format.isEmpty() && format != "svg") {
            QString refusal;
            if (ImageBound::allows(reader, path, &refusal)
                && (held || opened.size() <= WholeFile::largest(FileKind::Image)))
                return serve();
            logger()->error(refusal.isEmpty() ? QStringLiteral("The image %1 is larger than an image of a book may be: "
                                                               "not served, and kept as it is")
                                                    .arg(path)
                                              : refusal);
            return false;
        }
    }
    // A document is handed to the page's engine, which compares each attribute of an element
    // with every earlier one: its attributes are counted too. A document or a sheet may carry
    // images as data, which the engine decodes itself. Other kinds are served from the file.
    const WholeFile &judged = read ? *inHand : opened;
    if (judged.outcome() != WholeFile::Outcome::TooLarge && judged.outcome() != WholeFile::Outcome::TooManyAttributes) {
        if (!judged.isRead()) {
            logger()->error(judged.message() + QStringLiteral(": not served, and kept as it is"));
            return false;
        }
        if (!read || ImageBound::allowsCarried(judged.bytes(), path))
            return serve();
        logger()->error(QStringLiteral("The file %1 carries inline an image past the bound: not served, and kept as it is")
                            .arg(path));
        return false;
    }
    if (judged.outcome() == WholeFile::Outcome::TooLarge)
        logger()->error(QStringLiteral("The file %1 is larger than %2 MB, more than a file of its kind in a book may be: "
                                       "not served, and kept as it is")
                            .arg(path)
                            .arg(WholeFile::largest(kind) >> 20));
    logger()->error(judged.message() + QStringLiteral(": not served, and kept as it is"));
    return false;
}

QNetworkReply *LXNetworkAccessManager::servedReply(Operation op, const QNetworkRequest &request,
                                                   const WholeFile &served, QObject *parent)
{
    if (!served.bytes().isNull())
        return new LXQByteArrayNetworkReply(op, request, served.bytes(), parent);
    return new LXFileNetworkReply(op, request, served, parent);
}

QByteArray LXNetworkAccessManager::resourceBytes(const QUrl &url)
{
    // Every page of every view loads the same scripts and style sheets: each embedded file is
    // read (and inflated) once and kept, as embedded files never change while the program runs.
    static QMutex mutex;
    static QHash<QString, QByteArray> kept;
    const QString path = QLatin1Char(':') + url.path();
    QMutexLocker locker(&mutex);
    const auto known = kept.constFind(path);
    if (known != kept.constEnd())
        return *known;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes = file.readAll();
    if (bytes.isNull())
        bytes = QByteArray("");
    kept.insert(path, bytes);
    return bytes;
}

QNetworkReply *LXNetworkAccessManager::fontReply(Operation op, const QNetworkRequest &request, QIODevice *)
{
    // Read once, within a font's bound: renamed, it is held whole twice.
    return renamedFontReply(op, request, WholeFile::read(request.url().toLocalFile(), FileKind::Font));
}

QNetworkReply *LXNetworkAccessManager::renamedFontReply(Operation op, const QNetworkRequest &request,
                                                        const WholeFile &file)
{
    if (!file.isRead()) {
        logger()->error(QStringLiteral("Opening the font file for renaming failed"));
        logger()->error(file.message());
        return refusedReply(op, request);
    }
    const QByteArray &fontData = file.bytes();
    logger()->debug(QStringLiteral("Changing the font name in the font data"));

    const QString name = WebFileUtils::generateUniqueName();
    QByteArray renamed;
    if (renameFontData(fontData, name, &renamed) > 0) {
        logger()->debug(QStringLiteral("Successfully renamed font to ") + name);
        return new LXQByteArrayNetworkReply(op, request, renamed, this);
    }
    logger()->error(QStringLiteral("Unable to rename the font to ") + name);
    return refusedReply(op, request);
}

// Qt's own reply for an empty URL reports its error a second time when the page aborts it
// before it ran (a page replaced while loading), with a warning from Qt each time.
QNetworkReply *LXNetworkAccessManager::refusedReply(Operation op, const QNetworkRequest &request)
{
    return new LXRefusedNetworkReply(op, request, this);
}

} // namespace Utils
} // namespace Vellor
