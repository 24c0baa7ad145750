#include "BookController.h"

#include "OpenBookThread.h"

#include "app/runners/DivivaRudodavavHelper.h"
#include "app/runners/VoravazizBuilder.h"
#include "app/tabs/TabManager.h"

#include "book/BookFactory.h"
#include "book/BookLock.h"
#include "book/BookPath.h"
#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "book/OPFDocument.h"
#include "book/UnpackedCopies.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QWebSettings>

PX_LOGGER("BookController")

BookController::BookController()
    : QObject(nullptr)
{
    qRegisterMetaType<FixedLayoutBook *>("FixedLayoutBook*");
    Vellor::BookFactory *factory = Vellor::BookFactory::instance();
    connect(factory, &Vellor::BookFactory::emitConsoleMessage, this, &BookController::tellPlainText);
    connect(factory, &Vellor::BookFactory::invalidBookType, this, &BookController::getBookTypeDialog);
    connect(factory, &Vellor::BookFactory::readingBook, this, [this](int bookType) {
        // An open being given up makes nothing more for its book.
        if (m_openRunning && m_givenUpOpens.isEmpty())
            emit bookTypeRead(bookType);
    });
    m_builder = new Vellor::Voravaziz::VoravazizBuilder;
    // Whatever writes the package (a save, a deleted page, a repair) asks the same question.
    OPFDocument::setOverwriteAsker(&BookController::askOverwritePackage);
    connect(m_builder, &Vellor::Voravaziz::VoravazizBuilder::buildOutputReady, this, &BookController::consoleMessage);
    m_previewer = new Vellor::DivivaRudodavav::DivivaRudodavavHelper;
    connect(m_previewer, &Vellor::DivivaRudodavav::DivivaRudodavavHelper::showErrorDialog, this,
            &BookController::showErrorDialog);
}

BookController::~BookController()
{
    endGivenUpOpens();
    // What stopped opens unpacked goes while the program ends, for a while; the next open of
    // the book removes what is left.
    UnpackedCopies::waitForDiscards(kDiscardWaitMs);
    OPFDocument::setOverwriteAsker({});
    delete m_book;
    m_bookLock.reset();
    delete m_builder;
    delete m_previewer;
}

QString BookController::builtBookPath() const
{
    if (!m_book)
        return QString();
    const QString path = m_book->outputPath();
    if (!BookPath::isInside(m_book->bookDirectory(), path)) {
        logger()->error(QStringLiteral("Built book %1 would lie outside the book folder").arg(path));
        return QString();
    }
    return path;
}

QString BookController::builtBookRefusal() const
{
    if (!m_book)
        return QString();
    const QString path = QDir::toNativeSeparators(m_book->outputPath());
    const QString folder = QDir::toNativeSeparators(m_book->bookDirectory());
    // The title gives the name; only what is on disk at that name can lead elsewhere.
    if (QFileInfo(m_book->outputPath()).isSymLink())
        return tr("The book was not built: %1, where the built book goes, is a link that leads outside the book "
                  "folder %2; remove the link and build again.")
            .arg(path, folder);
    return tr("The book was not built: %1, where the built book goes, lies outside the book folder %2.")
        .arg(path, folder);
}

void BookController::takeBook(FixedLayoutBook *book, bool leftoversRemoved)
{
    m_book = book;
    // A build that was killed may have left the last built book hidden.
    const QString output = book->outputPath();
    if (BookPath::isInside(book->bookDirectory(), output))
        Vellor::Voravaziz::VoravazizBuilder::recoverSetAsideBook(output);
    // A save that was killed may have left its temporary files; with the book held by this copy
    // of PX2 none of them is being written.
    if (m_bookLock && !leftoversRemoved)
        book->removeWriteLeftovers();
    connect(book, &FixedLayoutBook::emitConsoleMessage, this, &BookController::tellPlainText);
    connect(book, &FixedLayoutBook::valuesChanged, this, &BookController::valuesChanged);
}

bool BookController::lockBookFolder(const QString &bookDirectory)
{
    auto lock = std::make_unique<Vellor::BookLock>(bookDirectory);
    lock->tryLock();
    return holdBookLock(std::move(lock));
}

bool BookController::holdBookLock(std::unique_ptr<Vellor::BookLock> lock)
{
    QString text;
    switch (lock->result()) {
    case Vellor::BookLock::Result::Taken:
        m_bookLock = std::move(lock);
        return true;
    case Vellor::BookLock::Result::Unavailable:
        // A folder that takes no mark (read-only media) is opened all the same: refusing it would
        // keep such books from being read at all.
        m_bookLock.reset();
        return true;
    case Vellor::BookLock::Result::HeldElsewhere:
        logger()->warn(QStringLiteral("Book %1 is open in process %2 on %3; not opened")
                           .arg(lock->bookDirectory())
                           .arg(lock->holderPid())
                           .arg(lock->holderHost()));
        text = tr("The book %1 is open in another copy of PX2 (process %2 on %3). Close it there, then open it here.")
                   .arg(lock->bookDirectory())
                   .arg(lock->holderPid())
                   .arg(lock->holderHost());
        break;
    case Vellor::BookLock::Result::NotAMark:
        logger()->warn(QStringLiteral("Book %1 cannot be marked as open; not opened").arg(lock->bookDirectory()));
        text = tr("The book %1 cannot be marked as open in PX2: %2 is not a mark of PX2 that this user can use (it "
                  "is a link, a folder, a special file or another user's unreadable file). If no other copy of PX2 "
                  "has the book open, remove it, then open the book.")
                   .arg(lock->bookDirectory(), lock->path());
        break;
    }
    emit consoleMessage(text.toHtmlEscaped());
    emit showErrorDialog(text);
    return false;
}

bool BookController::mayOverwritePackage(bool outlineRebuilt)
{
    return m_book->mayWritePackage(outlineRebuilt);
}

bool BookController::askOverwritePackage(const QString &opfPath, const QStringList &changedFiles,
                                         OPFDocument::ReadBy readBy)
{
    QMessageBox box;
    box.setWindowTitle(kProductName);
    box.setIcon(QMessageBox::Warning);
    if (readBy == OPFDocument::ReadBy::CssEditor)
        box.setText(tr("These style sheets were changed on disk since the CSS editor read or saved them, by another "
                       "program or another copy of PX2:\n%1")
                        .arg(changedFiles.join(QLatin1Char('\n'))));
    else if (changedFiles == QStringList{opfPath})
        box.setText(tr("The book's package %1 was changed on disk since it was opened, by another program or "
                       "another copy of PX2.")
                        .arg(opfPath));
    else
        box.setText(tr("These files of the book were changed on disk since it was opened, by another program or "
                       "another copy of PX2:\n%1")
                        .arg(changedFiles.join(QLatin1Char('\n'))));
    box.setInformativeText(tr("Save anyway and write over it? What the other program saved there is lost."));
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Save;
}

int BookController::askSaveChanges()
{
    QMessageBox box;
    box.setWindowTitle(kProductName);
    box.setText(tr("The book has been modified."));
    box.setInformativeText(tr("Do you want to save your changes?"));
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChanges;
    case QMessageBox::Discard:
        return DiscardChanges;
    default:
        return CancelClose;
    }
}

bool BookController::saveBook(bool generateNCX)
{
    if (!m_book)
        return false;
    logger()->info(QStringLiteral("Saving book..."));
    // Asked before anything is written: the author's own edits stay in the editor either way.
    if (!mayOverwritePackage(generateNCX))
        return false;
    // One sync of each folder the save wrote in, after all its files.
    Vellor::Files::SyncBatch syncs;
    if (m_tabManager)
        m_tabManager->saveAndReloadPage();
    if (generateNCX)
        m_book->generateNCX(true);
    m_book->generateOPF();
    QString syncError;
    const bool synced = syncs.finish(&syncError);
    if (!synced)
        logger()->error(QStringLiteral("Could not sync the book's folder %1").arg(syncError));
    // The book stays modified when any of its files could not be written.
    if (m_book->isModified() || !synced) {
        logger()->error(QStringLiteral("Saving the book failed: %1").arg(m_book->opfPath()));
        emit showErrorDialog(tr("The book could not be saved. Your changes are kept in the editor; "
                                "check that the book folder %1 can be written and save again.")
                                 .arg(m_book->bookDirectory()));
        return false;
    }
    return true;
}

bool BookController::closeBook(UserSaveAction action, bool isCancelled)
{
    if (!m_book)
        return true;
    logger()->info(QStringLiteral("Closing book..."));
    const bool dirty = m_book->isModified() || (m_tabManager && m_tabManager->isDirty());
    if (dirty) {
        if (action == AskUser)
            action = UserSaveAction(askSaveChanges());
        if (action == SaveChanges) {
            logger()->info(QStringLiteral("Saving book..."));
            // A failed save must not drop the edits: the book stays open.
            if (!saveBook(false))
                return false;
            logger()->debug(QStringLiteral("Book saved"));
        } else if (action == CancelClose) {
            return false;
        }
    }
    if (!isCancelled)
        emit bookClosing();
    FixedLayoutBook *book = m_book;
    m_book = nullptr;
    delete book;
    m_bookLock.reset();
    emit bookClosed();
    // With the views gone, what the page engine kept of the closed book goes too: a book opened
    // next at the same place shows its files as they are on disk now. Cleared at the close, so
    // that the next book's window answers without waiting for it.
    QWebSettings::clearMemoryCaches();
    return true;
}

void BookController::tellPlainText(const QString &message)
{
    emit consoleMessage(message.toHtmlEscaped());
}
