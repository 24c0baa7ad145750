/*
 * Shows manga pages inside a template document that is loaded anew for each page. reloadPage
 * starts the template's load, and its end brings displayPage, which has MangaViewUtils place the
 * pages in the template's frames. Further load ends are then used to ask the template whether its
 * frames are complete, and only then is the held picture of the page before released. Two flags
 * carry this state: m_displayPending while the template loads, m_drawPending while its frames do.
 */
#include "MangaDesignView.h"

#include "ui_MangaDesignView.h"

#include "MangaViewUtils.h"
#include "TextKeyGate.h"

#include "book/FixedLayoutBook.h"
#include "book/LXSettings.h"
#include "book/LocalizationUtils.h"
#include "book/Page.h"
#include "platform/Logger.h"
#include "web/core/LXNetworkAccessManager.h"
#include "web/dialogs/ZoomLevelComboBox.h"
#include "web/docks/ImageManagerDock.h"
#include "web/toolbars/ToolBarPlugin.h"

#include <QEvent>
#include <QUrl>
#include <QWebFrame>
#include <QWebSettings>

namespace {

// The same template in two forms: the resource path from which its HTML is built for a page, and
// the URL that the web view loads at the start.
const QString kTemplate = QStringLiteral(":/html/html/manga-template.html");
const QUrl kTemplateUrl(QStringLiteral("qrc:/html/html/manga-template.html"));
const double kPercent = 100.0;
const int kLandscapeMode = 1;

PX_LOGGER("FixedLayoutBook.MangaBook.MangaDesignView")

} // namespace

MangaDesignView::MangaDesignView(QWidget *parent)
    : DesignView(parent)
    , ui(new Ui::MangaDesignView)
{
    ui->setupUi(this);
    m_toolBar = new ToolBarPlugin(QStringLiteral("MangaToolbar"), tr("Manga Toolbar"), this);
    m_zoomBox = new ZoomLevelComboBox();
    m_zoomBox->setEditable(true);
    m_zoomBox->setCurrentIndex(-1);
    m_zoomBox->setMinimumContentsLength(1);
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);
    m_toolBar->addWidget(m_zoomBox);
    m_toolBar->addSeparator();
    m_toolBar->visible = false;
    m_toolBar->hide();

    initWebView();
    keepPictureOf(ui->wvDesignView);
    new TextKeyGate(ui->wvDesignView);
    m_imageManager = new ImageManagerDock();
    connect(ui->wvDesignView->networkManager(), &Vellor::Utils::LXNetworkAccessManager::addImage,
            m_imageManager.data(), &ImageManagerDock::addImage);
    connect(m_imageManager.data(), &ImageManagerDock::imageReplaced, this, &MangaDesignView::saveAndRefresh);
    // Load ends that concern no page arrive here too; the two pending flags tell them apart.
    connect(ui->wvDesignView, &QWebView::loadFinished, this, &MangaDesignView::displayPage);
}

MangaDesignView::~MangaDesignView()
{
    // The main window owns a dock it took over; one it never placed goes with the view.
    if (m_imageManager && !m_imageManager->parent())
        delete m_imageManager;
    delete ui;
}

void MangaDesignView::initWebView()
{
    m_page = nullptr;
    if (LXSettings::instance()->isAttributeEnabled(LXSettings::WebInspector))
        ui->wvDesignView->page()->settings()->setAttribute(QWebSettings::DeveloperExtrasEnabled, true);
    else
        ui->wvDesignView->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->wvDesignView->load(kTemplateUrl);
    // As the connection follows, setting the default does not call zoomPage.
    m_zoomBox->setDefaultZoom();
    connect(m_zoomBox, &ZoomLevelComboBox::zoomLevelChanged, this, &MangaDesignView::zoomPage);
}

QWebView *MangaDesignView::webView() const
{
    return ui->wvDesignView;
}

void MangaDesignView::clearView()
{
    // Both flags are dropped first, so that the end of the empty document's load does not place
    // the page into the emptied view.
    m_displayPending = false;
    m_drawPending = false;
    ui->wvDesignView->setHtml(QString(), QUrl());
    showPictureAgainUnlessReloaded();
    if (m_imageManager)
        m_imageManager->resetPlugin();
}

QList<PluginWidget *> MangaDesignView::plugins() const
{
    QList<PluginWidget *> list{m_toolBar};
    if (m_imageManager)
        list << m_imageManager.data();
    return list;
}

void MangaDesignView::setPage(Vellor::Page *page)
{
    // The former page must no longer receive the image dock's failures once another page is set.
    if (m_page && m_imageManager)
        disconnect(m_imageManager.data(), &ImageManagerDock::imageReplaceFailed, m_page, nullptr);
    m_page = page;
    setCurrentPage(page);
    if (m_imageManager)
        m_imageManager->setBookFolder(page && page->getBook() ? page->getBook()->packageRoot() : QString());
    if (page && m_imageManager)
        connect(m_imageManager.data(), &ImageManagerDock::imageReplaceFailed, page, &Vellor::Page::emitConsoleMessage);
}

void MangaDesignView::reloadPage()
{
    if (!m_page) {
        showPictureAgain();
        return;
    }
    // Every page loads the template anew: until the page is drawn in it, the view keeps
    // showing the page before, not a white view and then an empty device.
    holdPicture();
    // Set before setHtml, because the end of that load consumes it. Clearing m_drawPending drops a
    // wait left over from the page before.
    m_displayPending = true;
    m_drawPending = false;
    ui->wvDesignView->page()->mainFrame()->setHtml(MangaViewUtils::deviceTemplateHtml(kTemplate),
                                                   QUrl::fromLocalFile(m_page->getFilePath()));
}

void MangaDesignView::displayPage(bool ok)
{
    if (!ok)
        return;
    if (m_displayPending) {
        // Cleared at the first load end, since the loads of the frames end here again and would
        // otherwise place the pages a second time.
        m_displayPending = false;
        m_drawPending = MangaViewUtils::showPages(m_page, ui->wvDesignView);
        // Nothing was placed that could still be drawn, so the held picture is released at once.
        if (!m_drawPending) {
            showPictureAgain();
            return;
        }
    }
    showPageOnceDrawn();
}

// Asks the template after each load end. A missing or failing script function converts to 0, which
// counts as not loaded yet.
void MangaDesignView::showPageOnceDrawn()
{
    // The frames' loads end the template's load again; the last one has laid out its page.
    if (!m_drawPending
        || ui->wvDesignView->page()->mainFrame()->evaluateJavaScript(QStringLiteral("hasAllFramesLoaded()")).toInt() != 1)
        return;
    m_drawPending = false;
    showPictureAgain();
}

void MangaDesignView::injectLocale()
{
    ui->wvDesignView->page()->mainFrame()->evaluateJavaScript(
        QStringLiteral("var locale = '%1';").arg(LocalizationUtils::locale()));
}

void MangaDesignView::zoomPage(int zoom)
{
    if (zoom <= 0)
        return;
    // The zoom arrives in percent and the web view takes a factor: 50 becomes 0.5.
    ui->wvDesignView->setZoomFactor(zoom / kPercent);
    logger()->info(QStringLiteral("Changed zoom to %1").arg(zoom));
}

// Besides saving and reloading, renews the thumbnails that may show the replaced image and asks
// for the view mode to be applied again.
void MangaDesignView::saveAndRefresh()
{
    DesignView::saveAndRefresh();
    if (!m_page)
        return;
    const int mode = MangaViewUtils::viewMode();
    m_page->updateThumbnail(QString(), QRect());
    Vellor::FixedLayoutBook *book = m_page->getBook();
    if (mode == kLandscapeMode && book) {
        // The pair shown beside the page may hold the replaced image too.
        const int index = m_page->getPageIndex();
        // The last page has no successor and the first no predecessor: in a book of 10 pages,
        // index 9 renews only page 8 beside itself and index 0 only page 1. A negative index
        // touches neither neighbour.
        if (index >= 0 && index < book->pageCount() - 1)
            book->page(index + 1)->updateThumbnail(QString(), QRect());
        if (index > 0)
            book->page(index - 1)->updateThumbnail(QString(), QRect());
    }
    // Any mode other than landscape is requested as 0.
    emit viewModeRequested(mode == kLandscapeMode ? kLandscapeMode : 0);
}

void MangaDesignView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Calls the base's version on purpose: a change of language needs the page reloaded, but
        // no new thumbnails and no view mode request.
        DesignView::saveAndRefresh();
        ui->retranslateUi(this);
        if (m_toolBar)
            m_toolBar->setWindowTitle(tr("Manga Toolbar"));
    }
    DesignView::changeEvent(event);
}
