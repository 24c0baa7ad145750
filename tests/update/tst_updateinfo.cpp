/*
 * Checks how an update record is read from XML, kept in QSettings and compared with the running
 * version, which the expected values put at 1.160. Small helpers nest a windows element in an
 * update entry and that entry in a document, and the UpdateInfo constructor parses the resulting
 * bytes. The settings tests save one record and restore it into a fresh object, so the compared
 * values have to pass through the store. Settings and captured log lines are shared by the tests
 * and emptied before each test or data row.
 */
#include "tests/support/CaptureAppender.h"

#include "update/UpdateInfo.h"

#include "tests/support/SettingsSandbox.h"
#include "platform/Logger.h"

#include <QSettings>
#include <QtTest>

using namespace Vellor::Log;
using Vellor::Update::UpdateInfo;

namespace {

using Notes = QMap<QString, QString>;

// major and minor name the running version the entry is meant for, with "any" as a wildcard, not
// the version on offer. The three-argument arg() fills its markers in one pass, so a percent sign
// in the nested XML is not taken for a marker. A QByteArray passed as windows is decoded as UTF-8
// and encoded again here, which keeps non-ASCII notes intact.
QByteArray entry(const QString &major, const QString &minor, const QString &windows)
{
    return QStringLiteral("<update major=\"%1\" minor=\"%2\">%3</update>").arg(major, minor, windows).toUtf8();
}

// major and minor are the version on offer. arg() replaces each occurrence of the lowest marker,
// so both numbers also end up in the hash: 1 and 161 give "h1161". url and inner go in as raw XML,
// so a caller must pass them already escaped.
QByteArray windows(int major, int minor, const QString &url, const QString &inner = QString())
{
    return QStringLiteral("<windows major=\"%1\" minor=\"%2\"><url>%3</url><hash>h%1%2</hash>%4</windows>")
        .arg(major)
        .arg(minor)
        .arg(url, inner)
        .toUtf8();
}

// The declared encoding has to agree with the toUtf8() calls above. Rows that need another
// encoding or broken XML write their bytes by hand.
QByteArray document(const QByteArray &entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><updates>" + entries + "</updates>";
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the slot
// of the same name, so the two must be renamed together.
class TestUpdateInfo : public QObject
{
    Q_OBJECT

    SettingsSandbox *m_sandbox = nullptr;
    std::shared_ptr<CaptureAppender> m_capture;

private slots:
    void initTestCase()
    {
        // The tests use QSettings without arguments, so the sandbox has to exist before the first
        // of them and may go only after the last.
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
        // A key left by an earlier test would hide a default, and an old log line could satisfy a
        // later contains() check.
        m_sandbox->clear();
        m_capture->clear();
    }

    void entryForTheRunningVersionWins_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("url");

        const QString a = QStringLiteral("http://a/A.exe");
        const QString b = QStringLiteral("http://b/B.exe");
        // The any-any entry comes first and offers 2.0, yet 1.161 is expected: the closer match
        // wins, neither the document order nor the higher version.
        QTest::newRow("exact entry after an any-any entry")
            << document(entry("any", "any", windows(2, 0, a)) + entry("1", "160", windows(1, 161, b)))
            << 1 << 161 << b;
        QTest::newRow("major with any minor beats any-any")
            << document(entry("any", "any", windows(2, 0, a)) + entry("1", "any", windows(1, 170, b)))
            << 1 << 170 << b;
        QTest::newRow("any-any when nothing else applies")
            << document(entry("0", "9", windows(2, 0, b)) + entry("any", "any", windows(3, 1, a)))
            << 3 << 1 << a;
        // Version 1.160 fails the first entry on its minor and the second on its major, so the
        // record stays at 1.160 with no url.
        QTest::newRow("entries only for other running versions keep the defaults")
            << document(entry("1", "159", windows(2, 0, a)) + entry("2", "any", windows(2, 1, b)))
            << 1 << 160 << QString();
        QTest::newRow("an entry nested anywhere in the document")
            << QByteArray("<a><b>" + entry("1", "160", windows(1, 200, a)) + "</b></a>") << 1 << 200 << a;
        QTest::newRow("first of several matching entries")
            << document(entry("1", "160", windows(1, 161, a)) + entry("1", "160", windows(1, 162, b)))
            << 1 << 161 << a;
        // The entry is chosen before its contents are looked at. The exact match has nothing for
        // Windows, and the any-any entry offering 2.0 is still not used.
        QTest::newRow("a winning entry without windows does not fall back")
            << document(entry("1", "160", "<mac major=\"9\" minor=\"9\"/>") + entry("any", "any", windows(2, 0, a)))
            << 1 << 160 << QString();
        // An incomplete version discards the whole element: major 2, the url and the hash are
        // dropped along with the missing minor.
        QTest::newRow("windows without minor keeps every default")
            << document(entry("1", "160", "<windows major=\"2\"><url>x</url><hash>y</hash></windows>"))
            << 1 << 160 << QString();
        // Only the major is replaced. The expected 0 differs from the default 1, which shows that
        // the element was taken, and its url is kept.
        QTest::newRow("a version that is no number reads 0")
            << document(entry("1", "160", windows(0, 0, a).replace("major=\"0\"", "major=\"two\"")))
            << 0 << 0 << a;
        // The input breaks off inside a tag. Like the empty input below, it leaves the defaults in
        // place.
        QTest::newRow("not well-formed") << QByteArray("<updates><update major='1'") << 1 << 160 << QString();
        QTest::newRow("empty") << QByteArray() << 1 << 160 << QString();
    }
    void entryForTheRunningVersionWins()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, url);
        UpdateInfo info(xml);
        QCOMPARE(info.major, major);
        QCOMPARE(info.minor, minor);
        QCOMPARE(info.url, url);
    }

    // URL, Hash and NOTES are matched whatever their case. The blanks around url and hash stay,
    // while notes are trimmed on both sides, so "\n\n  First\n\n" becomes "First". Of two notes
    // for "de" the later one replaces the earlier, and the unknown element is passed over.
    void childNamesIgnoreCaseAndTextsKeepTheirBlanks()
    {
        const QByteArray xml = document(entry(
            "1", "160",
            "<windows major=\"1\" minor=\"161\"><URL>  http://h/Setup.exe </URL><Hash> ABC </Hash>"
            "<NOTES locale=\"en\">\n\n  First\n\n</NOTES><notes locale=\"de\">Erste</notes>"
            "<notes locale=\"de\">Zweite</notes><other>x</other></windows>"));
        UpdateInfo info(xml);
        QCOMPARE(info.url, QStringLiteral("  http://h/Setup.exe "));
        QCOMPARE(info.hash, QStringLiteral(" ABC "));
        QCOMPARE(info.notes, (Notes{{"en", "First"}, {"de", "Zweite"}}));
    }

    // Element names ignore case but attribute names do not: LOCALE does not count as locale, so
    // "fr" is lost like the two notes before it. A bad note does not stop the reading, as the "ja"
    // note after it is still stored.
    void notesWithoutLocaleAreSkippedWithAnError()
    {
        UpdateInfo info(document(entry("1", "160", windows(1, 161, "u", "<notes>a</notes><notes locale=\"\">b</notes>"
                                                                       "<notes LOCALE=\"fr\">c</notes><notes locale=\"ja\">d</notes>"))));
        QCOMPARE(info.notes, (Notes{{"ja", "d"}}));
        QVERIFY(m_capture->contains("UpdateInfo", Level::Error, "Ignoring the release notes since no locale is specified"));
        QVERIFY(m_capture->contains("UpdateInfo", Level::Error, "Ignoring the release notes since no locale is empty"));
    }

    void emptyElementsGiveEmptyValues()
    {
        UpdateInfo info(document(entry("1", "160", "<windows major=\"1\" minor=\"161\"><url/><hash></hash></windows>")));
        // 161 is not the default, so the empty texts below come from a windows element that was
        // really read.
        QCOMPARE(info.minor, 161);
        QVERIFY(info.url.isEmpty());
        QVERIFY(info.hash.isEmpty());
    }

    void releaseNotesKeepTheirCharactersInTheDocumentsEncoding_data()
    {
        QTest::addColumn<QByteArray>("xml");
        const QString text = QStringLiteral("Verbesserte Größen – 改善");
        QTest::newRow("utf-8") << document(entry("1", "160", windows(1, 161, "u", "<notes locale=\"de\">" + text + "</notes>")));
        // The bytes F6 and DF are ö and ß in Latin-1 and would not be valid UTF-8 here, so the
        // parser must follow the declaration. The literal is split before the "e" because a hex
        // escape would otherwise take that letter as a further digit.
        const QByteArray latin = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><u><update major=\"1\" minor=\"160\">"
                                 "<windows major=\"1\" minor=\"161\"><notes locale=\"de\">Gr\xF6\xDF" "e</notes>"
                                 "</windows></update></u>";
        QTest::newRow("latin-1 declared") << latin;
    }
    void releaseNotesKeepTheirCharactersInTheDocumentsEncoding()
    {
        QFETCH(QByteArray, xml);
        UpdateInfo info(xml);
        const QString notes = info.notes.value("de");
        // Both rows contain this word: the first as part of "Größen", the second as "Gr", the two
        // bytes and "e".
        QVERIFY2(notes.contains(QStringLiteral("Größe")), qPrintable(notes));
    }

    void recordSurvivesTheSettings()
    {
        UpdateInfo saved(1, 170, "http://h/S.exe", "0123", Notes{{"en", "E"}, {"ja", "J"}});
        saved.saveLocation = "/tmp/x/S.exe.tmp1";
        // Larger than 4294967295, so a 32-bit step on the way to or from the settings would change
        // the value.
        saved.savedBytes = 5000000000LL;
        saved.forget = true;
        saved.completed = true;
        saved.saveUpdateInfo();

        UpdateInfo restored;
        restored.restoreUpdateInfo();
        QCOMPARE(restored.major, 1);
        QCOMPARE(restored.minor, 170);
        QCOMPARE(restored.url, saved.url);
        QCOMPARE(restored.hash, saved.hash);
        QCOMPARE(restored.notes, saved.notes);
        QCOMPARE(restored.saveLocation, saved.saveLocation);
        QCOMPARE(restored.savedBytes, saved.savedBytes);
        QVERIFY(restored.forget);
        QVERIFY(restored.completed);
    }

    void missingKeysReadBackAsTheDefaults()
    {
        // One key is enough for a record to exist; the other values must then come from the
        // defaults rather than read as 0 or empty.
        QSettings().setValue("update/url", "http://h/x");
        UpdateInfo restored;
        restored.restoreUpdateInfo();
        QCOMPARE(restored.major, 1);
        QCOMPARE(restored.minor, 160);
        QCOMPARE(restored.savedBytes, qint64(0));
        QVERIFY(!restored.completed);
        QCOMPARE(restored.url, QStringLiteral("http://h/x"));
    }

    void notesOfAnEarlierRecordStayInTheSettings()
    {
        // Each note has its own key by locale. The second save overwrites "en" and leaves "de"
        // alone, so the restored record is version 1.162 with notes from both saves.
        UpdateInfo(1, 161, "u", "h", Notes{{"en", "one"}, {"de", "eins"}}).saveUpdateInfo();
        UpdateInfo(1, 162, "u", "h", Notes{{"en", "two"}}).saveUpdateInfo();
        UpdateInfo restored;
        restored.restoreUpdateInfo();
        QCOMPARE(restored.minor, 162);
        QCOMPARE(restored.notes, (Notes{{"en", "two"}, {"de", "eins"}}));
    }

    void clearingRemovesTheUpdateGroupWithTheLockButNotTheNotes()
    {
        UpdateInfo info(1, 161, "u", "h", Notes{{"en", "one"}});
        info.saveUpdateInfo();
        // Written by hand next to the saved record to show that the whole "update" group goes,
        // whoever set the key. The notes survive because they are stored under "releasenotes".
        QSettings().setValue("update/progress", true);
        info.clearUpdateInfo();
        QSettings settings;
        QVERIFY(!settings.contains("update/url"));
        QVERIFY(!settings.contains("update/progress"));
        QCOMPARE(settings.value("releasenotes/en").toString(), QStringLiteral("one"));
    }

    // The major decides first: 2.0 is newer than 1.160 although its minor is smaller, and 0.999 is
    // not although its minor is larger. The minor counts only for equal majors, and an equal
    // version is not newer.
    void newerMeansAGreaterMajorOrTheSameMajorWithAGreaterMinor_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("newer");
        QTest::newRow("running") << 1 << 160 << false;
        QTest::newRow("older minor") << 1 << 159 << false;
        QTest::newRow("next minor") << 1 << 161 << true;
        QTest::newRow("next major") << 2 << 0 << true;
        QTest::newRow("major 0") << 0 << 999 << false;
    }
    void newerMeansAGreaterMajorOrTheSameMajorWithAGreaterMinor()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, newer);
        UpdateInfo info(major, minor, QString(), QString(), Notes());
        QCOMPARE(info.isNewer(), newer);
    }
};

// No widget is used, so a core application without a GUI is enough. The moc include below is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestUpdateInfo)
#include "tst_updateinfo.moc"
