// Page texts that a save once changed, in a comic page of another tool: elements nested deeper
// than libxml2 reads by default, a carriage return, the panel attribute's name in the text. The
// page is saved twice as it was read and twice after an edit (written through the web view);
// the book folder is compared file by file.

#include "tests/support/ComicFixture.h"

#include "book/ComicPage.h"
#include "book/QFileUtils.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

using Vellor::ComicPage;

namespace {

// pageText repeats these two numbers in its viewport text, so a change here has to be made there
// too.
const QSize kPageSize(600, 800);

// Maps each file's path below folder to its bytes, so two snapshots compare equal only if the same
// files hold the same bytes. Hidden files count, so a temporary file left behind shows as an extra
// key. Log files are left out, since lines logged between two snapshots would look like a change
// to the book.
QMap<QString, QByteArray> filesIn(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".log")))
            files.insert(QDir(folder).relativeFilePath(path), QFileUtils::readFile(path));
    }
    return files;
}

struct BodyText
{
    QString text;        // every character of the body's text, in order
    int deepest = 0;     // the deepest nesting of elements in the body
    bool wellFormed = false;
};

// Reads the page with Qt's own XML reader rather than through the page class, so the measure does
// not depend on the code under test. The body itself is not counted: a p inside the frame's div
// gives a depth of 2. Runs of white space alone are skipped, so a save may indent the markup
// differently without seeming to change the text.
BodyText bodyText(const QByteArray &xhtml)
{
    BodyText body;
    QXmlStreamReader reader(xhtml);
    int depth = 0;
    bool inBody = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == QLatin1String("body"))
                inBody = true;
            else if (inBody)
                body.deepest = std::max(body.deepest, ++depth);
        } else if (reader.isEndElement()) {
            if (reader.name() == QLatin1String("body"))
                inBody = false;
            else if (inBody)
                --depth;
        } else if (inBody && reader.isCharacters() && !reader.isWhitespace()) {
            body.text += reader.text();
        }
    }
    // The loop also ends at the first error, with text and depth gathered only up to there;
    // callers have to check wellFormed before they trust the rest.
    body.wellFormed = !reader.hasError();
    return body;
}

// The body goes inside the frame's div, after the image, so its outermost elements already lie two
// below the body element.
QString pageText(const QString &body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n<title>Other</title>\n"
                          "<meta name=\"viewport\" content=\"width=600, height=800\"/>\n</head>\n"
                          "<body>\n<div class=\"fs\">\n<img src=\"../images/p.png\" alt=\"\"/>\n%1</div>\n</body>\n</html>\n")
        .arg(body);
}

// Internal entities, each eight times the one before, the last 16 MiB of text.
QString growingEntitiesPage(int depth, const QString &inner)
{
    // a1 is eight references to a0, 64 characters; a7 is reached after seven such steps, 8 to the
    // power of 8, or 16777216 characters, from a file that itself stays small.
    QString entities = QStringLiteral("<!ENTITY a0 \"xxxxxxxx\">");
    for (int i = 1; i <= 7; ++i)
        entities += QStringLiteral("<!ENTITY a%1 \"%2\">").arg(i).arg(QStringLiteral("&a%1;").arg(i - 1).repeated(8));
    // The entity declarations go into the doctype that pageText wrote. The search text has to
    // match that doctype exactly, or the page would refer to entities that it never declares.
    return pageText(QStringLiteral("<p>").repeated(depth) + inner + QStringLiteral("</p>").repeated(depth))
        .replace(QStringLiteral("<!DOCTYPE html>"), QStringLiteral("<!DOCTYPE html [%1]>").arg(entities));
}

// The x lies depth + 2 elements below the body, counting the div and the p: nested(300) gives 302.
// The paragraphs on either side show whether text around the deep part is lost with it.
QString nested(int depth)
{
    return QStringLiteral("<p>before</p><p>") + QStringLiteral("<i>").repeated(depth) + QStringLiteral("x")
        + QStringLiteral("</i>").repeated(depth) + QStringLiteral("</p><p>after</p>\n");
}

} // namespace

class TestPageTextSaves : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ComicFixtureBook> book;

    // Writes the image and the page's text into the book folder, then adds the page and parses it;
    // the file has to be there before the parse. Gives null when the text cannot be written.
    ComicPage *otherToolPage(const QString &body)
    {
        const QString folder = dir->filePath(QStringLiteral("book"));
        QDir().mkpath(folder + QStringLiteral("/images"));
        ComicImages::page(kPageSize, ComicImages::grid(kPageSize)).save(folder + QStringLiteral("/images/p.png"));
        const QString file = book->htmlDirectory() + QStringLiteral("/Other.xhtml");
        QDir().mkpath(book->htmlDirectory());
        if (!QFileUtils::writePlainTextFile(file, pageText(body)))
            return nullptr;
        auto *page = qobject_cast<ComicPage *>(book->addPage(file, QStringLiteral("Other")));
        page->parsePage();
        return page;
    }

private slots:
    // Qt Test runs this before every data row, not just every test, so no row sees files or
    // console lines left by another.
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        book = std::make_unique<ComicFixtureBook>(dir->filePath(QStringLiteral("book")), kPageSize);
        // Called before a test takes its first snapshot, so whatever this writes is not taken for
        // a change made by a save.
        book->writeBookStyleSheets();
    }
    void cleanup()
    {
        // The book goes first, because resetting dir deletes the folder that the book lies in.
        book.reset();
        dir.reset();
    }

    void everyCharacterIsKeptThroughTwoSaves_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("deepest");
        // The carriage returns are written as references because an XML reader turns a raw one
        // into a line feed. A save that wrote them raw would therefore give a different text when
        // read again.
        const QList<QPair<QString, QString>> bodies{
            {QStringLiteral("nested 258 deep"), nested(258)},
            {QStringLiteral("nested 300 deep"), nested(300)},
            {QStringLiteral("a carriage return"), QStringLiteral("<p>one&#13;two</p><p>three&#13;&#10;four</p>\n")},
            {QStringLiteral("the panel attribute's name"),
             QStringLiteral("<p>Set data-app-orvn-magnify=\"on\" here.</p><p>The \"next\" paragraph, a='b'.</p>\n")}};
        // The expected depth is taken from the row's name: "nested 258 deep" gives 2 + 258 = 260,
        // and a name without "nested" gives 2. Renaming a row can change what it expects.
        for (const auto &body : bodies) {
            // The frame's div and the paragraphs, and the nested elements.
            const int deepest = 2 + (body.first.startsWith(QLatin1String("nested")) ? body.first.section(' ', 1, 1).toInt() : 0);
            QTest::newRow(qPrintable(body.first + QStringLiteral(", as read"))) << body.second << false << deepest;
            QTest::newRow(qPrintable(body.first + QStringLiteral(", edited"))) << body.second << true << deepest;
        }
    }
    void everyCharacterIsKeptThroughTwoSaves()
    {
        QFETCH(QString, body);
        QFETCH(bool, edited);
        QFETCH(int, deepest);
        ComicPage *page = otherToolPage(body);
        QVERIFY(page);
        const BodyText before = bodyText(QFileUtils::readFile(page->getFilePath()));
        QVERIFY(before.wellFormed);
        // Checks the written page itself, so that a row cannot pass with less nesting than its
        // name promises.
        QCOMPARE(before.deepest, deepest);
        const QMap<QString, QByteArray> written = filesIn(dir->path());

        QList<QMap<QString, QByteArray>> saves;
        for (int i = 0; i < 2; ++i) {
            // As read, the page is written from its file, as when it only gains the book's sheets.
            if (edited) {
                // Marked in each round, so that the second save also starts from an edited page.
                page->setDirty();
                QVERIFY(page->needsSave());
            }
            QVERIFY(page->save());
            saves << filesIn(dir->path());
        }
        const QString name = QDir(dir->path()).relativeFilePath(page->getFilePath());
        // A second save must change nothing more: an escape added or a character lost at each save
        // would show here.
        QCOMPARE(saves[1], saves[0]);
        // Goes over the files that were there before the first save. Files that a save adds are
        // let through, but no old file besides the page may change.
        for (const QString &file : written.keys()) {
            if (file != name)
                QVERIFY2(saves[0].value(file) == written.value(file), qPrintable(file));
        }
        // The first save stands for both, as they were found equal above. Text and depth are
        // compared instead of bytes, so the markup may be written differently.
        const BodyText after = bodyText(saves[0].value(name));
        QVERIFY(after.wellFormed);
        QCOMPARE(after.text, before.text);
        QCOMPARE(after.deepest, before.deepest);
        QVERIFY(book->consoleLines.filter(QStringLiteral("dropped")).isEmpty());
    }

    // Entities that grow past what a page may hold: the page is refused when read and never
    // written, as read or edited, and the author is told why.
    void aPageWhoseEntitiesGrowTooLargeIsNeverRewritten_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("edited");
        // The depth counts the p elements only; with the div and the span, 256 puts the span 258
        // below the body. The large entity is used once in an attribute and once in text, as a
        // reader expands the two in different places.
        for (int depth : {256, 257}) {
            for (bool edited : {false, true}) {
                const QString how = edited ? QStringLiteral("edited") : QStringLiteral("as read");
                QTest::newRow(qPrintable(QStringLiteral("in an attribute, %1 deep, %2").arg(depth).arg(how)))
                    << growingEntitiesPage(depth, QStringLiteral("<span title=\"&a7;\">x</span>")) << edited;
                QTest::newRow(qPrintable(QStringLiteral("in text, %1 deep, %2").arg(depth).arg(how)))
                    << growingEntitiesPage(depth, QStringLiteral("<span>&a7;</span>")) << edited;
            }
        }
    }
    void aPageWhoseEntitiesGrowTooLargeIsNeverRewritten()
    {
        QFETCH(QString, body);
        QFETCH(bool, edited);
        const QString folder = dir->filePath(QStringLiteral("book"));
        QDir().mkpath(folder + QStringLiteral("/images"));
        ComicImages::page(kPageSize, ComicImages::grid(kPageSize)).save(folder + QStringLiteral("/images/p.png"));
        const QString file = book->htmlDirectory() + QStringLiteral("/Other.xhtml");
        QDir().mkpath(book->htmlDirectory());
        QVERIFY(QFileUtils::writePlainTextFile(file, body));
        // Taken before the page is added and parsed, so a file changed by either step would also
        // fail the comparison after the save.
        const QMap<QString, QByteArray> written = filesIn(dir->path());
        auto *page = qobject_cast<ComicPage *>(book->addPage(file, QStringLiteral("Other")));
        QVERIFY(page);
        page->parsePage();
        const QString refusal = QStringLiteral("The page %1 could not be read whole (its entities grow larger than a "
                                               "page may hold): it is not written, so that nothing of it is lost")
                                    .arg(file);
        QCOMPARE(book->consoleLines.filter(refusal).size(), 1);
        if (edited)
            page->setDirty();
        // Saving succeeds when there is no edit to lose, and fails for an edited page because its
        // edit is not written. The files stay as they were in both cases.
        QCOMPARE(page->save(), !edited);
        QCOMPARE(filesIn(dir->path()), written);
        // One line came from the read and the second comes from the save, whether the page was
        // edited or not.
        QCOMPARE(book->consoleLines.filter(refusal).size(), 2);
        QCOMPARE(book->consoleLines.last(), refusal);
    }

    // Deeper than the page writer follows: the page is not rewritten, and the author is told.
    void aPageNestedPastTheReadersIsNotRewritten()
    {
        // The save reports success although it writes nothing, since the page has no edit. Unlike
        // the entity pages, this one is reported once over the read and the save together.
        ComicPage *page = otherToolPage(nested(3000));
        QVERIFY(page);
        const QMap<QString, QByteArray> written = filesIn(dir->path());
        QVERIFY(page->save());
        QCOMPARE(filesIn(dir->path()), written);
        QCOMPARE(book->consoleLines.filter(QStringLiteral("could not be read whole")).size(), 1);
        QVERIFY(book->consoleLines.last().contains(page->getFilePath()));
    }
};

QTEST_MAIN(TestPageTextSaves)
#include "tst_pagetextsaves.moc"
