/*
 * Checks the file helpers of the updater against real files in a temporary folder: comparing a
 * checksum, comparing the last bytes of a file, making the private download folder and opening a
 * file for writing. A capturing log appender is attached for the whole run, so a failure can be
 * told by its logged reason as well as by the returned false. The folder tests share one path, so
 * each removes what it put there.
 */
#include "tests/support/CaptureAppender.h"

#include "update/UpdateUtils.h"

#include "tests/support/SettingsSandbox.h"
#include "platform/Logger.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Vellor::Log;
namespace UpdateUtils = Vellor::Update::UpdateUtils;

namespace {

// These 36 bytes have no repeats, so a comparison made at the wrong offset cannot match by chance.
const QByteArray kContent = "0123456789abcdefghijklmnopqrstuvwxyz";
const uid_t kNobody = 65534;

QString md5(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

// A short write counts as failure. An existing file is emptied first, because WriteOnly alone
// truncates.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

class TestUpdateUtils : public QObject
{
    Q_OBJECT

    SettingsSandbox *m_sandbox = nullptr;
    std::shared_ptr<CaptureAppender> m_capture;
    QString m_file;

private slots:
    void initTestCase()
    {
        m_sandbox = new SettingsSandbox;
        m_capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(m_capture);
        m_file = m_sandbox->tempPath() + "/installer.bin";
        QVERIFY(writeFile(m_file, kContent));
    }
    void cleanupTestCase()
    {
        Logger::removeAppender(m_capture);
        delete m_sandbox;
    }
    // Without this, a message logged by an earlier row could satisfy containsText in the next one.
    void init() { m_capture->clear(); }

    void checksumComparesTrimmedAndIgnoringCase_data()
    {
        QTest::addColumn<QString>("hash");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("logged");
        const QString good = md5(kContent);
        QTest::newRow("lower case") << good << true << "Checksum is valid";
        QTest::newRow("upper case") << good.toUpper() << true << "Checksum is valid";
        QTest::newRow("surrounding blanks") << "\n  " + good + " \n" << true << "Checksum is valid";
        // The message names the given hash first and the computed one second, and the row fixes
        // that order.
        QTest::newRow("other file") << md5("other") << false
                                    << QString("Checksum doesn't match! Expected %1 but got %2").arg(md5("other"), good);
        // A hash that is missing, or empty after trimming, is refused with its own message, so a
        // file without a published hash can't pass as checked.
        QTest::newRow("no hash never passes") << QString() << false << "No hash to compare with";
        QTest::newRow("blank hash never passes") << "  " << false << "No hash to compare with";
    }
    void checksumComparesTrimmedAndIgnoringCase()
    {
        QFETCH(QString, hash);
        QFETCH(bool, valid);
        QFETCH(QString, logged);
        QCOMPARE(UpdateUtils::verifyChecksum(m_file, hash), valid);
        QVERIFY2(m_capture->containsText(logged), qPrintable(logged));
    }

    void checksumOfAMissingFileFails()
    {
        // The hash is the right one for the original content, so the refusal can only come from
        // the missing file.
        QVERIFY(!UpdateUtils::verifyChecksum(m_file + ".gone", md5(kContent)));
        QVERIFY(m_capture->containsText("Couldn't open file to compute checksum: "));
    }

    void compareBytesChecksTheEndOfTheFile_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<bool>("same");
        QTest::addColumn<QString>("logged");
        QTest::newRow("last eleven bytes") << kContent.right(11) << qint64(11) << true << QString();
        QTest::newRow("whole file") << kContent << qint64(kContent.size()) << true << QString();
        // The count decides how much is compared: of "vwxyzmore" the first 5 bytes are held
        // against the last 5 of the file, and the rest is ignored.
        QTest::newRow("longer data, first bytes compared") << kContent.right(5) + "more" << qint64(5) << true << QString();
        // Position 3 of "qrstuvwxyz" is the "t", so "qrs!uvwxyz" differs in the middle while both
        // ends still match.
        QTest::newRow("one byte differs") << QByteArray(kContent.right(10)).replace(3, 1, "!") << qint64(10) << false
                                          << "Mismatch found in file bytes";
        QTest::newRow("no count") << kContent << qint64(0) << false << "Insufficient bytes available to compare";
        QTest::newRow("data shorter than count") << QByteArray("xy") << qint64(3) << false
                                                 << "Insufficient bytes available to compare";
        // The data is 40 bytes long, so it passes the length check for a count of 40. The file
        // holds 36, and the start position 36 - 40 = -4 can't be sought.
        QTest::newRow("more than the file holds") << kContent + "tail" << qint64(kContent.size() + 4) << false
                                                  << "Couldn't seek to required location in file";
    }
    void compareBytesChecksTheEndOfTheFile()
    {
        QFETCH(QByteArray, data);
        QFETCH(qint64, count);
        QFETCH(bool, same);
        QFETCH(QString, logged);
        QCOMPARE(UpdateUtils::compareBytes(m_file, data, count), same);
        if (!logged.isEmpty())
            QVERIFY2(m_capture->containsText(logged), qPrintable(logged));
    }

    void compareBytesWithAMissingFileFails()
    {
        QVERIFY(!UpdateUtils::compareBytes(m_file + ".gone", "abc", 3));
        QVERIFY(m_capture->containsText("Couldn't open file to compare bytes: "));
    }

    void downloadFolderIsPrivateToTheUser()
    {
        const QString folder = UpdateUtils::privateDownloadFolder();
        QVERIFY(!folder.isEmpty());
        QVERIFY(folder.startsWith(m_sandbox->tempPath()));
        struct stat info;
        // lstat reports on the path itself. With stat, a link to a private folder would look like
        // the folder.
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
        QCOMPARE(info.st_uid, getuid());

        // A folder left open to others is closed again.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        QCOMPARE(UpdateUtils::privateDownloadFolder(), folder);
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
        // The two tests that follow put something else at this same path, so it has to be free
        // again.
        QDir(folder).removeRecursively();
    }

    void aPlantedLinkIsNoDownloadFolder()
    {
        const QString target = m_sandbox->tempPath() + "/elsewhere";
        QVERIFY(QDir().mkpath(target));
        // This must be the very path privateDownloadFolder works out, or the link would stand
        // beside the folder and test nothing.
        const QString folder = m_sandbox->tempPath() + "/Orvane-" + QString::number(getuid());
        QVERIFY(QFile::link(target, folder));
        QVERIFY(UpdateUtils::privateDownloadFolder().isEmpty());
        QVERIFY(m_capture->containsText("is not a folder of this user"));
        // Removing a link leaves its target alone, so only the planted entry goes.
        QVERIFY(QFile::remove(folder));
    }

    void aFolderOfAnotherUserIsNoDownloadFolder()
    {
        if (getuid() != 0)
            QSKIP("only root can give a folder to another user");
        const QString folder = m_sandbox->tempPath() + "/Orvane-" + QString::number(getuid());
        QVERIFY(QDir().mkpath(folder));
        // The folder exists and is a real one; the owner is the one thing wrong with it. Changing
        // an owner needs root, hence the skip above.
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
        QVERIFY(UpdateUtils::privateDownloadFolder().isEmpty());
        QVERIFY(QDir(folder).removeRecursively());
    }

    void writingNeverFollowsALink()
    {
        const QString victim = m_sandbox->tempPath() + "/victim";
        QVERIFY(writeFile(victim, "keep"));
        const QString link = m_sandbox->tempPath() + "/partial.tmp";
        QVERIFY(QFile::link(victim, link));
        QFile file;
        QString error;
        // Append is false, so following the link would empty the victim. The content read
        // afterwards shows that the target was not touched, and the error text that the caller
        // learns why.
        QVERIFY(!UpdateUtils::openForWriting(file, link, false, &error));
        QVERIFY(!error.isEmpty());
        QFile check(victim);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("keep"));
    }

    void writingAppendsOrTruncates()
    {
        const QString path = m_sandbox->tempPath() + "/append.bin";
        QFile file;
        QVERIFY(UpdateUtils::openForWriting(file, path, false, nullptr));
        QCOMPARE(file.write("abc"), qint64(3));
        file.close();
        // The append flag keeps "abc" and puts "de" behind it. The same QFile object can be used
        // again because it was closed, and a null error pointer is accepted.
        QVERIFY(UpdateUtils::openForWriting(file, path, true, nullptr));
        QCOMPARE(file.write("de"), qint64(2));
        file.close();
        QFile read(path);
        QVERIFY(read.open(QIODevice::ReadOnly));
        QCOMPARE(read.readAll(), QByteArray("abcde"));
        read.close();
        QVERIFY(UpdateUtils::openForWriting(file, path, false, nullptr));
        file.close();
        QCOMPARE(QFileInfo(path).size(), qint64(0));
        // Neither reading nor writing is open to other users on the file made here.
        QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
    }
};

QTEST_GUILESS_MAIN(TestUpdateUtils)
#include "tst_updateutils.moc"
