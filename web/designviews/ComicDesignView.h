#pragma once

#include "DesignView.h"

#include <QPoint>
#include <QPointer>

class ComicPageJSB;
class ImageManagerDock;
class PanelManagerBridge;
class PanelManagerDock;
class PanelToolBar;
class PictureHold;
class PropertiesBridge;
class PropertiesDock;
class QAction;
class QSignalMapper;
class QTimer;
class RichTextToolbar;
class RichtextBridge;
class TargetDefinitionDialog;
class ToolBarPlugin;
class ZoomLevelComboBox;

namespace Ui { class ComicDesignView; }
namespace Vellor { class ComicPage; }

// The design view of comic pages: the page in its device frame running the comic editor
// scripts, four bridges re-created at every script-context clear, the comic tool bar's
// actions sent to the page script as numbered events, and the page state moved between the
// scripts and the page model.
class ComicDesignView : public DesignView
{
    Q_OBJECT

public:
    // The page script's event ids of the tool bar actions.
    enum EventId {
        ToggleParentDragging = 0,
        NavigateNextTarget = 1,
        NavigatePreviousTarget = 2,
        ToggleAutoResize = 3,
        Undo = 4,
        SortPanes = 6
    };

    explicit ComicDesignView(QWidget *parent = nullptr);
    ~ComicDesignView() override;

    QWidget *widget() override { return this; }
    void clearView() override;
    void stopLoading() override;
    QList<PluginWidget *> plugins() const override;
    bool isModified() override;
    void savePage() override;
    void reloadPage() override;
    void setPage(Vellor::Page *page) override;
    void injectLocale() override;
    QString generateCSS() override;
    QString generateHTML() override;
    QStringList getStyleSheetPaths() override;

    // For the design tab and tests.
    QWebView *webView() const;
    QWebFrame *frame() const;
    ZoomLevelComboBox *zoomBox() const { return m_zoomBox; }
    ToolBarPlugin *comicToolBar() const { return m_comicToolBar; }
    ComicPageJSB *pageBridge() const { return m_pageBridge; }
    RichtextBridge *richTextBridge() const { return m_richTextBridge; }
    PropertiesBridge *propertiesBridge() const { return m_propertiesBridge; }
    PanelManagerBridge *panelManagerBridge() const { return m_panelManagerBridge; }
    TargetDefinitionDialog *targetDialog() const { return m_targetDialog; }
    QAction *action(const QString &objectName) const;

signals:
    void JSHandler(int eventID, bool state);

public slots:
    void zoomPage(int zoom);
    void detectCurrentPageRegion();
    void showDetectPaneSettings();
    void addBridgeObject();
    void viewReadyWrapper() { DesignView::viewReadyWrapper(); }
    void JSWrapper(int eventID);
    void initJSStates();
    void setPaneActionsEnabled(bool b);
    void disableEl(int eventID, bool b);
    void saveAndRefresh();
    void restoreScrollPosition();

protected:
    void changeEvent(QEvent *event) override;

private:
    void clearIfPending();
    // The page's CSS and HTML as the page script generated them once the page had settled;
    // not valid while the script keeps none.
    struct ShownState
    {
        bool valid = false;
        QString css;
        QString html;
    };
    ShownState shownState();
    // Retires the bridges of the shown page and cuts what the docks and tool bars send them.
    void detachBridges();
    void initWebView();
    // The page takes input: the panel tool bar takes its bounds, the list draws its thumbnails.
    void drawThumbnails();
    // Gives the dialog the page as the view shows it now, just before it opens.
    void followViewInTargetDialog();
    // While a page loads, the view and the panel list keep showing the page before it: no
    // blank or half-built frame reaches the screen. Each is shown again once the new page is
    // ready (the list once its thumbnails are drawn), or after a bound for a page that never
    // reports ready.
    void holdShownPage();
    void showViewAgain();
    void showPanelListAgain();
    bool isPanelListHeld() const;
    void setIcons();
    void initSignalMapper();
    void buildComicToolBar();
    QList<QAction *> paneActions() const;

    ToolBarPlugin *m_comicToolBar;
    Ui::ComicDesignView *ui;
    ZoomLevelComboBox *m_zoomBox;
    QSignalMapper *m_eventMapper = nullptr;
    QPointer<RichTextToolbar> m_richTextToolbar;
    RichtextBridge *m_richTextBridge = nullptr;
    Vellor::ComicPage *m_page = nullptr;
    ComicPageJSB *m_pageBridge = nullptr;
    QPointer<PropertiesDock> m_propertiesDock;
    QPointer<ImageManagerDock> m_imageManagerDock;
    PropertiesBridge *m_propertiesBridge = nullptr;
    TargetDefinitionDialog *m_targetDialog = nullptr;
    QPointer<PanelManagerDock> m_panelManagerDock;
    PanelManagerBridge *m_panelManagerBridge = nullptr;
    QPointer<PanelToolBar> m_panelToolBar;
    QPointer<QWebFrame> m_boundFrame;
    // The page last loaded into the view, and where the view stood when it was loaded again.
    QPointer<Vellor::ComicPage> m_shownPage;
    QPoint m_keptScroll;
    // The view was cleared and is emptied at the next turn of the event loop unless a page is
    // loaded first.
    bool m_clearPending = false;
    QTimer *m_holdLimit = nullptr;
    QPointer<PictureHold> m_listHold;
};
