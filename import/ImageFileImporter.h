#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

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
    // could not be run, was cancelled or made no page.
    bool import(const QString &path, QStringList &images);

    QString temporaryDirectory() const { return tempDir; }

    // Why the editor cannot use the page image; empty when it can.
    static QString unusablePage(const QString &imagePath);
    static constexpr int kMinimumPageSide = 2;

signals:
    void emitImportMessage(QString msg);
    void importCancelled();

public slots:
    void cancelImport();

protected:
    // Takes ownership of helper.
    ImageFileImporter(const QString &tempPrefix, ImageConversionHelper *helper);
    virtual QStringList pageNameFilters() const = 0;
    virtual QString failureMessage() const = 0;

private:
    // The failure message with the reason and the tool's error output.
    QString failureWith(const QString &reason) const;

    QString tempDir;
    ImageConversionHelper *helper;
};

} // namespace Vellor
