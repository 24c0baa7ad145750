#pragma once

#include "DesignView.h"

#include "web/docks/ImageManagerDock.h"

#include <QPointer>

class ToolBarPlugin;
class ZoomLevelComboBox;

namespace Ui { class MangaDesignView; }

// The design view of manga pages: nothing to edit inside a page, so a reader device
// simulation showing the page, or in landscape the page beside its partner, with a zoom box
// and the image manager, whose replacements are the only change it makes to a page.
class MangaDesignView : public DesignView
{
    Q_OBJECT

public:
    explicit MangaDesignView(QWidget *parent = nullptr);
    ~MangaDesignView() override;

    QWidget *widget() override { return this; }
    void clearView() override;
    QList<PluginWidget *> plugins() const override;
    bool isModified() override { return false; }
    void savePage() override {}
    void reloadPage() override;
    void setPage(Vellor::Page *page) override;
    void injectLocale() override;
    QString generateCSS() override { return QString(); }
    QString generateHTML() override { return QString(); }
    QStringList getStyleSheetPaths() override { return {}; }

    // For the design tab and tests.
    QWebView *webView() const;
    ZoomLevelComboBox *zoomBox() const { return m_zoomBox; }
    ToolBarPlugin *toolBar() const { return m_toolBar; }
    ImageManagerDock *imageManager() const { return m_imageManager; }

public slots:
    void zoomPage(int zoom);
    void displayPage(bool ok);
    void saveAndRefresh();

protected:
    void changeEvent(QEvent *event) override;
    virtual void initWebView();

private:
    // Shows the view again once the frames hold the page laid out.
    void showPageOnceDrawn();

    ToolBarPlugin *m_toolBar;
    ZoomLevelComboBox *m_zoomBox;
    Vellor::Page *m_page = nullptr;
    QPointer<ImageManagerDock> m_imageManager;
    Ui::MangaDesignView *ui;
    // Set by reloadPage until its template's pages are laid out: the frames' own loads end the
    // main frame's load again and must not lay them out anew.
    bool m_displayPending = false;
    // Set once the template lays its pages out, until they are drawn.
    bool m_drawPending = false;
};
