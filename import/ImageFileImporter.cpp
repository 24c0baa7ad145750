#include "ImageFileImporter.h"

#include "ImageConversionHelper.h"
#include "book/QFileUtils.h"

#include <QDir>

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

bool ImageFileImporter::import(const QString &path, QStringList &images)
{
    const int code = tempDir.isEmpty() ? ImageConversionHelper::kNotStarted : helper->run(path, tempDir);
    if (code != 0) {
        emit emitImportMessage(failureMessage());
        return false;
    }
    const QDir dir(tempDir);
    const QStringList pages = dir.entryList(pageNameFilters(), QDir::Files, QDir::Name);
    if (pages.isEmpty()) {
        emit emitImportMessage(failureMessage());
        return false;
    }
    for (const QString &page : pages)
        images << dir.filePath(page);
    return true;
}

} // namespace Vellor
