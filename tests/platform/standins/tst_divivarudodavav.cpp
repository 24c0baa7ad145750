// The previewer stand-in run as a process on books the converter stand-in built: it shows
// real books, refuses anything else, and logs one line per start in its own log.

#include "helpers/StandInFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace StandIn;

namespace {

const QString kCloseAfter = QStringLiteral("400");

} // namespace

class TestDivivarudodavav : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsABuiltBookAndLogsIt();
    void everyStartAddsOneLine();
    void refusesWhatIsNotABuiltBook_data();
    void refusesWhatIsNotABuiltBook();

private:
    Run preview(const QStringList &arguments);
    QStringList logLines() const;

    QTemporaryDir m_dir;
    QString m_book;
};

void TestDivivarudodavav::initTestCase()
{
    QVERIFY(QFileInfo(program(QStringLiteral("divivarudodavav"))).isExecutable());
    PackageContents contents;
    contents.title = QStringLiteral("Moon Ferry 月");
    const QString opf = writePackage(m_dir.filePath(QStringLiteral("Moon Ferry")), contents);
    const Run built = run(program(QStringLiteral("voravaziz")),
                          {QStringLiteral("-locale"), QStringLiteral("en"), QStringLiteral("-o"),
                           QStringLiteral("Moon Ferry.zeno"), opf});
    QCOMPARE(built.exitCode, 0);
    m_book = m_dir.filePath(QStringLiteral("Moon Ferry/Moon Ferry.zeno"));
}

Run TestDivivarudodavav::preview(const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("DIVIVARUDODAVAV_CLOSE_AFTER_MS"), kCloseAfter);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return run(program(QStringLiteral("divivarudodavav")), arguments, env, 30000);
}

QStringList TestDivivarudodavav::logLines() const
{
    const QString log = m_dir.filePath(QStringLiteral("data/divivarudodavav/divivarudodavav.log"));
    return QString::fromUtf8(bytesOf(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestDivivarudodavav::showsABuiltBookAndLogsIt()
{
    const int before = logLines().size();
    const Run r = preview({m_book});
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = logLines();
    QCOMPARE(lines.size(), before + 1);
    const QStringList fields = lines.last().split(QLatin1Char('\t'));
    QCOMPARE(fields.size(), 5);
    QVERIFY(QDateTime::fromString(fields[0], Qt::ISODate).isValid());
    QCOMPARE(fields[2], QStringLiteral("shown"));
    QCOMPARE(fields[3], m_book);
    QCOMPARE(fields[4], QStringLiteral("Moon Ferry 月 | html/page-1.xhtml"));
}

void TestDivivarudodavav::everyStartAddsOneLine()
{
    const int before = logLines().size();
    QCOMPARE(preview({m_book}).exitCode, 0);
    QCOMPARE(preview({m_book}).exitCode, 0);
    const QStringList lines = logLines();
    QCOMPARE(lines.size(), before + 2);
    QVERIFY(lines[before].split('\t').value(1) != lines[before + 1].split('\t').value(1));
}

void TestDivivarudodavav::refusesWhatIsNotABuiltBook_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    QTest::newRow("text file") << QStringList{"@DIR@/notes.zeno"} << "The file is not a Zeno book.";
    QTest::newRow("package document") << QStringList{"@DIR@/Moon Ferry/content.opf"} << "The file is not a Zeno book.";
    QTest::newRow("missing file") << QStringList{"@DIR@/gone.zeno"} << "The book cannot be read";
    QTest::newRow("no argument") << QStringList{} << "Give exactly one book to preview.";
    QTest::newRow("two arguments") << QStringList{"@DIR@/Moon Ferry/Moon Ferry.zeno", "@DIR@/Moon Ferry/Moon Ferry.zeno"}
                                   << "Give exactly one book to preview.";
}

void TestDivivarudodavav::refusesWhatIsNotABuiltBook()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    writeBytes(m_dir.filePath(QStringLiteral("notes.zeno")), QByteArray(200, 'x'));
    arguments.replaceInStrings(QStringLiteral("@DIR@"), m_dir.path());
    const int before = logLines().size();
    const Run r = preview(arguments);
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, 1);
    const QStringList lines = logLines();
    QCOMPARE(lines.size(), before + 1);
    const QStringList fields = lines.last().split(QLatin1Char('\t'));
    QCOMPARE(fields.value(2), QStringLiteral("refused"));
    QVERIFY2(fields.value(4).startsWith(reason), qPrintable(lines.last()));
}

QTEST_GUILESS_MAIN(TestDivivarudodavav)
#include "tst_divivarudodavav.moc"
