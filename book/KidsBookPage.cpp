#include "KidsBookPage.h"

#include "FixedLayoutBook.h"
#include "HtmlUtils.h"
#include "QDomUtils.h"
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

// The elements HtmlUtils::injectScripts makes for the editor's scripts, as one piece of markup.
QString editorScriptsMarkup(const QStringList &scripts)
{
    QString markup;
    for (const QString &path : scripts) {
        markup += QStringLiteral("<script type=\"text/javascript\" src=\"%1\" class=\"%2\"> </script>")
                      .arg((QStringLiteral("qrc") + path).toHtmlEscaped(), kInjectedScriptMarker.toHtmlEscaped());
    }
    return markup;
}

// HtmlUtils::injectScripts for the editor's scripts with one parse for all of them instead of
// one per script (which cost a millisecond a page). QtWebKit parses no fragment inside a head,
// so they are parsed at the document element and moved, as there. Anything else than those
// scripts coming out of the parse falls back to HtmlUtils::injectScripts.
void injectEditorScripts(QWebElement root)
{
    const QStringList scripts = JSUtils::resolveRequires(kLoaderScript, QStringList());
    QWebElement head = root.findFirst(QStringLiteral("head"));
    if (head.isNull())
        return;
    static const QString markup = editorScriptsMarkup(scripts);
    QWebElement document = head.document();
    const QWebElement before = document.lastChild();
    document.appendInside(markup);
    QList<QWebElement> made;
    for (QWebElement e = before.isNull() ? document.firstChild() : before.nextSibling(); !e.isNull();
         e = e.nextSibling())
        made << e;
    bool parsed = made.size() == scripts.size();
    for (int i = 0; parsed && i < made.size(); ++i)
        parsed = made.at(i).tagName().compare(QLatin1String("script"), Qt::CaseInsensitive) == 0;
    if (!parsed) {
        for (QWebElement &e : made)
            e.removeFromDocument();
        HtmlUtils::injectScripts(root, scripts, kInjectedScriptMarker);
        return;
    }
    for (QWebElement &e : made)
        head.appendInside(e);
}

} // namespace

KidsBookPage::KidsBookPage(const QString &filePath, FixedLayoutBook *book, const QString &pageName)
    : Page(filePath, book)
{
    this->pageName = pageName;
}

QString *KidsBookPage::getHTML()
{
    return new QString(QFileUtils::readTextFile(filePath));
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
    delete editedHtml;
    editedHtml = new QString(html);
}

void KidsBookPage::setPageLevelCSS(const QString &css)
{
    if (css.isEmpty()) {
        logger()->warn(QStringLiteral("New page level CSS is empty !!!"));
        return;
    }
    delete pageLevelCss;
    pageLevelCss = new QString(css);
}

void KidsBookPage::loadIntoView(Utils::LXQWebView *view)
{
    QWebFrame *frame = view->page()->mainFrame();
    if (!editedHtml) {
        frame->setContent(QFileUtils::readFile(filePath), QString(), QUrl());
        setEditedHTML(frame->toHtml());
        return;
    }
    if (QDomUtils::compareHTML(*editedHtml, frame->toPlainText())) {
        logger()->debug(QStringLiteral("Book not dirty."));
        return;
    }
    logger()->debug(QStringLiteral("Book is dirty"));
    if (book)
        book->setModified();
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
    return new QString(view->page()->mainFrame()->toHtml());
}

QString *KidsBookPage::getDesignViewHTML()
{
    auto view = hiddenView();
    loadIntoView(view.get());
    prepareDesignView(view->page()->mainFrame()->documentElement());
    return new QString(view->page()->mainFrame()->toHtml());
}

void KidsBookPage::prepareDesignView(QWebElement root)
{
    injectEditorScripts(root);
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
