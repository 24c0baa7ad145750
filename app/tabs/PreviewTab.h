#pragma once
// The preview tab: a comic page as its own XHTML with the previewer scripts (a double click
// magnifies a panel), a manga page or pair in the reader device frame, whose virtual panels
// the next and previous panel commands walk through.

#include "GenericTab.h"

namespace Vellor {
namespace Utils {
class LXQWebView;
}
}

class PreviewTab : public GenericTab
{
    Q_OBJECT

public:
    explicit PreviewTab(QWidget *tabPage);
    ~PreviewTab() override;

    void setBookType(int) override {}
    void showPage(Vellor::Page *page) override;
    void savePage(Vellor::Page *) override {}
    void saveAndReloadPage(Vellor::Page *) override {}
    void clearPage() override;
    QList<PluginWidget *> plugins() override { return {}; }
    bool isPageModified() override { return false; }

    Vellor::Utils::LXQWebView *webView() const { return m_webView; }
    Vellor::Page *page() const { return m_page; }

public slots:
    void previewContentLoaded();
    void loadMangaTemplate();
    void nextPaneView();
    void previousPaneView();

private:
    bool showsManga() const;
    void stepPanel(bool next);

    Vellor::Utils::LXQWebView *m_webView;
    Vellor::Page *m_page = nullptr;
    // Set from a manga template's load until its pages are laid out: the frames' own loads
    // end the main frame's load again and must not lay them out anew.
    bool m_mangaPending = false;
};
