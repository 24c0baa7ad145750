#include "MangaPage.h"

#include "BookMetadata.h"
#include "Constants.h"
#include "FixedLayoutBook.h"
#include "ImageUtils.h"
#include "PageDocument.h"
#include "QDomUtils.h"
#include "QFileUtils.h"
#include "platform/Logger.h"
#include "web/core/LXNetworkAccessManager.h"
#include "web/core/LXQWebView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

#include <memory>

namespace Vellor {

PX_LOGGER("FixedLayoutBook.ComicBook.MangaPage")

MangaPage::MangaPage(const QString &filePath, const QString &pageName, FixedLayoutBook *book)
    : Page(filePath, pageName, book)
{
    parseWhereAllowed();
}

MangaPage::MangaPage(const QString &imageFolder, const QString &filePath, const QString &pageName,
                     FixedLayoutBook *book)
    : Page(imageFolder, filePath, pageName, book)
{
    parseWhereAllowed();
}

Log::Logger *MangaPage::kindLogger() const
{
    return logger();
}

QDomElement MangaPage::createHead(QDomDocument doc)
{
    logger()->info(QStringLiteral("Creating head tag for comic page"));
    QDomElement head = doc.createElement(QStringLiteral("head"));
    QDomElement meta = doc.createElement(QStringLiteral("meta"));
    meta.setAttribute(QStringLiteral("name"), QStringLiteral("generator"));
    meta.setAttribute(QStringLiteral("content"), BookMetadata::buildId());
    head.appendChild(meta);
    QDomElement title = doc.createElement(QStringLiteral("title"));
    title.appendChild(doc.createTextNode(QFileInfo(imagePath).baseName()));
    head.appendChild(title);
    return head;
}

QDomElement MangaPage::createBody(QDomDocument doc)
{
    logger()->info(QStringLiteral("Creating body tag for comic page"));
    QDomElement body = doc.createElement(QStringLiteral("body"));
    QDomElement div = doc.createElement(QStringLiteral("div"));
    body.appendChild(div);
    QDomElement img = doc.createElement(QStringLiteral("img"));

    const int width = displaySize.width();
    const int height = displaySize.height();
    // Integer division drops the odd pixel, as the devices centre the image.
    const int left = (pageSize.width() - width) / 2;
    const int top = (pageSize.height() - height) / 2;
    img.setAttribute(QStringLiteral("src"), QFileUtils::percentEncode(QFileUtils::relativePath(filePath, imagePath)));
    img.setAttribute(QStringLiteral("style"),
                     QStringLiteral("width:%1px;height:%2px;margin-left:%3px;margin-top:%4px;"
                                    "margin-right:%3px;margin-bottom:%4px;")
                         .arg(width)
                         .arg(height)
                         .arg(left)
                         .arg(top));
    div.appendChild(img);
    return body;
}

QString *MangaPage::getHTML()
{
    // The image sizes come from a scaling job that may still be running.
    if (isScaling()) {
        QFuture<void> job = scalingJob.future();
        job.waitForFinished();
    }
    QDomDocument doc(QStringLiteral("html"));
    QDomElement html = doc.createElement(QStringLiteral("html"));
    doc.appendChild(html);
    html.appendChild(createHead(doc));
    html.appendChild(createBody(doc));
    // Qt's own writer orders attributes by the process's hash seed: a page made twice must
    // read the same.
    return new QString(QString::fromUtf8(QDomUtils::toByteArray(doc, 4)));
}

QString *MangaPage::getDesignViewHTML()
{
    return new QString;
}

QString *MangaPage::getEditedHTML()
{
    logger()->info(QStringLiteral("Get edited HTML for comic page"));
    // A page made on the open's worker is read on first use: what its file holds is noted
    // before its text is taken, or the page would seem changed.
    parsePage();
    if (!editedHtml || editedHtml->isEmpty()) {
        if (filePath.isEmpty()) {
            QString *html = getHTML();
            setEditedHTML(*html);
            delete html;
        } else if (QFileInfo::exists(filePath)) {
            // Taking the file's own text is no change to the page.
            const bool current = fileCurrent;
            setEditedHTML(pageFileTextForView());
            fileCurrent = current;
        } else {
            QString *html = getHTML();
            // Every page file is written as XHTML, this first one too.
            if (mayWrite(filePath))
                // A new file: a link put at its name since is replaced, never followed.
                QFileUtils::writeTextFileInside(writeBound(filePath), filePath, PageDocument::toXhtml(*html), true);
            setEditedHTML(*html);
            delete html;
        }
    }
    return new QString(*editedHtml);
}

void MangaPage::parseContent(const QString &html)
{
    logger()->info(QStringLiteral("Parsing Manga Page content to update the model"));
    // A web view made off the user-interface thread takes the program down.
    if (!onUserInterfaceThread()) {
        logger()->warn(QStringLiteral("Parsing page: Non UI Thread"));
        return;
    }
    if (!html.isEmpty()) {
        // Reading the model out of a page needs no layout and no script: no web view.
        const PageDocument doc(html);
        imagePath = imagePathIn(doc, true);
        imageFolder = QFileInfo(imagePath).absolutePath();
        if (doc.metaContent(QStringLiteral("generator")).startsWith(BookMetadata::productCode()))
            logger()->info(QStringLiteral("Page generated by %1").arg(kProductName));
        else
            logger()->info(QStringLiteral("Non %1 generated page").arg(kProductName));
    }

    if (html.isEmpty() && imagePath.isEmpty()) {
        logger()->debug(QStringLiteral("New page without an image yet: its size comes with the image"));
        return;
    }
    // A page that shows no image was reported as such when its image was looked for.
    if (imagePath.isEmpty())
        return;
    const QSize size = ImageUtils::imageSize(imagePath);
    if (size.isEmpty()) {
        logger()->error(QStringLiteral("Error loading the image %1 for size detection").arg(imagePath));
        return;
    }
    imageSize = size;
    BookMetadata metadata;
    if (book)
        metadata = book->bookMetadata();
    displaySize = fitSize(imageSize, QSize(metadata.originalWidth(), metadata.originalHeight()));
    parsed = true;
    updateThumbnail(QString(), QRect());
}

QString MangaPage::findImagePath(QWebElement root) const
{
    logger()->info(QStringLiteral("Parsing comic page for image path"));
    const QString src = root.findFirst(QStringLiteral("img")).attribute(QStringLiteral("src"));
    const QString decoded = QUrl::fromPercentEncoding(src.toUtf8());
    if (QDir::isAbsolutePath(decoded)) {
        logger()->info(QStringLiteral("Found absolute image path in comic page"));
        return decoded;
    }
    logger()->info(QStringLiteral("Found relative image path in comic page"));
    return QFileInfo(filePath).absolutePath() + QLatin1Char('/') + decoded;
}

QString MangaPage::findGenerator(QWebElement root)
{
    return root.findFirst(QStringLiteral("meta[name=generator]")).attribute(QStringLiteral("content"));
}

} // namespace Vellor
