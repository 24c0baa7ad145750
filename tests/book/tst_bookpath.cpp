/*
 * Checks how BookPath decides whether a path lies in a book folder, and where a folder chosen for
 * a new book really is. One tree in a temporary directory, built once in initTestCase, holds the
 * book, a sibling with a similar name, and links that lead out of the book or back into it. The
 * tests only read that tree, so they do not depend on each other's order. In the data rows @
 * stands for a folder whose path is known only at run time.
 */
#include "book/BookPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

class TestBookPath : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_book;

private slots:
    void initTestCase()
    {
        m_book = m_dir.filePath(QStringLiteral("book"));
        QVERIFY(QDir().mkpath(m_book + QStringLiteral("/html")));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("book2"))));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("other"))));
        // None of the files named by these links is created, so the link to toc.ncx dangles just
        // as the one to none.ncx does. What separates them is whether they lead inside the book or
        // outside it.
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("other")), m_book + QStringLiteral("/html/out")));
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("other/x.css")), m_book + QStringLiteral("/html/x.css")));
        QVERIFY(QFile::link(m_book + QStringLiteral("/toc.ncx"), m_book + QStringLiteral("/html/toc-link.ncx")));
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("other/none.ncx")), m_book + QStringLiteral("/html/gone.ncx")));
    }

    void isInside_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("inside");
        QTest::newRow("relative file") << QStringLiteral("html/Page-1.html") << true;
        QTest::newRow("new sub-folder") << QStringLiteral("html/css/new/a.css") << true;
        QTest::newRow("absolute inside") << QStringLiteral("@/html/a.html") << true;
        QTest::newRow("up and back in") << QStringLiteral("html/../toc.ncx") << true;
        QTest::newRow("the folder itself") << QStringLiteral("@") << false;
        QTest::newRow("dot") << QStringLiteral(".") << false;
        QTest::newRow("parent") << QStringLiteral("../a.html") << false;
        QTest::newRow("deep parent") << QStringLiteral("html/../../a.html") << false;
        // A plain comparison of text would let book2 pass, because its name starts with book.
        QTest::newRow("name-prefix sibling") << QStringLiteral("../book2/a.html") << false;
        QTest::newRow("absolute elsewhere") << QStringLiteral("/etc/passwd") << false;
        QTest::newRow("through a linked folder") << QStringLiteral("html/out/a.css") << false;
        QTest::newRow("a linked file") << QStringLiteral("html/x.css") << false;
        QTest::newRow("a link to a file of the book") << QStringLiteral("html/toc-link.ncx") << true;
        QTest::newRow("a link dangling outside") << QStringLiteral("html/gone.ncx") << false;
        // The system climbs from where html/out leads: the folder above the book.
        QTest::newRow("a climb after a linked folder") << QStringLiteral("html/out/../toc.ncx") << false;
        // html/out leads to other, the climb from there reaches the folder above the book, and
        // book/toc.ncx goes back in.
        QTest::newRow("a climb after a linked folder, back in") << QStringLiteral("html/out/../book/toc.ncx") << true;
        QTest::newRow("empty") << QString() << false;
    }

    void isInside()
    {
        QFETCH(QString, path);
        QFETCH(bool, inside);
        path.replace(QLatin1Char('@'), m_book);
        QCOMPARE(BookPath::isInside(m_book, path), inside);
        // In a batch, after paths whose folders it shares, it is judged the same.
        const QStringList batch{QStringLiteral("html/a.html"), QStringLiteral("html/out/a.css"), path, path};
        // The path stands twice in the batch, so a repeated entry must get its own answer at its
        // own position.
        QCOMPARE(BookPath::eachInside(m_book, batch), (QVector<bool>{true, false, inside, inside}));
    }

    // The folder's ".." after html/out climbs from where the link leads, as the system climbs:
    // it names the book again, not a folder "html/book" that is not there.
    void aBookFolderNamedThroughALinkAndAClimbIsWhereTheSystemTakesIt()
    {
        const QString folder = m_book + QStringLiteral("/html/out/../book");
        QVERIFY(BookPath::isInside(folder, m_book + QStringLiteral("/html/a.html")));
        QVERIFY(BookPath::isInside(folder, QStringLiteral("toc.ncx")));
        // The refusal shows that the folder was resolved to the book itself and not to the
        // directory above it.
        QVERIFY(!BookPath::isInside(folder, m_dir.filePath(QStringLiteral("other/a.css"))));
    }

    // As an open of the package in it would read it: the place every file of a new book goes.
    void aChosenFolderIsWhereTheSystemTakesIt_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("real");
        // Here @ is the temporary directory, not the book folder as in isInside. Folders that do
        // not exist yet are kept as the tail of the answer.
        QTest::newRow("a folder that is there") << "@/book" << "@/book";
        QTest::newRow("a new folder") << "@/new" << "@/new";
        QTest::newRow("a new folder in new folders") << "@/new/deeper/Book" << "@/new/deeper/Book";
        QTest::newRow("a linked folder") << "@/book/html/out" << "@/other";
        QTest::newRow("a new folder in a linked folder") << "@/book/html/out/New" << "@/other/New";
        // The climb after html/out starts where it leads: beside other, not in book/html.
        QTest::newRow("a climb after a link") << "@/book/html/out/../Harbour" << "@/Harbour";
        QTest::newRow("a climb after a link, then a link") << "@/book/html/out/../book/html/out" << "@/other";
        QTest::newRow("trailing separators") << "@/book/html/out//" << "@/other";
    }

    void aChosenFolderIsWhereTheSystemTakesIt()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, real);
        // The temporary directory may itself be reached through a link, and chosenFolder answers
        // with links resolved, so the expected path has to start from the canonical root.
        const QString root = QFileInfo(m_dir.path()).canonicalFilePath();
        chosen.replace(QLatin1Char('@'), root);
        real.replace(QLatin1Char('@'), root);
        QCOMPARE(BookPath::chosenFolder(chosen), real);
    }

    void noFolderMeansNothingIsInside()
    {
        // An empty folder must not be taken for the root, under which /tmp/a.html would count as
        // inside.
        QVERIFY(!BookPath::isInside(QString(), QStringLiteral("/tmp/a.html")));
    }
};

QTEST_GUILESS_MAIN(TestBookPath)
#include "tst_bookpath.moc"
