/*
 * Edits one children's-book page inside a web view. setPage chooses the model page, and reloadPage
 * first writes the device frame document and then the page's HTML into the frame inside it. Each
 * new script context there calls addBridgeObject, which exposes the bridges to the page scripts;
 * their loadingDone signal makes the view ready and lets the new picture show. Saving runs the
 * other way: the page scripts generate CSS and body HTML, and savePage hands both to the model.
 * The docks are held by QPointer, so code here tests them before use, while the bridges stay for
 * the life of the view.
 */
#include "KidsBookDesignView.h"
#include "ui_KidsBookDesignView.h"

#include "KidsBookDesignViewSettings.h"
#include "TextKeyGate.h"

#include "book/FixedLayoutBook.h"
#include "book/KidsBookPage.h"
#include "book/LXSettings.h"
#include "book/LocalizationUtils.h"
#include "book/QDomUtils.h"
#include "platform/Logger.h"
#include "platform/image/IconCache.h"
#include "web/bridges/KidsBookJSB.h"
#include "web/bridges/PropertiesBridge.h"
#include "web/core/LXNetworkAccessManager.h"
#include "web/dialogs/ZoomLevelComboBox.h"
#include "web/docks/ImageManagerDock.h"
#include "web/docks/PropertiesDock.h"
#include "web/toolbars/RichTextToolbar.h"
#include "web/toolbars/ToolBarPlugin.h"

#include <QEvent>
#include <QFileInfo>
#include <QUrl>
#include <QWebFrame>
#include <QWebSettings>

#include <memory>
#include <utility>

using Vellor::Log::Logger;

namespace {

PX_LOGGER("FixedLayoutBook.KidsBook.KidsBookDesignView")

const QUrl kEmptyPage(QStringLiteral("qrc:/html/html/dummy-template.html"));
const double kPercent = 100.0;

// White space runs collapsed and every blank removed, so layout changes never count.
QString squeezed(const QString &html)
{
    // simplified() turns tabs and line breaks into single blanks, so removing the plain blank is
    // then enough: "a", a line break, two blanks and "b" become "a b" and then "ab".
    QString text = html.simplified();
    text.remove(QLatin1Char(' '));
    return text;
}

} // namespace

// Builds the tool bar before initWebView, because that method sets and connects the zoom box made
// here. The two docks get no parent, so that another owner can take them over, and are kept in
// QPointers that turn null when a dock is destroyed.
KidsBookDesignView::KidsBookDesignView(QWidget *parent)
    : DesignView(parent)
    , ui(new Ui::KidsBookDesignView)
{
    setWindowIcon(Vellor::IconCache::icon(QStringLiteral(":/icon/icons/vellorember.ico")));
    ui->setupUi(this);
    setIcons();
    m_richTextToolbar = new RichTextToolbar(this);
    m_richTextToolbar->setEnabled(false);

    m_toolBar = new ToolBarPlugin(QStringLiteral("KidsBookToolBar"), tr("Kid's Book Toolbar"), this);
    m_toolBar->addAction(ui->actionProperties);
    m_toolBar->addSeparator();
    m_toolBar->addAction(ui->actionToggleTapRegionVisibility);
    m_toolBar->addAction(ui->actionBaseTextToPopup);
    m_toolBar->addSeparator();
    m_toolBar->addAction(ui->actionEditCSS);
    m_toolBar->addSeparator();
    m_zoomBox = new ZoomLevelComboBox();
    m_zoomBox->setEditable(true);
    m_zoomBox->setCurrentIndex(-1);
    m_zoomBox->setMinimumContentsLength(1);
    // NoInsert keeps a zoom typed by hand out of the list of levels.
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);
    m_toolBar->addWidget(m_zoomBox);

    initWebView();
    keepPictureOf(ui->wvDesignView);
    new TextKeyGate(ui->wvDesignView);

    m_bridge = new Vellor::KidsBookJSB(this);
    m_propertiesBridge = new PropertiesBridge(this);
    m_propertiesDock = new PropertiesDock();
    m_imageManagerDock = new ImageManagerDock();

    connect(ui->wvDesignView->networkManager(), &Vellor::Utils::LXNetworkAccessManager::addImage,
            m_imageManagerDock.data(), &ImageManagerDock::addImage);
    // A replaced image needs the page loaded again to be seen; going through saveAndRefresh stores
    // the edits made so far before the reload discards the web content.
    connect(m_imageManagerDock.data(), &ImageManagerDock::imageReplaced, this, &KidsBookDesignView::saveAndRefresh);
    // This pair keeps the action and the dock in step without a loop: setChecked on the action
    // emits toggled but not triggered, so the dock's answer does not come back to it.
    connect(ui->actionProperties, &QAction::triggered, m_propertiesDock.data(), &PropertiesDock::setVisible);
    connect(m_propertiesDock->toggleViewAction(), &QAction::toggled, ui->actionProperties, &QAction::setChecked);
    connect(this, &DesignView::pageSpecificCSSModified, m_bridge, &Vellor::KidsBookJSB::stylesheetModified);
}

KidsBookDesignView::~KidsBookDesignView()
{
    delete m_bridge;
    // Frees only the structure of pointers; the widgets themselves are children of the view and
    // are destroyed with it.
    delete ui;
}

// The form names no icons: each comes from the shared cache, so that a view made at every open
// reads and draws none of them again.
void KidsBookDesignView::setIcons()
{
    const std::pair<QAction *, const char *> icons[] = {
        {ui->actionToggleTapRegionVisibility, ":/icon/icons/show-both.svg"},
        {ui->actionEditCSS, ":/icon/icons/edit-css.svg"},
        {ui->actionProperties, ":/icon/icons/css-properties.svg"},
        {ui->actionBaseTextToPopup, ":/icon/icons/base_text_to_popup.svg"},
    };
    for (const auto &[action, file] : icons)
        action->setIcon(Vellor::IconCache::icon(QString::fromLatin1(file)));
}

void KidsBookDesignView::initWebView()
{
    // With the inspector enabled the web view keeps its default context menu, from which the
    // inspector opens. Otherwise the custom policy replaces that menu with a signal.
    if (LXSettings::instance()->isAttributeEnabled(LXSettings::WebInspector))
        ui->wvDesignView->page()->settings()->setAttribute(QWebSettings::DeveloperExtrasEnabled, true);
    else
        ui->wvDesignView->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->wvDesignView->load(kEmptyPage);
    // Set before the connection below, so that choosing the default does not call zoomPage.
    m_zoomBox->setDefaultZoom();
    connect(m_zoomBox, &ZoomLevelComboBox::zoomLevelChanged, this, &KidsBookDesignView::zoomPage);
    // Restoring the check mark does not write the setting back, since setChecked does not emit
    // triggered.
    ui->actionToggleTapRegionVisibility->setChecked(KidsBookDesignViewSettings::showBoth());
    connect(ui->actionToggleTapRegionVisibility, &QAction::triggered, this, &KidsBookDesignView::settingsModified);
    connect(ui->actionBaseTextToPopup, &QAction::triggered, this, &KidsBookDesignView::createPopupFromBaseText);
    connect(ui->actionEditCSS, &QAction::triggered, this, &DesignView::showCSSEditingDialog);
}

QWebView *KidsBookDesignView::webView() const
{
    return ui->wvDesignView;
}

QWebFrame *KidsBookDesignView::frame() const
{
    return designFrame(ui->wvDesignView);
}

// Finds an action by its object name among the view's children; null when none has that name.
QAction *KidsBookDesignView::action(const QString &objectName) const
{
    return findChild<QAction *>(objectName);
}

// Runs a script in the frame that holds the page, not in the device frame document around it.
// Without a frame the result is an invalid QVariant, which callers turn into an empty string or
// list.
QVariant KidsBookDesignView::evaluate(const QString &script) const
{
    QWebFrame *design = frame();
    return design ? design->evaluateJavaScript(script) : QVariant();
}

void KidsBookDesignView::clearView()
{
    // Only the web content goes: m_page and the base's current page stay set until the next
    // setPage.
    ui->wvDesignView->setHtml(QString(), QUrl());
    showPictureAgainUnlessReloaded();
    if (m_imageManagerDock)
        m_imageManagerDock->resetPlugin();
}

// Lists the docks and tool bars that still exist; a dock already destroyed reads as null through
// its QPointer and is left out.
QList<PluginWidget *> KidsBookDesignView::plugins() const
{
    QList<PluginWidget *> list;
    for (PluginWidget *plugin : std::initializer_list<PluginWidget *>{
             m_propertiesDock.data(), m_imageManagerDock.data(), m_toolBar, m_richTextToolbar}) {
        if (plugin)
            list << plugin;
    }
    return list;
}

void KidsBookDesignView::setPage(Vellor::Page *page)
{
    // The page being left must stop receiving failures from the image dock, or it would go on
    // reporting those that belong to its successor.
    if (m_page && m_imageManagerDock)
        disconnect(m_imageManagerDock.data(), &ImageManagerDock::imageReplaceFailed, m_page, nullptr);
    // A page of any other type becomes null here, and the view then acts as if it had no page: the
    // tool bar gets no book and the image dock an empty folder.
    m_page = dynamic_cast<Vellor::KidsBookPage *>(page);
    setCurrentPage(m_page);
    m_richTextToolbar->setBook(m_page ? m_page->getBook() : nullptr);
    if (m_imageManagerDock)
        m_imageManagerDock->setBookFolder(m_page && m_page->getBook() ? m_page->getBook()->packageRoot() : QString());
    if (m_page && m_imageManagerDock)
        connect(m_imageManagerDock.data(), &ImageManagerDock::imageReplaceFailed, m_page,
                &Vellor::Page::emitConsoleMessage, Qt::UniqueConnection);
}

void KidsBookDesignView::reloadPage()
{
    // No load will follow, so no loadingDone would end a picture still held from before; it is
    // released here, and likewise below when the page has no HTML.
    if (!m_page) {
        showPictureAgain();
        return;
    }
    const QUrl url = QUrl::fromLocalFile(m_page->getFilePath());
    // The returned string belongs to the caller, hence the unique_ptr.
    std::unique_ptr<QString> html(m_page->getDesignViewHTML());
    if (!html || html->isEmpty()) {
        showPictureAgain();
        return;
    }
    // Until the page's script reports it ready, the view keeps showing the page before.
    holdPicture();
    // The outer document comes first because it creates the inner frame that receives the page.
    // The frame is looked up only afterwards, since replacing the document may replace its frames.
    // The page's file serves as base URL, so relative references resolve against its folder.
    ui->wvDesignView->setHtml(deviceFrameHtml(url), url);
    QWebFrame *design = frame();
    // A frame that is gone has already cleared the QPointer. One that still exists but no longer
    // holds the page must not bind the bridges again.
    if (m_boundFrame && m_boundFrame != design)
        disconnect(m_boundFrame.data(), &QWebFrame::javaScriptWindowObjectCleared, this,
                   &KidsBookDesignView::addBridgeObject);
    m_boundFrame = design;
    // Before the content: with cached scripts the page's scripts may run inside setContent.
    connect(design, &QWebFrame::javaScriptWindowObjectCleared, this, &KidsBookDesignView::addBridgeObject,
            Qt::UniqueConnection);
    design->setContent(html->toUtf8(), QString(), QUrl());
}

// Runs whenever the inner frame gets a new script context. Objects added to the old context are
// lost with it, so the bridges are added again, and the connections to their signals start afresh.
void KidsBookDesignView::addBridgeObject()
{
    // Drops every connection from the bridges' signals, those made by the former page's scripts
    // and the loadingDone ones below alike; otherwise each reload would add another set and one
    // signal would be answered several times. Connections that lead to the bridge, such as
    // pageSpecificCSSModified, stay.
    disconnect(m_bridge, nullptr, nullptr, nullptr);
    disconnect(m_richTextToolbar, nullptr, nullptr, nullptr);
    disconnect(m_propertiesBridge, nullptr, nullptr, nullptr);
    if (m_propertiesDock) {
        // The disconnect above also cut whatever the dock had connected to this bridge. Passing
        // null first makes the same pointer arrive as a change.
        m_propertiesDock->setBridge(nullptr);
        m_propertiesDock->setBridge(m_propertiesBridge);
    }
    QWebFrame *design = frame();
    design->addToJavaScriptWindowObject(QStringLiteral("bridge"), m_bridge);
    design->addToJavaScriptWindowObject(QStringLiteral("richtextBridge"), m_richTextToolbar);
    design->addToJavaScriptWindowObject(QStringLiteral("propertyBridge"), m_propertiesBridge);
    injectLocale();
    // Connected slots run in the order of connecting: the view becomes ready first, then the held
    // picture is released. The queued one below waits for the event loop and asks isReady only
    // then.
    connect(m_bridge, &Vellor::KidsBookJSB::loadingDone, this, &KidsBookDesignView::viewReadyWrapper);
    connect(m_bridge, &Vellor::KidsBookJSB::loadingDone, this, &KidsBookDesignView::showPictureAgain);
    // The page loads without jQuery UI, so that it holds up no page shown: it goes in
    // once the page is ready, after what waits for that; a use before takes it at once.
    connect(m_bridge, &Vellor::KidsBookJSB::loadingDone, this, [this] {
        if (isReady())
            evaluate(QStringLiteral("if (typeof lxUI === 'object') lxUI.load();"));
    }, Qt::QueuedConnection);
}

// The variable lives in the current script context only, so addBridgeObject sets it again for each
// new one.
void KidsBookDesignView::injectLocale()
{
    evaluate(QStringLiteral("var locale = '") + LocalizationUtils::locale() + QStringLiteral("';"));
}

// Empty when there is no frame or the script yields no value. The result means something only once
// the page scripts have loaded, which is what the base's ready state stands for.
QString KidsBookDesignView::generateCSS()
{
    return evaluate(QStringLiteral("LXKidsEdit.getStyleSheetFromDOM();")).toString();
}

QString KidsBookDesignView::generateHTML()
{
    return evaluate(QStringLiteral("LXKidsEdit.getHTMLBody();")).toString();
}

QStringList KidsBookDesignView::getStyleSheetPaths()
{
    QStringList paths = evaluate(QStringLiteral("getStyleSheetPaths();")).toStringList();
    // Keeps the first of equal paths, so the order of the style sheets is preserved.
    paths.removeDuplicates();
    return paths;
}

void KidsBookDesignView::savePage()
{
    if (!m_page)
        return;
    // Only an edit makes closing the book ask for it: a page only looked at leaves the book
    // unmodified. Either is stored, in the form the page is written in.
    const bool edited = isModified();
    // The comparison above has to come before these two calls: afterwards the model already holds
    // the view's content and the edit could no longer be told.
    m_page->setPageLevelCSS(generateCSS());
    m_page->setBodyHTML(generateHTML());
    if (edited)
        m_page->setBookModified();
}

// Compares the style sheets first and the bodies second; a difference in the CSS settles the
// answer without looking at the body.
bool KidsBookDesignView::isModified()
{
    if (!m_page)
        return false;
    logger()->info(QStringLiteral("Starting dirty book check ..."));
    std::unique_ptr<QString> model(m_page->getDesignViewHTML());
    const QString modelHtml = squeezed(model ? *model : QString());
    const QString viewHtml = squeezed(generateHTML());
    const QString viewCss = generateCSS();
    const QString *modelCss = m_page->getPageLevelCSS();
    if (!modelCss) {
        logger()->debug(QStringLiteral("No css in mode."));
    } else {
        logger()->debug(QStringLiteral("Some css found, will do comparision."));
        logger()->debug(QStringLiteral("Model css: %1 View css: %2").arg(*modelCss, viewCss.simplified()));
        // Line breaks and indentation do not count as a change, but a blank that is present on one
        // side only does: "a{color:red}" differs from "a {color:red}".
        if (modelCss->simplified() != viewCss.simplified()) {
            logger()->info(QStringLiteral("CSS not same in view and model. Save confirmation dialog will be shown"));
            return true;
        }
        logger()->info(QStringLiteral("CSS same in model and view. Looking for div tags ..."));
    }
    logger()->info(QStringLiteral("Checking wether the kids book html and div tags are dirty or not."));
    // The body as the page script noted it when the page was shown comes from the same
    // generator: any difference, a blank or a quote, is an edit.
    const QVariant shown = evaluate(QStringLiteral(
        "(typeof LXKidsEdit !== 'undefined' && LXKidsEdit && typeof LXKidsEdit.shownBody === 'function')"
        " ? LXKidsEdit.shownBody() : null;"));
    // When the script offers no noted body, or an empty one, the squeezed HTML of view and model
    // is compared instead, and there blanks cannot count.
    if (shown.type() == QVariant::String && !shown.toString().isEmpty()) {
        if (generateHTML() == shown.toString())
            return false;
    } else if (QDomUtils::compareHTML(viewHtml, modelHtml)) {
        return false;
    }
    logger()->info(QStringLiteral("Page is dirty"));
    logger()->debug(m_page->getFilePath());
    return true;
}

// The bridge gets an empty string both without a page and for a page without its own CSS.
QString KidsBookDesignView::getStyleSheetFromModel()
{
    const QString *css = m_page ? m_page->getPageLevelCSS() : nullptr;
    return css ? *css : QString();
}

QString KidsBookDesignView::getCSSPath()
{
    return m_page ? QUrl::fromLocalFile(QFileInfo(m_page->getFilePath()).absoluteFilePath()).toString() : QString();
}

QVariantMap KidsBookDesignView::getSettings()
{
    return KidsBookDesignViewSettings::getSettings();
}

void KidsBookDesignView::disableBaseTextToPopup(bool disable)
{
    ui->actionBaseTextToPopup->setEnabled(!disable);
}

// Takes the zoom in percent. Zero and negative values are ignored, which also keeps the division
// below valid.
void KidsBookDesignView::zoomPage(int zoom)
{
    if (zoom <= 0)
        return;
    ui->wvDesignView->setZoomFactor(zoom / kPercent);
    logger()->info(QStringLiteral("Changed zoom to %1%").arg(zoom));
    // The page script gets the inverse factor, so that the two multiply to 1: at 150 the view
    // scales by 1.5 and the script receives 0.666667.
    evaluate(QStringLiteral("restoreMenuZoom(%1);").arg(kPercent / zoom, 0, 'g', 6));
}

void KidsBookDesignView::settingsModified()
{
    // Stored before the signal goes out, so that a page script that answers by asking for the
    // settings gets the new value.
    KidsBookDesignViewSettings::setShowBoth(ui->actionToggleTapRegionVisibility->isChecked());
    if (!m_bridge) {
        logger()->warn(QStringLiteral("Javascript bridge is NULL when the signal is emitted"));
        return;
    }
    emit m_bridge->settingsModified();
}

// Only passes the request on: the change to the page is left to whatever the page scripts
// connected to this signal.
void KidsBookDesignView::createPopupFromBaseText()
{
    if (!m_bridge) {
        logger()->warn(QStringLiteral("Javascript bridge is NULL when the signal is "));
        return;
    }
    logger()->info(QStringLiteral("Creating popup form base text"));
    emit m_bridge->createPopupFromBaseText();
}

void KidsBookDesignView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The reload creates a new script context, where injectLocale sets the current locale;
        // saving first carries the edits over.
        DesignView::saveAndRefresh();
        ui->retranslateUi(this);
    }
    QFrame::changeEvent(event);
}
