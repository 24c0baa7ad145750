#pragma once
// A small book and page kind that drive the abstract book and page classes in tests.

#include "book/FixedLayoutBook.h"
#include "book/Page.h"

#include <QString>
#include <QStringList>

class TestPage : public Vellor::Page
{
    Q_OBJECT

public:
    TestPage(const QString &filePath, const QString &title, Vellor::FixedLayoutBook *book);

    QString *getHTML() override;
    QString *getDesignViewHTML() override;
    QString *getEditedHTML() override;
    void setEditedHTML(QString html) override;
    QString *getPageLevelCSS() const override { return pageLevelCss; }
    QString getPageName() const override { return pageName; }

    QString editedHtml() const { return m_editedHtml; }
    // Stands for a kind that sets its own page-level style-sheet href.
    void setPageCssHref(const QString &href)
    {
        pageCssPath = href;
        sheetPathChanged();
    }
    Vellor::Page *pageHavingSheet(const QString &path, bool earlierOnly) const { return pageWithSheet(path, earlierOnly); }
    QString sheetFile() const { return sheetPath(); }
    void setPageLevelCss(const QString &css) { delete pageLevelCss; pageLevelCss = new QString(css); }
    // From now on the edited page links its own sheet holding css, as the kinds' pages do.
    void linkOwnSheet(const QString &css)
    {
        m_linksSheet = true;
        m_sheetCss = css;
    }

private:
    QString m_editedHtml;
    bool m_linksSheet = false;
    QString m_sheetCss;
};

class TestBook : public Vellor::FixedLayoutBook
{
    Q_OBJECT

public:
    // Opens the package at opfPath the way the book kinds do; console lines said while
    // opening are kept in openMessages.
    explicit TestBook(const QString &opfPath);

    void generateOPF() override {}
    int bookType() const override { return 0; }
    Vellor::Page *addPage(QString pagePath, QString title) override;

    int pageNumberCounter() const { return m_pageNumberCounter; }
    QStringList openMessages;
};
