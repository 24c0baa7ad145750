/*
 * Forwards the tab's operations to a design view, which exists only once a book type has been set.
 * Until then the page operations do nothing, the plugin list is empty and the tab counts as
 * unmodified.
 */
#include "DesignViewTab.h"

#include "web/designviews/DesignView.h"

#include "platform/Logger.h"

#include <QLayout>
#include <QWidget>

#include <utility>

PX_LOGGER("DesignViewTab")

DesignViewTab::DesignViewTab(QWidget *tabPage)
    : GenericTab(tabPage)
{
}

DesignViewTab::~DesignViewTab()
{
    if (!m_view)
        return;
    // The page outlives this tab, so its layout must let go of the widget before the view is
    // deleted.
    if (QLayout *layout = tabPage()->layout())
        layout->removeWidget(m_view->widget());
    delete m_view;
    m_view = nullptr;
}

void DesignViewTab::setBookType(int bookType)
{
    // An adopted view is used once: the exchange empties m_adopted, so a later call creates a
    // view.
    m_view = m_adopted ? std::exchange(m_adopted, nullptr) : DesignView::create(bookType);
    if (m_view && tabPage()->layout())
        tabPage()->layout()->addWidget(m_view->widget());
}

void DesignViewTab::showPage(Vellor::Page *page)
{
    if (!m_view)
        return;
    m_view->clearView();
    m_view->showPage(page);
}

void DesignViewTab::savePage(Vellor::Page *page)
{
    // The view saves its own current page; page only says there is one.
    if (m_view && page)
        m_view->save();
}

void DesignViewTab::saveAndReloadPage(Vellor::Page *page)
{
    if (m_view && page)
        m_view->saveAndRefresh();
}

void DesignViewTab::clearPage()
{
    if (m_view)
        m_view->showPage(nullptr);
}

QList<PluginWidget *> DesignViewTab::plugins()
{
    return m_view ? m_view->plugins() : QList<PluginWidget *>();
}

bool DesignViewTab::isPageModified()
{
    if (!m_view || !m_view->currentPage()) {
        logger()->info(QStringLiteral("No page open."));
        return false;
    }
    logger()->info(QStringLiteral("Going to current view"));
    return m_view->isModified();
}
