#pragma once

#include "BookType.h"
#include "CoverImage.h"

#include <QColor>
#include <QImage>
#include <QString>

// The value record that describes one book.
class BookMetadata
{
public:
    enum Orientation { Portrait = 0, Landscape = 1, None = 2 };
    enum WritingMode { HorizontalLr = 0, HorizontalRl = 1, VerticalLr = 2, VerticalRl = 3 };

    // The book type is both a plain field and a getter: `m.bookType = 2`, `m.bookType()`
    // and `int(m.bookType)` all work.
    class BookTypeField
    {
    public:
        BookTypeField(int value = Vellor::UnknownBookType) : m_value(value) {}
        BookTypeField &operator=(int value)
        {
            m_value = value;
            return *this;
        }
        operator int() const { return m_value; }
        int operator()() const { return m_value; }

    private:
        int m_value;
    };

    BookMetadata();

    QString title() const { return m_title; }
    QString author() const { return m_author; }
    QString publisher() const { return m_publisher; }
    QString language() const { return m_language; }
    QString source() const { return m_source; }
    int originalWidth() const { return m_originalWidth; }
    int originalHeight() const { return m_originalHeight; }
    int orientation() const { return m_orientation; }
    CoverImage coverImage() const { return m_coverImage; }
    QString tocPage() const { return m_tocPage; }
    QString bookDirectory() const { return m_bookDirectory; }
    int writingMode() const { return m_writingMode; }

    void setTitle(QString title) { m_title = std::move(title); }
    void setAuthor(QString author) { m_author = std::move(author); }
    void setPublisher(QString publisher) { m_publisher = std::move(publisher); }
    void setLanguage(QString language) { m_language = std::move(language); }
    void setSource(QString source) { m_source = std::move(source); }
    void setOriginalWidth(int width) { m_originalWidth = width; }
    void setOriginalHeight(int height) { m_originalHeight = height; }
    void setOrientation(int orientation) { m_orientation = orientation; }
    // A new cover still has to be copied into the book.
    void setCoverImage(CoverImage cover);
    // A new table-of-contents page still has to be copied into the book.
    void setTocPage(QString path);
    void setBookDirectory(QString directory) { m_bookDirectory = std::move(directory); }
    void setWritingMode(int mode) { m_writingMode = mode; }

    bool isCoverImported() const { return m_coverImported; }
    bool isTocImported() const { return m_tocImported; }

    int isRightToLeft() const;
    int isVertical() const;
    void setRightToLeft(int rtl);
    void setVertical(int vertical);

    static QString orientationName(int orientation);
    static int orientationFromName(const QString &name);
    static QString writingModeName(int mode);
    static int writingModeFromName(const QString &name);
    static QString bookTypeName(int bookType);
    static QString productCode();
    static QString buildId();

    // Copies the cover into the package's folder as "cover-image.<ext>" within the limits.
    void importCoverImage(const QString &opfPath);
    // Copies the table-of-contents page with its local files into the package's folder.
    // True (and the page marked imported) only when the page was copied or needs no copy: it
    // lies in the book, as a file or as builtPage (absolute), the contents page the book
    // built in memory and writes at its next save.
    bool importTocPage(const QString &opfPath, const QString &builtPage = QString());
    // Drops earlier stamps of this product, keeps other programs', ends with the build id.
    QString updateSourceStamp();

    // Copies sourcePath to targetPath within the publishing limits. When the target's
    // format cannot be written (GIF) and the image must be scaled, the copy is written as
    // PNG beside it; writtenPath receives the file actually written.
    // The copy must really lie inside bookFolder, the book's folder.
    bool scaleImageFile(const QString &bookFolder, const QString &sourcePath, const QString &targetPath,
                        QString *writtenPath = nullptr);
    static bool scaleImageForGuidelines(const QImage &image, qint64 maxFileSize, QImage *result,
                                        const QString &path, const QString &bookFolder);

    // Plain fields, read and assigned by the book.
    QColor borderColor;
    int borderWidth;
    BookTypeField bookType;

private:
    qint64 maxFileSize() const;

    QString m_title;
    QString m_author;
    QString m_publisher;
    QString m_language;
    QString m_source;
    int m_originalWidth = 0;
    int m_originalHeight = 0;
    int m_orientation = Portrait;
    CoverImage m_coverImage;
    QString m_tocPage;
    QString m_bookDirectory;
    int m_writingMode = HorizontalLr;
    bool m_tocImported = true;
    bool m_coverImported = true;
};
