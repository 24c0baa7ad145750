#include "PageShownHtml.h"

#include "book/HtmlUtils.h"
#include "book/Page.h"
#include "web/core/LXNetworkAccessManager.h"
#include "web/core/LXQWebView.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebSettings>

#include <memory>

namespace PageShownHtml {

namespace {

QString pageSheetSelector()
{
    return QStringLiteral("link[%1=%1]").arg(kCreatedStyleAttribute);
}

bool isRelativeReference(const QString &reference)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return !reference.isEmpty() && !reference.startsWith(QLatin1Char('/')) && !reference.startsWith(QLatin1Char('#'))
        && !scheme.match(reference).hasMatch();
}

// The page's own sheet, resolved in the page's folder.
QString sheetFolderOf(const Vellor::Page *page, const QString &href)
{
    const QDir pageFolder = QFileInfo(page->getFilePath()).absoluteDir();
    const QString decoded = QUrl::fromPercentEncoding(href.toUtf8());
    return QFileInfo(QDir::cleanPath(pageFolder.absoluteFilePath(decoded))).absolutePath();
}

// The document's page-level links go; the CSS takes the place of the last, or the end of the head.
void putStyleInPlaceOfLinks(QWebElement root, const Vellor::Page *page, const QString &css)
{
    QWebElementCollection links = root.findAll(pageSheetSelector());
    QString href = links.count() > 0 ? links.at(links.count() - 1).attribute(QStringLiteral("href")) : QString();
    if (href.isEmpty())
        href = page->pageCssHref();
    const QString pageFolder = QFileInfo(page->getFilePath()).absolutePath();
    const QString text = href.isEmpty() ? css : rebasedCss(css, sheetFolderOf(page, href), pageFolder);
    // Fragments parsed inside a head are dropped: HtmlUtils makes the element where it can.
    QWebElement head = root.findFirst(QStringLiteral("head"));
    if (head.isNull())
        return;
    QWebElement style = HtmlUtils::appendElementToHead(head, {QStringLiteral("<style type=\"text/css\"> </style>")},
                                                       QStringLiteral("style"));
    if (style.isNull())
        return;
    if (links.count() > 0)
        links.at(links.count() - 1).prependOutside(style);
    for (int i = 0; i < links.count(); ++i)
        links.at(i).removeFromDocument();
    // A style element's content is raw text: markup-like characters stay as they are.
    style.setInnerXml(text);
}

std::unique_ptr<Vellor::Utils::LXQWebView> scratchView(const QString &html)
{
    auto view = std::make_unique<Vellor::Utils::LXQWebView>(nullptr,
                                                            Vellor::Utils::LXNetworkAccessManager::HtmlOnly);
    view->page()->settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    view->page()->mainFrame()->setHtml(html, QUrl());
    return view;
}

} // namespace

QString ofPage(Vellor::Page *page)
{
    if (!page)
        return QString();
    std::unique_ptr<QString> html(page->getEditedHTML());
    const QString *css = page->getPageLevelCSS();
    // A page without a text of its own shows its file's sheet: there is nothing newer.
    if (!html || !css)
        return html ? *html : QString();
    auto view = scratchView(*html);
    QWebElement root = view->page()->mainFrame()->documentElement();
    if (css->trimmed().isEmpty()) {
        // The sheet goes at the next save: it shows nothing now.
        QWebElementCollection links = root.findAll(pageSheetSelector());
        for (int i = 0; i < links.count(); ++i)
            links.at(i).removeFromDocument();
    } else {
        putStyleInPlaceOfLinks(root, page, *css);
    }
    return view->page()->mainFrame()->toHtml();
}

QString ofDesignView(Vellor::Page *page, const QString &html, const QString &css)
{
    if (!page)
        return QString();
    auto view = scratchView(html);
    QWebElement root = view->page()->mainFrame()->documentElement();
    QWebElementCollection links = root.findAll(pageSheetSelector());
    for (int i = 0; i < links.count(); ++i)
        links.at(i).removeFromDocument();
    if (!css.trimmed().isEmpty())
        putStyleInPlaceOfLinks(root, page, css);
    // As the page's edited HTML has them: the book's sheets after the page's own.
    page->addBookStyleSheetLinks(root);
    return view->page()->mainFrame()->toHtml();
}

QString rebasedCss(const QString &css, const QString &sheetFolder, const QString &pageFolder)
{
    const QString relative = QDir(pageFolder).relativeFilePath(sheetFolder);
    if (relative.isEmpty() || relative == QLatin1String("."))
        return css;
    const QString prefix = QString::fromUtf8(QUrl::toPercentEncoding(relative, "/")) + QLatin1Char('/');
    // url(x), url('x'), url("x"), and @import "x".
    static const QRegularExpression reference(
        QStringLiteral(R"(url\(\s*(?:(['"])([^'"]*)\1|([^'"\)\s]+))\s*\)|@import\s+(['"])([^'"]+)\4)"),
        QRegularExpression::CaseInsensitiveOption);
    QString result;
    int at = 0;
    QRegularExpressionMatchIterator it = reference.globalMatch(css);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const int group = match.capturedStart(2) >= 0 ? 2 : match.capturedStart(3) >= 0 ? 3 : 5;
        const QString target = match.captured(group);
        if (!isRelativeReference(target))
            continue;
        result += css.midRef(at, match.capturedStart(group) - at);
        result += prefix + target;
        at = match.capturedEnd(group);
    }
    result += css.midRef(at);
    return result;
}

} // namespace PageShownHtml
