// The book manager's page and book commands: blank page, delete, metadata, table of contents
// and the book's panel detection settings.

#include "BookManagerDock.h"

#include "ui_BookManagerDock.h"

#include "FileBrowserTree.h"
#include "PageToolbar.h"

#include "web/dialogs/DeleteConfirmationBox.h"
#include "app/dialogs/BookMetadataDialog.h"
#include "app/dialogs/TOCDialog.h"
#include "book/BookMetadata.h"
#include "book/ComicBook.h"
#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "book/QFileUtils.h"
#include "book/TocDocument.h"
#include "import/dialogs/PaneDetectionSettingsDialog.h"
#include "platform/Logger.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

namespace {

PX_LOGGER("BookManagerDock")

// The scaling job reads the image on a worker thread: the folder goes once the job is done
// (or the page is gone, which waits for its job).
void removeWhenScaled(Vellor::Page *page, const QString &folder)
{
    QPointer<Vellor::Page> watched(page);
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, watched, folder] {
        if (watched && watched->isScaling())
            return;
        QFileUtils::removeDirectory(folder);
        timer->deleteLater();
    });
    timer->start();
}

} // namespace

void BookManagerDock::connectBookCommands()
{
    connect(ui->actionInsertBlank, &QAction::triggered, this, &BookManagerDock::insertBlankPage);
    connect(ui->tbDeletePageButton, &QToolButton::clicked, this, &BookManagerDock::deleteComicPage);
    connect(ui->actionPaneDetectionSetting, &QAction::triggered, this,
            &BookManagerDock::editComicBookPaneDetectionSettings);
    connect(ui->actionMetaDataSetting, &QAction::triggered, this, &BookManagerDock::editMetadata);
    // The table of contents editor is offered beside the metadata in the book menu.
    auto *toc = new QAction(tr("Table of Contents"), this);
    toc->setObjectName(QStringLiteral("actionTableOfContents"));
    connect(toc, &QAction::triggered, this, &BookManagerDock::showTOCEditor);
    m_bookMenu->addAction(toc);
}

void BookManagerDock::insertBlankPage()
{
    Vellor::Page *selected = ui->twComicTree->selectedPage();
    if (!m_book || !selected)
        return;
    const QString folder = QFileUtils::createTempDirectory(QStringLiteral("blankTmp")).absolutePath();
    const QString imagePath = QDir(folder).absoluteFilePath(QStringLiteral("blank.jpg"));
    const BookMetadata metadata = m_book->bookMetadata();
    QPixmap blank(metadata.originalWidth(), metadata.originalHeight());
    blank.fill(Qt::white);
    blank.save(imagePath);
    Vellor::Page *page = m_book->insertPage(m_book->bookType(), selected->getPageIndex());
    if (page) {
        page->scaleImage(imagePath, QString(), QRect());
        // The copy must be in the book for the page to show it; it stays only with a save.
        m_book->noteNewFile(page->getImagePath());
        page->updateThumbnail(imagePath, QRect());
        page->setPageFlags(Vellor::LayoutBlank);
    }
    updateBookManager(false);
    if (page)
        removeWhenScaled(page, folder);
    else
        QFileUtils::removeDirectory(folder);
}

void BookManagerDock::deleteComicPage()
{
    if (!m_book)
        return;
    FileBrowserTree *list = ui->twComicTree;
    const QList<Vellor::Page *> pages = list->selectedPages(false);
    if (pages.isEmpty())
        return;
    DeleteConfirmationBox box(nullptr, true);
    box.setWindowTitle(kProductName);
    if (box.exec() != QDialog::Accepted)
        return;
    const bool deleteFiles = box.isChecked();
    // One question about files changed on disk for all the pages, before anything is removed.
    // Deleting rebuilds the outline, and with it the contents page the editor made.
    if (!m_book->mayWritePackage(true))
        return;
    // The page views let go of the current page before it is destroyed.
    emit pageChanged(nullptr);

    // The row to select next, chosen while the rows still stand (their pages are not asked).
    const QList<QTreeWidgetItem *> rows = list->selectedItems();
    QTreeWidgetItem *firstRow = rows.first();
    QTreeWidgetItem *lastRow = rows.last();
    QTreeWidgetItem *next = list->itemBelow(lastRow);
    if (!next)
        next = list->itemAbove(firstRow);
    const bool lastIsBook = !lastRow->parent();
    // The page of the chosen row, if it survives the deletion.
    Vellor::Page *nextPage = next ? FileBrowserTree::pageOf(next, 0) : nullptr;
    if (nextPage && pages.contains(nextPage))
        nextPage = nullptr;

    m_book->deletePages(pages, deleteFiles);

    {
        // The rows of the deleted pages still stand: nobody may ask them for pages now. The
        // rebuilt list reaches the screen before the page views load the page now selected.
        const QSignalBlocker blocker(list);
        list->clearSelection();
        if (next && !lastIsBook && nextPage)
            list->setCurrentItem(next, 0);
        updateBookManager(false);
    }
    if (m_pageToolbar)
        m_pageToolbar->updatePageSelection();
    QTimer::singleShot(0, this, [this] {
        if (m_book)
            emit itemSelectionChanged();
    });
}

void BookManagerDock::editMetadata()
{
    if (!m_book)
        return;
    logger()->info(QStringLiteral("Editing metadata..."));
    BookMetadataDialog dialog(nullptr);
    dialog.setWindowTitle(kProductName);
    dialog.load(m_book->bookMetadata());
    dialog.setResolutionDisabled(m_book->pageCount() > 0);
    connect(&dialog, &BookMetadataDialog::emitConsoleMessage, this, &BookManagerDock::consoleMessage);
    if (dialog.exec() == QDialog::Accepted) {
        BookMetadata metadata = dialog.metadata();
        // Pairs belong to a manga read without an orientation lock.
        if (m_book->bookType() == Vellor::MangaBookType
            && m_book->bookMetadata().orientation() == BookMetadata::None
            && metadata.orientation() != BookMetadata::None) {
            ui->twComicTree->selectAll();
            clearPageProperties(true);
        }
        const QString opfPath = m_book->opfPath();
        metadata.importCoverImage(opfPath);
        if (!metadata.isCoverImported())
            emit consoleMessage(tr("Cover image could not be copied!"));
        // A page that could not be copied in must not replace the book's own, whose file
        // would go with the old reference. The book's own page may exist only in memory
        // until Save (the contents dialog builds it): it is the book's, with nothing to copy.
        const TocDocument *toc = m_book->tocDocument();
        const QString builtToc = toc && toc->isUnsaved() ? toc->path() : QString();
        if (!metadata.tocPage().isEmpty() && !metadata.importTocPage(opfPath, builtToc)) {
            metadata.setTocPage(m_book->bookMetadata().tocPage());
            emit consoleMessage(tr("Table of contents page could not be copied!"));
        }
        m_book->setBookMetadata(metadata);
    }
    updateBookManager(false);
    emit bookSaved();
}

void BookManagerDock::showTOCEditor()
{
    if (!m_book)
        return;
    TocDocument *toc = m_book->tocDocument();
    if (!toc)
        logger()->warn(QStringLiteral("TOC page does not exist"));
    if (!toc || !toc->isGeneratedByApp()) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            nullptr, kProductName,
            tr("Table of Contents is not created by %1. This will override any changes you make. "
               "Do you want to continue ?")
                .arg(kProductName),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }
    TOCDialog dialog(m_book, nullptr);
    dialog.setModal(true);
    if (dialog.exec() == QDialog::Accepted) {
        // Built now, written with the outline and the package by the next save.
        m_book->generateTocPage();
        updateBookManager(false);
    }
    dialog.close();
}

void BookManagerDock::editComicBookPaneDetectionSettings()
{
    auto *comic = qobject_cast<Vellor::ComicBook *>(m_book);
    if (!comic)
        return;
    PaneDetectionSettingsDialog dialog(comic, nullptr);
    dialog.setWindowTitle(kProductName);
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog.exec();
}
