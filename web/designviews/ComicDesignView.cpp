#include "ComicDesignView.h"
#include "ui_ComicDesignView.h"

#include "book/ComicPage.h"
#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "book/ImageUtils.h"
#include "book/LXSettings.h"
#include "book/LocalizationUtils.h"
#include "book/QDomUtils.h"
#include "book/RegionDetectionThread.h"
#include "import/dialogs/PaneDetectionSettingsDialog.h"
#include "platform/Logger.h"
#include "platform/image/IconCache.h"
#include "web/bridges/ComicPageJSB.h"
#include "web/bridges/PanelManagerBridge.h"
#include "web/bridges/PropertiesBridge.h"
#include "web/bridges/RichtextBridge.h"
#include "web/core/CssRuleList.h"
#include "web/core/LXNetworkAccessManager.h"
#include "web/dialogs/TargetDefinitionDialog.h"
#include "web/dialogs/ZoomLevelComboBox.h"
#include "web/docks/ImageManagerDock.h"
#include "web/docks/PanelManagerDock.h"
#include "web/docks/PanelManagerTree.h"
#include "web/docks/PropertiesDock.h"
#include "web/designviews/PictureHold.h"
#include "web/designviews/TextKeyGate.h"
#include "web/toolbars/PanelToolBar.h"
#include "web/toolbars/RichTextToolbar.h"
#include "web/toolbars/ToolBarPlugin.h"

#include <QMessageBox>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSignalMapper>
#include <QTimer>
#include <QUrl>
#include <QWebFrame>
#include <QWebSettings>

#include <memory>
#include <utility>

using Vellor::Log::Logger;

namespace {

PX_LOGGER("FixedLayoutBook.ComicBook.ComicDesignView")

const QUrl kEmptyEditingPage(QStringLiteral("qrc:/html/html/edit-page-template.html"));
const QString kComicToolBarName = QStringLiteral("ComicToolBar");
const double kPercent = 100.0;
// A page that never reports ready (a script that fails) is shown as it is after this long.
const int kHoldLimitMs = 3000;

enum PanelActionPlacement { MenuAndControls = 3, Everywhere = 7 };

// Replaces a bridge: cuts what the old one sends, takes it out of the object tree and lets the
// event loop delete it, since the page script that called it may still be on the stack.
template <typename Bridge>
void retire(Bridge *&bridge)
{
    if (!bridge)
        return;
    QObject::disconnect(bridge, nullptr, nullptr, nullptr);
    bridge->setParent(nullptr);
    bridge->deleteLater();
    bridge = nullptr;
}

// Two page texts alike but for their white space: only for a page the script has not noted as
// shown, measured against the model's text of another writer.
bool sameHtml(const QString &a, const QString &b)
{
    static const QRegularExpression blanks(QStringLiteral("\\s"));
    return QDomUtils::compareHTML(a.simplified().remove(blanks), b.simplified().remove(blanks));
}

} // namespace

ComicDesignView::ComicDesignView(QWidget *parent)
    : DesignView(parent)
    , ui(new Ui::ComicDesignView)
{
    setWindowIcon(Vellor::IconCache::icon(QStringLiteral(":/icon/icons/book.png")));
    ui->setupUi(this);
    setIcons();

    m_richTextToolbar = new RichTextToolbar(this);
    m_richTextBridge = new RichtextBridge(this);
    m_richTextToolbar->setBridge(m_richTextBridge);
    m_richTextToolbar->setEnabled(false);

    buildComicToolBar();
    initSignalMapper();
    initWebView();

    m_pageBridge = new ComicPageJSB(this);
    m_propertiesBridge = new PropertiesBridge(this);
    m_propertiesDock = new PropertiesDock();
    m_imageManagerDock = new ImageManagerDock();
    m_panelManagerBridge = new PanelManagerBridge(this);
    m_panelManagerDock = new PanelManagerDock(nullptr, nullptr);
    m_panelManagerDock->setView(ui->wvDesignView);
    m_panelToolBar = new PanelToolBar();
    m_panelManagerDock->setPanelToolBar(m_panelToolBar);
    m_panelManagerDock->addPanelAction(QStringLiteral("setMagFactor"), ui->actionSetMagFactor, MenuAndControls);
    m_panelManagerDock->addPanelAction(QStringLiteral("editPanelView"), ui->actionEditPanelView, Everywhere);
    m_panelManagerDock->addPanelAction(QStringLiteral("showPanelView"), ui->actionShowPanelView, Everywhere);

    m_targetDialog = new TargetDefinitionDialog();
    m_targetDialog->setWindowTitle(kProductName);

    connect(ui->actionProperties, &QAction::triggered, m_propertiesDock.data(), &PropertiesDock::setVisible);
    connect(m_propertiesDock->toggleViewAction(), &QAction::toggled, ui->actionProperties, &QAction::setChecked);
    connect(ui->wvDesignView->networkManager(), &Vellor::Utils::LXNetworkAccessManager::addImage,
            m_imageManagerDock.data(), &ImageManagerDock::addImage);
    connect(ui->wvDesignView, &QWebView::loadFinished, m_panelManagerDock.data(), &PanelManagerDock::initDock);
    connect(ui->wvDesignView, &QWebView::loadFinished, this, &ComicDesignView::restoreScrollPosition);
    connect(m_imageManagerDock.data(), &ImageManagerDock::imageReplaced, this, &ComicDesignView::saveAndRefresh);
    connect(this, &DesignView::pageSpecificCSSModified, m_pageBridge, &ComicPageJSB::stylesheetModified);

    keepPictureOf(ui->wvDesignView);
    new TextKeyGate(ui->wvDesignView);
    m_listHold = new PictureHold(m_panelManagerDock->panelTree());
    m_holdLimit = new QTimer(this);
    m_holdLimit->setSingleShot(true);
    m_holdLimit->setInterval(kHoldLimitMs);
    connect(m_holdLimit, &QTimer::timeout, this, [this] {
        showViewAgain();
        showPanelListAgain();
    });
    // The list shows the new page's panels once their thumbnails are drawn.
    connect(m_panelManagerDock->panelTree(), &PanelManagerTree::thumbnailsDrawn, this, [this] {
        if (isReady())
            showPanelListAgain();
    });
}

ComicDesignView::~ComicDesignView()
{
    delete m_targetDialog;
    // Plug-ins the window never took in (a view made for an open that did not happen) are
    // this view's own; placed ones belong to the window, which drops them.
    const auto dropUnplaced = [](QWidget *plugin) {
        if (plugin && !plugin->parent())
            delete plugin;
    };
    dropUnplaced(m_panelManagerDock);
    dropUnplaced(m_propertiesDock);
    dropUnplaced(m_imageManagerDock);
    dropUnplaced(m_panelToolBar);
    delete ui;
}

// The form names no icons: each comes from the shared cache, so that a view made at every open
// reads and draws none of them again.
void ComicDesignView::setIcons()
{
    using Vellor::IconCache;
    const std::pair<QAction *, const char *> icons[] = {
        {ui->actionDetectPane, ":/icon/icons/detect-pane.svg"},
        {ui->actionNextPane, ":/icon/icons/next.svg"},
        {ui->actionPreviousPane, ":/icon/icons/previous.svg"},
        {ui->actionPaneDetectionSettings, ":/icon/icons/preferences-pane.svg"},
        {ui->actionUndo, ":/icon/icons/undo.svg"},
        {ui->actionSortPane, ":/icon/icons/sort.svg"},
        {ui->actionDragTapRegion, ":/icon/icons/drag-tap-region.svg"},
        {ui->actionProperties, ":/icon/icons/css-properties.svg"},
        {ui->actionEditPanelView, ":/icon/icons/edit-panel-view.svg"},
        {ui->actionSetMagFactor, ":/icon/icons/set-magnification-factor.svg"},
        {ui->actionShowPanelView, ":/icon/icons/show-panel-view.svg"},
        {ui->actionEditCSS, ":/icon/icons/edit-css.svg"},
    };
    for (const auto &[action, file] : icons)
        action->setIcon(IconCache::icon(QString::fromLatin1(file)));
    ui->actionViewPaneAutoAdjust->setIcon(
        IconCache::icon(QStringLiteral(":/icon/icons/unlocked.svg"), QStringLiteral(":/icon/icons/locked.svg")));
}

void ComicDesignView::buildComicToolBar()
{
    m_comicToolBar = new ToolBarPlugin(kComicToolBarName, tr("Comic Toolbar"), this);
    m_zoomBox = new ZoomLevelComboBox();
    m_zoomBox->setEditable(true);
    m_zoomBox->setCurrentIndex(-1);
    m_zoomBox->setMinimumContentsLength(1);
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);

    m_comicToolBar->addAction(ui->actionProperties);
    m_comicToolBar->addSeparator();
    m_comicToolBar->addAction(ui->actionSortPane);
    m_comicToolBar->addSeparator();
    m_comicToolBar->addAction(ui->actionDetectPane);
    m_comicToolBar->addAction(ui->actionPaneDetectionSettings);
    m_comicToolBar->addSeparator();
    m_comicToolBar->addAction(ui->actionUndo);
    m_comicToolBar->addSeparator();
    m_comicToolBar->addAction(ui->actionPreviousPane);
    m_comicToolBar->addAction(ui->actionNextPane);
    m_comicToolBar->addSeparator();
    m_comicToolBar->addAction(ui->actionEditCSS);
    m_comicToolBar->addSeparator();
    m_comicToolBar->addWidget(m_zoomBox);
    m_comicToolBar->addSeparator();
    m_comicToolBar->addAction(ui->actionViewPaneAutoAdjust);
    m_comicToolBar->addAction(ui->actionDragTapRegion);
    m_comicToolBar->visible = false;
    m_comicToolBar->hide();
}

void ComicDesignView::initSignalMapper()
{
    m_eventMapper = new QSignalMapper(this);
    m_eventMapper->setMapping(ui->actionDragTapRegion, ToggleParentDragging);
    m_eventMapper->setMapping(ui->actionNextPane, NavigateNextTarget);
    m_eventMapper->setMapping(ui->actionPreviousPane, NavigatePreviousTarget);
    m_eventMapper->setMapping(ui->actionViewPaneAutoAdjust, ToggleAutoResize);
    m_eventMapper->setMapping(ui->actionUndo, Undo);
    m_eventMapper->setMapping(ui->actionSortPane, SortPanes);
}

void ComicDesignView::initWebView()
{
    m_pageBridge = nullptr;
    m_page = nullptr;
    if (LXSettings::instance()->isAttributeEnabled(LXSettings::WebInspector))
        ui->wvDesignView->page()->settings()->setAttribute(QWebSettings::DeveloperExtrasEnabled, true);
    else
        ui->wvDesignView->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->wvDesignView->load(kEmptyEditingPage);

    const auto map = static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map);
    connect(ui->actionDetectPane, &QAction::triggered, this, &ComicDesignView::detectCurrentPageRegion);
    connect(ui->actionDragTapRegion, &QAction::toggled, m_eventMapper, map);
    connect(ui->actionNextPane, &QAction::triggered, m_eventMapper, map);
    connect(ui->actionPreviousPane, &QAction::triggered, m_eventMapper, map);
    connect(ui->actionViewPaneAutoAdjust, &QAction::toggled, m_eventMapper, map);
    connect(ui->actionUndo, &QAction::triggered, m_eventMapper, map);
    connect(ui->actionSortPane, &QAction::triggered, m_eventMapper, map);
    connect(ui->actionPaneDetectionSettings, &QAction::triggered, this, &ComicDesignView::showDetectPaneSettings);
    connect(ui->actionEditCSS, &QAction::triggered, this, &DesignView::showCSSEditingDialog);

    ui->actionViewPaneAutoAdjust->toggle();
    ui->actionDragTapRegion->toggle();
    ui->actionUndo->setEnabled(false);
    m_zoomBox->setDefaultZoom();
    connect(m_zoomBox, &ZoomLevelComboBox::zoomLevelChanged, this, &ComicDesignView::zoomPage);
}

QWebView *ComicDesignView::webView() const
{
    return ui->wvDesignView;
}

QWebFrame *ComicDesignView::frame() const
{
    return designFrame(ui->wvDesignView);
}

QAction *ComicDesignView::action(const QString &objectName) const
{
    return findChild<QAction *>(objectName);
}

QList<QAction *> ComicDesignView::paneActions() const
{
    return {ui->actionDragTapRegion, ui->actionNextPane, ui->actionPreviousPane, ui->actionSortPane,
            ui->actionViewPaneAutoAdjust};
}

void ComicDesignView::clearView()
{
    if (m_boundFrame)
        disconnect(m_boundFrame.data(), &QWebFrame::javaScriptWindowObjectCleared, this,
                   &ComicDesignView::addBridgeObject);
    m_boundFrame = nullptr;
    m_shownPage = nullptr;
    m_keptScroll = QPoint();
    detachBridges();
    // A page shown next takes the old one down with its own load, so that a page turned loads
    // its own document and no empty one before it. Otherwise the view empties once the
    // event loop turns; until then nothing of the old page reaches the editor.
    m_clearPending = true;
    QTimer::singleShot(0, this, &ComicDesignView::clearIfPending);
    if (m_imageManagerDock)
        m_imageManagerDock->clearImages();
    if (m_panelManagerDock)
        m_panelManagerDock->clear();
    if (m_panelToolBar)
        m_panelToolBar->reset();
}

void ComicDesignView::clearIfPending()
{
    if (!m_clearPending)
        return;
    m_clearPending = false;
    ui->wvDesignView->setHtml(QString(), QUrl());
    // Emptied on purpose: that is what the view shows now.
    showViewAgain();
    showPanelListAgain();
}

void ComicDesignView::stopLoading()
{
    if (!m_page || isReady())
        return;
    logger()->debug(QStringLiteral("Page passed before it loaded: its load stops"));
    // A stopped document can still run its load handlers: without bridges, nothing of it
    // reaches the editor, and it never becomes ready.
    if (m_boundFrame)
        disconnect(m_boundFrame.data(), &QWebFrame::javaScriptWindowObjectCleared, this,
                   &ComicDesignView::addBridgeObject);
    m_boundFrame = nullptr;
    detachBridges();
    ui->wvDesignView->stop();
}

void ComicDesignView::holdShownPage()
{
    holdPicture();
    if (m_panelManagerDock && m_listHold) {
        m_listHold->hold();
        m_panelManagerDock->panelTree()->setUpdatesEnabled(false);
    }
    m_holdLimit->start();
}

bool ComicDesignView::isPanelListHeld() const
{
    return m_panelManagerDock && !m_panelManagerDock->panelTree()->updatesEnabled();
}

void ComicDesignView::showViewAgain()
{
    showPictureAgain();
    if (!isPanelListHeld())
        m_holdLimit->stop();
}

void ComicDesignView::showPanelListAgain()
{
    if (isPanelListHeld())
        m_panelManagerDock->panelTree()->setUpdatesEnabled(true);
    if (m_listHold)
        m_listHold->release();
    if (ui->wvDesignView->updatesEnabled())
        m_holdLimit->stop();
}

QList<PluginWidget *> ComicDesignView::plugins() const
{
    QList<PluginWidget *> list;
    const QList<PluginWidget *> all = {m_panelToolBar.data(), m_comicToolBar, m_richTextToolbar.data(),
                                       m_panelManagerDock.data(), m_propertiesDock.data(),
                                       m_imageManagerDock.data()};
    for (PluginWidget *plugin : all) {
        if (plugin)
            list << plugin;
    }
    return list;
}

void ComicDesignView::setPage(Vellor::Page *page)
{
    if (m_page && m_imageManagerDock)
        disconnect(m_imageManagerDock.data(), &ImageManagerDock::imageReplaceFailed, m_page, nullptr);
    m_page = qobject_cast<Vellor::ComicPage *>(page);
    setCurrentPage(m_page);
    if (m_richTextToolbar)
        m_richTextToolbar->setBook(m_page ? m_page->getBook() : nullptr);
    if (m_imageManagerDock)
        m_imageManagerDock->setBookFolder(m_page && m_page->getBook() ? m_page->getBook()->packageRoot() : QString());
    if (m_page && m_imageManagerDock)
        connect(m_imageManagerDock.data(), &ImageManagerDock::imageReplaceFailed, m_page,
                &Vellor::Page::emitConsoleMessage, Qt::UniqueConnection);
}

void ComicDesignView::reloadPage()
{
    if (!m_page) {
        showViewAgain();
        showPanelListAgain();
        return;
    }
    logger()->info(QStringLiteral("Updating design webview with html content from current page"));
    const QUrl pageUrl = QUrl::fromLocalFile(m_page->getFilePath());
    holdShownPage();
    std::unique_ptr<QString> html(m_page->getDesignViewHTML());
    // The new page's scripts may ask for their bridges only once their files have loaded:
    // until then nothing a dock or a tool bar sends may reach the context being replaced.
    detachBridges();
    // Read on a worker while the page loads: the panels' thumbnails are cut from it.
    if (m_panelManagerDock)
        m_panelManagerDock->panelTree()->preparePageImage(m_page->getImagePath());
    // The page shown again (a save, a refresh) stays where the author scrolled it.
    QWebFrame *main = ui->wvDesignView->page()->mainFrame();
    m_keptScroll = m_shownPage == m_page ? main->scrollPosition() : QPoint();
    m_shownPage = m_page;
    m_clearPending = false;
    ui->wvDesignView->setHtml(deviceFrameHtml(pageUrl, html ? declaredPageSize(*html) : QSize()), pageUrl);

    // Connected before the content is set: with cached scripts the page's scripts may run
    // inside setContent, and they must find their bridges.
    QWebFrame *design = frame();
    if (m_boundFrame && m_boundFrame != design)
        disconnect(m_boundFrame.data(), &QWebFrame::javaScriptWindowObjectCleared, this,
                   &ComicDesignView::addBridgeObject);
    m_boundFrame = design;
    connect(design, &QWebFrame::javaScriptWindowObjectCleared, this, &ComicDesignView::addBridgeObject,
            Qt::UniqueConnection);
    design->setContent(html ? html->toUtf8() : QByteArray(), QString(), QUrl());
    restoreScrollPosition();

    // The dialog gets its own copy of the page when it is asked for (followViewInTargetDialog).
    const bool hasPanes = m_page->hasPanes();
    for (QAction *action : paneActions())
        action->setEnabled(hasPanes);
}

void ComicDesignView::restoreScrollPosition()
{
    if (m_keptScroll.isNull())
        return;
    QWebFrame *main = ui->wvDesignView->page()->mainFrame();
    // Scrolling is clamped to the laid-out size: lay the frame document out first.
    main->evaluateJavaScript(QStringLiteral("document.documentElement.scrollHeight;"));
    main->setScrollPosition(m_keptScroll);
    // Put back until the page and its frame have loaded; where the author scrolls then stays.
    if (isReady() && main->evaluateJavaScript(QStringLiteral("document.readyState")).toString() == QLatin1String("complete"))
        m_keptScroll = QPoint();
}

void ComicDesignView::detachBridges()
{
    if (m_pageBridge)
        disconnect(this, &ComicDesignView::JSHandler, m_pageBridge, nullptr);
    retire(m_pageBridge);
    disconnect(m_eventMapper, nullptr, nullptr, nullptr);
    if (m_richTextToolbar)
        m_richTextToolbar->setBridge(nullptr);
    retire(m_richTextBridge);
    if (m_propertiesDock)
        m_propertiesDock->setBridge(nullptr);
    retire(m_propertiesBridge);
    if (m_panelManagerDock) {
        m_panelManagerDock->setBridge(nullptr);
        // The rows name the panels of the page going away; the new page lists its own, and
        // their thumbnails are drawn once it takes input.
        m_panelManagerDock->clear();
        m_panelManagerDock->panelTree()->holdThumbnails(true);
    }
    retire(m_panelManagerBridge);
}

void ComicDesignView::addBridgeObject()
{
    detachBridges();
    m_pageBridge = new ComicPageJSB(this);
    connect(this, &DesignView::pageSpecificCSSModified, m_pageBridge, &ComicPageJSB::stylesheetModified);

    m_richTextBridge = new RichtextBridge(this);
    if (m_richTextToolbar)
        m_richTextToolbar->setBridge(m_richTextBridge);

    m_propertiesBridge = new PropertiesBridge(this);
    if (m_propertiesDock)
        m_propertiesDock->setBridge(m_propertiesBridge);

    m_panelManagerBridge = new PanelManagerBridge(this);
    if (m_panelManagerDock)
        m_panelManagerDock->setBridge(m_panelManagerBridge);

    QWebFrame *design = frame();
    design->addToJavaScriptWindowObject(QStringLiteral("bridge"), m_pageBridge);
    design->addToJavaScriptWindowObject(QStringLiteral("richtextBridge"), m_richTextBridge);
    design->addToJavaScriptWindowObject(QStringLiteral("propertyBridge"), m_propertiesBridge);
    design->addToJavaScriptWindowObject(QStringLiteral("panelManagerBridge"), m_panelManagerBridge);

    if (m_page) {
        // The console gathers every page's messages: each one names the page it is about.
        Vellor::ComicPage *page = m_page;
        connect(m_pageBridge, &ComicPageJSB::emitConsoleMessage, page, [page](const QString &message) {
            emit page->emitConsoleMessage(QStringLiteral("%1: %2").arg(page->getPageName(), message));
        });
    }
    injectLocale();

    connect(m_eventMapper, &QSignalMapper::mappedInt, this, &ComicDesignView::JSWrapper);
    connect(this, &ComicDesignView::JSHandler, m_pageBridge, &ComicPageJSB::JSHandler);
    connect(m_pageBridge, &ComicPageJSB::initJSStates, this, &ComicDesignView::initJSStates);
    connect(m_pageBridge, &ComicPageJSB::setPaneActionsEnabled, this, &ComicDesignView::setPaneActionsEnabled);
    connect(m_pageBridge, &ComicPageJSB::disableEl, this, &ComicDesignView::disableEl);
    connect(m_pageBridge, &ComicPageJSB::loadingDone, this, &ComicDesignView::viewReadyWrapper);
    connect(m_pageBridge, &ComicPageJSB::loadingDone, this, &ComicDesignView::restoreScrollPosition);
    connect(m_pageBridge, &ComicPageJSB::loadingDone, this, &ComicDesignView::drawThumbnails);
    connect(m_pageBridge, &ComicPageJSB::loadingDone, this, &ComicDesignView::showViewAgain);
    // The page loads without jQuery UI, so that it holds up no page shown: it goes in
    // once the page is ready, after what waits for that; a use before takes it at once.
    connect(m_pageBridge, &ComicPageJSB::loadingDone, this, [this] {
        if (isReady())
            frame()->evaluateJavaScript(QStringLiteral("if (typeof lxUI === 'object') lxUI.load();"));
    }, Qt::QueuedConnection);
    // Detection reloads the view: never while the page script that asked is still running.
    connect(m_pageBridge, &ComicPageJSB::detectPanesInThisPage, this, &ComicDesignView::detectCurrentPageRegion,
            Qt::QueuedConnection);
    connect(m_pageBridge, &ComicPageJSB::detectPanesInAllPages, this,
            &DesignView::detectPanesInAllPagesRequested, Qt::QueuedConnection);
    // The dialog must hold the shown page before it opens; it gets it only then, as a second
    // copy of the page loaded with every page shown would keep the main thread busy.
    connect(m_pageBridge, &ComicPageJSB::defineZoom, this, &ComicDesignView::followViewInTargetDialog);
    connect(m_pageBridge, &ComicPageJSB::defineZoom, m_targetDialog, &TargetDefinitionDialog::setRectAndExec);
    if (m_panelToolBar)
        connect(m_pageBridge, &ComicPageJSB::itemSelectionChanged, m_panelToolBar.data(),
                &PanelToolBar::activateToolBar);
    connect(m_targetDialog, &TargetDefinitionDialog::rectChanged, m_pageBridge, &ComicPageJSB::zoomRectChanged,
            Qt::UniqueConnection);
}

void ComicDesignView::drawThumbnails()
{
    if (!m_panelManagerDock)
        return;
    // The page has noted its bounds by now; the view's load may have finished before.
    m_panelManagerDock->initDock(true);
    m_panelManagerDock->panelTree()->holdThumbnails(false);
}

void ComicDesignView::followViewInTargetDialog()
{
    if (!m_page)
        return;
    // Panels moved since the page was shown stand where the author put them, before any save;
    // the dialog loads nothing again when nothing changed.
    const QString html = generateHTML();
    if (html.isEmpty())
        m_targetDialog->setPage(m_page);
    else
        m_targetDialog->setShownPage(m_page, html, generateCSS());
}

void ComicDesignView::JSWrapper(int eventID)
{
    auto *action = qobject_cast<QAction *>(m_eventMapper->mapping(eventID));
    const bool state = action && action->isCheckable() && action->isChecked();
    emit JSHandler(eventID, state);
}

void ComicDesignView::initJSStates()
{
    JSWrapper(ToggleParentDragging);
    JSWrapper(ToggleAutoResize);
}

void ComicDesignView::setPaneActionsEnabled(bool b)
{
    for (QAction *action : paneActions())
        action->setEnabled(b);
}

void ComicDesignView::disableEl(int eventID, bool b)
{
    if (auto *action = qobject_cast<QAction *>(m_eventMapper->mapping(eventID)))
        action->setEnabled(!b);
}

void ComicDesignView::injectLocale()
{
    frame()->evaluateJavaScript(QStringLiteral("var locale = '") + LocalizationUtils::locale()
                                + QStringLiteral("';"));
}

QString ComicDesignView::generateCSS()
{
    return frame()->evaluateJavaScript(QStringLiteral("GView.generateCSS();")).toString();
}

QString ComicDesignView::generateHTML()
{
    return frame()->evaluateJavaScript(QStringLiteral("GView.generateHTML();")).toString();
}

QStringList ComicDesignView::getStyleSheetPaths()
{
    QStringList paths = frame()->evaluateJavaScript(QStringLiteral("getStyleSheetPaths();")).toStringList();
    paths.removeDuplicates();
    return paths;
}

ComicDesignView::ShownState ComicDesignView::shownState()
{
    const QVariant state = frame()->evaluateJavaScript(QStringLiteral(
        "(typeof GView !== 'undefined' && GView && typeof GView.baseline === 'function') ? GView.baseline() : null;"));
    const QVariantMap map = state.toMap();
    if (map.isEmpty())
        return {};
    return {true, map.value(QStringLiteral("css")).toString(), map.value(QStringLiteral("html")).toString()};
}

void ComicDesignView::savePage()
{
    if (!m_page)
        return;
    logger()->info(QStringLiteral("Saving page to file"));
    logger()->debug(m_page->getPageName());
    // A page turned in the middle of a drag keeps the place the panel had.
    frame()->evaluateJavaScript(QStringLiteral("if (window.GView && GView.cancelDrag) GView.cancelDrag();"));
    const QString css = generateCSS();
    logger()->debug(css);
    const QString html = generateHTML();
    logger()->debug(html);
    // Regenerating a page the user did not edit could only move its panels or lose what the
    // scripts do not write: it stays as it was. Both texts come from the page script: any
    // difference, a blank or a quote, is an edit.
    const ShownState shown = shownState();
    if (shown.valid && shown.css == css && shown.html == html) {
        logger()->info(QStringLiteral("Page unchanged since it was shown; nothing to store"));
        return;
    }
    m_page->setPageLevelCSS(css);
    m_page->setDesignedHTML(html);
    // The edit lives in the page object only until Save: closing the book must ask for it,
    // also once the author has left the page.
    m_page->setBookModified();
    frame()->evaluateJavaScript(QStringLiteral("if (window.GView && GView.reportDroppedContent) GView.reportDroppedContent();"));
}

bool ComicDesignView::isModified()
{
    if (!m_page)
        return false;
    const QString viewCss = generateCSS();
    if (viewCss.isEmpty()) {
        logger()->debug(QStringLiteral("Page not settled in the view; nothing edited yet"));
        return false;
    }
    const ShownState shown = shownState();
    if (shown.valid) {
        if (shown.css != viewCss) {
            logger()->info(QStringLiteral("CSS not same in view and as shown. Save confirmation dialog will be shown"));
            return true;
        }
        if (generateHTML() == shown.html) {
            logger()->debug(QStringLiteral("Page unchanged since it was shown"));
            return false;
        }
        logger()->info(QStringLiteral("Page is dirty"));
        logger()->debug(m_page->getFilePath());
        return true;
    }

    QString *modelCss = m_page->getPageLevelCSS();
    if (!modelCss) {
        logger()->debug(QStringLiteral("Model css is null, will show save confirmation dialog"));
        return true;
    }
    logger()->debug(QStringLiteral("Model css: %1 View css: %2").arg(*modelCss, viewCss));
    if (!CssRuleList::sameRules(*modelCss, viewCss)) {
        logger()->info(QStringLiteral("CSS not same in view and model. Save confirmation dialog will be shown"));
        return true;
    }
    logger()->debug(QStringLiteral("CSS same in model and view"));

    std::unique_ptr<QString> edited(m_page->getEditedHTML());
    if (!edited) {
        logger()->debug(QStringLiteral("Edited Html NULL"));
        return true;
    }
    const QString view = generateHTML();
    logger()->debug(QStringLiteral("Edited Html: %1 Current Html: %2").arg(*edited, view));
    if (sameHtml(view, *edited))
        return false;
    logger()->info(QStringLiteral("Page is dirty"));
    logger()->debug(m_page->getFilePath());
    return true;
}

void ComicDesignView::saveAndRefresh()
{
    DesignView::saveAndRefresh();
    if (!m_page)
        return;
    m_page->updateThumbnail(QString(), QRect());
    if (m_page->getBook())
        emit viewModeRequested(m_page->getBook()->bookMetadata().orientation());
}

void ComicDesignView::zoomPage(int zoom)
{
    if (zoom <= 0)
        return;
    ui->wvDesignView->setZoomFactor(zoom / kPercent);
    logger()->info(QStringLiteral("Changed zoom to %1").arg(zoom));
    frame()->evaluateJavaScript(QStringLiteral("restoreMenuZoom(%1);").arg(kPercent / zoom));
}

void ComicDesignView::detectCurrentPageRegion()
{
    if (!m_page)
        return;
    logger()->info(QStringLiteral("Detecting panes in "));
    logger()->debug(m_page->getPageName());
    auto ask = [](const QString &text, const QString &informativeText) {
        QMessageBox box(QMessageBox::NoIcon, kProductName, text, QMessageBox::Ok | QMessageBox::Cancel);
        box.setInformativeText(informativeText);
        box.setDefaultButton(QMessageBox::Ok);
        return box.exec() == QMessageBox::Ok;
    };
    if (!m_page->isGeneratedByApp()) {
        logger()->info(QStringLiteral("Pane detection on Non-LX Created Page"));
        logger()->warn(QStringLiteral("Non-LX page encountered"));
        if (!ask(tr("This page was not created using %1, so doing Panel Detection will lose all information "
                    "except the image.").arg(kProductName),
                 tr("Do you want to continue?"))) {
            logger()->info(QStringLiteral("User cancelled pane detection on Non-LX Created Page"));
            return;
        }
    } else if (m_page->hasPanes()) {
        logger()->info(QStringLiteral("Pane detection on LX created Page with panes"));
        logger()->warn(QStringLiteral("Repetitive pane detection encountered"));
        if (!ask(tr("Panel detection has already been done on this page."), tr("Do you want discard all these?"))) {
            logger()->info(QStringLiteral("User cancelled pane detection on LX Created Page"));
            return;
        }
    }

    Vellor::RegionDetectionThread thread(m_page);
    QProgressDialog progress(this, Qt::CustomizeWindowHint);
    progress.setWindowTitle(kProductName);
    progress.setCancelButton(nullptr);
    progress.setModal(true);
    progress.setLabelText(tr("Detecting Panels..."));
    progress.setRange(0, 0);
    progress.setWindowFlags(progress.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(&thread, &QThread::finished, &progress, &QProgressDialog::close, Qt::QueuedConnection);
    thread.start(QThread::NormalPriority);
    progress.exec();
    thread.wait();
    // The panels live in the page model only until Save; the reload below makes them the
    // shown page, so the view alone would find nothing edited at Close.
    if (thread.succeeded())
        m_page->setBookModified();
    refresh();
}

void ComicDesignView::showDetectPaneSettings()
{
    if (!m_page)
        return;
    const QImage image = ImageUtils::loadImage(m_page->getImagePath());
    logger()->info(QStringLiteral("Pane detection settings launched"));
    PaneDetectionSettingsDialog dialog(m_page->getPaneDetectionParams(), image, nullptr, m_page->getPageIndex());
    dialog.setWindowTitle(kProductName);
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (dialog.exec() == QDialog::Accepted) {
        // No file holds the parameters: a Save would write nothing new, so the book stays
        // as modified as it was.
        m_page->setPaneDetectionParams(dialog.paneDetectionParams());
        logger()->info(QStringLiteral("Pane detection settings changed"));
    }
}

void ComicDesignView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        DesignView::saveAndRefresh();
        ui->retranslateUi(this);
        m_comicToolBar->setWindowTitle(tr("Comic Toolbar"));
    }
    DesignView::changeEvent(event);
}
