/*
 * Keeps the page tree, the menus and the page tool bar in step with the open book. loadBook stores
 * the book, sets the view mode and fills the tree; page moves, view switches and property edits
 * then end in updateBookManager, which empties the tree, builds it anew and refreshes menus and
 * tool bar. A change of selection refreshes the menus without a rebuild. The methods share m_book,
 * where null means that no book is open, and the tree's view mode, which must be set before a
 * rebuild because it decides the reading direction and whether pages may share a row.
 */
#include "BookManagerDock.h"

#include "ui_BookManagerDock.h"

#include "FileBrowserTree.h"
#include "PageToolbar.h"

#include "shell/BookController.h"

#include "book/BookMetadata.h"
#include "book/BookType.h"
#include "book/BookUtils.h"
#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "book/NcxDocument.h"
#include "book/Page.h"
#include "platform/Logger.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QProgressDialog>

namespace {

PX_LOGGER("BookManagerDock")


// The open's progress dialog: shown once filling the list takes that long, stepped that often.
constexpr int kProgressDelayMs = 500;
constexpr int kProgressStepMs = 100;

// False for a null book too, so a caller that returns on false may use the book afterwards without
// another test.
bool isComicOrManga(const Vellor::FixedLayoutBook *book)
{
    return book && (book->bookType() == Vellor::ComicBookType || book->bookType() == Vellor::MangaBookType);
}

} // namespace

BookManagerDock::BookManagerDock(BookController *controller, QWidget *parent)
    : QDockWidget(parent)
    , ui(new Ui::BookManagerDock)
    , m_controller(controller)
{
    ui->setupUi(this);
    setAllowedAreas(Qt::AllDockWidgetAreas);

    FileBrowserTree *list = ui->twComicTree;
    // A click on the selected row announces the selection again.
    connect(list, &QTreeWidget::itemSelectionChanged, this, &BookManagerDock::itemSelectionChanged);
    connect(list, &QTreeWidget::itemClicked, this, &BookManagerDock::itemSelectionChanged);
    connect(list, &FileBrowserTree::itemPropertyChanged, this, [this] { updateBookManager(false); });
    connect(list, &QWidget::customContextMenuRequested, this, &BookManagerDock::getComicTreeContextMenu);

    m_addMenu = new QMenu(this);
    m_addMenu->addAction(ui->actionNewPage);
    m_addMenu->addAction(ui->actionAddCustomPage);
    m_addMenu->addAction(ui->actionInsertBlank);
    ui->tbAddPageButton->setMenu(m_addMenu);
    m_pageSettingsMenu = new QMenu(tr("Page Settings"), this);
    m_pageSettingsMenu->addAction(ui->actionSetDPS);
    m_pageSettingsMenu->addAction(ui->actionSetFacingPages);
    m_pageSettingsMenu->addAction(ui->actionClearPageSettings);
    m_pageSettingsMenu->addSeparator();
    m_pageSettingsMenu->addAction(ui->actionSetAllDPS);
    m_pageSettingsMenu->addAction(ui->actionSetAllFacingPages);
    m_pageSettingsMenu->addAction(ui->actionClearAll);
    ui->tbPageSettingButton->setMenu(m_pageSettingsMenu);
    m_bookMenu = new QMenu(this);
    m_bookMenu->addAction(ui->actionPaneDetectionSetting);
    m_bookMenu->addAction(ui->actionMetaDataSetting);
    ui->tbBookSettingButton->setMenu(m_bookMenu);
    ui->tbPageSettingButton->hide();

    // The menu action is passed on as a click of the button, so both run the one deletion slot
    // that connectBookCommands ties to the button.
    connect(ui->actionDeletePage, &QAction::triggered, ui->tbDeletePageButton, [this] {
        emit ui->tbDeletePageButton->clicked();
    });
    connect(ui->tbAddPageButton, &QToolButton::clicked, this, &BookManagerDock::displayAddNewPageDialog);
    connect(ui->actionNewPage, &QAction::triggered, this, &BookManagerDock::displayAddNewPageDialog);
    connect(ui->actionAddCustomPage, &QAction::triggered, this, &BookManagerDock::displayAddCustomPageDialog);
    connect(ui->pbTitleView, &QPushButton::clicked, this, [this] { showTitleView(false); });
    connect(ui->pbThumbnailView, &QPushButton::clicked, this, [this] { showThumbnailView(false); });
    connect(list, &FileBrowserTree::itemMoved, this, &BookManagerDock::movePages);
    connect(list, &QTreeWidget::itemSelectionChanged, this, &BookManagerDock::updateContextMenus);
    connectPairingCommands();
    // Appends the table of contents action to m_bookMenu, so it has to come after that menu is
    // created; the pointer is null until then.
    connectBookCommands();

    // Made without a parent because the main window adopts it later. Until then the dock's
    // destructor is what frees it.
    m_pageToolbar = new PageToolbar(nullptr);
    m_pageToolbar->setTree(list);
    connect(list, &QTreeWidget::itemSelectionChanged, m_pageToolbar, &PageToolbar::updatePageSelection);
    connect(list, &QTreeWidget::itemClicked, m_pageToolbar, &PageToolbar::updatePageSelection);
    connect(list, &FileBrowserTree::itemEdited, m_pageToolbar, &PageToolbar::updatePageSelection);
    if (controller)
        connect(controller, &BookController::bookValidated, m_pageToolbar, &PageToolbar::updatePageSelection);
    m_pageToolbar->hide();

    setObjectName(QStringLiteral("BookManager"));
    ui->retranslateUi(this);
    m_book = nullptr;
    m_pageToolbar->hide();
    // Taken before fitButtonRow first changes the minimum. Read any later, it would hold a widened
    // value, and the dock could not become narrower again when a button is hidden.
    m_formMinimumWidth = minimumWidth();
    fitButtonRow();
}

void BookManagerDock::fitButtonRow()
{
    // The form's fixed minimum width would win over the row's own: a manga book's fourth button,
    // or a longer translation, then squeezes every button into an elided text.
    // New texts reach the nested rows' cached sizes only with their next request: measure afresh.
    ui->horizontalLayout_2->invalidate();
    ui->horizontalLayout->invalidate();
    QLayout *contents = ui->dockBookManagerContents->layout();
    contents->invalidate();
    // The form's own width is the floor: with a form of 250, a row that needs 310 gives 310, and
    // one that needs 240 gives 250.
    const int needed = qMax(m_formMinimumWidth, contents->minimumSize().width());
    ui->dockBookManagerContents->setMinimumWidth(needed);
    setMinimumWidth(needed);
}

BookManagerDock::~BookManagerDock()
{
    // m_pageToolbar is a QPointer: if the main window has already destroyed the tool bar it reads
    // null, and the delete does nothing.
    delete m_pageToolbar;
}

PageToolbar *BookManagerDock::pageToolbar() const
{
    return m_pageToolbar;
}

FileBrowserTree *BookManagerDock::tree() const
{
    return ui->twComicTree;
}

Vellor::Page *BookManagerDock::selectedPage() const
{
    return ui->twComicTree->selectedPage();
}

void BookManagerDock::loadBook(Vellor::FixedLayoutBook *book)
{
    logger()->debug(QStringLiteral("setting book inside Book Manager"));
    m_book = book;
    if (!book)
        return;
    if (book->bookType() == Vellor::ChildrensBookType) {
        ui->twComicTree->setViewMode(FileBrowserTree::TitleView);
        ui->pbTitleView->setChecked(true);
    } else {
        ui->pbTitleView->show();
        ui->pbThumbnailView->show();
        ui->twComicTree->setViewMode(FileBrowserTree::ThumbnailView);
        ui->pbThumbnailView->setChecked(true);
    }
    updateBookManager(true);
    QList<Vellor::Page *> pages;
    for (int i = 0; i < book->pageCount(); ++i)
        pages.append(book->page(i));
    ui->twComicTree->parsePagesWhenIdle(pages);
    emit pagesAdded();
}

void BookManagerDock::closeBook()
{
    logger()->debug(QStringLiteral("book closed in book manager"));
    // Cleared before the tree is emptied, so a slot that runs during the clearing finds no book
    // instead of one that is being closed.
    m_book = nullptr;
    clearBookManager();
    m_pageToolbar->clearFields();
}

void BookManagerDock::clearBookManager()
{
    ui->twComicTree->clear();
    ui->twComicTree->setHeaderLabel(tr("Book"));
    m_pageToolbar->hide();
    hide();
}

void BookManagerDock::updateBookManager(bool showDialog)
{
    FileBrowserTree *list = ui->twComicTree;
    // Read before clear() removes the rows that hold the selection. The pointer is only compared
    // below and not followed, so a page that has left the book matches no row and nothing gets
    // selected.
    Vellor::Page *keep = list->selectedPage();
    list->clear();
    if (m_book) {
        // A rebuild is one repaint however long the book is.
        list->setUpdatesEnabled(false);
        const BookMetadata metadata = m_book->bookMetadata();
        list->addBookItem(metadata.title(), BookMetadata::bookTypeName(m_book->bookType()));
        const bool rtl = !BookUtils::isLeftToRight(metadata.writingMode());
        // Only thumbnails are mirrored for a book read from right to left; the title list keeps
        // running left to right.
        list->setLayoutDirection(rtl && list->viewMode() == FileBrowserTree::ThumbnailView ? Qt::RightToLeft
                                                                                             : Qt::LeftToRight);
        if (m_book->bookType() == Vellor::ChildrensBookType) {
            list->setViewMode(FileBrowserTree::TitleView);
            ui->pbTitleView->hide();
            ui->pbThumbnailView->hide();
        }
        const int n = m_book->pageCount();
        // Rows cost no image decoding: the dialog comes, and the window answers, only when a
        // book is so long that filling its list takes a while.
        std::unique_ptr<QProgressDialog> progress;
        QElapsedTimer sinceUpdate;
        if (showDialog) {
            progress.reset(new QProgressDialog);
            progress->setWindowTitle(kProductName);
            progress->setMinimumDuration(kProgressDelayMs);
            progress->setWindowModality(Qt::ApplicationModal);
            progress->setWindowFlags(progress->windowFlags() & ~Qt::WindowContextHelpButtonHint);
            progress->setLabelText(tr("Adding Pages..."));
            progress->setCancelButtonText(tr("Cancel"));
            progress->setRange(0, n);
            progress->setValue(0);
            sinceUpdate.start();
        }
        QTreeWidgetItem *target = nullptr;
        int targetColumn = 0;
        // Finds the row to select once the tree is full. A page selected before is looked for
        // again, in column 1 if it is now the second of a pair: with page 5 selected and a row for
        // pages 4 and 5, that row and column 1 are taken. With no earlier selection the first row
        // is chosen, except during a load (showDialog), which leaves the tree unselected.
        auto considerTarget = [&](QTreeWidgetItem *row, Vellor::Page *a, Vellor::Page *b) {
            if (!keep && !showDialog && !target) {
                target = row;
                keep = a;
            } else if (keep && a == keep) {
                target = row;
                targetColumn = 0;
            } else if (keep && b && b == keep) {
                target = row;
                targetColumn = 1;
            }
        };
        // i is the next page to place and j the one after it. With 4 pages where 1 and 2 pair,
        // page 0 gets its own row, the pair moves i to 3 and j to 4, and the loop ends; page 3 is
        // then added after the loop. If 3 paired with a page 4, i would end at 5 and nothing would
        // be left over. A book of one page skips the loop altogether.
        int i = 0;
        int j = 1;
        QPointer<BookManagerDock> self(this);
        // The pair test of canFormTwoPageView, with the book's record read once for the whole list.
        const bool pairable = list->viewMode() == FileBrowserTree::ThumbnailView
                              && metadata.orientation() == BookMetadata::None;
        const int writingMode = metadata.writingMode();
        while (j < n) {
            logger()->debug(QStringLiteral("Checking if TOC"));
            Vellor::Page *a = m_book->page(i);
            Vellor::Page *b = m_book->page(j);
            if (pairable
                && (BookUtils::isSpreadPair(a, b, writingMode) || BookUtils::isFacingPair(a, b, writingMode))) {
                considerTarget(list->addPagePairItem(a, b), a, b);
                i += 2;
                j += 2;
            } else {
                considerTarget(list->addPageItem(a), a, nullptr);
                ++i;
                ++j;
            }
            if (progress && sinceUpdate.elapsed() >= kProgressStepMs) {
                sinceUpdate.restart();
                // Repainting is switched on again before events are handled, so the tree shows its
                // progress and none of the returns below leaves it frozen.
                list->setUpdatesEnabled(true);
                progress->setValue(i);
                QCoreApplication::processEvents();
                // The events just handled may have destroyed this dock, so this test must come
                // before any member is touched. They may also have closed the book, which is why
                // m_book is tested again before the loop reads its next page.
                if (!self)
                    return;
                if (progress->wasCanceled()) {
                    m_controller->closeBook(BookController::AskUser, true);
                    return;
                }
                if (!m_book)
                    return;
                list->setUpdatesEnabled(false);
            }
        }
        // The last page has no follower to be compared with, so the loop leaves it over unless a
        // pair has taken it.
        if (i < n) {
            Vellor::Page *a = m_book->page(i);
            considerTarget(list->addPageItem(a), a, nullptr);
        }
        logger()->debug(QStringLiteral("Added all pages to file browser"));
        list->expandAll();
        list->setUpdatesEnabled(true);
        if (keep && target)
            list->setCurrentItem(target, targetColumn, QItemSelectionModel::Select);
    }
    updateContextMenus();
    // Announces the menus' change too.
    updatePageToolbar();
    // The dock is shown and hidden with the book: a rebuild with no book leaves it hidden.
    setVisible(m_book != nullptr);
}

void BookManagerDock::updatePageToolbar()
{
    if (m_book) {
        toggleViewAction()->setEnabled(true);
        m_pageToolbar->show();
    } else {
        // Without a book the user cannot bring back the empty dock from a menu, because its toggle
        // action is disabled along with it.
        toggleViewAction()->setEnabled(false);
        m_pageToolbar->clearFields();
        m_pageToolbar->hide();
    }
    emit menuChanged();
}

void BookManagerDock::updateContextMenus()
{
    // Null and children's books leave here with the page commands off. The code below relies on
    // this when it uses m_book without a test. The button row is fitted on both ways out, since
    // each may have hidden or shown the page settings button.
    if (!isComicOrManga(m_book)) {
        ui->tbDeletePageButton->setEnabled(false);
        ui->actionNewPage->setEnabled(false);
        ui->actionAddCustomPage->setEnabled(false);
        ui->actionPaneDetectionSetting->setEnabled(false);
        ui->actionInsertBlank->setEnabled(false);
        ui->tbPageSettingButton->hide();
        ui->tbAddPageButton->setEnabled(false);
        fitButtonRow();
        return;
    }
    ui->tbAddPageButton->setEnabled(true);
    ui->actionNewPage->setEnabled(true);
    ui->actionAddCustomPage->setEnabled(true);
    ui->actionPaneDetectionSetting->setEnabled(m_book->bookType() == Vellor::ComicBookType
                                               && m_book->pageCount() > 0);
    // Inserting a blank needs one page to take its position from, while deletion and page settings
    // work on the whole selection, so the two are asked for separately.
    Vellor::Page *page = ui->twComicTree->selectedPage();
    const QList<Vellor::Page *> pages = ui->twComicTree->selectedPages(false);
    ui->tbDeletePageButton->setEnabled(!pages.isEmpty());
    ui->tbPageSettingButton->hide();
    ui->actionInsertBlank->setEnabled(false);
    // Pairs exist only in a book without an orientation lock, so in a locked one the blank page
    // and page settings commands stay off as set just above. The check marks show how the selected
    // pair is joined now.
    if (m_book->bookMetadata().orientation() == BookMetadata::None) {
        ui->actionInsertBlank->setEnabled(page != nullptr);
        ui->tbPageSettingButton->setVisible(!pages.isEmpty());
        ui->actionSetDPS->setChecked(isDPS());
        ui->actionSetFacingPages->setChecked(isFacingPages());
    }
    fitButtonRow();
}

QMenu *BookManagerDock::contextMenuAt(const QPoint &point)
{
    const int type = ui->twComicTree->itemTypeAt(point);
    if (type == FileBrowserTree::NoItem)
        return nullptr;
    // The actions and the submenu added below are not owned by this menu, so the caller can delete
    // it while the buttons go on using them.
    auto *menu = new QMenu(ui->twComicTree);
    // The tree's direction follows the book, whereas the menu's follows the program's language.
    menu->setLayoutDirection(QApplication::layoutDirection());
    if (type == FileBrowserTree::BookItem) {
        logger()->debug(QStringLiteral("Page is NULL"));
        menu->addAction(ui->actionMetaDataSetting);
        menu->addAction(ui->actionPaneDetectionSetting);
    } else {
        menu->addAction(ui->actionNewPage);
        menu->addAction(ui->actionAddCustomPage);
        menu->addAction(ui->actionDeletePage);
        addPageSettingsMenu(menu);
    }
    return menu;
}

void BookManagerDock::getComicTreeContextMenu(QPoint point)
{
    // exec() blocks until the menu closes, so the menu is destroyed only after the choice has been
    // made.
    std::unique_ptr<QMenu> menu(contextMenuAt(point));
    if (menu)
        menu->exec(QCursor::pos());
}

void BookManagerDock::addPageSettingsMenu(QMenu *menu)
{
    if (!m_book || m_book->bookMetadata().orientation() != BookMetadata::None)
        return;
    if (ui->twComicTree->selectedPage() && m_book->bookType() != Vellor::ChildrensBookType)
        menu->addAction(ui->actionInsertBlank);
    // This is the same menu object that hangs on the page settings button, so the check marks set
    // in updateContextMenus show here too.
    menu->addMenu(m_pageSettingsMenu);
}

void BookManagerDock::displayBookManagerSettingMenu()
{
    QMenu menu(ui->twComicTree);
    menu.addAction(ui->actionMetaDataSetting);
    menu.addAction(ui->actionPaneDetectionSetting);
    menu.exec(ui->tbBookSettingButton->mapToGlobal(ui->tbBookSettingButton->rect().bottomRight()));
}

void BookManagerDock::showTitleView(bool showDialog)
{
    // The mode goes first because the rebuild reads it: in title view each page gets a row of its
    // own, even when it belongs to a pair.
    ui->twComicTree->setViewMode(FileBrowserTree::TitleView);
    ui->pbTitleView->setChecked(true);
    updateBookManager(showDialog);
}

void BookManagerDock::showThumbnailView(bool showDialog)
{
    ui->twComicTree->setViewMode(FileBrowserTree::ThumbnailView);
    ui->pbThumbnailView->setChecked(true);
    updateBookManager(showDialog);
}

void BookManagerDock::movePages(QList<Vellor::Page *> pages, int index)
{
    if (!m_book)
        return;
    m_book->movePages(pages, index);
    // Has to follow the move, which empties the navigation map, so that the new entries are
    // written in the new page order.
    refillNavMap();
    updateBookManager(false);
}

void BookManagerDock::refillNavMap()
{
    NcxDocument *ncx = m_book->ncxDocument();
    // Entries that are still there are left alone; filling on top of them would list the pages
    // twice.
    if (!ncx || !ncx->getNavPoints().isEmpty())
        return;
    const QDir bookDir = ncx->getBookDir();
    for (int index = 0; index < m_book->pageCount(); ++index) {
        Vellor::Page *page = m_book->page(index);
        // Targets are stored relative to the NCX's book folder: with /b/OEBPS as that folder,
        // /b/OEBPS/html/p1.xhtml becomes html/p1.xhtml.
        ncx->appendNavPoint(bookDir.relativeFilePath(page->getFilePath()), page->getPageName());
    }
}

bool BookManagerDock::isPairPages(bool dps)
{
    const QPair<Vellor::Page *, Vellor::Page *> pair = ui->twComicTree->selectedPagePair();
    // A null first page means that the selection does not form a pair, so neither kind of pairing
    // is reported.
    if (!pair.first || !m_book)
        return false;
    return BookUtils::arePaired(pair.first, pair.second, m_book->bookMetadata().writingMode(), dps);
}

// updateBookManager makes the same test inline with the metadata read once. Change both together,
// or the answer given here will differ from the rows in the tree.
bool BookManagerDock::canFormTwoPageView(Vellor::Page *first, Vellor::Page *second)
{
    if (ui->twComicTree->viewMode() == FileBrowserTree::TitleView || !m_book)
        return false;
    const BookMetadata metadata = m_book->bookMetadata();
    if (metadata.orientation() != BookMetadata::None)
        return false;
    return BookUtils::isSpreadPair(first, second, metadata.writingMode())
           || BookUtils::isFacingPair(first, second, metadata.writingMode());
}

void BookManagerDock::updateHeaderLabels()
{
    // Uses m_book without a test, so callers must make sure that a book is open.
    ui->twComicTree->setHeaderLabel(BookMetadata::bookTypeName(m_book->bookType()));
}

void BookManagerDock::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi covers just the texts from the form. The submenu's title and the table of
        // contents action are made in code and must be set again by hand; the action is found by
        // the object name connectBookCommands gives it, so a changed name would leave it in the
        // old language. The row is fitted last, when the new texts are in place.
        ui->retranslateUi(this);
        m_pageSettingsMenu->setTitle(tr("Page Settings"));
        if (auto *toc = findChild<QAction *>(QStringLiteral("actionTableOfContents")))
            toc->setText(tr("Table of Contents"));
        if (m_book)
            updateHeaderLabels();
        fitButtonRow();
    }
    QDockWidget::changeEvent(event);
}
