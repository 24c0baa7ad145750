/*
 * Shows the name, position and pairing of the selected page in a tool bar and passes the user's
 * changes on as signals. updatePageSelection fills the fields from the tree's selected page. Enter
 * in a field, or a choice in the box, emits a signal that setTree has connected to the tree, which
 * carries it out. m_skipNextUpdate keeps a selection update made during a move from refilling the
 * fields midway; changePageNumber shows the result itself.
 */
#include "PageToolbar.h"

#include "FileBrowserTree.h"

#include "app/dialogs/WholeEntriesComboBox.h"
#include "book/BookMetadata.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "platform/Logger.h"

#include <QComboBox>
#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

PX_LOGGER("PageToolbar")

PageToolbar::PageToolbar(QWidget *parent)
    : QToolBar(parent)
    , m_pageLabel(new QLabel)
    , m_nameLabel(new QLabel)
    , m_propertyLabel(new QLabel)
    , m_numberField(new QLineEdit)
    , m_nameField(new QLineEdit)
    , m_propertyBox(new WholeEntriesComboBox)
{
    setWindowTitle(tr("Page Toolbar"));
    setObjectName(QStringLiteral("PageToolbar"));
    m_pageLabel->setText(tr("Page"));
    m_nameLabel->setText(tr("Name"));
    m_propertyLabel->setText(tr("Page Property"));
    m_numberField->setMaxLength(5);
    m_numberField->setMaximumWidth(40);
    // QLineEdit emits returnPressed only for text the validator accepts, so an empty field sends
    // nothing; 0 does pass and is refused by changePageIndex.
    m_numberField->setValidator(new QIntValidator(0, 9999, m_numberField));
    m_numberField->setToolTip(tr("Edit to change page order"));
    m_numberField->setEnabled(false);
    // A page's name is shown and renamed whole: a cut name would be stored cut at the next Enter.
    m_nameField->setFixedWidth(nameFieldWidth());
    m_nameField->setToolTip(tr("Edit to change page name in NCX"));
    m_nameField->setEnabled(false);
    m_propertyBox->setToolTip(tr("Select to change page properties in Spine"));
    m_propertyBox->setEnabled(false);
    // Measured anew on each refill: another language's names are longer than the first one's.
    m_propertyBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // A crowded tool bar row moves the box into its extension rather than squeezing it.
    m_propertyBox->setSizePolicy(QSizePolicy::Fixed, m_propertyBox->sizePolicy().verticalPolicy());
    fillPropertyBox();

    addWidget(m_nameLabel);
    addWidget(m_nameField);
    addWidget(m_pageLabel);
    addWidget(m_numberField);
    addWidget(m_propertyLabel);
    addWidget(m_propertyBox);

    connect(m_nameField, &QLineEdit::returnPressed, this, &PageToolbar::changePageName);
    connect(m_numberField, &QLineEdit::returnPressed, this, &PageToolbar::changePageNumber);
    // Only the user's choice changes a page: showing a page sets the entry without a signal.
    connect(m_propertyBox, QOverload<int>::of(&QComboBox::activated), this, &PageToolbar::changePageProperty);
    m_skipNextUpdate = false;
}

// addWidget gave these widgets to the tool bar. Deleting one here also takes it off its parent, so
// the base class does not delete it again.
PageToolbar::~PageToolbar()
{
    delete m_pageLabel;
    delete m_nameLabel;
    delete m_propertyLabel;
    delete m_numberField;
    delete m_nameField;
    delete m_propertyBox;
}

int PageToolbar::nameFieldWidth() const
{
    // Room for a chapter title in the longer languages ("Chapitre 1 : L'arrivée").
    const int characters = 24;
    return m_nameField->fontMetrics().averageCharWidth() * characters + 2 * m_nameField->fontMetrics().height();
}

void PageToolbar::showPageName(const QString &name)
{
    m_nameField->setText(name);
    // A name longer than the field shows its beginning, not its end.
    m_nameField->setCursorPosition(0);
}

// The order of the entries is fixed by updatePageSelection, which picks them by position 0 to 4;
// the flag stored with each is what changePageProperty sends.
void PageToolbar::fillPropertyBox()
{
    const QSignalBlocker blocker(m_propertyBox);
    m_propertyBox->clear();
    m_propertyBox->addItem(tr("Default Page"), 0);
    m_propertyBox->addItem(tr("Facing Page Left"), int(Vellor::FacingPageLeft));
    m_propertyBox->addItem(tr("Facing Page Right"), int(Vellor::FacingPageRight));
    m_propertyBox->addItem(tr("Double Page Spread - Left"), int(Vellor::PageSpreadLeft));
    m_propertyBox->addItem(tr("Double Page Spread - Right"), int(Vellor::PageSpreadRight));
}

void PageToolbar::showProperty(int index)
{
    const QSignalBlocker blocker(m_propertyBox);
    m_propertyBox->setCurrentIndex(index);
}

// Call it once for a tree: the connections add up, and a doubled one would carry out each edit
// twice.
void PageToolbar::setTree(FileBrowserTree *tree)
{
    m_tree = tree;
    if (!tree)
        return;
    connect(this, &PageToolbar::pageNumberChanged, tree, &FileBrowserTree::changePageIndex);
    connect(this, &PageToolbar::pageNameChanged, tree, &FileBrowserTree::changePageName);
    connect(this, &PageToolbar::pagePropertyChanged, tree, &FileBrowserTree::changePageProperty);
}

void PageToolbar::clearFields()
{
    m_nameField->setEnabled(false);
    m_numberField->setEnabled(false);
    m_propertyBox->setEnabled(false);
    m_nameField->clear();
    m_numberField->clear();
}

void PageToolbar::updatePageSelection()
{
    if (!m_nameField->isEnabled()) {
        m_nameField->setEnabled(true);
        m_numberField->setEnabled(true);
    }
    // Set while changePageNumber's signal is handled; one call uses it up.
    if (m_skipNextUpdate) {
        m_skipNextUpdate = false;
        return;
    }
    Vellor::Page *page = m_tree ? m_tree->selectedPage() : nullptr;
    // Column 2 stands for a whole pair, so there is no one page to show and the fields are
    // cleared.
    if (page && m_tree->currentColumn() != 2) {
        showPageName(page->getPageName());
        m_numberField->setText(QString::number(page->getPageIndex() + 1));
        const Vellor::FixedLayoutBook *book = page->getBook();
        const int orientation = book ? book->bookMetadata().orientation() : BookMetadata::Portrait;
        // Pairing can be chosen only for a book whose orientation is None; a page without a book
        // counts as Portrait, so its box is locked on the default entry.
        if (orientation != BookMetadata::None) {
            showProperty(0);
            m_propertyBox->setEnabled(false);
        } else {
            m_propertyBox->setEnabled(true);
            const int flags = page->pageFlags();
            int index = 0;
            // The first flag found wins, in this order; with none of the four the default entry
            // stays.
            if (flags & Vellor::FacingPageLeft)
                index = 1;
            else if (flags & Vellor::FacingPageRight)
                index = 2;
            else if (flags & Vellor::PageSpreadLeft)
                index = 3;
            else if (flags & Vellor::PageSpreadRight)
                index = 4;
            showProperty(index);
        }
        return;
    }
    logger()->debug(QStringLiteral("Null page"));
    clearFields();
}

// The signal runs the tree's slot before emit returns, so the selected page read afterwards is the
// one in force after the move. A refused number is thereby replaced too: 9 typed for page 2 of 5
// turns back into 2.
void PageToolbar::changePageNumber()
{
    m_skipNextUpdate = true;
    emit pageNumberChanged(m_numberField->text());
    // A refused number moves nothing and selects nothing: the next selection must be shown.
    m_skipNextUpdate = false;
    Vellor::Page *page = m_tree ? m_tree->selectedPage() : nullptr;
    if (!page)
        return;
    showPageName(page->getPageName());
    m_numberField->setText(QString::number(page->getPageIndex() + 1));
}

void PageToolbar::changePageName()
{
    emit pageNameChanged(m_nameField->text());
}

void PageToolbar::changePageProperty()
{
    emit pagePropertyChanged(m_propertyBox->currentData(Qt::UserRole).toInt());
}

void PageToolbar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Page Toolbar"));
        m_pageLabel->setText(tr("Page"));
        m_nameLabel->setText(tr("Name"));
        m_propertyLabel->setText(tr("Page Property"));
        m_numberField->setToolTip(tr("Edit to change page order"));
        m_nameField->setToolTip(tr("Edit to change page name in NCX"));
        m_propertyBox->setToolTip(tr("Select to change page properties in Spine"));
        // Refilling the box sets it back to its first entry, so the choice is saved and restored
        // around it.
        const int index = m_propertyBox->currentIndex();
        fillPropertyBox();
        showProperty(index);
    }
    QToolBar::changeEvent(event);
}
