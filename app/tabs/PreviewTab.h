#pragma once
// The preview tab. It holds the preview page's place among the tabs; it shows no page yet,
// and has no edits and no plug-ins.

#include "GenericTab.h"

class PreviewTab : public GenericTab
{
    Q_OBJECT

public:
    explicit PreviewTab(QWidget *tabPage);

    void setBookType(int) override {}
    void showPage(Vellor::Page *) override {}
    void savePage(Vellor::Page *) override {}
    void saveAndReloadPage(Vellor::Page *) override {}
    void clearPage() override {}
    QList<PluginWidget *> plugins() override { return {}; }
    bool isPageModified() override { return false; }

public slots:
    void nextPaneView() {}
    void previousPaneView() {}
};
