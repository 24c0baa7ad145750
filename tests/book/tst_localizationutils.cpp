/*
 * Checks how the interface language is chosen and stored. Two stores are involved, the application
 * settings and the native registry values, and the tests read both directly to see what a call
 * left behind. A sandbox holds the settings for the whole run, and it and the captured log are
 * emptied before each test and each data row, so every case starts with nothing stored.
 */
#include "tests/support/CaptureAppender.h"

#include "book/LocalizationUtils.h"
#include "book/QFileUtils.h"
#include "tests/support/SettingsSandbox.h"
#include "platform/Logger.h"
#include "platform/NativeRegistry.h"

#include <QDir>
#include <QSettings>
#include <QtTest>

using namespace Vellor::Log;
using Vellor::Platform::NativeRegistry;

class TestLocalizationUtils : public QObject
{
    Q_OBJECT

    SettingsSandbox *m_sandbox = nullptr;
    // Shared with the logger while registered, so the tests can read what the code under test
    // logged.
    std::shared_ptr<CaptureAppender> m_capture;

    // Reads the store without going through locale(), which may itself write a fallback and so
    // change what is being checked.
    static QString nativeLanguage() { return NativeRegistry::value(LocalizationUtils::nativeSettingsPath(), "Language").toString(); }
    static QString appLocale() { return QSettings().value("ui/locale").toString(); }

private slots:
    void initTestCase()
    {
        m_sandbox = new SettingsSandbox;
        m_capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(m_capture);
    }
    void cleanupTestCase()
    {
        Logger::removeAppender(m_capture);
        delete m_sandbox;
    }
    // Runs before each data row too; without it a language stored by one row would decide the
    // next.
    void init()
    {
        m_sandbox->clear();
        m_capture->clear();
    }

    // Asking for the locale is not a pure read: with nothing stored it also writes en to both
    // stores.
    void nothingStoredFallsBackAndPersists()
    {
        QCOMPARE(LocalizationUtils::locale(), QStringLiteral("en"));
        QVERIFY(m_capture->contains("LocalizationUtils", Level::Info, "Using en"));
        QCOMPARE(appLocale(), QStringLiteral("en"));
        QCOMPARE(nativeLanguage(), QStringLiteral("en"));
    }

    // The native value is looked at first, and the settings count only when it is absent. An
    // unsupported native value does not fall through to the settings: with fr and ko the answer is
    // en, and en replaces ko. A valid value found only in the settings is not copied to the native
    // store, so storedAfter stays empty for that row.
    void precedence_data()
    {
        QTest::addColumn<QString>("uiLocale");   // empty: absent
        QTest::addColumn<QString>("language");   // empty: absent
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("storedAfter"); // native value afterwards
        QTest::newRow("native wins") << "fr" << "de" << "de" << "de";
        QTest::newRow("settings only") << "fr" << "" << "fr" << "";
        QTest::newRow("native only") << "" << "ja" << "ja" << "ja";
        QTest::newRow("unsupported native") << "fr" << "ko" << "en" << "en";
        QTest::newRow("codes are case-sensitive") << "EN" << "" << "en" << "en";
        QTest::newRow("upper-case native") << "" << "DE" << "en" << "en";
    }
    void precedence()
    {
        QFETCH(QString, uiLocale);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QFETCH(QString, storedAfter);
        // An empty column leaves the key unwritten, so the row tests an absent value and not a
        // stored empty one.
        if (!uiLocale.isEmpty())
            QSettings().setValue("ui/locale", uiLocale);
        if (!language.isEmpty())
            NativeRegistry::setValue(LocalizationUtils::nativeSettingsPath(), "Language", language);
        QCOMPARE(LocalizationUtils::locale(), expected);
        QCOMPARE(nativeLanguage(), storedAfter);
        if (language == "ko") {
            QVERIFY(m_capture->contains("LocalizationUtils", Level::Warn, "Falling back to default locale"));
            // The fallback also replaces the valid fr that this row had put in the settings.
            QCOMPARE(appLocale(), QStringLiteral("en"));
        }
    }

    void defaultLocaleReadsInstallerValue()
    {
        QCOMPARE(LocalizationUtils::defaultLocale(), QStringLiteral("en"));
        NativeRegistry::setValue(LocalizationUtils::nativeSettingsPath(), "Language", "nl");
        // The second call sees the value written since the first, so the earlier en was not kept
        // as the answer.
        QCOMPARE(LocalizationUtils::defaultLocale(), QStringLiteral("nl"));
        QVERIFY(m_capture->contains("LocalizationUtils", Level::Info, "Using nl"));
    }

    void setLocaleWritesBothPlacesInTheConfigFolder()
    {
        // Taken before the write and compared at the end, to show that storing a language leaves
        // no new file in the current folder.
        const QStringList before = QDir::current().entryList(QDir::Files | QDir::Hidden);
        LocalizationUtils::setLocale("pt");
        QCOMPARE(appLocale(), QStringLiteral("pt"));
        QCOMPARE(nativeLanguage(), QStringLiteral("pt"));
        QCOMPARE(LocalizationUtils::locale(), QStringLiteral("pt"));
        // The help folder follows the stored language, so it changes with setLocale alone.
        QCOMPARE(QFileUtils::helpPath(), QStringLiteral(":/help/help/pt/"));

        // The stand-in keeps the registry names in an INI file of the user's config folder.
        const QString store = NativeRegistry::storePath();
        QVERIFY2(store.startsWith(m_sandbox->configPath()), qPrintable(store));
        QSettings raw(store, QSettings::IniFormat);
        // The slashes separate QSettings groups, so the whole registry path is part of the key.
        QCOMPARE(raw.value("HKEY_CURRENT_USER/Software/Microsoft/Windows/CurrentVersion/Uninstall/PX2/Language").toString(),
                 QStringLiteral("pt"));
        QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), before);
    }
};

QTEST_GUILESS_MAIN(TestLocalizationUtils)
#include "tst_localizationutils.moc"
