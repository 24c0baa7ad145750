#include "TestBook.h"

#include "book/QFileUtils.h"
#include "book/TocDocument.h"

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
    return new QString(m_editedHtml);
}

void TestPage::setEditedHTML(QString html)
{
    m_editedHtml = html;
}

TestBook::TestBook(const QString &opfPath)
    : Vellor::FixedLayoutBook(opfPath)
{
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
