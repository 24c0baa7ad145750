#pragma once
// Owner of the one open book: open, save and close, with the save question, and the book's
// life cycle announced through its signals, which the rest of the shell follows.

#include "app/validation/ValidationMessage.h"
#include "book/OPFDocument.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace Vellor {
class BookLock;
class FixedLayoutBook;
namespace Voravaziz {
class VoravazizBuilder;
}
namespace DivivaRudodavav {
class DivivaRudodavavHelper;
}
}
using Vellor::FixedLayoutBook;

class OpenBookThread;
class QEventLoop;
class QProgressDialog;
class TabManager;

class BookController : public QObject
{
    Q_OBJECT

public:
    // What closeBook does with unsaved changes.
    enum UserSaveAction { SaveChanges = 0, DiscardChanges = 1, CancelClose = 2, AskUser = 3 };
    Q_ENUM(UserSaveAction)

    BookController();
    ~BookController() override;

    FixedLayoutBook *book() const { return m_book; }
    // The open book's tabs, set and cleared by the main window; not owned.
    void setTabManager(TabManager *tabManager) { m_tabManager = tabManager; }

    // The built book's file: the book's output path, or empty when it would lie outside the
    // book folder (a link at its place that leads elsewhere).
    QString builtBookPath() const;
    // What the author is told when builtBookPath() is empty: why the book is not built there.
    QString builtBookRefusal() const;

signals:
    // HTML for the console: text in it is escaped.
    void consoleMessage(QString message);
    void bookClosing();
    void bookClosed();
    // An open starts: what the console says from here on is about this book.
    void bookOpening();
    void showErrorDialog(QString message);
    void bookLoaded(FixedLayoutBook *book);
    // While an open reads the book: the kind of book it will be, before its pages are read.
    void bookTypeRead(int bookType);
    // An open ended, whether a book came of it or not.
    void bookOpenEnded();
    void valuesChanged();
    void forceShowConsole();
    // A build's validation ran: it may have turned pages whose partner is missing into single pages.
    void bookValidated();

public slots:
    void openBookAction(QString openedFile);
    void openBookAction() { openBookAction(QString()); }
    // False when the book could not be written completely; the user has been told and the
    // book stays modified.
    bool saveBook(bool generateNCX);
    bool saveBook() { return saveBook(false); }
    // Build and Preview: builds the book, then starts the previewer on it when it was built.
    void previewAction();
    // False when the book stays open: the user cancelled, or saving before the close failed.
    bool closeBook(BookController::UserSaveAction action, bool isCancelled);
    bool closeBook(BookController::UserSaveAction action) { return closeBook(action, false); }
    bool closeBook() { return closeBook(AskUser, false); }
    // Closes the open book, runs the new-book wizard and opens the comic or manga book it
    // describes, written to disk in full at once.
    void newBook();
    void exportAction();
    void previewTZ7();
    void getBookTypeDialog(QString filename);
    // Gives up the open under way as its Cancel does, for a program that is ending: the open
    // returns at once; its worker, told to stop, ends on its own, and what it made (a book,
    // an unpacked folder) is dropped then. Nothing when no open runs.
    void stopOpen();

private:
    // The book, its factory and the open's worker speak plain text; the console takes HTML.
    void tellPlainText(const QString &message);
    // heldLock, when given, is the book folder's mark, taken before something was written there.
    void openBook(const QString &path, std::unique_ptr<Vellor::BookLock> heldLock = {});
    // The steps of an open (BookControllerOpen.cpp).
    static void showOpenProgress(QProgressDialog &dialog, const QString &fileName);
    // Runs the worker until it ends, or until Cancel, stopOpen() or the program's end: false then.
    bool runOpenWorker(OpenBookThread &worker, QProgressDialog &dialog);
    // Returns at once; the worker, told to stop, ends on its own and what it made is dropped then.
    void giveUpOpen(std::unique_ptr<OpenBookThread> worker, bool byUser);
    void dropGivenUpOpen(OpenBookThread *worker);
    // Waits for the given-up opens to end, each at most timeoutMs, and drops what they made.
    void endGivenUpOpens(int timeoutMs = kGivenUpOpenWaitMs);
    // Takes the book the worker read, or tells why there is none.
    void takeOpenedBook(OpenBookThread &worker, const QString &path);
    // Removes what the worker unpacked unless the open book lies in it; whether it did.
    bool dropUnpacked(const OpenBookThread &worker);
    // Tells where the book was unpacked, and of an earlier unpacked copy.
    void tellUnpacked(const OpenBookThread &worker);
    // leftoversRemoved: the open already removed what a save cut short left.
    void takeBook(FixedLayoutBook *book, bool leftoversRemoved = false);
    // Marks the book folder as open here. False, after telling the user, when another running
    // editor has it open: two editors on one package lose each other's pages.
    bool lockBookFolder(const QString &bookDirectory);
    // Keeps lock as the open book's mark. False, after telling the user, when what the mark
    // found forbids opening the book here; nothing may then be written into its folder.
    bool holdBookLock(std::unique_ptr<Vellor::BookLock> lock);
    // Asks before a save would write over files of the book that changed on disk since they
    // were read.
    bool mayOverwritePackage(bool outlineRebuilt);
    static bool askOverwritePackage(const QString &opfPath, const QStringList &changedFiles,
                                    OPFDocument::ReadBy readBy);
    int askSaveChanges();
    // False when the user closed the results with Escape or the window's close button.
    bool validateBook();
    bool showValidationResults(const QList<ValidationMessage> &messages);
    // Saves, validates and converts the book; targetPath, when given, receives a copy.
    void buildBook(const QString &targetPath);

    FixedLayoutBook *m_book = nullptr;
    Vellor::Voravaziz::VoravazizBuilder *m_builder = nullptr;
    Vellor::DivivaRudodavav::DivivaRudodavavHelper *m_previewer = nullptr;
    TabManager *m_tabManager = nullptr;
    // Held from open or create until close: the open book's folder mark.
    std::unique_ptr<Vellor::BookLock> m_bookLock;
    // Opens given up whose workers have not ended yet: what they ask is not asked.
    QList<OpenBookThread *> m_givenUpOpens;
    // Those being dropped now.
    QList<OpenBookThread *> m_droppedOpens;
    // How long the program's end waits for given-up opens and for the removal of what they
    // unpacked; what is left then goes with the next open of the book.
    static constexpr int kGivenUpOpenWaitMs = 1000;
    static constexpr int kDiscardWaitMs = 300;
    // Set while an open waits for its worker, which holds the book folder's mark until it ends:
    // a book of unknown type that it found is offered as a comic only after that, or the
    // comic open would find its own folder marked as held.
    bool m_openRunning = false;
    QString m_untypedPackage;
    // The worker of the open under way and the loop that waits for it, for stopOpen(); null
    // outside that wait.
    OpenBookThread *m_openWorker = nullptr;
    QEventLoop *m_openWait = nullptr;
    bool m_openStopped = false;
};
