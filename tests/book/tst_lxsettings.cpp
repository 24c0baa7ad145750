/*
 * Tests LXSettings by writing values through plain QSettings objects and reading them back through
 * the store, and the other way round. One sandbox and one log capture serve the whole class, and
 * init() clears both before each test or data row, because the store outlives a single test. Log
 * lines are checked as closely as values, so a changed message text breaks these tests too. Tests
 * that turn a switch on create an UnlockableSettings and give it a digest made by lockDigest().
 */
#include "tests/support/CaptureAppender.h"

#include "book/LXSettings.h"
#include "tests/support/SettingsSandbox.h"
#include "platform/Logger.h"

#include <QCryptographicHash>
#include <QtConcurrent/QtConcurrent>
#include <QtTest>

using namespace Vellor::Log;

namespace {

// Same file and operations as the store, with a digest the test knows a value for.
class UnlockableSettings : public LXSettings
{
public:
    using LXSettings::setExpectedDigest;
};

} // namespace

class TestLXSettings : public QObject
{
    Q_OBJECT

    SettingsSandbox *m_sandbox = nullptr;
    std::shared_ptr<CaptureAppender> m_capture;

private slots:
    void initTestCase()
    {
        // The sandbox has to come before the first LXSettings::instance() call, because the
        // store's file is expected under the sandbox's config path.
        m_sandbox = new SettingsSandbox;
        m_capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(m_capture);
    }
    void cleanupTestCase()
    {
        Logger::removeAppender(m_capture);
        delete m_sandbox;
    }
    void init()
    {
        // The order matters: the sandbox is cleared, sync() then lets the store take up that
        // state, and the capture is cleared last so that lines logged by these two steps do not
        // count for the test.
        m_sandbox->clear();
        LXSettings::instance()->sync();
        m_capture->clear();
    }

    void oneStoreForAllThreads()
    {
        QFuture<LXSettings *> a = QtConcurrent::run([] { return LXSettings::instance(); });
        QFuture<LXSettings *> b = QtConcurrent::run([] { return LXSettings::instance(); });
        QVERIFY(a.result() != nullptr);
        QCOMPARE(a.result(), b.result());
        QCOMPARE(a.result(), LXSettings::instance());
        QCOMPARE(LXSettings::instance()->fileName(), m_sandbox->configPath() + "/Orvane/PX2.ini");
        QCOMPARE(LXSettings::instance()->format(), QSettings::IniFormat);
    }

    // The default mode is expected in two ways: silently when nothing is stored, and with a
    // warning when the stored text is not a known mode. Case counts, so "vellor moonslate" falls
    // back to Vellor Ember.
    void deviceMode_data()
    {
        QTest::addColumn<QString>("stored"); // empty: absent
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("warned");
        QTest::newRow("absent") << "" << "Vellor Ember" << false;
        QTest::newRow("ember") << "Vellor Ember" << "Vellor Ember" << false;
        QTest::newRow("moonslate") << "Vellor Moonslate" << "Vellor Moonslate" << false;
        QTest::newRow("unknown") << "Vellor Glow" << "Vellor Ember" << true;
        QTest::newRow("case differs") << "vellor moonslate" << "Vellor Ember" << true;
    }
    void deviceMode()
    {
        QFETCH(QString, stored);
        QFETCH(QString, mode);
        QFETCH(bool, warned);
        if (!stored.isEmpty())
            QSettings().setValue("device-mode", stored); // written elsewhere, seen by the store
        QCOMPARE(LXSettings::instance()->deviceMode(), mode);
        QCOMPARE(m_capture->contains("LXSettings", Level::Warn, "Settings: Invalid Device Mode. Fallback to Vellor Ember"),
                 warned);
    }

    // Book type 2 gives Vellor Moonslate whatever is stored; in these rows the other types follow
    // the stored mode, and "Bogus" then counts as Vellor Ember. Landscape only swaps the sides:
    // 600 by 1024 becomes 1024 by 600.
    void dimensions_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("bookType");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QSize>("size");
        QTest::newRow("ember comic portrait") << "Vellor Ember" << 0 << false << "Vellor Ember" << QSize(600, 1024);
        QTest::newRow("ember comic landscape") << "Vellor Ember" << 0 << true << "Vellor Ember" << QSize(1024, 600);
        QTest::newRow("ember manga") << "Vellor Ember" << 2 << false << "Vellor Moonslate" << QSize(758, 1024);
        QTest::newRow("moonslate manga landscape") << "Vellor Moonslate" << 2 << true << "Vellor Moonslate" << QSize(1024, 758);
        QTest::newRow("moonslate children") << "Vellor Moonslate" << 1 << false << "Vellor Moonslate" << QSize(758, 1024);
        QTest::newRow("invalid comic portrait") << "Bogus" << 0 << false << "Vellor Ember" << QSize(600, 1024);
        QTest::newRow("invalid comic landscape") << "Bogus" << 3 << true << "Vellor Ember" << QSize(1024, 600);
        QTest::newRow("invalid manga") << "Bogus" << 2 << false << "Vellor Moonslate" << QSize(758, 1024);
    }
    void dimensions()
    {
        QFETCH(QString, stored);
        QFETCH(int, bookType);
        QFETCH(bool, landscape);
        QFETCH(QString, mode);
        QFETCH(QSize, size);
        LXSettings *settings = LXSettings::instance();
        settings->setDeviceMode(stored);
        QCOMPARE(settings->deviceModeFor(bookType), mode);
        int width = 0, height = 0;
        settings->deviceDimensions(bookType, landscape, &width, &height);
        QCOMPARE(QSize(width, height), size);
        QVERIFY(!m_capture->containsText("Cannot Get Dimension"));
    }

    void setDeviceModeStoresAsGiven()
    {
        LXSettings *settings = LXSettings::instance();
        settings->setDeviceMode("Vellor Moonslate");
        // An empty mode is ignored, so the earlier value survives. A text that names no mode is
        // still stored; it is judged on reading, which is why "Anything" is in the file while
        // deviceMode() answers Vellor Ember.
        settings->setDeviceMode("");
        QCOMPARE(QSettings().value("device-mode").toString(), QStringLiteral("Vellor Moonslate"));
        settings->setDeviceMode("Anything");
        QCOMPARE(QSettings().value("device-mode").toString(), QStringLiteral("Anything"));
        QCOMPARE(settings->deviceMode(), QStringLiteral("Vellor Ember"));
    }

    void recentFiles()
    {
        LXSettings *settings = LXSettings::instance();
        QCOMPARE(settings->recentFiles(), QStringList());
        settings->addRecentFile("/books/only/content.opf");
        QCOMPARE(settings->recentFiles(), QStringList({"/books/only/content.opf"}));

        m_sandbox->clear();
        // Eleven additions go to a list that holds ten, newest first, so 11 leads and 1, the
        // oldest, has dropped out.
        for (int i = 1; i <= 11; ++i)
            settings->addRecentFile(QStringLiteral("/books/%1/content.opf").arg(i));
        QStringList files = settings->recentFiles();
        QCOMPARE(files.size(), 10);
        QCOMPARE(files.first(), QStringLiteral("/books/11/content.opf"));
        QVERIFY(!files.contains("/books/1/content.opf"));
        QCOMPARE(QSettings().value("ui/recent").toStringList(), files);

        settings->addRecentFile("/books/5/content.opf");
        files = settings->recentFiles();
        QCOMPARE(files.count("/books/5/content.opf"), 1);
        QCOMPARE(files.first(), QStringLiteral("/books/5/content.opf"));
        QVERIFY(files.size() <= 10);
    }

    // The rows fail at two different lookups: RecentFiles has a settings key but no expected
    // digest, while 4 and -1 have no key at all. Either way the switch reads as off and an error
    // is logged.
    void lockedSwitches_data()
    {
        QTest::addColumn<int>("attribute");
        QTest::addColumn<QString>("error");
        QTest::newRow("recent files have no digest") << int(LXSettings::RecentFiles)
                                                     << "Failed to find expected value for the attribtue";
        QTest::newRow("beyond the table") << 4 << "Failed to find string mapping for the attribtue";
        QTest::newRow("negative") << -1 << "Failed to find string mapping for the attribtue";
    }
    void lockedSwitches()
    {
        QFETCH(int, attribute);
        QFETCH(QString, error);
        QVERIFY(!LXSettings::instance()->isAttributeEnabled(attribute));
        QVERIFY(m_capture->contains("LXSettings", Level::Error, error));
    }

    void switchesStayOffWithoutTheKey()
    {
        LXSettings *settings = LXSettings::instance();
        // Absent: the digest of the salt alone, which is not the built-in one.
        QCOMPARE(LXSettings::lockDigest(QString()),
                 QString::fromLatin1(QCryptographicHash::hash("zmxqwvbnpoiuytrelkjhgfdsaqp", QCryptographicHash::Md5).toHex()));
        for (const QString &value : {QString(), QStringLiteral("1"), QStringLiteral("true"), QStringLiteral("on")}) {
            // The null string has to stay first in the list: it writes nothing and so tests absent
            // keys, while values written in later rounds remain in the file.
            if (!value.isNull()) {
                QSettings().setValue("settings/webinspector", value);
                QSettings().setValue("settings/ignore-ssl", value);
                QSettings().setValue("settings/loglevel", value);
            }
            QVERIFY(!settings->isAttributeEnabled(LXSettings::WebInspector));
            QVERIFY(!settings->isAttributeEnabled(LXSettings::IgnoreSsl));
            QVERIFY(!settings->isAttributeEnabled(LXSettings::LogLevel));
        }
        // Both error texts of lockedSwitches_data() contain this word, so its absence shows that
        // the three switches were refused by their digests and not by a failed lookup.
        QVERIFY(!m_capture->containsText("attribtue"));
    }

    void saltedDigestUnlocks()
    {
        // The accented letter pins down the encoding: it takes two bytes in UTF-8, and those are
        // the bytes lockDigest() must hash ahead of the salt.
        const QString secret = QString::fromUtf8("s\xc3\xa9same");
        QCOMPARE(LXSettings::lockDigest(secret),
                 QString::fromLatin1(QCryptographicHash::hash(secret.toUtf8() + "zmxqwvbnpoiuytrelkjhgfdsaqp",
                                                              QCryptographicHash::Md5).toHex()));
        UnlockableSettings settings;
        settings.setExpectedDigest(LXSettings::LogLevel, LXSettings::lockDigest(secret));
        QVERIFY(!settings.isAttributeEnabled(LXSettings::LogLevel));
        QSettings().setValue("settings/loglevel", secret);
        QVERIFY(settings.isAttributeEnabled(LXSettings::LogLevel));
        // Read again at every call; the other switches keep their own digests.
        QSettings().setValue("settings/webinspector", secret);
        QVERIFY(!settings.isAttributeEnabled(LXSettings::WebInspector));
        QSettings().setValue("settings/loglevel", secret + "x");
        QVERIFY(!settings.isAttributeEnabled(LXSettings::LogLevel));
    }

    void workerReadsWhileInterfaceWrites()
    {
        UnlockableSettings *settings = new UnlockableSettings;
        settings->setExpectedDigest(LXSettings::IgnoreSsl, LXSettings::lockDigest("yes"));
        settings->setValue("settings/ignore-ssl", "yes");
        // The switch is set before the worker starts and is not changed afterwards, so each of the
        // 200 reads must find it on, whatever is written to the same store meanwhile.
        QFuture<int> reader = QtConcurrent::run([settings] {
            int on = 0;
            for (int i = 0; i < 200; ++i)
                on += settings->isAttributeEnabled(LXSettings::IgnoreSsl) ? 1 : 0;
            return on;
        });
        // Fifteen paths go round a list of ten, so a path has dropped out by the time it returns
        // and each write really changes the list.
        for (int i = 0; i < 200; ++i)
            settings->addRecentFile(QStringLiteral("/books/%1.opf").arg(i % 15));
        // result() waits for the worker, so the delete below cannot run while it is still reading.
        QCOMPARE(reader.result(), 200);
        delete settings;
    }
};

QTEST_GUILESS_MAIN(TestLXSettings)
#include "tst_lxsettings.moc"
