/*
 * Derives the state of the window's commands from the book passed in, where null means that no
 * book is open. Nothing is remembered between calls, so the caller has to call again after the
 * book, its orientation or the front tab changes. The panel actions are shared: apply() only hides
 * them when there is no book, and applyPanelNavigation() decides about them in full.
 */
#include "MenuRules.h"

#include "ui_MainWindow.h"

#include "MainWindow.h"

#include "app/docks/ConsoleDock.h"
#include "app/tabs/TabManager.h"

#include "book/BookType.h"
#include "book/BookUtils.h"
#include "book/FixedLayoutBook.h"

#include <QDockWidget>

namespace {

constexpr int kPortrait = 0;
constexpr int kLandscape = 1;
constexpr int kOrientationFree = 2;

} // namespace

void MenuRules::apply(Ui::MainWindow &ui, Vellor::FixedLayoutBook *book, ConsoleDock *console,
                      const QList<QWidget *> &docks)
{
    const bool open = book != nullptr;
    // The -1 stands for no book; it must differ from both types tested below, or a closed window
    // would get their commands.
    const int type = open ? book->bookType() : -1;
    const bool comic = type == Vellor::ComicBookType;
    const bool manga = type == Vellor::MangaBookType;
    const int orientation = open ? book->bookMetadata().orientation() : -1;

    ui.actionBuildAndPreviewTZ7->setEnabled(open && book->isBuildEnabled());
    ui.actionAsTZ7->setEnabled(open && book->isBuildEnabled());
    ui.actionSave->setEnabled(open && book->isSaveEnabled());
    ui.actionCloseBook->setEnabled(open);
    ui.menuComics->setEnabled(comic);
    ui.actionPaneDetectionSetting->setEnabled(comic);
    ui.actionDetectAllPages->setEnabled(comic);
    ui.actionAddEmbeddedFont->setEnabled(open && !manga);
    ui.actionBookManager->setEnabled(open);
    ui.actionVellor_Pebble->setEnabled(open);
    ui.actionVellor_Pebble->setChecked(manga);
    // The check mark is cleared for manga only; for another open book it stays as it was, and
    // without a book neither state is touched.
    if (manga) {
        ui.actionVellor_Ember->setEnabled(false);
        ui.actionVellor_Ember->setChecked(false);
    } else if (open) {
        ui.actionVellor_Ember->setEnabled(true);
    }
    const bool freeManga = manga && orientation == kOrientationFree;
    ui.actionViewPortrait->setVisible(freeManga);
    ui.actionViewLandscape->setVisible(freeManga);
    ui.actionHtml_View->setEnabled(open);
    ui.actionPreview->setEnabled(open);
    ui.actionConsole->setEnabled(open);
    if (console)
        console->toggleViewAction()->setEnabled(open);
    for (QWidget *dock : docks) {
        if (auto *d = qobject_cast<QDockWidget *>(dock))
            d->toggleViewAction()->setEnabled(open);
    }
    // Hiding is one-way here: nothing in this function shows the tool bars or the console again
    // once a book is open.
    if (!open) {
        ui.actionPreviousPane->setVisible(false);
        ui.actionNextPane->setVisible(false);
        ui.tbFileAction->hide();
        ui.tbViewAction->hide();
        if (console)
            console->hide();
    }
}

void MenuRules::applyPanelNavigation(Ui::MainWindow &ui, Vellor::FixedLayoutBook *book, int tabIndex)
{
    // The null test comes first because bookType() is read through the pointer; without a book
    // both actions end up hidden.
    const bool shown = book && tabIndex == TabManager::PreviewTabIndex && book->bookType() == Vellor::MangaBookType;
    if (shown) {
        const bool rightToLeft = !BookUtils::isLeftToRight(book->bookMetadata().writingMode());
        ui.actionNextPane->setToolTip(rightToLeft ? MainWindow::tr("Previous Panel") : MainWindow::tr("Next Panel"));
        ui.actionPreviousPane->setToolTip(rightToLeft ? MainWindow::tr("Next Panel") : MainWindow::tr("Previous Panel"));
    }
    ui.actionNextPane->setVisible(shown);
    ui.actionPreviousPane->setVisible(shown);
}

int MenuRules::viewModeFor(Vellor::FixedLayoutBook *book, int currentMode)
{
    if (!book)
        return currentMode;
    const int orientation = book->bookMetadata().orientation();
    // A fixed orientation wins over the current mode: a book with 1 gives 1 even if the window was
    // in 0.
    if (orientation == kPortrait || orientation == kLandscape)
        return orientation;
    // Free manga keeps landscape, and any mode other than 1 becomes 0; another book with
    // orientation 2 gives 0 even when the current mode is 1.
    if (book->bookType() == Vellor::MangaBookType)
        return currentMode == kLandscape ? kLandscape : kPortrait;
    return kPortrait;
}
