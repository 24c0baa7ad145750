#pragma once
// Binds the design, HTML and preview tabs to the pages of the main window's tab widget: hands
// the current page to the tab in front, lets the tab that is left commit its edits first, and
// hides or shows the HTML and preview pages on request. One manager per loaded book.

#include <QList>
#include <QObject>

#include <memory>
#include <vector>

class GenericTab;
class PluginWidget;
class QTabWidget;
class QWidget;

namespace Vellor {
class Page;
}

class TabManager : public QObject
{
    Q_OBJECT

public:
    enum TabIndex { DesignTabIndex = 0, HtmlTabIndex = 1, PreviewTabIndex = 2, TabCount = 3 };

    explicit TabManager(QTabWidget *pageTabWidget);
    ~TabManager() override;

    void setBookType(int bookType);
    // Dirty when the tab in front holds edits; a missing tab counts as dirty so closing asks.
    bool isDirty();
    QList<PluginWidget *> plugins() const;
    QList<PluginWidget *> currentTabPlugins() const;
    GenericTab *currentTab() const;
    int currentTabIndex() const { return m_currentTab; }
    Vellor::Page *currentPage() const { return m_currentPage; }
    GenericTab *tab(int index) const { return m_tabs.value(index); }
    void clearPages();

signals:
    void tabsChanged();
    void nextPaneRequested();
    void previousPaneRequested();

public slots:
    void saveAndReloadPage();
    // False when nothing was done: page is already current and no reload was asked.
    bool changePage(Vellor::Page *page, bool reloadCurrentPage);
    bool changePage(Vellor::Page *page) { return changePage(page, false); }
    void toggleHtmlView(bool b);
    void togglePreview(bool b);
    void tabSwitched(int newTabIndex);

private:
    void toggleTab(int index, bool show);
    QWidget *tabPage(int index);

    int m_currentTab;
    Vellor::Page *m_currentPage = nullptr;
    QList<GenericTab *> m_tabs;
    QTabWidget *m_tabWidget;
    // Declared after the tabs' list: the tabs are deleted in the destructor's body, first.
    std::vector<std::unique_ptr<QWidget>> m_ownPages;
};
