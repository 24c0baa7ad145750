// Page pairing: double-page spreads and facing pages set on neighbouring pages of a book
// whose orientation is not locked.

#include "BookManagerDock.h"

#include "ui_BookManagerDock.h"

#include "FileBrowserTree.h"

#include "book/BookMetadata.h"
#include "book/BookUtils.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"

void BookManagerDock::connectPairingCommands()
{
    connect(ui->actionSetDPS, &QAction::triggered, this, &BookManagerDock::makeDPS);
    connect(ui->actionSetFacingPages, &QAction::triggered, this, &BookManagerDock::makeFacingPages);
    connect(ui->actionSetAllDPS, &QAction::triggered, this, &BookManagerDock::makeAllDPS);
    connect(ui->actionSetAllFacingPages, &QAction::triggered, this, &BookManagerDock::makeAllFacingPages);
    // triggered carries the action's checked state; connected directly, that bool would arrive as
    // lastAction, so the lambda passes true.
    connect(ui->actionClearPageSettings, &QAction::triggered, this, [this] { clearPageProperties(true); });
    connect(ui->actionClearAll, &QAction::triggered, this, &BookManagerDock::clearAllPageProperties);
}

// Clears the pairing of the selected pages. With lastAction false the list is not refreshed here,
// because the caller still has pairs to set and refreshes afterwards.
void BookManagerDock::clearPageProperties(bool lastAction)
{
    if (!m_book)
        return;
    QList<Vellor::Page *> pages = ui->twComicTree->selectedPages(true);
    // An odd count cut a pair in half: its partner after the selection goes too.
    if (pages.size() % 2 == 1) {
        // With pages 2, 3 and 4 selected, page 5 is cleared as well; a null result means there is
        // no page after the selection.
        if (Vellor::Page *next = m_book->page(pages.last()->getPageIndex() + 1))
            pages.append(next);
    }
    for (Vellor::Page *page : pages)
        page->setPairingFlag(0);
    m_book->setModified();
    if (lastAction && !pages.isEmpty())
        updateBookManager(false);
}

void BookManagerDock::clearAllPageProperties()
{
    ui->twComicTree->selectAll();
    clearPageProperties(true);
}

void BookManagerDock::makeDPS()
{
    // The action's check state has already flipped; clearing must not lose it.
    const bool checked = ui->actionSetDPS->isChecked();
    clearPageProperties(false);
    ui->actionSetDPS->setChecked(checked);
    makePairPages(true);
}

void BookManagerDock::makeFacingPages()
{
    const bool checked = ui->actionSetFacingPages->isChecked();
    clearPageProperties(false);
    ui->actionSetFacingPages->setChecked(checked);
    makePairPages(false);
}

void BookManagerDock::makeAllDPS()
{
    ui->twComicTree->selectAll();
    // setChecked does not emit triggered, so the command is called directly, and the checked state
    // makes makePairPages pair rather than clear.
    ui->actionSetDPS->setChecked(true);
    makeDPS();
}

void BookManagerDock::makeAllFacingPages()
{
    ui->twComicTree->selectAll();
    ui->actionSetFacingPages->setChecked(true);
    makeFacingPages();
}

// Takes the first page still waiting and pairs it with its neighbour in the book, selected or not.
// Selecting indexes 0 to 4 of 6 unpaired pages gives 0-1, 2-3 and 4-5; with only 5 pages, 4 stays
// single.
void BookManagerDock::makePairPages(bool dps)
{
    if (!m_book)
        return;
    QAction *action = dps ? ui->actionSetDPS : ui->actionSetFacingPages;
    if (!action->isChecked()) {
        clearPageProperties(true);
        return;
    }
    QList<Vellor::Page *> work = ui->twComicTree->selectedPages(true);
    const int count = m_book->pageCount();
    const int writingMode = m_book->bookMetadata().writingMode();
    bool changed = false;
    while (!work.isEmpty()) {
        Vellor::Page *first = work.first();
        const int index = first->getPageIndex();
        if (index + 1 < count) {
            Vellor::Page *second = m_book->page(index + 1);
            // A neighbour that already belongs to a pair is taken only if canFormTwoPageView
            // accepts the two.
            if (!BookUtils::isPaired(second) || canFormTwoPageView(first, second)) {
                BookUtils::pairPages(first, second, writingMode, dps);
                // The second page leaves the work list too, or it would become the first of an
                // overlapping pair on a later round.
                work.removeAll(second);
                changed = true;
            }
        }
        work.removeAll(first);
    }
    emit showLandscapeMode();
    if (changed)
        updateBookManager(false);
    m_book->setModified();
}
