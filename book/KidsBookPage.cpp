#include "KidsBookPage.h"

#include "FixedLayoutBook.h"
#include "HtmlUtils.h"
#include "QFileUtils.h"
#include "platform/Logger.h"
#include "web/core/JSUtils.h"
#include "web/core/LXQWebView.h"

#include <QFileInfo>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>

#include <memory>

const QString kInjectedScriptMarker = QStringLiteral("data-app-orvn-lx-injected-script");

namespace Vellor {

namespace {

PX_LOGGER("KidsBookPage")

const QString kLoaderScript = QStringLiteral(":/js/js/kids-book-edit-loader.js");

} // namespace

KidsBookPage::KidsBookPage(const QString &filePath, FixedLayoutBook *book, const QString &pageName)
    : Page(filePath, book)
{
    this->pageName = pageName;
}

QString *KidsBookPage::getHTML()
{
    return new QString(pageFileTextForView());
}

QString KidsBookPage::getPageName() const
{
    return pageName.isEmpty() ? QFileInfo(filePath).baseName() : pageName;
}

void KidsBookPage::setEditedHTML(QString html)
{
    if (html.isEmpty()) {
        logger()->warn(QStringLiteral("New Edited HTML is empty!!!"));
        return;
    }
    // A different text is a change: an unchanged page is written from its own file.
    Page::setEditedHTML(html);
}

void KidsBookPage::setPageLevelCSS(const QString &css)
{
    parseBeforeUse();
    if (css.isEmpty()) {
        logger()->warn(QStringLiteral("New page level CSS is empty !!!"));
        return;
    }
    if (!pageLevelCss || *pageLevelCss != css)
        markChanged();
    delete pageLevelCss;
    pageLevelCss = new QString(css);
}

void KidsBookPage::loadIntoView(Utils::LXQWebView *view)
{
    QWebFrame *frame = view->page()->mainFrame();
    if (!editedHtml) {
        // As XML reads it: an HTML reader takes an internal subset for text of the body.
        frame->setContent(pageFileForView(), QString(), QUrl());
        // Taking the file's own text is no change to the page.
        const bool current = fileCurrent;
        setEditedHTML(frame->toHtml());
        fileCurrent = current;
        return;
    }
    // The text the page holds is the file's or an edit the design view counted when it stored
    // it: loading it again changes nothing.
    frame->setHtml(*editedHtml, QUrl());
}

QString *KidsBookPage::getEditedHTML()
{
    auto view = hiddenView();
    loadIntoView(view.get());
    QWebElement root = view->page()->mainFrame()->documentElement();
    if (pageLevelCss)
        applyPageLevelCSS(root, *pageLevelCss);
    addBookStyleSheetLinks(root);
    return new QString(HtmlUtils::escapeCarriageReturns(view->page()->mainFrame()->toHtml()));
}

QString *KidsBookPage::getDesignViewHTML()
{
    auto view = hiddenView();
    loadIntoView(view.get());
    prepareDesignView(view->page()->mainFrame()->documentElement());
    return new QString(HtmlUtils::escapeCarriageReturns(view->page()->mainFrame()->toHtml()));
}

void KidsBookPage::prepareDesignView(QWebElement root)
{
    const QStringList scripts =
        JSUtils::scriptsToInject(kLoaderScript, !root.findFirst(QStringLiteral("script")).isNull());
    HtmlUtils::injectScripts(root, scripts, kInjectedScriptMarker);
    extractCreatedStyleSheets(root);
    addBookStyleSheetLinks(root);
}

void KidsBookPage::setBodyHTML(const QString &bodyXml)
{
    auto view = hiddenView();
    loadIntoView(view.get());
    QWebElement body = view->page()->mainFrame()->documentElement().findAll(QStringLiteral("body")).first();
    body.setOuterXml(bodyXml);
    setEditedHTML(view->page()->mainFrame()->toHtml());
}

} // namespace Vellor
