/*
 * Carries out menu commands that need little from the window beyond the book, the tabs or a parent
 * for dialogs, which the caller passes in; the functions keep no state between calls. Panel
 * detection is the long one: it walks the pages on the calling thread, hands each to a worker
 * thread and keeps the events flowing meanwhile. The others pick fonts, open the user guide, or
 * build a mail link that the caller has to open.
 */
#include "WindowCommands.h"

#include "AppInfo.h"

#include "app/tabs/GenericTab.h"
#include "app/tabs/TabManager.h"

#include "book/QFileUtils.h"
#include "book/BookMetadata.h"
#include "book/BookType.h"
#include "book/ComicPage.h"
#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "book/RegionDetectionThread.h"
#include "platform/Logger.h"
#include "platform/Stop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSettings>
#include <QUrlQuery>

namespace {

PX_LOGGER("MainWindow")

const QString kFeedbackRecipient = QStringLiteral("publishing-tools-support@orvane.com");

// Only OK returns true; closing the box or pressing Escape counts as Cancel. OK is also the
// default, so Enter starts the detection.
bool confirmDetection()
{
    QMessageBox box;
    box.setWindowTitle(kProductName);
    box.setText(QCoreApplication::translate("MainWindow", "Detecting panels will remove all existing Vellor Panels "
                                                          "across the book. Do you wish to proceed?"));
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

} // namespace

// False means nothing was started: no book, not a comic, or the author declined. True is returned
// after a cancelled run too, so it does not tell that every page was processed.
bool WindowCommands::detectPanesInAllPages(Vellor::FixedLayoutBook *book, TabManager *tabManager)
{
    if (!book || book->bookType() != Vellor::ComicBookType)
        return false;
    if (!confirmDetection())
        return false;
    logger()->info(QStringLiteral("Detecting panes in all pages..."));
    // The view's panels go into the page now, never over the detected ones later.
    if (tabManager && tabManager->currentTab())
        tabManager->currentTab()->savePage(tabManager->currentPage());

    QProgressDialog progress(nullptr, Qt::CustomizeWindowHint);
    progress.setWindowFlags(progress.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    progress.setWindowTitle(kProductName);
    progress.setLabelText(QCoreApplication::translate("MainWindow", "Detecting Panels..."));
    // Events are processed during the run, so without modality the author could use the other
    // windows while a worker is busy with a page.
    progress.setModal(true);
    progress.setRange(0, book->pageCount());
    progress.show();
    bool detected = false;
    for (int index = 0; index < book->pageCount(); ++index) {
        // A page that is not a comic page gives null and is skipped without moving the bar.
        auto *page = qobject_cast<Vellor::ComicPage *>(book->page(index));
        if (!page)
            continue;
        // The detector needs the page's image size, which only a parsed page knows; parsing
        // belongs to this thread.
        page->parsePage();
        Vellor::RegionDetectionThread thread(page);
        thread.start(QThread::NormalPriority);
        // The program's end stops the run as Cancel does: a quit never reaches this loop.
        const auto stopped = [&progress] { return progress.wasCanceled() || Vellor::Stop::programEnding(); };
        // Waits in slices of at most about 50 ms of event handling, which keeps the Cancel button
        // working and the dialog painted while the worker runs.
        while (!thread.isFinished()) {
            if (stopped()) {
                // Cancel does not cut the page short from here: the worker is waited for, because
                // destroying a running QThread ends the program with a fatal error.
                thread.wait();
                break;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        thread.wait();
        // Counted before the stop check, so a page that finished while Cancel was pressed still
        // marks the book as modified below.
        detected = detected || thread.succeeded();
        if (stopped())
            break;
        // With 10 pages the last value is 9, below the maximum of 10, so the dialog does not reset
        // itself and stays up until it is closed below.
        progress.setValue(index);
        if (tabManager && page == tabManager->currentPage() && tabManager->currentTab())
            tabManager->currentTab()->showPage(page);
    }
    if (detected)
        book->setModified();
    progress.close();
    return true;
}

// Returns the paths handed to the book, for the caller to report; the list is empty when there is
// no book or no file was chosen. The filter offers "All Files" as well, so a path need not end in
// .ttf or .otf.
QStringList WindowCommands::addEmbeddedFonts(QWidget *parent, Vellor::FixedLayoutBook *book)
{
    if (!book)
        return {};
    const QString folder = QFileUtils::dialogStartFolder(QSettings().value(QStringLiteral("images.directory")).toString());
    const QStringList files = QFileUtils::chosenPaths(QFileDialog::getOpenFileNames(
        parent, QCoreApplication::translate("MainWindow", "Add Embedded Font"), folder,
        QCoreApplication::translate("MainWindow", "Font Files (*.ttf *.otf);;All Files (*)")));
    QStringList added;
    for (const QString &file : files) {
        book->addFont(file);
        added << file;
    }
    return added;
}

QUrl WindowCommands::userGuideUrl(const QString &languageCode)
{
    // The code "de" gives "PX2UserGuide_de.pdf" in the program's own folder. Whether the file
    // exists is left to openUserGuide.
    const QString name = QStringLiteral("PX2UserGuide") + QStringLiteral("_%1.pdf").arg(languageCode);
    return QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(name));
}

bool WindowCommands::openUserGuide(QWidget *parent, const QString &languageCode)
{
    const QUrl guide = userGuideUrl(languageCode);
    const QString path = guide.toLocalFile();
    logger()->info(path);
    QString problem;
    // Checked before opening, so that a missing file and a missing PDF program get different
    // messages.
    if (!QFileInfo(path).isFile()) {
        logger()->warn(QStringLiteral("The user guide %1 is not installed").arg(path));
        problem = QCoreApplication::translate("MainWindow", "The user guide %1 is not installed with this copy of PX2.");
    } else if (QDesktopServices::openUrl(guide)) {
        return true;
    } else {
        logger()->warn(QStringLiteral("The user guide %1 could not be opened").arg(path));
        problem = QCoreApplication::translate(
            "MainWindow", "The user guide %1 could not be opened: no program on this computer opens PDF files.");
    }
    QMessageBox box(parent);
    box.setWindowTitle(kProductName);
    box.setIcon(QMessageBox::Warning);
    // Both messages still hold their %1 until here, where the path goes in with the platform's
    // separators.
    box.setText(problem.arg(QDir::toNativeSeparators(path)));
    box.exec();
    return false;
}

QUrl WindowCommands::feedbackUrl(const QString &logFilePath)
{
    const QString subject =
        QCoreApplication::translate("MainWindow", "%1 - %2 Feedback").arg(AppInfo::kProductCode, AppInfo::kVersion);
    // Both values go in through one arg call, so a "%2" inside the build id is not taken for the
    // place of the log path.
    const QString body = QCoreApplication::translate("MainWindow",
                                                    "Creator : %1 \n\n <<Incase of reporting an issue, Please add steps "
                                                    "on how to reproduce them. Attaching Logs [ found @ %2] and "
                                                    "screenshots would be alot helpful.>>")
                             .arg(BookMetadata::buildId(), logFilePath);
    // Encoded part by part: an "&" or "#" in the log path must not end the body.
    QUrlQuery query;
    // QUrlQuery expects its items already encoded: an "&" arrives here as "%26" and stays part of
    // the text instead of starting a new item.
    query.addQueryItem(QStringLiteral("subject"), QString::fromLatin1(QUrl::toPercentEncoding(subject)));
    query.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(body)));
    QUrl url(QStringLiteral("mailto:") + kFeedbackRecipient);
    url.setQuery(query);
    return url;
}
