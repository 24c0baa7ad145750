/*
 * Lets tests drive the abstract page and book with text held in a string. A page reads its file
 * once when made; later edits replace only that string, and getHTML alone reads the disk again.
 * The book opens its package within its constructor.
 */
#include "TestBook.h"

#include "book/QFileUtils.h"
#include "book/TocDocument.h"

#include <QWebFrame>
#include <QWebPage>

TestPage::TestPage(const QString &filePath, const QString &title, Vellor::FixedLayoutBook *book)
    : Vellor::Page(filePath, book)
{
    pageName = title;
    m_editedHtml = QFileUtils::readTextFile(filePath);
}

QString *TestPage::getHTML()
{
    return new QString(QFileUtils::readTextFile(filePath));
}

QString *TestPage::getDesignViewHTML()
{
    return new QString(m_editedHtml);
}

QString *TestPage::getEditedHTML()
{
    if (!m_linksSheet)
        return new QString(m_editedHtml);
    // The sheet is applied in a throwaway page, so m_editedHtml keeps the text without it.
    QWebPage web;
    web.mainFrame()->setHtml(m_editedHtml);
    applyPageLevelCSS(web.mainFrame()->documentElement(), m_sheetCss);
    return new QString(web.mainFrame()->toHtml());
}

void TestPage::setEditedHTML(QString html)
{
    // As the kinds do: a new text is a change the next save writes.
    if (html != m_editedHtml)
        markChanged();
    m_editedHtml = html;
}

TestBook::TestBook(const QString &opfPath)
    : Vellor::FixedLayoutBook(opfPath)
{
    // Connected before parseOPF, or lines emitted during the parse would miss openMessages.
    connect(this, &Vellor::FixedLayoutBook::emitConsoleMessage, this,
            [this](const QString &message) { openMessages.append(message); });
    createBookFolders();
    parseOPF();
    initBookFolders();
    m_tocDocument = new TocDocument(m_ncxDocument, m_metadata);
}

Vellor::Page *TestBook::addPage(QString pagePath, QString title)
{
    return new TestPage(pagePath, title, this);
}
