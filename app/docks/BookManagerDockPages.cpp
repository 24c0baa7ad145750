// The book manager's add-pages workflow: image, PDF and TIFF files become new pages.

#include "BookManagerDock.h"

#include "ui_BookManagerDock.h"

#include "FileBrowserTree.h"

#include "app/dialogs/DontShowAgainDialog.h"
#include "import/dialogs/ComicImporterDialog.h"

#include "book/QFileUtils.h"
#include "book/BookType.h"
#include "book/BookUtils.h"
#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "book/ImageUtils.h"
#include "book/Page.h"
#include "book/PageImageScaler.h"
#include "import/PDFImageConversionThread.h"
#include "import/TIFFImageConversionThread.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"
#include "platform/image/ImageBound.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSettings>

#include <algorithm>
#include <memory>

PX_LOGGER("BookManagerDock")

namespace {

const QString kImagesDirectoryKey = QStringLiteral("images.directory");
const QString kCongratulationKey = QStringLiteral("dontshow.congrat");

// The file dialog hands its choice over in plain text order (page1, page10, page2): scanned pages
// are numbered, so they are added in the order a reader counts them.
QStringList inNameOrder(QStringList files)
{
    // Qt's collator compares plain text under the C locale, numbers included.
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Only the file name is compared, so folders have no say in the order, and the stable sort
    // keeps names that compare equal, such as Page1.png and page1.png, in the order the dialog
    // gave them.
    std::stable_sort(files.begin(), files.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(QFileInfo(a).fileName(), QFileInfo(b).fileName()) < 0;
    });
    return files;
}

} // namespace

// Without a selected page the new ones go to the end, otherwise right behind the selection. The
// null list makes addFixedLayoutBookPages ask for the files itself.
void BookManagerDock::displayAddNewPageDialog()
{
    if (!BookUtils::isComicOrMangaBook(m_book))
        return;
    const auto position = ui->twComicTree->selectedPage() ? AddNewPageDialog::INSERT_AFTER_SELECTION
                                                          : AddNewPageDialog::INSERT_AT_END;
    addFixedLayoutBookPages(false, nullptr, position);
}

void BookManagerDock::displayAddCustomPageDialog()
{
    if (!BookUtils::isComicOrMangaBook(m_book))
        return;
    const auto position = ui->twComicTree->selectedPage() ? AddNewPageDialog::INSERT_AFTER_SELECTION
                                                          : AddNewPageDialog::INSERT_AT_END;
    addFixedLayoutBookPages(true, nullptr, position);
}

// An empty book gets the file dialog at once; a book with pages only has its first page row made
// current. The page count is read again after the dialog, since a cancelled or failed import
// leaves it at zero and earns no congratulation.
void BookManagerDock::displayAddNewPageForBookLoad()
{
    if (!BookUtils::isComicOrMangaBook(m_book))
        return;
    if (m_book->pageCount() > 0) {
        QTreeWidgetItem *book = ui->twComicTree->topLevelItem(0);
        if (book && book->childCount() > 0)
            ui->twComicTree->setCurrentItem(book->child(0));
        return;
    }
    displayAddNewPageDialog();
    if (m_book && m_book->pageCount() > 0)
        showCongratulationBox();
}

void BookManagerDock::addFixedLayoutBookPages(bool isAdvanced, QStringList *selectedFiles,
                                              AddNewPageDialog::PAGE_INSERT_POSITION pageInsertPosition)
{
    if (!BookUtils::isComicOrMangaBook(m_book))
        return;
    Vellor::Page *selected = ui->twComicTree->selectedPage();
    // The end is the default, also when a position relative to the selection is asked for but no
    // page is selected. In a book of 10 pages with the page at index 3 selected, inserting before
    // gives 3, after gives 4, at the end 10.
    int index = m_book->pageCount();
    if (selected && pageInsertPosition == AddNewPageDialog::INSERT_BEFORE_SELECTION)
        index = selected->getPageIndex();
    else if (selected && pageInsertPosition == AddNewPageDialog::INSERT_AFTER_SELECTION)
        index = selected->getPageIndex() + 1;
    logger()->info(QStringLiteral("Adding page(s) to comic..."));
    QSettings settings;
    const QString lastDir = QFileUtils::dialogStartFolder(settings.value(kImagesDirectoryKey).toString());
    // Files handed in by a caller skip both the dialog and the name sort, so they are added in the
    // caller's order.
    const QStringList files = QFileUtils::chosenPaths(
        selectedFiles ? *selectedFiles
                      : inNameOrder(QFileDialog::getOpenFileNames(this, tr("Add Pages"), lastDir,
                                                                  ImageUtils::importImageFilter())));
    // Nothing chosen adds nothing: the list keeps its rows, the page in the view stays as it is.
    if (files.isEmpty())
        return;

    // New pages are later told from old ones by pointer, not by index, because an insertion in the
    // middle shifts the indexes of the pages behind it.
    QList<Vellor::Page *> before;
    for (int i = 0; i < m_book->pageCount(); ++i)
        before << m_book->page(i);

    QProgressDialog progress(this, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    progress.setWindowTitle(kProductName);
    progress.setWindowModality(Qt::WindowModal);
    progress.setModal(true);
    progress.setLabelText(tr("Adding Pages ..."));
    progress.setRange(0, 0);
    // A stopped run adds nothing: the book's files and pages stay as they were before it.
    m_addStop = Vellor::Stop();
    const Vellor::Stop stop = m_addStop;
    connect(&progress, &QProgressDialog::canceled, this, [stop] { stop.request(); });
    // Both states are read before the first page is inserted; afterwards they could no longer tell
    // takeBackAddedPages what to restore.
    const bool wasModified = m_book->isModified();
    const bool hadImageFolder = QFileInfo(m_book->scaledImagesDirectory()).isDir();
    progress.show();
    // The branches move index on by the number of pages they really added, so the files stay in
    // order: starting at 4, a PDF that yields 3 pages puts the next image at 7, and a refused file
    // leaves index where it was.
    for (const QString &file : files) {
        // The book can go while the event loop turns; the run ends with it.
        if (stop.requested() || !m_book)
            break;
        if (file.isEmpty())
            continue;
        const QString suffix = QFileInfo(file).suffix().toLower();
        if (suffix == QLatin1String("pdf")) {
            index += addConvertedPages<Vellor::PDF::PDFImageConversionThread>(file, isAdvanced, index, &progress, true);
        } else if (suffix == QLatin1String("tiff") || suffix == QLatin1String("tif")) {
            index += addConvertedPages<Vellor::TIFF::TIFFImageConversionThread>(file, isAdvanced, index, &progress,
                                                                                 false);
        } else if (QString refusal; !Vellor::ImageBound::allowsFile(file, &refusal) && !refusal.isEmpty()) {
            // No page is made of an image past the bound; one that does not decode fails its scaling.
            emit consoleMessage(refusal.toHtmlEscaped());
            emit forceShowConsole();
        } else {
            progress.setLabelText(tr("Importing image %1 ...").arg(QFileInfo(file).fileName()));
            index += addImagePages({file}, isAdvanced, index, QString());
            QCoreApplication::processEvents();
        }
    }
    // Dropping pages runs the event loop, so the user can still cancel during it; the stop is
    // therefore tested a second time below instead of in an else branch.
    if (!stop.requested())
        dropPagesWithoutImage(before);
    if (stop.requested()) {
        logger()->info(stop.cancelled() ? QStringLiteral("Adding pages was cancelled")
                                        : QStringLiteral("Adding pages stopped: the program is ending"));
        takeBackAddedPages(before, wasModified, hadImageFolder);
    }
    // QProgressDialog emits canceled when it is closed, which requests a stop here. Closing it
    // before the last test of the stop would take back the pages of a finished run.
    progress.close();
    updateBookManager(false);
    if (!files.isEmpty())
        settings.setValue(kImagesDirectoryKey, QFileUtils::chosenFolderOf(files.first()));
}

void BookManagerDock::takeBackAddedPages(const QList<Vellor::Page *> &before, bool wasModified, bool hadImageFolder)
{
    if (!m_book)
        return;
    QList<Vellor::Page *> added;
    for (int i = 0; i < m_book->pageCount(); ++i) {
        if (!before.contains(m_book->page(i)))
            added << m_book->page(i);
    }
    m_book->takeBackNewPages(added, wasModified);
    // Only an empty folder goes, and only one this run made.
    if (!hadImageFolder)
        QDir().rmdir(m_book->scaledImagesDirectory());
}

// Runs the converter in its own thread while this one keeps turning the event loop, then hands the
// extracted images to addImagePages. The result is the number of pages added, which the caller
// adds to its index; it is 0 after a stop during the conversion, a failed extraction or a book
// that went away meanwhile. Thread must offer the calls and the signal that both converters share.
template <typename Thread>
int BookManagerDock::addConvertedPages(const QString &file, bool isAdvanced, int index, QProgressDialog *progress,
                                       bool pdf)
{
    logger()->info(QStringLiteral("Extracting images"));
    logger()->debug(QFileInfo(file).fileName());
    std::unique_ptr<Thread> thread(new Thread(file));
    // Whole pages are decoded once, by the import's check, which makes their book images too.
    if (!isAdvanced)
        thread->preparePages(Vellor::PageImageScaler::sizeLimit(m_book->bookType()));
    connect(thread.get(), &Thread::emitImageConversionMessage, this, &BookManagerDock::consoleMessage);
    connect(thread.get(), &Thread::emitImageConversionMessage, this, &BookManagerDock::forceShowConsole);
    const Vellor::Stop stop = m_addStop;
    thread->start();
    progress->setLabelText(tr("Importing Images from %1 <br/> Please wait, this may take a while ...")
                               .arg(QFileInfo(file).fileName()));
    bool told = false;
    // Each round handles pending events, so the progress dialog can react to Cancel, then sleeps
    // up to 10 ms instead of spinning. A stop does not leave the loop: a thread object may be
    // destroyed only once its thread has finished, so the loop goes on until isRunning is false.
    while (thread->isRunning()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // The tool is killed at once, never waited for.
        if (stop.requested() && !told) {
            thread->stopConversion();
            logger()->info(pdf ? QStringLiteral("PDF import was cancelled!") : QStringLiteral("TIFF import was cancelled!"));
            told = true;
        }
        thread->wait(10);
    }
    // Messages the worker sent last are still queued.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!pdf)
        qDebug("tiff extraction completed");
    if (stop.requested() || thread->stopped())
        return 0;
    const QStringList images = thread->images();
    int added = 0;
    if (images.isEmpty()) {
        emit consoleMessage((pdf ? tr("Error importing PDF %1").arg(file) : tr("Error importing TIFF %1").arg(file)).toHtmlEscaped());
        emit forceShowConsole();
    } else if (m_book) {
        const QVector<Vellor::ImageFileImporter::PreparedPage> prepared = thread->preparedPages();
        // baseName cuts at the first dot, so the pages of vol.1.pdf get the base name vol.
        added = addImagePages(images, isAdvanced, index, QFileInfo(file).baseName(), &prepared);
        // The temporary folder goes with the thread: every page must have read its image first.
        for (int i = index; m_book && i < index + added && !stop.requested(); ++i) {
            Vellor::Page *page = m_book->page(i);
            while (page && page->isScaling() && !stop.requested())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        QCoreApplication::processEvents();
    }
    return added;
}

// Inserts one page per image at consecutive indexes, or one per rectangle when isAdvanced is set,
// and returns how many were inserted, also when it ends early. The callers rely on that count to
// wait for exactly these pages and to place the next file. The advanced route does not use
// prepared, as its pages depend on the rectangles drawn.
int BookManagerDock::addImagePages(const QStringList &images, bool isAdvanced, int index, const QString &baseName,
                                   const QVector<Vellor::ImageFileImporter::PreparedPage> *prepared)
{
    if (!m_book)
        return 0;
    if (isAdvanced)
        return addCustomImagePages(images, index, baseName);
    int count = 0;
    for (const QString &image : images) {
        Vellor::Page *page = m_book->insertPage(m_book->bookType(), index);
        if (!page)
            break;
        ++index;
        // The entries of prepared stand in the order of images, so count, raised only after the
        // lookup, is the matching position. value() gives a default entry when the list is
        // shorter, and such a page is scaled from its image like one without preparation.
        const Vellor::ImageFileImporter::PreparedPage ready = prepared ? prepared->value(count)
                                                                       : Vellor::ImageFileImporter::PreparedPage();
        ++count;
        if (!ready.copy.isEmpty()) {
            page->takeScaledCopy(image, baseName, ready.copy, ready.size, ready.thumbnail);
            noteImageCopy(page);
        } else {
            // No copy is ready, so the page scales the image itself. That job may still run when
            // this method returns; addConvertedPages and dropPagesWithoutImage wait for it through
            // isScaling.
            page->scaleImage(image, baseName, QRect());
            noteImageCopy(page);
            page->updateThumbnail(image, QRect());
        }
        QCoreApplication::processEvents();
        if (!m_book || m_addStop.requested())
            break;
    }
    return count;
}

// Lets the user draw rectangles first and then makes one page for each, image by image. Three
// images with 2, 0 and 1 rectangles give 4 pages, since the image without one becomes a full page.
// Cancelling the dialog returns 0 before anything is inserted.
int BookManagerDock::addCustomImagePages(const QStringList &images, int index, const QString &baseName)
{
    logger()->info(QStringLiteral("Opening Comic Import Dialog ..."));
    QMap<QString, QList<QRectF>> pageRects;
    {
        ComicImporterDialog dialog(images, this,
                                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                       | Qt::WindowMaximizeButtonHint);
        dialog.setWindowTitle(kProductName);
        dialog.exec();
        if (dialog.isCancelled())
            return 0;
        pageRects = dialog.pageRects();
        dialog.close();
    }
    int count = 0;
    int imageNumber = 0;
    for (const QString &image : images) {
        ++imageNumber;
        QList<QRect> rects;
        // An image without an entry gives an empty list here. A rectangle at x 10.7 with width
        // 100.9 ends at 111.6; cut to 10 and 100 it ends at 110.
        for (const QRectF &r : pageRects.value(image)) {
            // Truncated, not rounded: the page never reaches past what the user drew.
            rects << QRect(int(r.x()), int(r.y()), int(r.width()), int(r.height()));
        }
        logger()->info(QStringLiteral("For image %1, count of pages created: #%2").arg(imageNumber).arg(rects.size()));
        // No rectangle: the whole image is the one page.
        if (rects.isEmpty())
            rects << QRect();
        for (const QRect &rect : rects) {
            if (!m_book)
                return count;
            Vellor::Page *page = m_book->insertPage(m_book->bookType(), index);
            if (!page)
                return count;
            ++index;
            // count runs on across all images of the call, so several pages cut from one image get
            // different base names: with scan they are scan0, scan1 and so on.
            page->scaleImage(image, baseName + QString::number(count), rect);
            noteImageCopy(page);
            page->updateThumbnail(image, rect);
            ++count;
            QCoreApplication::processEvents();
            if (m_addStop.requested())
                return count;
        }
    }
    return count;
}

void BookManagerDock::noteImageCopy(Vellor::Page *page)
{
    // Only a started scaling job made a file, under a name no file had; without one the
    // path may name nothing the editor made. Discard takes the copy away, a save keeps it.
    if (m_book && !page->scaledFrom().isEmpty())
        m_book->noteNewFile(page->getImagePath());
}

// Waits until each page added in this run has finished scaling, drops those whose copy failed and
// reports them in one message box. A stop or a vanished book ends it without a message.
void BookManagerDock::dropPagesWithoutImage(const QList<Vellor::Page *> &before)
{
    // The pages are collected first because dropNewPage shortens the book, and walking it by index
    // while dropping would skip the page behind each dropped one.
    QList<Vellor::Page *> added;
    for (int i = 0; m_book && i < m_book->pageCount(); ++i) {
        if (!before.contains(m_book->page(i)))
            added << m_book->page(i);
    }
    QStringList failed;
    QStringList tooLong;
    for (Vellor::Page *page : qAsConst(added)) {
        while (m_book && page->isScaling() && !m_addStop.requested())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The book can go while the event loop turns; a stopped run takes its pages back.
        if (!m_book || m_addStop.requested())
            return;
        if (!page->imageCopyFailed())
            continue;
        // A name the file system refuses is no full disk: the author is told which it was.
        const bool nameRefused = Vellor::Files::nameTooLong(page->getImagePath());
        (nameRefused ? tooLong : failed) << QDir::toNativeSeparators(page->scaledFrom());
        logger()->error(QStringLiteral("The image of a new page could not be written%1; page dropped: %2")
                            .arg(nameRefused ? QStringLiteral(" (its name is too long)") : QString(),
                                 page->scaledFrom()));
        m_book->dropNewPage(page);
    }
    QStringList texts;
    if (!failed.isEmpty())
        texts << tr("These images could not be written into the book (is the disk full?), so their pages "
                    "were not added:\n%1")
                     .arg(failed.join(QLatin1Char('\n')));
    if (!tooLong.isEmpty())
        texts << tr("The names of these images are too long for the file system of the book folder, so their "
                    "pages were not added (rename the images, shorter, and add them again):\n%1")
                     .arg(tooLong.join(QLatin1Char('\n')));
    if (texts.isEmpty())
        return;
    const QString text = texts.join(QStringLiteral("\n\n"));
    // Escaping comes first; done after the replacement it would turn the line breaks into visible
    // text.
    emit consoleMessage(text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>")));
    QMessageBox box(QMessageBox::Warning, kProductName, text, QMessageBox::Ok);
    box.exec();
}

// The choice not to show the box again is stored per book type, the type's number being appended
// to the settings key, so silencing it for comics leaves it on for manga.
void BookManagerDock::showCongratulationBox()
{
    if (!m_book || m_book->pageCount() == 0)
        return;
    const QString key = kCongratulationKey + QString::number(m_book->bookType());
    QSettings settings;
    if (settings.value(key, false).toBool())
        return;
    DontShowAgainDialog dialog(nullptr);
    dialog.setWindowTitle(kProductName);
    QString text = QStringLiteral("<p><b><center>%1<center></b></p>").arg(tr("Good job importing pages!"));
    const QString wrapper = QStringLiteral("<p><center>%1</center></p>");
    if (m_book->bookType() == Vellor::MangaBookType)
        text += wrapper.arg(tr("Now start creating Double Page Spread or Facing Pages by visiting Page Settings."));
    else if (m_book->bookType() == Vellor::ComicBookType)
        text += wrapper.arg(tr("Now start creating Vellor Panel View. You can create Panels by right clicking in design window"));
    dialog.setMessage(text);
    dialog.exec();
    if (dialog.dontShowAgain())
        settings.setValue(key, true);
}
