// The whole editor in each of its ten languages: with a comic and then a manga book open, each
// language is picked in the Language menu, every dock is shown, and the main window, its menus
// and the dialogs its commands open show no text left in English and no text cut short; so do
// the validation results with ten findings of a real validation. The translations are the
// project's .ts files, made here with lrelease.

#include "app/docks/BookManagerDock.h"
#include "app/shell/BookController.h"
#include "app/shell/LXApplication.h"
#include "app/shell/MainWindow.h"
#include "app/shell/UiLanguage.h"
#include "app/tabs/DesignViewTab.h"
#include "app/tabs/TabManager.h"
#include "app/validation/FixedLayoutBookValidator.h"
#include "app/validation/ValidationResultDialog.h"

#include "book/BookType.h"
#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "book/LocalizationUtils.h"
#include "book/NcxDocument.h"
#include "book/Page.h"
#include "helpers/BuildFixture.h"
#include "helpers/ShellBooks.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/ShownTexts.h"
#include "tests/support/TranslationFiles.h"
#include "web/designviews/DesignView.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QDockWidget>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using PxTest::ModalAnswerer;

namespace {

const int kReadyTimeoutMs = 20000;
const int kListed = 25;
// No book open: the welcome screen.
const int kWelcome = -1;

// Names that read the same in every language: the product, the maker's devices and previewer,
// and the formats and languages of the book's files. Removed before looking for Latin words
// in the languages that do not write with them.
const QStringList kNames = {"Vellor Previewer", "Vellor Ember", "Vellor Moonslate", "Vellor Panel View",
                            "Vellor Panels", "Vellor Panel", "Vellor", "Panelora", "PX2",
                            "TZ7", "HTML", "CSS", "OPF", "NCX", "EPUB", "TIFF", "PDF", "Zeno", "TOC", "px"};
// Also no words of the language: file name patterns ("*.ttf", "divivarudodavav*"), the build's
// revision, and folders.
const QRegularExpression kNoWords(
    QStringLiteral("\\S*\\*\\S*|\\b[0-9a-f]{7,40}\\b|^/\\S*$|\\S+\\.(css|x?html|png|jpe?g|opf|ncx)\\b"));
// The Language menu lists each language by its own name.
const QString kLanguageMenu = QStringLiteral("menuLanguage > ");
// Languages whose own words hold no Latin letters: a Latin word there is English.
const QStringList kNonLatin = {"ja", "ru", "zh"};
// Findings of the validation whose results are looked at.
const int kFindingCount = 10;
// An entry name of the table of contents longer than the dialog's list is wide, as authors give them.
const QString kLongEntry = QStringLiteral("Chapter Four: The Night the Lighthouse Keeper Left the Harbour");

MainWindow *window()
{
    return MainWindow::instance();
}

QString shotFolder()
{
    return qEnvironmentVariable("PX_SCREENSHOT_DIR");
}

// "comic de" and "AboutDialog" give "comic-de-AboutDialog.png".
QString shotName(const QString &shown)
{
    return QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')) + QLatin1Char('-')
        + shown + QLatin1String(".png");
}

bool chooseLanguage(const QString &code)
{
    for (QMenu *menu : window()->findChildren<QMenu *>()) {
        for (QAction *entry : menu->actions()) {
            if (entry->isCheckable() && entry->actionGroup() && entry->data().toString() == code) {
                entry->trigger();
                return entry->isChecked();
            }
        }
    }
    return false;
}

QAction *action(QWidget *owner, const char *name)
{
    return owner->findChild<QAction *>(QLatin1String(name));
}

struct Findings
{
    QStringList english;
    QStringList cut;
    QStringList dialogs;
};

} // namespace

class TestInterfaceTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everyWindowSpeaksTheChosenLanguage_data();
    void everyWindowSpeaksTheChosenLanguage();

private:
    bool openBook(ShellBooks::Kind kind);
    bool designViewReady() const;
    // Which of the texts are English, in the language code.
    QStringList englishIn(const QString &code, const QVector<ShownTexts::Text> &texts) const;
    void inspect(const QString &code, QWidget *shown, const QString &name, Findings &findings) const;
    // Runs the command and looks into every dialog it opens; a question is answered Yes only
    // when yes is set, everything else is closed unchanged.
    void runDialogs(const QString &code, QAction *command, bool yes, Findings &findings);
    // The open book's context menus and the dialogs of the book's commands.
    void lookIntoTheBookCommands(const QString &code, Findings &findings);
    // The results of validating a book of that kind with ten findings, shown as a build shows them.
    void lookIntoTheFindings(const QString &code, ShellBooks::Kind kind, Findings &findings);

    SettingsSandbox m_sandbox;
    QTemporaryDir m_home;
    QTemporaryDir m_books;
    int m_openKind = -1;
    // By language: the English texts its file translates differently (or not yet).
    QHash<QString, QSet<QString>> m_english;
    // Validated in each language: ten captions without a font family on a comic page, ten
    // manga pages without their partners.
    std::unique_ptr<Vellor::FixedLayoutBook> m_comicFindings;
    std::unique_ptr<Vellor::FixedLayoutBook> m_mangaFindings;
};

void TestInterfaceTranslations::initTestCase()
{
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QDir folder(UiLanguage::localeFolder());
    QVERIFY(folder.removeRecursively() || !folder.exists());
    QVERIFY(QDir().mkpath(folder.path()));
    const QString lrelease = TranslationFiles::qtTool("lrelease");
    QVERIFY(!lrelease.isEmpty());
    for (const QString &code : TranslationFiles::translatedLanguages() + QStringList{"en"}) {
        QCOMPARE(QProcess::execute(lrelease, {"-silent", TranslationFiles::tsPath(code), "-qm",
                                              folder.filePath(QStringLiteral("px2_%1.qm").arg(code))}),
                 0);
        if (code == QLatin1String("en"))
            continue;
        const QList<TranslationFiles::Message> messages = TranslationFiles::readMessages(TranslationFiles::tsPath(code));
        QSet<QString> translations;
        for (const TranslationFiles::Message &message : messages)
            translations.insert(ShownTexts::plain(message.translation));
        QSet<QString> &english = m_english[code];
        for (const TranslationFiles::Message &message : messages) {
            const QString source = ShownTexts::plain(message.source);
            // A text the language writes the same way (a name, "OK") is no English left over.
            if (!translations.contains(source))
                english.insert(source);
        }
    }
    LocalizationUtils::setLocale("en");
    QStringList pages;
    for (int i = 1; i <= kFindingCount; ++i)
        pages << QStringLiteral("Page %1").arg(i);
    m_comicFindings = BuildFixture::makeBook(Vellor::ComicBookType, m_books.filePath(QStringLiteral("comic findings")),
                                             QStringLiteral("Captions"), pages.mid(0, 1));
    m_mangaFindings = BuildFixture::makeBook(Vellor::MangaBookType, m_books.filePath(QStringLiteral("manga findings")),
                                             QStringLiteral("Pairs"), pages);
    QVERIFY(m_comicFindings && m_mangaFindings);
    const QString captions = m_comicFindings->page(0)->getFilePath();
    QByteArray page = BuildFixture::bytesOf(captions);
    QVERIFY(page.contains("</body>"));
    for (int i = 1; i <= kFindingCount; ++i)
        page.replace("</body>", QStringLiteral("<p>Caption %1 of the harbour</p></body>").arg(i).toUtf8());
    BuildFixture::writeBytes(captions, page);
    window()->resize(1400, 900);
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void TestInterfaceTranslations::cleanupTestCase()
{
    if (window()->book())
        window()->bookController()->closeBook(BookController::DiscardChanges);
    QDir(UiLanguage::localeFolder()).removeRecursively();
}

bool TestInterfaceTranslations::designViewReady() const
{
    if (!window()->tabManager())
        return false;
    auto *design = static_cast<DesignViewTab *>(window()->tabManager()->tab(TabManager::DesignTabIndex));
    if (!design || !design->designView() || !window()->book())
        return false;
    // The manga view shows its pages without a page script that reports ready.
    if (window()->book()->bookType() == Vellor::MangaBookType)
        return design->designView()->currentPage() == window()->book()->page(0);
    return design->designView()->isReady();
}

bool TestInterfaceTranslations::openBook(ShellBooks::Kind kind)
{
    if (m_openKind == int(kind) && window()->book())
        return true;
    if (window()->book() && !window()->bookController()->closeBook(BookController::DiscardChanges))
        return false;
    const QString opf = ShellBooks::write(m_books.filePath(QStringLiteral("book%1").arg(int(kind))), kind, 2);
    ModalAnswerer answerer;
    // A book with pages asks nothing; the open's own busy dialog is no question.
    answerer.queue([](QWidget *dialog) { return !qobject_cast<QProgressDialog *>(dialog) && ModalAnswerer::reject(dialog); });
    window()->bookController()->openBookAction(opf);
    m_openKind = int(kind);
    return window()->book() && QTest::qWaitFor([this] { return designViewReady(); }, kReadyTimeoutMs);
}

QStringList TestInterfaceTranslations::englishIn(const QString &code, const QVector<ShownTexts::Text> &texts) const
{
    QStringList english;
    if (code == QLatin1String("en"))
        return english;
    const QSet<QString> &sources = m_english.value(code);
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{3,}"));
    for (const ShownTexts::Text &text : texts) {
        if (text.where.startsWith(kLanguageMenu))
            continue;
        QString rest = text.text;
        rest.remove(kNoWords);
        for (const QString &name : kNames)
            rest.remove(name);
        // Names alone are no English.
        if (!rest.contains(QRegularExpression(QStringLiteral("\\p{L}"))))
            continue;
        const bool left = sources.contains(text.text) || (kNonLatin.contains(code) && rest.contains(latinWord));
        if (left)
            english << QStringLiteral("%1: \"%2\"").arg(text.where, text.text);
    }
    return english;
}

void TestInterfaceTranslations::inspect(const QString &code, QWidget *shown, const QString &name,
                                        Findings &findings) const
{
    findings.dialogs << name;
    for (const QString &text : englishIn(code, ShownTexts::of(shown)))
        findings.english << name + QLatin1String(" ") + text;
    for (const QString &text : ShownTexts::cut(shown))
        findings.cut << name + QLatin1String(" ") + text;
    if (!shotFolder().isEmpty())
        shown->grab().save(QDir(shotFolder()).filePath(shotName(name)));
}

void TestInterfaceTranslations::runDialogs(const QString &code, QAction *command, bool yes, Findings &findings)
{
    QVERIFY2(command, "command missing");
    if (!command->isEnabled())
        return;
    ModalAnswerer answerer;
    for (int i = 0; i < 3; ++i) {
        answerer.queue([&, yes](QWidget *dialog) {
            // Busy indicators come and go by themselves.
            if (qobject_cast<QProgressDialog *>(dialog))
                return false;
            QString name = QString::fromLatin1(dialog->metaObject()->className());
            if (!dialog->objectName().isEmpty() && !qobject_cast<QMessageBox *>(dialog))
                name = dialog->objectName();
            inspect(code, dialog, name, findings);
            auto *box = qobject_cast<QMessageBox *>(dialog);
            if (box && yes && box->button(QMessageBox::Yes)) {
                box->button(QMessageBox::Yes)->click();
                return true;
            }
            return ModalAnswerer::reject(dialog);
        });
    }
    command->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestInterfaceTranslations::everyWindowSpeaksTheChosenLanguage_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("code");
    for (const auto &book : {qMakePair(kWelcome, QStringLiteral("welcome")),
                             qMakePair(int(ShellBooks::Kind::Comic), QStringLiteral("comic")),
                             qMakePair(int(ShellBooks::Kind::Manga), QStringLiteral("manga"))}) {
        for (const QString &code : TranslationFiles::translatedLanguages() + QStringList{"en"})
            QTest::newRow(qPrintable(book.second + QLatin1Char(' ') + code)) << book.first << code;
    }
}

void TestInterfaceTranslations::everyWindowSpeaksTheChosenLanguage()
{
    QFETCH(int, kind);
    QFETCH(QString, code);
    const bool welcome = kind == kWelcome;
    if (welcome) {
        QVERIFY(!window()->book() || window()->bookController()->closeBook(BookController::DiscardChanges));
        m_openKind = kWelcome;
    } else {
        QVERIFY(openBook(ShellBooks::Kind(kind)));
    }
    QVERIFY(chooseLanguage(code));
    // The layout of the book kind restored the window's geometry: a desktop's size again.
    window()->showNormal();
    window()->resize(1400, 900);
    QCoreApplication::processEvents();
    QVERIFY(welcome || QTest::qWaitFor([this] { return designViewReady(); }, kReadyTimeoutMs));

    // Every dock in sight, as a user opens them from the View menu.
    for (QDockWidget *dock : window()->findChildren<QDockWidget *>()) {
        if (dock->toggleViewAction()->isEnabled())
            dock->show();
    }
    // Each menu of the menu bar opens and closes once, as a user looks through them.
    for (QAction *menuAction : window()->menuBar()->actions()) {
        if (QMenu *menu = menuAction->menu()) {
            menu->popup(window()->mapToGlobal(QPoint(0, 0)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            menu->close();
        }
    }
    QCoreApplication::processEvents();

    Findings findings;
    inspect(code, window(), QStringLiteral("MainWindow"), findings);
    // A dock behind another's tab shows once it is brought forward.
    for (QDockWidget *dock : window()->findChildren<QDockWidget *>()) {
        if (!dock->isVisible())
            continue;
        dock->raise();
        QCoreApplication::processEvents();
        for (const QString &text : ShownTexts::cut(dock, false))
            findings.cut << dock->objectName() + QLatin1String(" ") + text;
        if (!shotFolder().isEmpty())
            dock->grab().save(QDir(shotFolder()).filePath(shotName(dock->objectName())));
    }
    findings.cut.removeDuplicates();
    runDialogs(code, action(window(), "actionPreferences"), false, findings);
    runDialogs(code, action(window(), "actionAboutPanelora"), false, findings);
    if (!welcome) {
        lookIntoTheBookCommands(code, findings);
        if (QTest::currentTestFailed())
            return;
        lookIntoTheFindings(code, ShellBooks::Kind(kind), findings);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(window()->book() == nullptr, welcome);

    const QString report = QStringLiteral("\nlooked at: %1\nin English (%2):\n  %3\ncut short (%4):\n  %5")
                               .arg(findings.dialogs.join(", "))
                               .arg(findings.english.size())
                               .arg(findings.english.mid(0, kListed).join("\n  "))
                               .arg(findings.cut.size())
                               .arg(findings.cut.mid(0, kListed).join("\n  "));
    QVERIFY2(findings.english.isEmpty() && findings.cut.isEmpty(), qPrintable(report));
}

void TestInterfaceTranslations::lookIntoTheBookCommands(const QString &code, Findings &findings)
{
    BookManagerDock *manager = window()->bookManager();
    // The book manager's context menus of the book row and of a page row.
    auto *tree = manager->findChild<QTreeWidget *>(QStringLiteral("twComicTree"));
    QVERIFY(tree && tree->topLevelItemCount() > 0);
    for (QTreeWidgetItem *item : {tree->topLevelItem(0), tree->itemBelow(tree->topLevelItem(0))}) {
        QVERIFY(item);
        tree->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
        std::unique_ptr<QMenu> menu(manager->contextMenuAt(tree->visualItemRect(item).center()));
        QVERIFY(menu);
        QVector<ShownTexts::Text> texts;
        for (QAction *entry : menu->actions()) {
            texts.append({QStringLiteral("context menu > ") + entry->objectName(), ShownTexts::plain(entry->text())});
            if (entry->menu()) {
                for (QAction *sub : entry->menu()->actions())
                    texts.append({QStringLiteral("context menu > ") + sub->objectName(), ShownTexts::plain(sub->text())});
            }
        }
        findings.english << englishIn(code, texts);
    }
    findings.dialogs << QStringLiteral("book manager context menus");
    runDialogs(code, action(window(), "actionAddEmbeddedFont"), false, findings);
    runDialogs(code, action(window(), "actionPaneDetectionSetting"), false, findings);
    runDialogs(code, action(window(), "actionDetectAllPages"), false, findings);
    runDialogs(code, action(manager, "actionMetaDataSetting"), false, findings);
    // The first page's entry gets a long name: the contents dialog's list shows it whole or in
    // its tool tip, and keeps every thumbnail and mark in sight.
    Vellor::FixedLayoutBook *book = window()->book();
    QVERIFY(book && book->ncxDocument() && book->pageCount() > 0);
    book->ncxDocument()->setPageTitle(book->page(0)->getFilePath(), kLongEntry);
    book->page(0)->setPageName(kLongEntry);
    runDialogs(code, action(manager, "actionTableOfContents"), true, findings);

    // The style sheet editor of the comic view is window-modal and stays open until closed.
    QAction *editCss = action(window(), "actionEditCSS");
    if (editCss && editCss->isEnabled()) {
        editCss->trigger();
        QDialog *editor = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((editor = window()->findChild<QDialog *>(QStringLiteral("CSSEditingDialog")))
                                     && editor->isVisible(),
                                 kReadyTimeoutMs);
        inspect(code, editor, QStringLiteral("CSSEditingDialog"), findings);
        editor->reject();
        QTRY_VERIFY(!window()->findChild<QDialog *>(QStringLiteral("CSSEditingDialog")));
        QVERIFY(QTest::qWaitFor([this] { return designViewReady(); }, kReadyTimeoutMs));
    }
}

void TestInterfaceTranslations::lookIntoTheFindings(const QString &code, ShellBooks::Kind kind, Findings &findings)
{
    const bool manga = kind == ShellBooks::Kind::Manga;
    Vellor::FixedLayoutBook *book = manga ? m_mangaFindings.get() : m_comicFindings.get();
    // Every manga page faces left: none finds its partner. The check reverts them each time.
    if (manga) {
        for (int i = 0; i < book->pageCount(); ++i)
            book->page(i)->setPageFlags(Vellor::FacingPageLeft);
    }
    Vellor::Validator::FixedLayoutBookValidator validator(book);
    const QList<ValidationMessage> messages = validator.validate();
    QCOMPARE(messages.size(), kFindingCount);
    // The findings speak the chosen language.
    const QString english = manga ? QStringLiteral("Corresponding Facing") : QStringLiteral("No font family");
    QCOMPARE(messages.first().message.startsWith(english), code == QLatin1String("en"));
    // A page made single is named as the page tool bar's property box names its pairing.
    if (manga) {
        const QString named = QStringLiteral("[ %1 ]").arg(QCoreApplication::translate("PageToolbar", "Facing Page Left"));
        for (const ValidationMessage &finding : messages)
            QVERIFY2(finding.message.contains(named) && !finding.message.contains(QLatin1String("facing-page")),
                     qPrintable(finding.message));
    }
    ValidationResultDialog dialog(nullptr, messages);
    dialog.setWindowTitle(kProductName);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    inspect(code, &dialog, QStringLiteral("ValidationResultDialog"), findings);
}

int main(int argc, char **argv)
{
    LXApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    TestInterfaceTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_interfacetranslations.moc"
