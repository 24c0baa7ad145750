#pragma once
// The design tab: holds the design view of the book's kind and passes the page on to it.

#include "GenericTab.h"

class DesignView;

class DesignViewTab : public GenericTab
{
public:
    explicit DesignViewTab(QWidget *tabPage);
    ~DesignViewTab() override;

    // The next setBookType takes this view, made for that book type, instead of making one.
    void adoptView(DesignView *view) { m_adopted = view; }
    void setBookType(int bookType) override;
    void showPage(Vellor::Page *page) override;
    void savePage(Vellor::Page *page) override;
    void saveAndReloadPage(Vellor::Page *page) override;
    void clearPage() override;
    QList<PluginWidget *> plugins() override;
    bool isPageModified() override;

    DesignView *designView() const { return m_view; }

private:
    DesignView *m_view = nullptr;
    DesignView *m_adopted = nullptr;
};
