#include "ImageFileImporter.h"

#include "ImageConversionHelper.h"
#include "book/ImageUtils.h"
#include "book/PageImageScaler.h"
#include "book/QFileUtils.h"
#include "platform/image/ImageBound.h"
#include "platform/Logger.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QtConcurrent/QtConcurrent>

#include <numeric>

namespace Vellor {

namespace {

PX_LOGGER("ImageFileImporter")

} // namespace

ImageFileImporter::ImageFileImporter(const QString &tempPrefix, ImageConversionHelper *helper)
    : helper(helper)
{
    const QDir dir = QFileUtils::createTempDirectory(tempPrefix);
    // Only a new, empty folder is ours to fill and to remove again.
    if (dir.exists() && dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        tempDir = dir.absolutePath();
    helper->setStop(m_stop);
    connect(helper, &ImageConversionHelper::conversionMessageReady, this, &ImageFileImporter::emitImportMessage);
    connect(this, &ImageFileImporter::importCancelled, helper, &ImageConversionHelper::cancelConversion,
            Qt::DirectConnection);
}

ImageFileImporter::~ImageFileImporter()
{
    delete helper;
    if (!tempDir.isEmpty() && QDir(tempDir).exists())
        QFileUtils::removeDirectory(tempDir);
}

void ImageFileImporter::cancelImport()
{
    m_stop.request();
    emit importCancelled();
}

QString ImageFileImporter::failureWith(const QString &reason) const
{
    const QString errors = helper->errorOutput();
    QString text = failureMessage();
    if (!reason.isEmpty())
        text += QStringLiteral(": ") + reason.toHtmlEscaped();
    if (!errors.isEmpty())
        text += QStringLiteral("<pre>") + errors.toHtmlEscaped() + QStringLiteral("</pre>");
    return text;
}

QString ImageFileImporter::unusablePage(const QString &imagePath)
{
    QString refusal;
    const QImage image = ImageUtils::loadImage(imagePath, &refusal);
    return refusal.isEmpty() ? unusablePage(image) : refusal;
}

QString ImageFileImporter::unusablePage(const QImage &image)
{
    if (image.isNull())
        return tr("the editor cannot read the image");
    // A damaged file comes out as a speck, not as a page.
    if (image.width() < kMinimumPageSide || image.height() < kMinimumPageSide)
        return tr("the image is only %1 x %2 pixels").arg(image.width()).arg(image.height());
    return QString();
}

QString ImageFileImporter::tryPage(const QString &imagePath, PreparedPage *page, QImage &buffer) const
{
    if (!QFileInfo(imagePath).isFile()) {
        buffer = QImage();
    } else {
        QImageReader reader(QFileInfo(imagePath).absoluteFilePath());
        reader.setDecideFormatFromContent(true);
        QString refusal;
        if (!Vellor::ImageBound::allows(reader, imagePath, &refusal)) {
            buffer = QImage();
            if (!refusal.isEmpty())
                return refusal;
        } else if (!reader.read(&buffer)) {
            buffer = QImage();
        }
    }
    const QString reason = unusablePage(buffer);
    if (!reason.isEmpty() || prepareLimit <= 0)
        return reason;
    // The copy in the format Page::scaleImage chooses for the page image.
    QString format = ImageUtils::saveFormatForFile(QFileInfo(imagePath).suffix());
    if (!QImageWriter::supportedImageFormats().contains(format.toLatin1()))
        format = QStringLiteral("png");
    const QString copy = QDir(tempDir).filePath(QFileInfo(imagePath).completeBaseName() + QStringLiteral("-page.")
                                                + format);
    QImage result;
    const auto outcome = PageImageScaler::writeWithinLimits(buffer, copy, prepareLimit, &result, logger(), tempDir);
    // A copy that failed here is made by the page's own scaling, which tells the author.
    if (outcome == PageImageScaler::Outcome::WithinLimit || outcome == PageImageScaler::Outcome::OverLimit) {
        page->copy = copy;
        page->size = result.size();
        page->thumbnail = PageImageScaler::thumbnail(buffer, QRect());
    }
    return reason;
}

bool ImageFileImporter::import(const QString &path, QStringList &images)
{
    const int code = tempDir.isEmpty() ? ImageConversionHelper::kNotStarted : helper->run(path, tempDir);
    if (code != 0 || m_stop.requested()) {
        emit emitImportMessage(failureWith(QString()));
        return false;
    }
    const QDir dir(tempDir);
    const QStringList pages = dir.entryList(pageNameFilters(), QDir::Files, QDir::Name);
    if (pages.isEmpty()) {
        emit emitImportMessage(failureWith(QString()));
        return false;
    }
    // The tools report success for pages the editor then cannot show: every page is tried
    // with the editor's own loader before any is handed on.
    prepared = QVector<PreparedPage>(pages.size());
    QVector<QString> reasons(pages.size());
    // Each worker takes every n-th page and decodes it into its buffer of the page before:
    // pages of one file share a size, and fresh memory for each costs more than decoding it.
    QVector<int> workers(qBound(1, QThreadPool::globalInstance()->maxThreadCount(), pages.size()));
    std::iota(workers.begin(), workers.end(), 0);
    QtConcurrent::blockingMap(workers, [&](int first) {
        QImage buffer;
        for (int i = first; i < pages.size() && !m_stop.requested(); i += workers.size())
            reasons[i] = tryPage(dir.filePath(pages[i]), &prepared[i], buffer);
    });
    // A stop after the tool ended hands no page on: the pages are added whole or not at all.
    if (m_stop.requested()) {
        prepared.clear();
        emit emitImportMessage(failureWith(QString()));
        return false;
    }
    for (int i = 0; i < pages.size(); ++i) {
        if (!reasons[i].isEmpty()) {
            prepared.clear();
            emit emitImportMessage(failureWith(tr("page %1 (%2): %3").arg(i + 1).arg(pages[i], reasons[i])));
            return false;
        }
    }
    if (prepareLimit <= 0)
        prepared.clear();
    for (const QString &page : pages)
        images << dir.filePath(page);
    return true;
}

} // namespace Vellor
