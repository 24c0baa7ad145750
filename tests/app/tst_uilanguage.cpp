// The user-interface language: the Language menu lists the translations beside the program
// by their own names, a choice switches the window's texts at once and is kept, and files
// that do not load or carry no name are handled. The translations are made here with lrelease.

#include "app/shell/LXApplication.h"
#include "app/shell/MainWindow.h"
#include "app/shell/UiLanguage.h"

#include "book/LocalizationUtils.h"
#include "platform/Logger.h"
#include "tests/support/CaptureAppender.h"
#include "tests/support/SettingsSandbox.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using Vellor::Log::CaptureAppender;
using Vellor::Log::Level;
using Vellor::Log::Logger;

namespace {

// Drives the main window's language menu with translation files made for the run, then reads back
// menu titles, button texts, the stored setting and the log. One window lives through all tests
// and the chosen language carries over, so their order matters: the last test expects the Dutch
// that the one before it picked. Menu entries are addressed by position, 0 German, 1 French and 2
// Dutch, as set up in initTestCase().
MainWindow *window()
{
    return MainWindow::instance();
}

// Recognises the menu by its shape instead of a name or title, since the title changes with the
// language: a direct child of the window whose first entry is checkable and carries data. It
// searches anew on each call and gives null if no menu fits.
QMenu *languageMenu()
{
    for (QMenu *menu : window()->findChildren<QMenu *>()) {
        if (menu->parent() == window() && menu->menuAction()->data().isNull() && !menu->actions().isEmpty()
            && menu->actions().first()->isCheckable() && menu->actions().first()->data().isValid())
            return menu;
    }
    return nullptr;
}

QStringList entryTexts()
{
    QStringList texts;
    for (QAction *entry : languageMenu()->actions())
        texts << entry->text();
    return texts;
}

QString menuTitle(const char *name)
{
    // The title is read straight from the result, so the name must be the object name of a menu
    // that exists.
    return window()->findChild<QMenu *>(QLatin1String(name))->title();
}

// A message file with the given MainWindow translations, made by lrelease.
bool writeTranslation(const QString &qmPath, const QString &language, const QList<QPair<QString, QString>> &texts)
{
    QString messages;
    // Escaping is needed because the texts go into XML: "&File" has to be written as "&amp;File"
    // or lrelease could not parse the file.
    for (const auto &text : texts)
        messages += QStringLiteral("<message><source>%1</source><translation>%2</translation></message>")
                        .arg(text.first.toHtmlEscaped(), text.second.toHtmlEscaped());
    // Holds just the source file and vanishes on return; the finished message file goes to qmPath.
    QTemporaryDir dir;
    const QString ts = dir.filePath("t.ts");
    QFile file(ts);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" language=\"%1\">"
                              "<context><name>MainWindow</name>%2</context></TS>")
                   .arg(language, messages)
                   .toUtf8());
    // Closed before lrelease starts, so that the whole text is on disk when the other process
    // reads it.
    file.close();
    QString lrelease = QStandardPaths::findExecutable("lrelease", {"/usr/lib/qt5/bin"});
    if (lrelease.isEmpty())
        lrelease = QStandardPaths::findExecutable("lrelease");
    // execute() waits for the program and gives a negative number if it cannot be started, so a
    // missing lrelease ends as false here.
    return QProcess::execute(lrelease, {"-silent", ts, "-qm", qmPath}) == 0 && QFile::exists(qmPath);
}

} // namespace

class TestUiLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void menuListsTheLoadableTranslationsByTheirOwnNames();
    void qtsOwnTextsSpeakTheChosenLanguage();
    void qtsOwnTranslationIsFoundForEveryLanguage_data();
    void qtsOwnTranslationIsFoundForEveryLanguage();
    void pickingALanguageSwitchesTheWholeWindowAndIsKept();
    void aTranslationWithoutANameStillSwitches();
    void aChangedSystemLocaleLoadsItsTranslationAndKeepsTheChoice();

private:
    SettingsSandbox m_sandbox;
    QTemporaryDir m_home;
    std::shared_ptr<CaptureAppender> m_log = std::make_shared<CaptureAppender>();
};

void TestUiLanguage::initTestCase()
{
    // Set before this test first asks for the window, so that a home folder looked up from then on
    // is the temporary one.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QDir folder(UiLanguage::localeFolder());
    // Clears the whole folder, as a translation left there would add an entry and shift the
    // positions the tests use.
    QVERIFY(folder.removeRecursively() || !folder.exists());
    QVERIFY(QDir().mkpath(folder.path()));
    // The translation of "English" is the language's own name and becomes its menu entry. The
    // Dutch file below leaves it out, which gives an entry with empty text.
    QVERIFY(writeTranslation(folder.filePath("px2_de.qm"), "de_DE",
                             {{"English", "Deutsch"}, {"&File", "&Datei"}, {"Language", "Sprache"},
                              {"Toolbars", "Werkzeugleisten"}, {"Welcome", "Willkommen"}}));
    QVERIFY(writeTranslation(folder.filePath("px2_fr.qm"), "fr_FR",
                             {{"English", QString::fromUtf8("Français")}, {"&File", "&Fichier"}, {"Language", "Langue"}}));
    QVERIFY(writeTranslation(folder.filePath("px2_nl.qm"), "nl_NL", {{"&File", "&Bestand"}}));
    QFile damaged(folder.filePath("px2_es.qm"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a message file");
    damaged.close();
    // Another spelling of the name is not a translation of this program.
    QVERIFY(QFile::copy(folder.filePath("px2_fr.qm"), folder.filePath("PX2_it.qm")));

    // The locale and the log appender must be in place before the window is first created: it then
    // starts in German, and its warning about the damaged file is caught.
    LocalizationUtils::setLocale("de");
    Logger::addAppender(m_log);
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void TestUiLanguage::cleanupTestCase()
{
    Logger::removeAppender(m_log);
    QDir(UiLanguage::localeFolder()).removeRecursively();
}

void TestUiLanguage::menuListsTheLoadableTranslationsByTheirOwnNames()
{
    QVERIFY(languageMenu());
    QCOMPARE(languageMenu()->title(), QStringLiteral("Sprache"));
    QVERIFY(languageMenu()->isEnabled());
    // Three entries for five files: the damaged one and the one with the differently spelled name
    // are left out.
    QCOMPARE(entryTexts(), (QStringList{"Deutsch", QString::fromUtf8("Français"), ""}));
    QVERIFY(languageMenu()->actions().at(0)->isChecked());
    QVERIFY(!languageMenu()->actions().at(1)->isChecked());
    QVERIFY(m_log->contains("MainWindow", Level::Warn, "Translator failed to load px2_es.qm"));
    // The menu sits in Settings after Preferences.
    const QList<QAction *> settings = window()->findChild<QMenu *>("menuUtilities")->actions();
    QCOMPARE(settings.last()->menu(), languageMenu());
    QCOMPARE(menuTitle("menuFile"), QStringLiteral("&Datei"));
}

// Qt's translations come from the system (qttranslations5-l10n), beside the program's own.
void TestUiLanguage::qtsOwnTextsSpeakTheChosenLanguage()
{
    // Builds a new button box on each call, so the texts come from the translators installed at
    // that moment.
    const auto cancelText = [] {
        QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        return box.button(QDialogButtonBox::Cancel)->text() + QLatin1Char('|') + box.button(QDialogButtonBox::Save)->text();
    };
    QCOMPARE(cancelText(), QStringLiteral("Abbrechen|Speichern"));
    languageMenu()->actions().at(1)->trigger();
    QCOMPARE(cancelText(), QStringLiteral("Annuler|Enregistrer"));
    // Goes back to German, which also shows that the French texts are replaced again.
    languageMenu()->actions().at(0)->trigger();
    QCOMPARE(cancelText(), QStringLiteral("Abbrechen|Speichern"));
}

void TestUiLanguage::qtsOwnTranslationIsFoundForEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    // Qt ships some languages only by region: Portuguese as pt_BR, Chinese as zh_CN.
    for (const char *code : {"de", "es", "fr", "it", "ja", "nl", "pt", "ru", "zh", "de_DE"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestUiLanguage::qtsOwnTranslationIsFoundForEveryLanguage()
{
    QFETCH(QString, code);
    // A local translator that is not installed, so the texts of the window stay as they are.
    QTranslator translator;
    QVERIFY(UiLanguage::loadQtTranslation(translator, code));
    const QString cancel = translator.translate("QPlatformTheme", "Cancel");
    QVERIFY(!cancel.isEmpty());
    // An answer equal to the source text would mean that nothing was translated, so it is refused
    // as well.
    QVERIFY(cancel != QLatin1String("Cancel"));
}

void TestUiLanguage::pickingALanguageSwitchesTheWholeWindowAndIsKept()
{
    languageMenu()->actions().at(1)->trigger();
    QCOMPARE(menuTitle("menuFile"), QStringLiteral("&Fichier"));
    QCOMPARE(languageMenu()->title(), QStringLiteral("Langue"));
    QCOMPARE(window()->windowTitle(), QStringLiteral("Panelora"));
    // The French file has no entry for this title, so the source text appears.
    QCOMPARE(menuTitle("menuView"), QStringLiteral("&View"));
    // Kept for the next start.
    QCOMPARE(LocalizationUtils::locale(), QStringLiteral("fr"));
    // Reads the setting itself too, as that is what outlasts the process.
    QCOMPARE(QSettings().value("ui/locale").toString(), QStringLiteral("fr"));
    QVERIFY(m_log->contains("MainWindow", Level::Info, "Locale changed to fr"));
}

void TestUiLanguage::aTranslationWithoutANameStillSwitches()
{
    languageMenu()->actions().at(2)->trigger();
    QCOMPARE(menuTitle("menuFile"), QStringLiteral("&Bestand"));
    QCOMPARE(LocalizationUtils::locale(), QStringLiteral("nl"));
}

void TestUiLanguage::aChangedSystemLocaleLoadsItsTranslationAndKeepsTheChoice()
{
    // sendEvent() delivers the event before it returns, so the results can be checked at once and
    // the event may live on the stack.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(window(), &change);
    // The system's locale here has no translation: the source texts.
    QCOMPARE(menuTitle("menuFile"), QStringLiteral("&File"));
    QCOMPARE(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    // The texts follow the system's locale, while the stored choice and the checked entry stay
    // Dutch.
    QCOMPARE(LocalizationUtils::locale(), QStringLiteral("nl"));
    QVERIFY(languageMenu()->actions().at(2)->isChecked());
}

int main(int argc, char **argv)
{
    // Written out in place of QTEST_MAIN, because the application object has to be an
    // LXApplication. It is declared before the test object and so outlives it.
    LXApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    TestUiLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_uilanguage.moc"
