// The new-book forms in the user-interface language: the editor's Language menu switches them
// like the window's menus, every translation shipped with the program has each of their texts,
// and the translated texts fit the forms and their fixed-size help windows. The translations
// are the project's own .ts files, made here with lrelease; lupdate lists the code's texts.

#include "app/dialogs/BookMetadataDialog.h"
#include "app/shell/MainWindow.h"
#include "app/shell/UiLanguage.h"
#include "app/wizard/MetaDataPage.h"
#include "app/wizard/NewBookWizard.h"
#include "app/wizard/PanelSelectionPage.h"
#include "book/LocalizationUtils.h"
#include "import/dialogs/ComicImporterDialog.h"
#include "tests/support/ShownTexts.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TranslationFiles.h"
#include "web/core/LXQWebView.h"
#include "web/dialogs/HelpDialog.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>
#include <QXmlStreamReader>
#include <QtTest>


namespace {

// Compiles the .ts files into the locale folder with lrelease and collects the texts of kSources
// with lupdate; the tests then work from these two results. Three tests choose a language in the
// menu of the one main window and only then build their forms, so the forms come up in that
// language. The completeness test builds no form and compares each .ts file with the collected
// texts. The chosen language outlives a row, so each row that builds forms has to choose its own
// first.
const QStringList kLanguages = {"de", "es", "fr", "it", "ja", "nl", "pt", "ru", "zh"};

// The forms' own sources; BookManagerDock's texts here are those of adding pages.
const QStringList kSources = {"app/wizard/MetaDataPage.cpp",          "app/wizard/MetaDataPage.ui",
                              "app/wizard/NewBookWizard.cpp",         "app/wizard/PanelSelectionPage.cpp",
                              "app/wizard/PanelSelectionPage.ui",     "app/wizard/SideBarWidget.cpp",
                              "app/wizard/SideBarWidget.ui",          "app/dialogs/BookMetadataDialog.cpp",
                              "app/dialogs/BookMetadataDialog.ui",    "import/dialogs/ComicImporterDialog.cpp",
                              "import/dialogs/ComicImporterDialog.ui", "web/dialogs/HelpDialog.cpp",
                              "web/dialogs/HelpDialog.ui",            "app/docks/BookManagerDock.h",
                              "app/docks/BookManagerDockPages.cpp"};
// SideBarWidget and HelpDialog show only texts set by their callers.
const QStringList kContexts = {"NewBookWizard",      "PanelSelectionPage",  "MetaDataPage",
                               "BookMetadataDialog", "ComicImporterDialog", "BookManagerDock"};
// Other files translate more of this context than adding pages does.
const QString kSharedContext = QStringLiteral("BookManagerDock");

using TranslationFiles::Message;
using TranslationFiles::markup;
using TranslationFiles::placeholders;
using TranslationFiles::qtTool;
using TranslationFiles::readMessages;

QString translationsFolder()
{
    return TranslationFiles::folder();
}

// Through the Language menu, as a user picks it.
bool chooseLanguage(const QString &code)
{
    // Looks through the menus at any depth below the window. An entry counts when it is checkable,
    // belongs to an action group and carries the code as its data, so its displayed text, which
    // changes with the language, plays no part.
    for (QMenu *menu : MainWindow::instance()->findChildren<QMenu *>()) {
        for (QAction *entry : menu->actions()) {
            if (entry->isCheckable() && entry->actionGroup() && entry->data().toString() == code) {
                // trigger() runs what is connected to the entry, as a click would. A disabled
                // entry ignores it, hence the look at the check mark afterwards.
                entry->trigger();
                return entry->isChecked();
            }
        }
    }
    // No entry carries the code. Callers verify the result, as the row would otherwise go on in
    // the language of the row before.
    return false;
}

} // namespace

// Everything the tests write goes below m_home and m_files or into the locale folder; the two
// temporary folders are deleted together with this object.
class TestNewBookTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void theFormsShowTheChosenLanguage_data();
    void theFormsShowTheChosenLanguage();
    void everyTextOfTheFormsIsTranslatedWithItsPlaceholdersAndMarkup_data();
    void everyTextOfTheFormsIsTranslatedWithItsPlaceholdersAndMarkup();
    void theTranslatedTextsFitTheForms_data();
    void theTranslatedTextsFitTheForms();
    void theHelpTextsFitTheirWindows_data();
    void theHelpTextsFitTheirWindows();

private:
    SettingsSandbox m_sandbox;
    QTemporaryDir m_home;
    QTemporaryDir m_files;
    // Path of the white picture that is the only page given to ComicImporterDialog.
    QString m_image;
    // What lupdate finds in the forms' sources, by context.
    QMultiHash<QString, QString> m_sourceTexts;
};

// The order matters: HOME first, then the .qm files, then the main window, which needs the
// compiled files when a test chooses a language. If a check fails here, Qt Test runs none of the
// tests.
void TestNewBookTranslations::initTestCase()
{
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QDir folder(UiLanguage::localeFolder());
    // Starts with an empty folder, so that a .qm file left by an earlier run cannot stand in for
    // one that was not built now.
    QVERIFY(folder.removeRecursively() || !folder.exists());
    QVERIFY(QDir().mkpath(folder.path()));
    const QString lrelease = qtTool("lrelease");
    QVERIFY(!lrelease.isEmpty());
    // English is not in kLanguages but is compiled too, because some tests also choose "en". For
    // "de" the loop turns px2_de.ts into px2_de.qm.
    for (const QString &code : kLanguages + QStringList{"en"}) {
        const QString ts = QDir(translationsFolder()).filePath(QStringLiteral("px2_%1.ts").arg(code));
        // execute() waits for the tool and returns its exit code, or a negative number if it could
        // not start or crashed, so comparing with 0 covers all three failures.
        QCOMPARE(QProcess::execute(lrelease, {"-silent", ts, "-qm", folder.filePath(QStringLiteral("px2_%1.qm").arg(code))}), 0);
    }

    const QString lupdate = qtTool("lupdate");
    QVERIFY(!lupdate.isEmpty());
    // Locations are left out because only context and source text are read from the list.
    QStringList arguments{"-silent", "-locations", "none", "-no-obsolete"};
    for (const QString &source : kSources)
        arguments << QStringLiteral(PX_SOURCE_DIR "/") + source;
    const QString listed = m_files.filePath("listed.ts");
    // "-ts" marks the names after it as output, so it has to follow all the sources.
    QCOMPARE(QProcess::execute(lupdate, arguments << "-ts" << listed), 0);
    for (const Message &message : readMessages(listed))
        m_sourceTexts.insert(message.context, message.source);
    // A context for which lupdate found nothing would give the completeness test an empty loop,
    // which passes without checking anything.
    for (const QString &context : kContexts)
        QVERIFY2(m_sourceTexts.contains(context), qPrintable(context));
    // Two known texts have to come out letter for letter, one of them with a placeholder and
    // markup, since the later lookups go by exact wording.
    QVERIFY(m_sourceTexts.contains("BookManagerDock", "Importing Images from %1 <br/> Please wait, this may take a while ..."));
    QVERIFY(m_sourceTexts.contains("MetaDataPage", "The folder specified is not empty!"));

    m_image = m_files.filePath("spread.png");
    QImage image(400, 300, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::white);
    QVERIFY(image.save(m_image));

    // Set before the window is asked for below, so that the tests do not start from the language
    // of the machine.
    LocalizationUtils::setLocale("en");
    MainWindow::instance()->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainWindow::instance()));
}

// Runs after the last test, when no further language will be loaded from the folder.
void TestNewBookTranslations::cleanupTestCase()
{
    QDir(UiLanguage::localeFolder()).removeRecursively();
}

// The expected texts are written out here instead of being read from the .ts files, so a faulty
// lookup cannot confirm itself. English comes last on purpose: after five other languages it shows
// that the way back works too.
void TestNewBookTranslations::theFormsShowTheChosenLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("finish");
    QTest::addColumn<QString>("panelQuestion");
    QTest::addColumn<QString>("titleMissing");
    QTest::addColumn<QString>("metadataTab");
    QTest::addColumn<QString>("importerDone");

    QTest::newRow("German") << "de" << QString::fromUtf8("Seiten hinzufügen")
                            << QString::fromUtf8("Möchten Sie die Vellor-Panelansicht erstellen?")
                            << "Titel ist ein Pflichtfeld!"
                            << "Metadaten"
                            << "OK";
    QTest::newRow("Japanese") << "ja" << QString::fromUtf8("ページの追加を開始")
                              << QString::fromUtf8("Vellor パネルビューを作成しますか？")
                              << QString::fromUtf8("タイトルは必須です！") << QString::fromUtf8("メタデータ") << "OK";
    QTest::newRow("French") << "fr" << QString::fromUtf8("Commencer à ajouter des pages")
                            << QString::fromUtf8("Voulez-vous créer la vue des cases Vellor ?")
                            << "Le titre est obligatoire !" << QString::fromUtf8("Métadonnées") << "OK";
    // The last text is in Cyrillic letters and so differs from the Latin "OK" of the German row,
    // though both look alike.
    QTest::newRow("Russian") << "ru" << QString::fromUtf8("Начать добавление страниц")
                             << QString::fromUtf8("Создать вид панелей Vellor?")
                             << QString::fromUtf8("Поле «Название» обязательно!") << QString::fromUtf8("Метаданные")
                             << QString::fromUtf8("ОК");
    QTest::newRow("Chinese") << "zh" << QString::fromUtf8("开始添加页面")
                             << QString::fromUtf8("是否要创建 Vellor 分格视图？")
                             << QString::fromUtf8("标题为必填项！") << QString::fromUtf8("元数据") << QString::fromUtf8("确定");
    // English has no translations of its own here: the source texts come back.
    QTest::newRow("English again") << "en" << "Start Adding Pages" << "Would you like to create Vellor Panel View ?"
                                   << "Title is mandatory!" << "Metadata" << "Ok";
}

// The forms are never shown here; their texts are read straight from the widgets, so layout has no
// influence on the result.
void TestNewBookTranslations::theFormsShowTheChosenLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, finish);
    QFETCH(QString, panelQuestion);
    QFETCH(QString, titleMissing);
    QFETCH(QString, metadataTab);
    QFETCH(QString, importerDone);

    QVERIFY(chooseLanguage(code));
    // A checked menu entry alone does not prove the switch; the locale has to have followed.
    QCOMPARE(LocalizationUtils::locale(), code);

    NewBookWizard wizard(nullptr);
    QCOMPARE(wizard.buttonText(QWizard::FinishButton), finish);
    QCOMPARE(wizard.findChild<QLabel *>("panelLabel")->text(), panelQuestion);

    MetaDataPage page;
    // Validating the empty page fills both the error list and the status label. The list must hold
    // the message as an entry of its own, while the label may have markup around it.
    QVERIFY(!page.validatePage());
    QVERIFY2(page.errors().contains(titleMissing), qPrintable(page.errors().join('|')));
    QVERIFY(page.findChild<QLabel *>("lblStatus")->text().contains(titleMissing));

    BookMetadataDialog dialog;
    const auto *tabs = dialog.findChild<QTabWidget *>("tabWidget");
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(1), metadataTab);
    // The dialog has a panel page of its own, apart from the wizard's, and it has to ask the same
    // question.
    QCOMPARE(dialog.panelPage()->findChild<QLabel *>("panelLabel")->text(), panelQuestion);

    // The only image is the last: its button finishes.
    ComicImporterDialog importer({m_image});
    QCOMPARE(importer.findChild<QPushButton *>("pbNextOK")->text(), importerDone);
}

// English has no row, as the forms show its source texts unchanged.
void TestNewBookTranslations::everyTextOfTheFormsIsTranslatedWithItsPlaceholdersAndMarkup_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : kLanguages)
        QTest::newRow(qPrintable(code)) << code;
}

// Compares in both directions: each text found in the sources needs one finished translation, and
// each translation in the forms' contexts needs a text still in the sources.
void TestNewBookTranslations::everyTextOfTheFormsIsTranslatedWithItsPlaceholdersAndMarkup()
{
    QFETCH(QString, code);
    const QList<Message> messages = readMessages(QDir(translationsFolder()).filePath(QStringLiteral("px2_%1.ts").arg(code)));
    QVERIFY(!messages.isEmpty());
    // The key joins context and source, because the same wording may stand in two contexts with
    // different translations.
    QHash<QPair<QString, QString>, Message> byText;
    for (const Message &message : messages) {
        // No leftovers of texts the code no longer has.
        QVERIFY2(message.type != "vanished" && message.type != "obsolete", qPrintable(message.source));
        // Checked before insert(), which would silently replace an earlier entry with the same
        // key.
        QVERIFY2(!byText.contains({message.context, message.source}), qPrintable(message.source));
        byText.insert({message.context, message.source}, message);
    }
    for (const QString &context : kContexts) {
        for (const QString &source : m_sourceTexts.values(context)) {
            const QString where = context + QLatin1String(": ") + source;
            QVERIFY2(byText.contains({context, source}), qPrintable(where));
            const Message message = byText.value({context, source});
            // In a .ts file a finished translation has no type; "unfinished" marks one still to be
            // done.
            QVERIFY2(message.type.isEmpty(), qPrintable(where));
            QVERIFY2(!message.translation.isEmpty(), qPrintable(where));
            // For "Importing Images from %1 <br/> Please wait, ..." the translation has to give
            // the same placeholders and, in the next check, the same markup as the source. A lost
            // %1 would leave arg() nothing to replace.
            QCOMPARE(placeholders(message.translation), placeholders(source));
            QCOMPARE(markup(message.translation), markup(source));
        }
        // Only the reverse check is skipped for the shared context; its texts for adding pages
        // have been checked above.
        if (context == kSharedContext)
            continue;
        for (const Message &message : messages) {
            if (message.context == context)
                QVERIFY2(m_sourceTexts.contains(context, message.source), qPrintable(context + ": " + message.source));
        }
    }
}

// Ten rows, the nine of kLanguages and English; the help window test uses them too.
void TestNewBookTranslations::theTranslatedTextsFitTheForms_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : kLanguages + QStringList{"en"})
        QTest::newRow(qPrintable(code)) << code;
}

// The forms are really shown, because sizes are final only after layout. ShownTexts::cut() names
// the texts that do not fit, and an empty list passes.
void TestNewBookTranslations::theTranslatedTextsFitTheForms()
{
    QFETCH(QString, code);
    QVERIFY(chooseLanguage(code));
    // Without this variable the string is empty and no pictures are saved.
    const QString shots = qEnvironmentVariable("PX_SCREENSHOT_DIR");

    NewBookWizard wizard(nullptr);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    auto *language = wizard.findChild<QComboBox *>("cbLang");
    // The wizard goes on to its second step only once a language is chosen; the last entry serves,
    // however many there are.
    language->setCurrentIndex(language->count() - 1);
    for (int step = 0; step < 2; ++step) {
        QWizardPage *page = wizard.page(step);
        // The page's area is converted to wizard coordinates first. In a wizard 800 wide, a page
        // starting at x = 200 may be 600 wide at most.
        QVERIFY(wizard.rect().contains(QRect(page->mapTo(&wizard, QPoint(0, 0)), page->size())));
        // Saved before the checks, since a failing check leaves the function and the picture is
        // wanted most then.
        if (!shots.isEmpty())
            wizard.grab().save(QDir(shots).filePath(QStringLiteral("wizard-%1-%2.png").arg(code).arg(step + 1)));
        QVERIFY2(ShownTexts::cut(page).isEmpty(), qPrintable(ShownTexts::cut(page).join(", ")));
        QVERIFY2(ShownTexts::cut(&wizard).isEmpty(), qPrintable(ShownTexts::cut(&wizard).join(", ")));
        if (step == 0)
            wizard.next();
    }
    // The advanced settings, each tab in turn.
    QWizardPage *page = wizard.page(1);
    QTest::mouseClick(page->findChild<QPushButton *>("btnAdvanced"), Qt::LeftButton);
    auto *advanced = page->findChild<QTabWidget *>("advancedContainer");
    QVERIFY(advanced->isVisible());
    // Only the current tab's contents are visible, so each tab has to be brought forward before it
    // is examined.
    for (int tab = 0; tab < advanced->count(); ++tab) {
        advanced->setCurrentIndex(tab);
        if (!shots.isEmpty())
            wizard.grab().save(QDir(shots).filePath(QStringLiteral("wizard-%1-advanced-%2.png").arg(code).arg(tab + 1)));
        QVERIFY2(ShownTexts::cut(page).isEmpty(), qPrintable(ShownTexts::cut(page).join(", ")));
        QVERIFY2(ShownTexts::cut(&wizard).isEmpty(), qPrintable(ShownTexts::cut(&wizard).join(", ")));
    }

    BookMetadataDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *tabs = dialog.findChild<QTabWidget *>("tabWidget");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        if (!shots.isEmpty())
            dialog.grab().save(QDir(shots).filePath(QStringLiteral("metadata-%1-%2.png").arg(code).arg(tab + 1)));
        QVERIFY2(ShownTexts::cut(&dialog).isEmpty(), qPrintable(ShownTexts::cut(&dialog).join(", ")));
    }
}

void TestNewBookTranslations::theHelpTextsFitTheirWindows_data()
{
    theTranslatedTextsFitTheForms_data();
}

// Each help button opens a modal window, so the answer is queued before the click, and the
// measured values are read after the window has closed.
void TestNewBookTranslations::theHelpTextsFitTheirWindows()
{
    QFETCH(QString, code);
    QVERIFY(chooseLanguage(code));
    NewBookWizard wizard(nullptr);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    // The questions after the language wait for one.
    auto *language = wizard.findChild<QComboBox *>("cbLang");
    language->setCurrentIndex(language->count() - 1);
    MetaDataPage coverPage;
    coverPage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&coverPage));
    // The short help texts open in windows of a fixed size: each must show whole, unscrolled.
    const QList<QPushButton *> buttons{wizard.findChild<QPushButton *>("btnLanguageSelectionHelp"),
                                       wizard.findChild<QPushButton *>("btnPageTurnHelp"),
                                       wizard.findChild<QPushButton *>("btnCanvasSizeHelp"),
                                       coverPage.findChild<QPushButton *>("btnCoverHelp")};
    for (QPushButton *button : buttons) {
        QVERIFY(button);
        QString shown;
        // -1 means not measured: if the callback never gets as far as the page, the check for a
        // height above 0 fails.
        int contentHeight = -1;
        int viewHeight = -1;
        PxTest::ModalAnswerer answerer;
        answerer.queue([&](QWidget *dialog) {
            auto *help = qobject_cast<HelpDialog *>(dialog);
            if (!help)
                return false;
            QWebFrame *frame = help->webView()->page()->mainFrame();
            // The page's scripts load before its body is parsed: look once it is complete.
            if (frame->evaluateJavaScript("document.readyState").toString() != "complete")
                return false;
            shown = frame->toPlainText().simplified();
            contentHeight = frame->contentsSize().height();
            viewHeight = help->webView()->height();
            help->accept();
            return true;
        });
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(answerer.titles(), QStringList{"Panelora"});
        // A text 300 px high fits a view of 320 px; one of 340 px would have to be scrolled and
        // fails, with button, heights and text in the message.
        QVERIFY2(contentHeight > 0 && contentHeight <= viewHeight,
                 qPrintable(QStringLiteral("%1: %2 of %3 px: %4").arg(button->objectName()).arg(contentHeight).arg(viewHeight).arg(shown)));
    }
}

QTEST_MAIN(TestNewBookTranslations)
#include "tst_newbooktranslations.moc"
