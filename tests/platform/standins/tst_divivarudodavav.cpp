// The previewer stand-in run as a process on books the converter stand-in built: it shows
// real books, refuses anything else, and logs one line per start in its own log.

#include "helpers/StandInFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace StandIn;

namespace {

// Handed to the previewer through its environment by preview(). A preview that stayed open would
// run into the 30000 ms limit there and come back with finished false.
const QString kCloseAfter = QStringLiteral("400");

} // namespace

// All tests share one book, built once, and one log that grows with every start. They therefore
// compare the log with its length at their own beginning and do not depend on the order they run
// in.
class TestDivivarudodavav : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsABuiltBookAndLogsIt();
    void everyStartAddsOneLine();
    void aBookOpeningOnTextShowsItsFirstPageWithAnImage();
    void refusesWhatIsNotABuiltBook_data();
    void refusesWhatIsNotABuiltBook();

private:
    Run preview(const QStringList &arguments);
    QStringList logLines() const;

    QTemporaryDir m_dir;
    QString m_book;
};

// The title holds a CJK character so that the log's encoding is tested along with the rest. The
// converter gets a bare output name and puts the book beside the package document, which is where
// m_book points.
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

// Runs the previewer with an environment of its own. XDG_DATA_HOME moves its log into the
// temporary folder, away from the user's real data, and the offscreen platform lets it open a
// window without a display.
Run TestDivivarudodavav::preview(const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("DIVIVARUDODAVAV_CLOSE_AFTER_MS"), kCloseAfter);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return run(program(QStringLiteral("divivarudodavav")), arguments, env, 30000);
}

// Before the first start there is no log. bytesOf() then gives empty bytes and the result is an
// empty list, so counting from zero needs no special case.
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
    // A line is five fields parted by tabs. Checked here are the time (0), the outcome (2), the
    // book's path as given (3) and, for a shown book, the title and page (4). Field 1 is compared
    // in everyStartAddsOneLine().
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
    // The two new lines stand at before and before + 1, and their second fields must differ from
    // one start to the next. value() returns an empty string for a short line, so two broken lines
    // would compare equal and fail.
    QVERIFY(lines[before].split('\t').value(1) != lines[before + 1].split('\t').value(1));
}

void TestDivivarudodavav::aBookOpeningOnTextShowsItsFirstPageWithAnImage()
{
    // A contents page of text leads the reading order; a book of text only has nothing to show.
    const QString textPage = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>Contents</title>"
                                            "</head><body><h1>Contents</h1><p>Chapter One</p></body></html>\n");
    struct Case
    {
        QString name;
        QStringList textPages;
        int exitCode;
        QString shown;
    };
    // In the first case only page 1 loses its image, so the preview moves on to page 2 and exits
    // with 0. In the second all three pages are text, so nothing can be shown and the exit code is
    // 1 with the reason in the log.
    const QList<Case> cases = {
        {QStringLiteral("Contents First"), {QStringLiteral("html/page-1.xhtml")}, 0,
         QStringLiteral("Contents First | html/page-2.xhtml")},
        {QStringLiteral("Text Only"),
         {QStringLiteral("html/page-1.xhtml"), QStringLiteral("html/page-2.xhtml"), QStringLiteral("html/page-3.xhtml")},
         1, QStringLiteral("No page of the book shows an image.")},
    };
    for (const Case &c : cases) {
        PackageContents contents;
        contents.title = c.name;
        const QString folder = m_dir.filePath(c.name);
        const QString opf = writePackage(folder, contents);
        // Overwrites finished pages while the manifest and the images stay as they were, so the
        // missing image in the page itself is the sole difference.
        for (const QString &page : c.textPages)
            writeBytes(QDir(folder).filePath(page), textPage.toUtf8());
        const Run built = run(program(QStringLiteral("voravaziz")),
                              {QStringLiteral("-locale"), QStringLiteral("en"), QStringLiteral("-o"), c.name + ".zeno", opf});
        // The converter accepts pages without images, so the refusal in the second case is the
        // previewer's own.
        QCOMPARE(built.exitCode, 0);
        const Run r = preview({QDir(folder).filePath(c.name + ".zeno")});
        QVERIFY(r.finished);
        QCOMPARE(r.exitCode, c.exitCode);
        // The page or the reason is the last field, so comparing the line's end leaves time, path
        // and outcome aside.
        QVERIFY2(logLines().last().endsWith(c.shown), qPrintable(logLines().last()));
    }
}

// @DIR@ stands for the temporary folder and is filled in by the test. The rows cover wrong
// contents, a missing file and a wrong number of arguments; the package document is a real file of
// a valid book and must still be refused.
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
    // The name ends in .zeno but the contents are 200 letters, so the refusal has to come from
    // what is in the file and not from its name.
    writeBytes(m_dir.filePath(QStringLiteral("notes.zeno")), QByteArray(200, 'x'));
    arguments.replaceInStrings(QStringLiteral("@DIR@"), m_dir.path());
    const int before = logLines().size();
    const Run r = preview(arguments);
    QVERIFY(r.finished);
    QCOMPARE(r.exitCode, 1);
    const QStringList lines = logLines();
    // A refused start is logged as well, even when no book was named.
    QCOMPARE(lines.size(), before + 1);
    const QStringList fields = lines.last().split(QLatin1Char('\t'));
    QCOMPARE(fields.value(2), QStringLiteral("refused"));
    // Compared by its beginning, because the reason may be followed by details such as the cause
    // of a read error.
    QVERIFY2(fields.value(4).startsWith(reason), qPrintable(lines.last()));
}

// The window opens in the child process, so the test itself needs no GUI application.
QTEST_GUILESS_MAIN(TestDivivarudodavav)
#include "tst_divivarudodavav.moc"
