#pragma once

#include "platform/Stop.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Vellor {

class ImageConversionHelper;

// Runs a conversion helper into a temporary folder of its own and collects the page images.
// The folder, and the images in it, live as long as the importer.
class ImageFileImporter : public QObject
{
    Q_OBJECT

public:
    ~ImageFileImporter() override;

    // Appends the page images in page order; false (with a message) when the tool failed,
    // could not be run, was stopped (cancelImport, the program's end) at any step or made no page.
    bool import(const QString &path, QStringList &images);

    QString temporaryDirectory() const { return tempDir; }
    // Whether the import was stopped: by cancelImport, or by the program's end.
    bool stopped() const { return m_stop.requested(); }

    // What a page's image scaling would make of a page image, made by the import.
    struct PreparedPage
    {
        // In the temporary folder, in the format the scaling writes; empty when none was made.
        QString copy;
        // The image the copy shows.
        QSize size;
        // PageImageScaler::thumbnail of the whole page image.
        QImage thumbnail;
    };
    // With the one decode that trying each page takes, the import also makes each page's copy
    // as PageImageScaler::writeWithinLimits at sizeLimit writes it, and its thumbnail, so that
    // pages take them as they are (Page::takeScaledCopy). Before import.
    void preparePages(qint64 sizeLimit) { prepareLimit = sizeLimit; }
    // One a page image of the last import, in page order; empty without preparePages.
    QVector<PreparedPage> preparedPages() const { return prepared; }

    // Why the editor cannot use the page image; empty when it can.
    static QString unusablePage(const QString &imagePath);
    static QString unusablePage(const QImage &image);
    static constexpr int kMinimumPageSide = 2;

signals:
    void emitImportMessage(QString msg);
    void importCancelled();

public slots:
    // Stops the import at once, whatever step it is at (the tool is killed); from any thread.
    void cancelImport();

protected:
    // Takes ownership of helper.
    ImageFileImporter(const QString &tempPrefix, ImageConversionHelper *helper);
    virtual QStringList pageNameFilters() const = 0;
    virtual QString failureMessage() const = 0;

private:
    // The failure message with the reason and the tool's error output.
    QString failureWith(const QString &reason) const;

    // Decodes the page, checks it and, when asked, prepares it; the reason it is unusable.
    QString tryPage(const QString &imagePath, PreparedPage *page, QImage &buffer) const;

    QString tempDir;
    ImageConversionHelper *helper;
    qint64 prepareLimit = 0;
    QVector<PreparedPage> prepared;
    Stop m_stop;
};

} // namespace Vellor
