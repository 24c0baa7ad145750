#pragma once

#include "Page.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QWebElement>

namespace Vellor {

// A page of a manga book: one full-page image centred on the page, no panels and no style
// sheets of its own.
class MangaPage : public Page
{
    Q_OBJECT

public:
    // A page read from the package.
    MangaPage(const QString &filePath, const QString &pageName, FixedLayoutBook *book);
    // A new page; its file is written by the next save.
    MangaPage(const QString &imageFolder, const QString &filePath, const QString &pageName, FixedLayoutBook *book);

    QString *getHTML() override;
    QString *getDesignViewHTML() override;
    QString *getEditedHTML() override;

    QSize getImageSize() const { return imageSize; }
    QSize getDisplaySize() const { return displaySize; }
    QSize getPageSize() const { return pageSize; }
    QString getImageFolder() const { return imageFolder; }
    bool isParsed() const { return parsed; }

    static QString findGenerator(QWebElement root);

protected:
    void parseContent(const QString &html) override;
    Log::Logger *kindLogger() const override;

private:
    QDomElement createHead(QDomDocument doc);
    QDomElement createBody(QDomDocument doc);
    QString findImagePath(QWebElement root) const;
};

} // namespace Vellor
