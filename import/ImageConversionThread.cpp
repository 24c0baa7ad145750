/*
 * Runs an importer's import() in a worker thread and holds the resulting page list. The list is
 * set only after a success without a stop, and preparedPages() relies on it being empty otherwise.
 * No lock guards it, so it is read after the thread has finished.
 */
#include "ImageConversionThread.h"

#include "ImageFileImporter.h"

namespace Vellor {

ImageConversionThread::ImageConversionThread(const QString &path, ImageFileImporter *importer)
    : path(path)
    , importer(importer)
{
    // The importer emits from the worker, so messages are queued to the thread this object lives
    // in.
    connect(importer, &ImageFileImporter::emitImportMessage, this,
            &ImageConversionThread::emitImageConversionMessage);
}

ImageConversionThread::~ImageConversionThread()
{
    // A thread object destroyed while running would abort the program.
    if (isRunning()) {
        // Without the stop, wait() would last for the whole import.
        stopConversion();
        wait();
    }
    delete importer;
}

QStringList ImageConversionThread::images() const
{
    return pageImages;
}

void ImageConversionThread::preparePages(qint64 sizeLimit)
{
    importer->preparePages(sizeLimit);
}

QVector<ImageFileImporter::PreparedPage> ImageConversionThread::preparedPages() const
{
    return pageImages.isEmpty() ? QVector<ImageFileImporter::PreparedPage>() : importer->preparedPages();
}

bool ImageConversionThread::stopped() const
{
    return importer->stopped();
}

void ImageConversionThread::stopConversion()
{
    importer->cancelImport();
}

void ImageConversionThread::run()
{
    QStringList result;
    if (importer->import(path, result) && !importer->stopped())
        pageImages = result;
}

} // namespace Vellor
