/*
 * Runs the design, HTML and preview tabs over one current page. Only the current tab holds the
 * page: switching tabs or pages first commits the edits of the tab being left into the page
 * object, then shows the page from there. The current tab is kept as an index into the list of
 * tabs, which can differ from the tab widget's index while a tab is hidden. Hiding a tab takes its
 * page out of the tab widget but keeps the tab object.
 */
#include "TabManager.h"

#include "DesignViewTab.h"
#include "HTMLViewTab.h"
#include "PreviewTab.h"

#include "platform/Logger.h"
#include "platform/image/IconCache.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {

PX_LOGGER("TabManager")

struct TabLook
{
    int position;
    const char *title;
    const char *icon;
};

// Where and how the optional tabs go back into the tab widget, by list index.
TabLook lookOf(int index)
{
    // The titles are only marked for translation here; toggleTab translates them, and its context
    // must stay "MainWindow" to match.
    if (index == TabManager::HtmlTabIndex)
        return {1, QT_TRANSLATE_NOOP("MainWindow", "HTML"), ":/icon/icons/text-html.svg"};
    return {2, QT_TRANSLATE_NOOP("MainWindow", "HTML Preview"), ":/icon/icons/preview.svg"};
}

} // namespace

TabManager::TabManager(QTabWidget *pageTabWidget)
    : QObject(nullptr)
    , m_currentTab(qBound(0, pageTabWidget->currentIndex(), int(TabCount) - 1))
    , m_tabWidget(pageTabWidget)
{
    m_tabWidget->show();
    auto *design = new DesignViewTab(tabPage(DesignTabIndex));
    if (!m_currentPage)
        logger()->info(QStringLiteral("Page is null"));
    if (!m_tabWidget->widget(HtmlTabIndex))
        logger()->debug(QStringLiteral("Tab is not present"));
    auto *html = new HTMLViewTab(tabPage(HtmlTabIndex), m_currentPage);
    auto *preview = new PreviewTab(tabPage(PreviewTabIndex));
    // The order must match the tab index constants, since the list is looked up by them.
    m_tabs << design << html << preview;
    connect(this, &TabManager::nextPaneRequested, preview, &PreviewTab::nextPaneView);
    connect(this, &TabManager::previousPaneRequested, preview, &PreviewTab::previousPaneView);
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &TabManager::tabSwitched);
}

TabManager::~TabManager()
{
    // Putting the pages back moves the tab widget's current page: that is no tab switch.
    disconnect(m_tabWidget, nullptr, this, nullptr);
    toggleHtmlView(true);
    togglePreview(true);
    // The tabs' destructors still reach into their pages' layouts. Pages in m_ownPages outlast
    // this call, as members are destroyed after the destructor's body.
    qDeleteAll(m_tabs);
    m_tabs.clear();
}

QWidget *TabManager::tabPage(int index)
{
    if (QWidget *page = m_tabWidget->widget(index))
        return page;
    // A tab widget without the book's pages still gets working tabs, on pages of our own.
    auto page = std::make_unique<QWidget>();
    // The tabs put their editors and views into the page's layout, and would leave them out if it
    // had none.
    page->setLayout(new QHBoxLayout);
    m_ownPages.push_back(std::move(page));
    return m_ownPages.back().get();
}

void TabManager::setBookType(int bookType)
{
    for (GenericTab *tab : qAsConst(m_tabs))
        tab->setBookType(bookType);
}

bool TabManager::isDirty()
{
    logger()->info(QStringLiteral("Checking if view is dirty"));
    GenericTab *tab = currentTab();
    return tab ? tab->isPageModified() : true;
}

QList<PluginWidget *> TabManager::plugins() const
{
    QList<PluginWidget *> result;
    for (GenericTab *tab : m_tabs)
        result << tab->plugins();
    return result;
}

QList<PluginWidget *> TabManager::currentTabPlugins() const
{
    GenericTab *tab = currentTab();
    return tab ? tab->plugins() : QList<PluginWidget *>();
}

GenericTab *TabManager::currentTab() const
{
    // Gives null for an index outside the list, which callers must check.
    return m_tabs.value(m_currentTab);
}

// Nothing is saved here: edits not yet committed to the page are lost.
void TabManager::clearPages()
{
    for (GenericTab *tab : qAsConst(m_tabs))
        tab->clearPage();
    m_currentPage = nullptr;
}

void TabManager::saveAndReloadPage()
{
    if (GenericTab *tab = currentTab())
        tab->saveAndReloadPage(m_currentPage);
}

// Returns false only when the page is already current and no reload is asked for. A reload of the
// same page commits its edits first and then shows it again.
bool TabManager::changePage(Vellor::Page *page, bool reloadCurrentPage)
{
    if (!reloadCurrentPage && m_currentPage && m_currentPage == page)
        return false;
    GenericTab *tab = currentTab();
    if (tab)
        tab->savePage(m_currentPage);
    m_currentPage = page;
    if (tab)
        tab->showPage(page);
    return true;
}

void TabManager::toggleHtmlView(bool b)
{
    toggleTab(HtmlTabIndex, b);
}

void TabManager::togglePreview(bool b)
{
    toggleTab(PreviewTabIndex, b);
}

void TabManager::toggleTab(int index, bool show)
{
    GenericTab *tab = m_tabs.value(index);
    if (!tab || !tab->tabPage())
        return;
    QWidget *page = tab->tabPage();
    const bool ownPage = std::any_of(m_ownPages.begin(), m_ownPages.end(),
                                     [page](const std::unique_ptr<QWidget> &own) { return own.get() == page; });
    // A page of our own is not in the tab widget, so only the flag changes.
    if (ownPage) {
        tab->setShown(show);
        return;
    }
    if (!show) {
        // Lowered before the tab widget changes, because tabSwitched reads the flag to translate
        // the indexes reported from here on.
        tab->setShown(false);
        // Moving to the design tab first runs tabSwitched, which saves and clears this tab while
        // its page is still in place.
        if (m_currentTab == index)
            m_tabWidget->setCurrentIndex(DesignTabIndex);
        const int at = m_tabWidget->indexOf(page);
        if (at >= 0)
            m_tabWidget->removeTab(at);
        return;
    }
    const TabLook look = lookOf(index);
    const QString title = QCoreApplication::translate("MainWindow", look.title);
    // With only the design tab left, position 2 is out of range and the preview is appended at 1;
    // HTML inserted later at 1 pushes it to 2.
    const int at = m_tabWidget->indexOf(page);
    if (at < 0) {
        m_tabWidget->insertTab(look.position, page, Vellor::IconCache::icon(QString::fromLatin1(look.icon)), title);
    } else {
        // Inserting a page twice would list it twice: move it instead.
        const int to = qMin(look.position, m_tabWidget->count() - 1);
        if (at != to)
            m_tabWidget->tabBar()->moveTab(at, to);
    }
    tab->setShown(true);
}

void TabManager::tabSwitched(int newTabIndex)
{
    // The tab widget also reports insertions, removals and being emptied (-1).
    if (newTabIndex < 0 || newTabIndex >= m_tabs.size())
        return;
    // Saving must come before clearing, which discards the tab's text.
    if (GenericTab *left = currentTab()) {
        left->savePage(m_currentPage);
        left->clearPage();
    }
    logger()->info(QStringLiteral("Tab changed from %1 to %2").arg(m_currentTab).arg(newTabIndex));
    int index = newTabIndex;
    // The tab widget's numbers close up over a hidden tab. With HTML hidden the preview is
    // reported as 1; list entry 1 is not shown, so entry 2 is taken.
    if (!m_tabs.at(newTabIndex)->isShown())
        index = newTabIndex + 1 < m_tabs.size() ? newTabIndex + 1 : newTabIndex - 1;
    m_currentTab = index;
    if (GenericTab *entered = currentTab())
        entered->showPage(m_currentPage);
    // Sent last, so that receivers find the new tab current and its page handed over.
    emit tabsChanged();
}
