#pragma once
// One page of the main window's tab widget, driven by the tab manager: it is handed the
// current page, commits its edits into the page object, and says whether it holds edits.
// Every operation accepts a null page.

#include <QList>
#include <QObject>

class PluginWidget;
class QWidget;

namespace Vellor {
class Page;
}

class GenericTab : public QObject
{
    Q_OBJECT

public:
    explicit GenericTab(QWidget *tabPage)
        : m_tabPage(tabPage)
    {
    }

    virtual void setBookType(int bookType) = 0;
    virtual void showPage(Vellor::Page *page) = 0;
    // Puts the tab's edits into page, the page the tab showed.
    virtual void savePage(Vellor::Page *page) = 0;
    virtual void saveAndReloadPage(Vellor::Page *page) = 0;
    virtual void clearPage() = 0;
    virtual QList<PluginWidget *> plugins() = 0;
    virtual bool isPageModified() = 0;

    // Whether the tab's page is in the tab widget.
    bool isShown() const { return m_shown; }
    void setShown(bool shown) { m_shown = shown; }
    // The tab widget's page that this tab fills; the main window owns it.
    QWidget *tabPage() const { return m_tabPage; }

private:
    bool m_shown = true;
    QWidget *m_tabPage;
};
