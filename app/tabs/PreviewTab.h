#pragma once
// The preview tab: a comic page as its own XHTML with the previewer scripts (a double click
// magnifies a panel), a manga page or pair in the reader device frame, whose virtual panels
// the next and previous panel commands walk through.

#include "GenericTab.h"

class PageLoadHold;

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
    // Whether the screen still shows the page before, the current one not drawn yet.
    bool isPictureHeld() const;

public slots:
    void previewContentLoaded();
    void loadMangaTemplate();
    void nextPaneView();
    void previousPaneView();

private:
    bool showsManga() const;
    // Loads the device template for the current page; keepPicture holds the view's picture
    // until the page is laid out in it.
    void startMangaLoad(bool keepPicture);
    void stepPanel(bool next);

    Vellor::Utils::LXQWebView *m_webView;
    // Every page loads a document anew: the view keeps showing the page before until the new
    // one is drawn.
    PageLoadHold *m_hold;
    Vellor::Page *m_page = nullptr;
    // Set from a manga template's load until its pages are laid out: the frames' own loads
    // end the main frame's load again and must not lay them out anew.
    bool m_mangaPending = false;
    // Set from then until the frames have loaded the pages they were given.
    bool m_drawPending = false;
    // Whether the load that ended last succeeded: one given up for the next page's did not.
    bool m_loadSucceeded = false;
};
