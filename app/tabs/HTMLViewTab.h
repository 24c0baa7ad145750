#pragma once
// The HTML tab: the current page's XHTML as editable, highlighted, searchable text; the text
// goes back into the page object when the user leaves the page or the tab.

#include "GenericTab.h"

class HTMLHighlighter;
class SearchToolBar;
class SearchableTextEdit;

class HTMLViewTab : public GenericTab
{
public:
    HTMLViewTab(QWidget *tabPage, Vellor::Page *page);
    ~HTMLViewTab() override;

    void setBookType(int bookType) override;
    void showPage(Vellor::Page *page) override;
    void savePage(Vellor::Page *page) override;
    void saveAndReloadPage(Vellor::Page *page) override;
    void clearPage() override;
    QList<PluginWidget *> plugins() override;
    bool isPageModified() override;

    SearchableTextEdit *textEdit() const { return m_textEdit; }
    SearchToolBar *searchBar() const { return m_searchBar; }

private:
    SearchableTextEdit *m_textEdit;
    SearchToolBar *m_searchBar;
    HTMLHighlighter *m_highlighter;
    // The page last shown, so that isPageModified has something to compare with.
    Vellor::Page *m_page;
    // The text as shown for m_page: what the tab holds is measured against it exactly.
    QString m_shownText;
};
