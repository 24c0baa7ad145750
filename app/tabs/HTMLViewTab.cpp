/*
 * Shows a page's markup in a text editor and writes it back to the page object. Showing a page
 * records the editor's text as a baseline, and both saving and the modified check measure against
 * it exactly. Without a baseline for the page they compare the markup with the page's own instead.
 * Clearing drops page and baseline together, so edits have to be saved before it.
 */
#include "HTMLViewTab.h"

#include "HTMLHighlighter.h"

#include "app/shell/SearchToolBar.h"
#include "app/shell/SearchableTextEdit.h"

#include "book/HtmlUtils.h"
#include "book/Page.h"
#include "book/QDomUtils.h"
#include "platform/Logger.h"

#include <QLayout>
#include <QTextDocument>

#include <memory>

namespace {

PX_LOGGER("HTMLViewTab")

// The text as typed: the editor's plain text would give each non-breaking space as a blank.
QString textOf(const QTextEdit *edit)
{
    // The raw text separates paragraphs and lines with Unicode separators, which become plain line
    // feeds so that the result is ordinary markup.
    QString text = edit->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

QString editedHtmlOf(Vellor::Page *page)
{
    // The caller owns the returned string, so it is freed here; a null result reads as an empty
    // text.
    const std::unique_ptr<QString> html(page->getEditedHTML());
    return html ? *html : QString();
}

} // namespace

HTMLViewTab::HTMLViewTab(QWidget *tabPage, Vellor::Page *page)
    : GenericTab(tabPage)
    , m_textEdit(new SearchableTextEdit)
    , m_page(page)
{
    // Plain text: page markup typed here must never be rendered.
    m_textEdit->setAcceptRichText(false);
    if (QLayout *layout = tabPage->layout())
        layout->addWidget(m_textEdit);
    // The document becomes the highlighter's parent and deletes it, which is why the destructor
    // does not.
    m_highlighter = new HTMLHighlighter(m_textEdit->document());
    m_searchBar = new SearchToolBar(tabPage);
    if (QLayout *layout = tabPage->layout())
        layout->setMenuBar(m_searchBar);
    m_searchBar->hide();
    QObject::connect(m_searchBar, &SearchToolBar::wordSearched, m_textEdit, &SearchableTextEdit::search);
    m_textEdit->setType(0);
}

HTMLViewTab::~HTMLViewTab()
{
    delete m_textEdit;
    // The layout must forget the search bar before the bar is deleted.
    if (QLayout *layout = tabPage()->layout())
        layout->setMenuBar(nullptr);
    delete m_searchBar;
}

void HTMLViewTab::setBookType(int)
{
}

void HTMLViewTab::showPage(Vellor::Page *page)
{
    if (!page) {
        clearPage();
        return;
    }
    m_page = page;
    m_textEdit->setPlainText(HtmlUtils::normalizeMagnifyAttributes(editedHtmlOf(page)));
    // Read back from the editor, not taken from the page: normalizing and the editor itself may
    // alter the text, and that must not count as an edit.
    m_shownText = textOf(m_textEdit);
    m_textEdit->setName(page->getFilePath());
}

void HTMLViewTab::savePage(Vellor::Page *page)
{
    if (!page)
        return;
    const QString text = textOf(m_textEdit);
    // In a book already marked modified the text is stored without comparing.
    if (page->isBookModified()) {
        logger()->info(QStringLiteral("Book is already marked dirty."));
        page->setEditedHTML(text);
        return;
    }
    const QString model = editedHtmlOf(page);
    logger()->debug(QStringLiteral("View: %1 and model %2").arg(text, model));
    // Against the text as shown any difference, a blank or a quote, is an edit.
    const bool edited = page == m_page && !m_shownText.isNull() ? text != m_shownText
                                                                : !QDomUtils::compareHTML(model, text);
    if (edited) {
        logger()->info(QStringLiteral("Either book is dirty or only this page dirty in HTML tab"));
        page->setEditedHTML(text);
        page->setBookModified();
    } else {
        logger()->debug(QStringLiteral("HTML not dirty in HTML tab"));
    }
}

void HTMLViewTab::saveAndReloadPage(Vellor::Page *page)
{
    // Saving comes first because showing replaces the editor's text. With a null page nothing is
    // saved and the tab is cleared.
    savePage(page);
    showPage(page);
}

void HTMLViewTab::clearPage()
{
    // The page is forgotten with the text: a cleared tab holds no edits.
    m_page = nullptr;
    m_shownText = QString();
    m_textEdit->clear();
}

QList<PluginWidget *> HTMLViewTab::plugins()
{
    return {};
}

bool HTMLViewTab::isPageModified()
{
    if (!m_page)
        return false;
    const QString text = textOf(m_textEdit);
    if (!m_shownText.isNull()) {
        if (text == m_shownText)
            return false;
    } else {
        // Reached without a baseline, as for a page given to the constructor but not shown yet.
        const QString model = editedHtmlOf(m_page);
        logger()->debug(QStringLiteral("Comparing %1 and %2").arg(model, text));
        if (QDomUtils::compareHTML(model, text))
            return false;
    }
    logger()->info(QStringLiteral("Page is dirty"));
    logger()->debug(m_page->getFilePath());
    return true;
}
