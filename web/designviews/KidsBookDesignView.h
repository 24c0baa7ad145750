#pragma once

#include "DesignView.h"
#include "KidsBookController.h"

#include <QPointer>

class ImageManagerDock;
class PropertiesBridge;
class PropertiesDock;
class RichTextToolbar;
class ToolBarPlugin;
class ZoomLevelComboBox;

namespace Ui { class KidsBookDesignView; }
namespace Vellor { class KidsBookJSB; class KidsBookPage; }

// The design view of children's-book pages: the page in its device frame, edited in place by
// the children's-book page scripts. Its bridges live as long as the view and are bound again
// to every new script context; the rich-text tool bar is itself the page's "richtextBridge".
class KidsBookDesignView : public DesignView, public KidsBookController
{
    Q_OBJECT

public:
    explicit KidsBookDesignView(QWidget *parent = nullptr);
    ~KidsBookDesignView() override;

    QWidget *widget() override { return this; }
    void clearView() override;
    QList<PluginWidget *> plugins() const override;
    bool isModified() override;
    void savePage() override;
    void reloadPage() override;
    void setPage(Vellor::Page *page) override;
    void injectLocale() override;
    QString generateCSS() override;
    QString generateHTML() override;
    QStringList getStyleSheetPaths() override;

    QString getStyleSheetFromModel() override;
    QString getCSSPath() override;
    QVariantMap getSettings() override;
    void disableBaseTextToPopup(bool disable) override;

    // For the design tab and tests.
    QWebView *webView() const;
    QWebFrame *frame() const;
    Vellor::KidsBookJSB *bridge() const { return m_bridge; }
    PropertiesBridge *propertiesBridge() const { return m_propertiesBridge; }
    RichTextToolbar *richTextToolbar() const { return m_richTextToolbar; }
    ToolBarPlugin *toolBar() const { return m_toolBar; }
    ZoomLevelComboBox *zoomBox() const { return m_zoomBox; }
    QAction *action(const QString &objectName) const;

public slots:
    void zoomPage(int zoom);
    void addBridgeObject();
    void settingsModified();
    void viewReadyWrapper() { DesignView::viewReadyWrapper(); }
    void createPopupFromBaseText();
    void saveAndRefresh() { DesignView::saveAndRefresh(); }

protected:
    void changeEvent(QEvent *event) override;

private:
    void setIcons();
    void initWebView();
    QVariant evaluate(const QString &script) const;

    ToolBarPlugin *m_toolBar;
    Ui::KidsBookDesignView *ui;
    ZoomLevelComboBox *m_zoomBox;
    Vellor::KidsBookJSB *m_bridge = nullptr;
    Vellor::KidsBookPage *m_page = nullptr;
    RichTextToolbar *m_richTextToolbar;
    QPointer<PropertiesDock> m_propertiesDock;
    PropertiesBridge *m_propertiesBridge = nullptr;
    QPointer<ImageManagerDock> m_imageManagerDock;
    QPointer<QWebFrame> m_boundFrame;
};
