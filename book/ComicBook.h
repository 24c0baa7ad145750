#pragma once

#include "FileStamp.h"
#include "FixedLayoutBook.h"
#include "PaneDetectionParams.h"

namespace Vellor {

// A book of comic pages, whose panels are magnified in panel view.
class ComicBook : public FixedLayoutBook
{
    Q_OBJECT

public:
    // Opens the package at opfPath.
    explicit ComicBook(const QString &opfPath);
    // Opens the package at opfPath, already read into package.
    ComicBook(const QString &opfPath, std::unique_ptr<OPFDocument> package, NcxAhead ncxAhead = NcxAhead());
    // Creates a new package in bookDirectory.
    ComicBook(const QString &title, const QString &bookDirectory);
    ~ComicBook() override;

    void generateOPF() override;
    int bookType() const override;
    // The template style sheet too: every save writes it whole.
    QStringList changedFilesToWrite() const override;
    void acceptFilesOnDisk() override;
    Page *addPage(QString filePath, QString title) override;

    Comic::PaneDetectionParams getPaneDetectionParams() const;
    void setPaneDetectionParams(Comic::PaneDetectionParams params);

    void loadBorderSettings();
    void writeBorderMetas();

public slots:
    // Rewrites the template style sheet with the border; false when it could not be written.
    bool updateStyleSheet();

private:
    Comic::PaneDetectionParams paneDetectionParams;
    // What the template sheet held when last written, and where.
    FileStamp m_templateStamp;
    QString m_templateStampPath;
};

} // namespace Vellor
