// Creating a book: the new-book wizard's record becomes a comic or manga book in the chosen
// folder, with its cover and contents page copied in.

#include "BookController.h"

#include "app/wizard/NewBookWizard.h"

#include "book/BookMetadata.h"
#include "book/BookType.h"
#include "book/ComicBook.h"
#include "book/Constants.h"
#include "book/MangaBook.h"
#include "platform/Logger.h"

#include <QDir>

namespace {

PX_LOGGER("BookController")

} // namespace

void BookController::newBook()
{
    if (!closeBook(AskUser, false))
        return;
    logger()->info(QStringLiteral("Creating new comic..."));

    NewBookWizard wizard(nullptr);
    wizard.setWindowTitle(kProductName);
    connect(&wizard, &NewBookWizard::emitConsoleMessage, this, &BookController::consoleMessage);
    if (wizard.exec() != QDialog::Accepted)
        return;

    BookMetadata metadata = wizard.bookMetadata();
    // The folder as the system resolved it once: made, marked and written in one place.
    const QString folder = metadata.bookDirectory();
    // Marked before the book writes its first file there.
    QDir().mkpath(folder);
    if (!lockBookFolder(folder))
        return;
    FixedLayoutBook *book = nullptr;
    if (metadata.bookType() == Vellor::MangaBookType)
        book = new Vellor::MangaBook(metadata.title(), folder);
    else
        book = new Vellor::ComicBook(metadata.title(), folder);
    takeBook(book);

    metadata.importCoverImage(book->opfPath());
    // The book is made all the same; the cover can be set again in the book's metadata.
    const bool coverFailed = !metadata.isCoverImported();
    metadata.importTocPage(book->opfPath());
    book->setBookMetadata(metadata);
    if (metadata.bookType() == Vellor::ComicBookType)
        static_cast<Vellor::ComicBook *>(book)->updateStyleSheet();
    // Written in full at once: a crash or a Discard before the first Save leaves a book that
    // opens with what the wizard was told. A failed write is reported and the book stays
    // modified.
    saveBook(false);

    emit bookLoaded(book);
    // Told after the load, which starts the console afresh, so the warning stays in view.
    if (coverFailed) {
        emit consoleMessage(tr("Cover image could not be scaled or copied!"));
        emit forceShowConsole();
    }
    logger()->info(QStringLiteral("Loaded the comic"));
}
