#include "PreviewTab.h"

#include "book/BookType.h"
#include "book/BookUtils.h"
#include "book/FixedLayoutBook.h"
#include "book/LXSettings.h"
#include "book/Page.h"
#include "book/QFileUtils.h"
#include "web/core/JSUtils.h"
#include "web/core/LXQWebView.h"
#include "web/designviews/MangaViewUtils.h"
#include "web/designviews/PageLoadHold.h"
#include "web/editing/PageShownHtml.h"

#include <QLayout>
#include <QUrl>
#include <QWebFrame>
#include <QWebSettings>

namespace {

const QString kMangaPreviewTemplate = QStringLiteral(":/html/html/manga-preview.html");
const QString kPreviewerScript = QStringLiteral(":/js/js/previewer.js");

} // namespace

PreviewTab::PreviewTab(QWidget *tabPage)
    : GenericTab(tabPage)
{
    m_webView = new Vellor::Utils::LXQWebView(tabPage, 0);
    m_webView->setObjectName(QStringLiteral("previewWebView"));
    if (tabPage && tabPage->layout())
        tabPage->layout()->addWidget(m_webView);
    if (LXSettings::instance()->isAttributeEnabled(LXSettings::WebInspector))
        m_webView->page()->settings()->setAttribute(QWebSettings::DeveloperExtrasEnabled, true);
    else
        m_webView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_hold = new PageLoadHold(m_webView, this);
    // Connected first: the slot below reads it.
    connect(m_webView, &QWebView::loadFinished, this, [this](bool ok) { m_loadSucceeded = ok; });
    connect(m_webView, &QWebView::loadFinished, this, &PreviewTab::previewContentLoaded);
}

PreviewTab::~PreviewTab()
{
    delete m_webView;
}

bool PreviewTab::showsManga() const
{
    return m_page && m_page->getBook() && m_page->getBook()->bookType() == Vellor::MangaBookType;
}

bool PreviewTab::isPictureHeld() const
{
    return m_hold->isHeld();
}

void PreviewTab::showPage(Vellor::Page *page)
{
    if (!page) {
        clearPage();
        return;
    }
    // A view emptied shows nothing worth keeping (the tab was left, or the book closed).
    const bool turning = m_page != nullptr;
    m_page = page;
    if (showsManga()) {
        startMangaLoad(turning);
        return;
    }
    m_mangaPending = false;
    m_drawPending = false;
    if (turning)
        m_hold->hold();
    // The page as the author has it, not its sheet as the last save left it.
    m_webView->setHtml(PageShownHtml::ofPage(page), QUrl::fromLocalFile(page->getFilePath()));
}

void PreviewTab::clearPage()
{
    m_page = nullptr;
    m_mangaPending = false;
    m_drawPending = false;
    m_webView->setContent(QByteArray(), QString(), QUrl());
    m_hold->showAgainUnlessHeldAgain();
}

void PreviewTab::loadMangaTemplate()
{
    startMangaLoad(true);
}

void PreviewTab::startMangaLoad(bool keepPicture)
{
    if (!m_page)
        return;
    // Until the frames have laid out the page, the view keeps showing what it showed: not a
    // white view, then an empty device.
    if (keepPicture)
        m_hold->hold();
    m_mangaPending = true;
    m_drawPending = false;
    m_webView->page()->mainFrame()->setHtml(MangaViewUtils::deviceTemplateHtml(kMangaPreviewTemplate),
                                            QUrl::fromLocalFile(m_page->getFilePath()));
}

void PreviewTab::previewContentLoaded()
{
    if (showsManga()) {
        if (!m_loadSucceeded)
            return;
        if (m_mangaPending) {
            m_mangaPending = false;
            m_drawPending = MangaViewUtils::showPages(m_page, m_webView);
            if (!m_drawPending) {
                m_hold->showAgain();
                return;
            }
        }
        // The frames' loads end the template's load again; the last one has laid out its page.
        if (m_drawPending
            && m_webView->page()->mainFrame()->evaluateJavaScript(QStringLiteral("hasAllFramesLoaded()")).toInt() == 1) {
            m_drawPending = false;
            m_hold->showAgain();
        }
        return;
    }
    QWebFrame *frame = m_webView->page()->mainFrame();
    for (const QString &script : JSUtils::resolveRequires(kPreviewerScript, QStringList()))
        frame->evaluateJavaScript(QFileUtils::readTextFile(script) + QStringLiteral(" null;"));
    // A load given up for the next page's is no page drawn.
    if (m_loadSucceeded && m_page)
        m_hold->showAgain();
}

void PreviewTab::stepPanel(bool next)
{
    if (!m_page || !m_page->getBook())
        return;
    // Right to left books walk their panels the other way round.
    const bool ltr = BookUtils::isLeftToRight(m_page->getBook()->bookMetadata().writingMode());
    const bool forward = next == ltr;
    m_webView->page()->mainFrame()->evaluateJavaScript(forward ? QStringLiteral("nextPane();")
                                                               : QStringLiteral("previousPane();"));
}

void PreviewTab::nextPaneView()
{
    stepPanel(true);
}

void PreviewTab::previousPaneView()
{
    stepPanel(false);
}
