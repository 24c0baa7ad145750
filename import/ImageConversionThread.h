#pragma once

#include "ImageFileImporter.h"

#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

namespace Vellor {

// Runs one PDF or TIFF import in a worker thread. Destroying the object removes the
// temporary folder with the page images, so the images must be used before that.
class ImageConversionThread : public QThread
{
    Q_OBJECT

public:
    ~ImageConversionThread() override;

    // The page images in page order; empty until a run has succeeded. Read once finished.
    QStringList images() const;
    // See ImageFileImporter::preparePages; before start.
    void preparePages(qint64 sizeLimit);
    // One a page image, in the order of images(); read once finished.
    QVector<ImageFileImporter::PreparedPage> preparedPages() const;
    // Whether the import was stopped (stopConversion, the program's end): it then hands no
    // page on.
    bool stopped() const;

signals:
    void emitImageConversionMessage(QString msg);

public slots:
    // Stops the import at once, at any of its steps; from any thread.
    void stopConversion();

protected:
    // Takes ownership of importer.
    ImageConversionThread(const QString &path, ImageFileImporter *importer);
    void run() override;

private:
    QString path;
    QStringList pageImages;
    ImageFileImporter *importer;
};

} // namespace Vellor
