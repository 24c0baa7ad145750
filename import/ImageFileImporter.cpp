#include "ImageFileImporter.h"

#include "ImageConversionHelper.h"
#include "book/ImageUtils.h"
#include "book/QFileUtils.h"

#include <QDir>
#include <QFileInfo>

namespace Vellor {

ImageFileImporter::ImageFileImporter(const QString &tempPrefix, ImageConversionHelper *helper)
    : helper(helper)
{
    const QDir dir = QFileUtils::createTempDirectory(tempPrefix);
    // Only a new, empty folder is ours to fill and to remove again.
    if (dir.exists() && dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        tempDir = dir.absolutePath();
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
    emit importCancelled();
}

QString ImageFileImporter::failureWith(const QString &reason) const
{
    const QString errors = helper->errorOutput();
    QString text = failureMessage();
    if (!reason.isEmpty())
        text += QStringLiteral(": ") + reason;
    if (!errors.isEmpty())
        text += QStringLiteral("<pre>") + errors.toHtmlEscaped() + QStringLiteral("</pre>");
    return text;
}

QString ImageFileImporter::unusablePage(const QString &imagePath)
{
    const QImage image = ImageUtils::loadImage(imagePath);
    if (image.isNull())
        return tr("the editor cannot read the image");
    // A damaged file comes out as a speck, not as a page.
    if (image.width() < kMinimumPageSide || image.height() < kMinimumPageSide)
        return tr("the image is only %1 x %2 pixels").arg(image.width()).arg(image.height());
    return QString();
}

bool ImageFileImporter::import(const QString &path, QStringList &images)
{
    const int code = tempDir.isEmpty() ? ImageConversionHelper::kNotStarted : helper->run(path, tempDir);
    if (code != 0) {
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
    for (int i = 0; i < pages.size(); ++i) {
        const QString reason = unusablePage(dir.filePath(pages[i]));
        if (!reason.isEmpty()) {
            emit emitImportMessage(failureWith(tr("page %1 (%2): %3").arg(i + 1).arg(pages[i], reason)));
            return false;
        }
    }
    for (const QString &page : pages)
        images << dir.filePath(page);
    return true;
}

} // namespace Vellor
