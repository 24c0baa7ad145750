// Page files read with libxml2 and written back as XHTML: whatever form they were read in,
// what is written must be well-formed XML that an HTML reader still reads the same way.

#include "book/PageDocument.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <libxml/HTMLparser.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

namespace {

// Run by the test binary itself: reads and writes one page file as a save does, and prints
// the time it took (ms) and what it added to the process's peak memory (KiB).
const char kReadOption[] = "--read-page";

// Runs in the child that readInAChild starts. A file that cannot be opened ends with exit code 2,
// which the parent counts as a failure. A page that is refused or not whole still ends with 0,
// since those outcomes are reported in the printed fields.
int readPageFile(const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const QString text = QString::fromUtf8(file.readAll());
    // Taken after the file is read and decoded. The peak figure is a high-water mark that does not
    // fall, so the difference shows just what parsing and writing added above the peak reached so
    // far.
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer clock;
    clock.start();
    const PageDocument page(text);
    bool whole = false;
    const QString written = page.toXhtml(nullptr, &whole);
    // The answer is not used. The call stands before the clock is read so that its time and memory
    // are counted with those of reading and writing.
    PageDocument::isWellFormedXml(text);
    const qint64 ms = clock.elapsed();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // The parent finds these by position: 0 is the time, 1 the added peak, 2 whole, 3 entities
    // refused, 4 the written size in UTF-16 units. A change of order or number must be made in
    // readInAChild and in the tests that index its result too.
    std::printf("%lld %ld %d %d %d\n", static_cast<long long>(ms), after.ru_maxrss - before.ru_maxrss, int(whole),
                int(page.entitiesTooLarge()), written.size());
    return 0;
}

// Internal entities, each eight times the one before: a0 is 8 characters, a5 256 KiB, a7 16 MiB.
QString growingEntities()
{
    // The declarations stay tiny while what they stand for explodes. The literal of a1 is eight
    // references to a0, 32 characters long, and stands for 64. Seven such steps give 8 to the
    // power 8, or 16,777,216 characters, for a7.
    QString entities = QStringLiteral("<!ENTITY a0 \"xxxxxxxx\">");
    for (int i = 1; i <= 7; ++i)
        entities += QStringLiteral("<!ENTITY a%1 \"%2\">").arg(i).arg(QStringLiteral("&a%1;").arg(i - 1).repeated(8));
    // The entity k is flat: 2000 characters with no reference inside. It lets a page pass the
    // bound through the number of its references alone, without nesting.
    return entities + QStringLiteral("<!ENTITY k \"%1\">").arg(QString(2000, QLatin1Char('k')));
}

// A page with those entities and inner at the bottom of depth nested paragraphs.
QString entityPage(int depth, const QString &inner)
{
    // The count depth covers the paragraphs alone. With html and body above them, inner at depth
    // 257 is the 260th level. The four texts go in with one arg call, so a percent sign in one of
    // them is not taken for a place marker.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html [%1]>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head><body>%2%3%4"
                          "</body></html>\n")
        .arg(growingEntities(), QStringLiteral("<p>").repeated(depth), inner, QStringLiteral("</p>").repeated(depth));
}

// Well-formed XML whose elements nest depth deep in all, html included.
QString nestedXml(int depth)
{
    // Two of the levels are html and body, so nestedXml(5) holds three i elements. A depth below 2
    // still gives html and body, as repeating a string zero or fewer times yields an empty one.
    return QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>") + QStringLiteral("<i>").repeated(depth - 2)
        + QStringLiteral("x") + QStringLiteral("</i>").repeated(depth - 2) + QStringLiteral("</body></html>");
}

// An XHTML 1.0 Transitional page (as the comic editor writes one) whose head and body are given.
QString transitionalPage(const QString &head, const QString &body)
{
    // The XHTML document type is what makes character names such as nbsp known in these pages. One
    // test puts an internal subset in by searching for the closing quote, the bracket and the line
    // break before html, so that spot must keep its form.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 "
                          "Transitional//EN\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title>%1</head><body>%2</body></html>\n")
        .arg(head, body);
}

// Every character name of HTML 4 with the character libxml2's HTML reader gives it.
QList<QPair<QString, QString>> htmlCharacterNames()
{
    QList<QPair<QString, QString>> names;
    // Asks for a name by code point, one after the other. The names of HTML 4 all belong to
    // characters below 0x10000, so the basic plane is enough.
    for (uint code = 1; code < 0x10000; ++code) {
        // The description belongs to libxml2's own table and is not to be freed. The lookup gives
        // null for a character without a name.
        const htmlEntityDesc *found = htmlEntityValueLookup(code);
        if (found && found->value == code)
            names.append({QString::fromLatin1(found->name), QString::fromUcs4(&code, 1)});
    }
    return names;
}

// text with & < > and " written as XML writes them in an attribute value.
QString xmlEscaped(QString text)
{
    // The ampersand has to go first. Done later, it would escape the ampersands of the other
    // replacements, and a less-than sign would end up as amp followed by the letters lt. The
    // parameter is a copy, so the caller's text stays as it was.
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;");
}

// Reads and writes one page in a child process: time (ms), added peak memory (KiB), whether
// it was whole, whether its entities were refused, and the written size.
void readInAChild(const QTemporaryDir &dir, const QString &name, const QString &text, QList<qint64> *result)
{
    // The list passed as result must be empty on entry, because fields are appended to it and its
    // size is compared with 5 at the end. The child's file stays in dir until the caller's
    // temporary directory goes.
    const QString path = dir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    // Closing flushes the buffered bytes. Without it the child could open a file that is still
    // partly unwritten.
    file.close();
    QProcess child;
    // Starts this same binary with two arguments, which main recognises before it sets up any
    // test. A process of its own is needed because peak memory does not go down: an earlier test
    // with a large page would hide what this one adds.
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kReadOption), path});
    // Only a guard against a reader that never ends; what is asserted is the ratio.
    if (!child.waitForFinished(600000))
        child.kill();
    // Catches a child that was killed by the guard above or crashed, as neither exits normally,
    // and one that could not open its file, which exits with 2.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(name + ": " + child.readAllStandardError()));
    // Trimming takes off the line end, and splitting at single spaces relies on the child printing
    // exactly one between two numbers.
    for (const QByteArray &field : child.readAllStandardOutput().trimmed().split(' '))
        result->append(field.toLongLong());
    // A child that printed nothing still yields one empty field, which converts to 0, so the count
    // tells a full report from a broken one.
    QCOMPARE(result->size(), 5);
}

// A second opinion from Qt's parser, which shares no code with libxml2. It gives an empty string
// for well-formed text, and otherwise the message of the first error.
QString strictXmlError(const QString &text)
{
    QXmlStreamReader reader(text);
    // The end is reported after an error as well as after the document, so the loop stops at the
    // first error and hasError has to tell the two cases apart.
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

} // namespace

// QtTest runs a slot once for each row its _data slot adds, and a failed check leaves the slot and
// so ends that row. Most tests read a page, write it, and write the result again: a writer whose
// output changes on the second pass would alter a file with each save. The Q_OBJECT in a source
// file is why the moc output is included at the end.
class TestPageDocument : public QObject
{
    Q_OBJECT

private slots:
    // Texts in present must occur in the written page and those in absent must not. The rest of
    // the page is judged by the checks that the test makes on every row.
    void writtenPageIsWellFormedXhtml_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // An HTML parser turns the XML declaration into a comment, which must come back as a
        // declaration. Elements without content, such as link and br, have to be closed for XML,
        // but the empty div must keep its end tag: an HTML reader takes a self-closed div as
        // merely opened and puts what follows inside it.
        QTest::newRow("web view serialisation")
            << "<!--?xml version=\"1.0\" encoding=\"UTF-8\"?--><!DOCTYPE html>\n<html><head>"
               "<link rel=\"stylesheet\" href=\"a.css\"><meta name=\"generator\" content=\"PX2\"><title>t</title></head>"
               "<body><div class=\"fs\"><div><img src=\"p%201.jpg\" class=\"singlePage\"></div>"
               "<div id=\"mag-reg-1-txt\" class=\"target-mag-parent\"></div><br></div></body></html>"
            << QStringList{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<html xmlns=\"http://www.w3.org/1999/xhtml\">",
                           "<link rel=\"stylesheet\" href=\"a.css\"/>", "<img src=\"p%201.jpg\" class=\"singlePage\"/>",
                           "<div id=\"mag-reg-1-txt\" class=\"target-mag-parent\"></div>", "<br/>"}
            << QStringList{"<!--?xml", "<div id=\"mag-reg-1-txt\" class=\"target-mag-parent\"/>"};
        // The JSON is full of double quotes, so the value must stay between single quotes. Written
        // between double quotes it would need a quot reference for each of them.
        QTest::newRow("panel data in single quotes")
            << "<html><body><a class=\"app-orvn-magnify\" data-app-orvn-magnify='{\"targetId\":\"t\",\"ordinal\":1}'></a></body></html>"
            << QStringList{"data-app-orvn-magnify='{\"targetId\":\"t\",\"ordinal\":1}'"} << QStringList{"&quot;"};
        // XML tells upper case from lower case. A lower-cased viewBox or linearGradient would be a
        // different name, and the drawing would lose its size or its fill.
        QTest::newRow("inline SVG keeps its names")
            << "<html><body><svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
               "<linearGradient gradientUnits=\"userSpaceOnUse\"></linearGradient></svg></body></html>"
            << QStringList{"viewBox=\"0 0 10 10\"", "<linearGradient gradientUnits=\"userSpaceOnUse\">"}
            << QStringList{"viewbox", "lineargradient"};
        // The script holds a less-than sign and ampersands, which XML would read as markup, so it
        // goes into a CDATA section. An HTML reader knows no such section in a script, hence the
        // script comments around its marks. The style has just a greater-than sign, which XML
        // accepts as it stands, and stays unwrapped.
        QTest::newRow("script and style text read alike by both readers")
            << "<html><head><style>a > b { }</style><script>if (a < b && c) {}</script></head><body></body></html>"
            << QStringList{"<style>a > b { }</style>", "/*<![CDATA[*/if (a < b && c) {}/*]]>*/"} << QStringList{};
        // The unclosed br sends the page to the HTML reader, which sees the section marks as
        // script text. Wrapping them again would put two opening marks side by side, and the
        // absent text is what would then appear where they meet.
        QTest::newRow("script written earlier, read back as HTML")
            << "<html><head><script>/*<![CDATA[*/if (a < b) {}/*]]>*/</script></head><body><br></body></html>"
            << QStringList{"<script>/*<![CDATA[*/if (a < b) {}/*]]>*/</script>"} << QStringList{"CDATA[*//*"};
        // XML 1.0 allows neither U+0001 nor U+FFFF, not even as a numeric reference, so they
        // cannot be escaped and have to go. The letters around them close up to abc.
        QTest::newRow("characters XML does not allow")
            << QString("<html><body><p>a%1b%2c</p></body></html>").arg(QChar(0x1)).arg(QChar(0xFFFF))
            << QStringList{"<p>abc</p>"} << QStringList{};
        QTest::newRow("XHTML of another tool keeps its namespaces")
            << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
               "xmlns:epub=\"http://www.idpf.org/2007/ops\" xml:lang=\"ja\"><head><title>p</title></head>"
               "<body epub:type=\"bodymatter\"><img src=\"../images/01.jpg\" alt=\"a\"/></body></html>"
            << QStringList{"xmlns:epub=\"http://www.idpf.org/2007/ops\"", "xml:lang=\"ja\"", "epub:type=\"bodymatter\""}
            << QStringList{};
        // Nothing in this page declares the epub prefix. The strict reader refuses an undeclared
        // prefix, so the attribute can pass here just if the written page carries a declaration
        // for it.
        QTest::newRow("prefixed attributes of a page the design view wrote")
            << "<!DOCTYPE html><html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title></head>"
               "<body epub:type=\"bodymatter\"><div class=\"fs\"><div><img src=\"a.jpg\"></div></div>"
               "<div class=\"page\" epub:type=\"frontmatter\"><svg xmlns=\"http://www.w3.org/2000/svg\" "
               "xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 10 10\"><image xlink:href=\"b.jpg\"/>"
               "</svg></div></body></html>"
            << QStringList{"epub:type=\"bodymatter\"", "xlink:href=\"b.jpg\""} << QStringList{};
    }

    void writtenPageIsWellFormedXhtml()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const QString xhtml = PageDocument::toXhtml(input);
        // Two parsers have to agree: Qt's here and the page reader's own below. A text that
        // pleased one alone could still be refused by the next program to open it.
        QVERIFY2(strictXmlError(xhtml).isEmpty(), qPrintable(strictXmlError(xhtml) + "\n" + xhtml));
        QVERIFY(PageDocument::isWellFormedXml(xhtml));
        for (const QString &text : present)
            QVERIFY2(xhtml.contains(text), qPrintable(text + "\nnot in\n" + xhtml));
        for (const QString &text : absent)
            QVERIFY2(!xhtml.contains(text), qPrintable(text + "\nin\n" + xhtml));
        // Written again, it stays the same.
        QCOMPARE(PageDocument::toXhtml(xhtml), xhtml);
    }

    // Pages of other tools read as HTML carry names and namespaces that XML does not allow:
    // the written page is XML all the same, and names what it left out.
    void whatXmlCannotHoldIsLeftOutAndNamed_data()
    {
        // The texts in dropped are the beginnings of the expected reports, in the order in which
        // they are made. An empty list means that nothing may be reported.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QStringList>("present");
        const QString body = QStringLiteral("<html><head><title>p</title></head><body>%1</body></html>");
        QTest::newRow("undeclared prefix") << body.arg("<p x:y=\"1\" class=\"c\">t</p>") << QStringList{"x:y=\"1\""}
                                           << QStringList{"<p class=\"c\">t</p>"};
        // The name ends at the colon. XML with namespaces asks for a local part after a prefix, so
        // this attribute has no valid written form.
        QTest::newRow("empty local name") << body.arg("<p a:=\"1\">t</p>") << QStringList{"a:=\"1\""}
                                          << QStringList{"<p>t</p>"};
        // Namespaces in XML 1.0 let an empty name take back the default namespace, but not one
        // that is bound to a prefix.
        QTest::newRow("prefix undeclared by an empty name") << body.arg("<p xmlns:e=\"\">t</p>")
                                                            << QStringList{"xmlns:e=\"\""} << QStringList{"<p>t</p>"};
        QTest::newRow("namespace that is no URI") << body.arg("<p xmlns=\"a b\">t</p>") << QStringList{"xmlns=\"a b\""}
                                                  << QStringList{"<p>t</p>"};
        // Namespaces also forbid a colon in the target of an instruction. The expected text stops
        // before the end mark because the comparison looks at the start of the report.
        QTest::newRow("processing instruction with a prefixed target")
            << "<?a:b c?>" + body.arg("<p>t</p>") << QStringList{"<?a:b c"} << QStringList{"<p>t</p>"};
        QTest::newRow("prefix declared by the page") << body.arg("<p xmlns:m=\"urn:m\" m:a=\"1\">t</p>")
                                                     << QStringList{} << QStringList{"<p xmlns:m=\"urn:m\" m:a=\"1\">t</p>"};
        // Dropping one thing can force out another: once the declaration of o is gone, o:x has an
        // undeclared prefix. Both are reported, the declaration first.
        QTest::newRow("prefix whose declaration was dropped")
            << body.arg("<b xmlns:o=\"\" o:x=\"1\">t</b>") << QStringList{"xmlns:o=\"\"", "o:x=\"1\""}
            << QStringList{"<b>t</b>"};
        // The mark that ends a section occurs inside the script text. The writer splits it between
        // its two brackets and its greater-than sign: the first section closes after the brackets,
        // and a second one opens to hold the rest. Read back, the two join to the original script.
        QTest::newRow("script text that ends a section")
            << body.arg("<script>x = \"]]>\";</script>") << QStringList{}
            << QStringList{"<script>/*<![CDATA[*/x = \"]]]]><![CDATA[>\";/*]]>*/</script>"};
        // The parser hands over the namespace name with a plain ampersand. It has to be escaped
        // again on writing, and m:k, which lives in that namespace, must survive with it.
        QTest::newRow("namespace name with an ampersand")
            << "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:m=\"http://a/?b&amp;c\">"
               "<body m:k=\"1\"/></html>"
            << QStringList{} << QStringList{"xmlns:m=\"http://a/?b&amp;c\"", "m:k=\"1\""};
        // Unlike the row before, the declaration is given up here, and m:k goes with it because
        // its prefix then has no declaration.
        QTest::newRow("namespace name that libxml2 does not read back")
            << body.arg("<p xmlns:m=\"http://a&amp;b&amp;c\" m:k=\"1\">t</p>")
            << QStringList{"xmlns:m=\"http://a&amp;b&amp;c\"", "m:k=\"1\""} << QStringList{"<p>t</p>"};
        // XML needs a root element, so the written page gets a body of its own beside the comment.
        // As nothing of the input is lost, nothing is reported.
        QTest::newRow("page without a root element") << QString("<!-- only a note -->") << QStringList{}
                                                     << QStringList{"<!-- only a note -->", "<body></body>"};
        // XML permits a single root element. The late paragraph therefore has to be written inside
        // it and neither lost nor left behind the end tag.
        QTest::newRow("content after the root element")
            << QString("<html><body><p>a</p></body></html><!--c--><p>after</p>") << QStringList{}
            << QStringList{"<p>a</p>", "<p>after</p>"};
        const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html [%1]>\n"
                                           "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title></head>"
                                           "<body>%2</body></html>");
        // The numeric reference 38 is resolved when the declaration is read, which leaves Ann, an
        // amp reference and Bo as the text of who. Using who resolves amp to a plain ampersand,
        // and the writer escapes it again. The markup inside bold becomes a real element, in which
        // who is expanded in turn.
        QTest::newRow("internal entity is written out")
            << xml.arg("<!ENTITY who \"Ann &#38;amp; Bo\"><!ENTITY bold \"<b>&who;</b>\">",
                       "<p title=\"&who;\">&bold; &amp; &#x41;</p>")
            << QStringList{} << QStringList{"<p title=\"Ann &amp; Bo\"><b>Ann &amp; Bo</b> &amp; A</p>"};
        // The file elsewhere.txt is not read. The reference vanishes from the text and is reported
        // by its name, so a closes up to b.
        QTest::newRow("external entity has no text")
            << xml.arg("<!ENTITY x SYSTEM \"elsewhere.txt\">", "<p>a&x;b</p>") << QStringList{"&x;"}
            << QStringList{"<p>ab</p>"};
        // The report names x, where the text is missing, and not y, through which the page got
        // there. The brackets of y are still written.
        QTest::newRow("internal entity that names an external one")
            << xml.arg("<!ENTITY x SYSTEM \"elsewhere.txt\"><!ENTITY y \"[&x;]\">", "<p>&y;</p>")
            << QStringList{"&x;"} << QStringList{"<p>[]</p>"};
        // Here l0 has 2 characters and each later entity is ten times the one before, so l9 stands
        // for 2,000,000,000. The page must still give a body, and the size check in the test keeps
        // the expansion out of the written text.
        QString laughs = "<!ENTITY l0 \"ha\">";
        // The first arg fills in the entity's own number. After it the second marker is the lowest
        // left, so the next arg replaces all ten of its occurrences with the number before.
        for (int i = 1; i < 10; ++i)
            laughs += QString("<!ENTITY l%1 \"&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;\">").arg(i).arg(i - 1);
        QTest::newRow("entities that grow without end") << xml.arg(laughs, "<p>&l9;</p>") << QStringList{}
                                                         << QStringList{"<body>"};
    }

    void whatXmlCannotHoldIsLeftOutAndNamed()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, dropped);
        QFETCH(QStringList, present);
        QStringList named;
        const QString xhtml = PageDocument(input).toXhtml(&named);
        QVERIFY2(strictXmlError(xhtml).isEmpty(), qPrintable(strictXmlError(xhtml) + "\n" + xhtml));
        QVERIFY(PageDocument::isWellFormedXml(xhtml));
        // Applies to every row but matters for the growing entities: the other inputs are far
        // smaller than 2 MiB.
        QVERIFY2(xhtml.size() < 2 * 1024 * 1024, qPrintable(QString::number(xhtml.size())));
        for (const QString &text : present)
            QVERIFY2(xhtml.contains(text), qPrintable(text + "\nnot in\n" + xhtml));
        // Comparing the counts first also keeps the loop below inside both lists.
        QCOMPARE(named.size(), dropped.size());
        for (int i = 0; i < named.size(); ++i)
            QVERIFY2(named.at(i).startsWith(dropped.at(i)), qPrintable(named.join('\n')));
        // Written again, it stays the same, and nothing more is left out.
        QStringList namedAgain;
        // What could not be held went out in the first write. A report in the second would mean
        // that the first had written something that its own reader does not accept.
        QCOMPARE(PageDocument(xhtml).toXhtml(&namedAgain), xhtml);
        QCOMPARE(namedAgain, QStringList());
    }

    // libxml2 stops 256 elements deep unless asked not to, the XML reader and the HTML one.
    void aDeeplyNestedPageIsReadWhole_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("xml");
        // The first two depths lie just past and well past libxml2's usual stop at 256. With html,
        // body and p around them, 2040 i elements make 2043 levels, still within the 2048 that the
        // page reader takes.
        for (int depth : {258, 300, 2040}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 deep, XML").arg(depth))) << depth << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 deep, HTML").arg(depth))) << depth << false;
        }
    }
    void aDeeplyNestedPageIsReadWhole()
    {
        QFETCH(int, depth);
        QFETCH(bool, xml);
        const QString open = QStringLiteral("<i>").repeated(depth);
        const QString close = QStringLiteral("</i>").repeated(depth);
        // An unclosed br is no XML: the HTML reader takes the page.
        const QString input = QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head>"
                                             "<body><p>before%1</p><p>%2x%3</p><p>after</p></body></html>")
                                  .arg(xml ? QString() : QStringLiteral("<br>"), open, close);
        const PageDocument doc(input);
        // Shows which reader took the page, so the two kinds of row really test the two parsers.
        QCOMPARE(doc.isXml(), xml);
        QVERIFY(doc.isWhole());
        QStringList dropped;
        // Starts as the opposite of what is expected. If toXhtml left the flag alone, the check
        // below would fail.
        bool whole = false;
        const QString xhtml = doc.toXhtml(&dropped, &whole);
        QVERIFY(whole);
        QCOMPARE(dropped, QStringList());
        QVERIFY2(strictXmlError(xhtml).isEmpty(), qPrintable(strictXmlError(xhtml)));
        // The paragraph after the nesting is part of the text looked for, since a reader that
        // stopped at its depth limit would lose the innermost elements and perhaps all that
        // follows them.
        QVERIFY(xhtml.contains(QStringLiteral("<p>") + open + QStringLiteral("x") + close + QStringLiteral("</p><p>after</p></body>")));
        QVERIFY(xhtml.contains(xml ? QStringLiteral("<p>before</p>") : QStringLiteral("<p>before<br/></p>")));
        QCOMPARE(PageDocument(xhtml).toXhtml(), xhtml);
    }

    // Nesting past what the writer follows: nothing of the page may replace it.
    void aPageNestedPastTheLimitIsNotWhole_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("xml");
        // The first depth is one past the deepest page that is read whole, 2048. The second is far
        // beyond it, where a walk that recursed without a limit could run out of stack.
        for (int depth : {2049, 100000}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 deep, XML").arg(depth))) << depth << true;
            QTest::newRow(qPrintable(QStringLiteral("%1 deep, HTML").arg(depth))) << depth << false;
        }
    }
    void aPageNestedPastTheLimitIsNotWhole()
    {
        QFETCH(int, depth);
        QFETCH(bool, xml);
        // With html, head, body and p around them.
        const int inner = depth - 3;
        // The br has no content and stands beside the nested elements, so it picks the HTML reader
        // without adding a level. For 2049 there are 2046 i elements inside html, body and p.
        const QString input = QStringLiteral("<html><head><title>t</title></head><body><p>%1%2x%3</p></body></html>")
                                  .arg(xml ? QString() : QStringLiteral("<br>"), QStringLiteral("<i>").repeated(inner),
                                       QStringLiteral("</i>").repeated(inner));
        const PageDocument doc(input);
        QVERIFY(!doc.isWhole());
        bool whole = true;
        // The text it returns is not looked at. What a caller must go by is the flag: if it is
        // false, the file on disk has to stay as it is.
        doc.toXhtml(nullptr, &whole);
        QVERIFY(!whole);
    }

    // Written raw, a carriage return is read back as a line feed: a second write would differ.
    void aCarriageReturnIsKeptThroughTwoWrites_data()
    {
        // The columns text and title hold what an XML reader must get from the paragraph and its
        // title attribute after two writes, with the references already resolved.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const QString xml = QStringLiteral("<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\">"
                                           "<head><title>t</title></head><body><p title=\"%1\">%2</p></body></html>");
        QTest::newRow("alone") << xml.arg("t", "a&#13;b") << "a\rb" << "t";
        // Written raw, this pair would be read back as one line feed. Both characters must come
        // through.
        QTest::newRow("before a line feed") << xml.arg("t", "a&#13;&#10;b") << "a\r\nb" << "t";
        // In an attribute a raw carriage return would turn into a space on reading, so the value
        // x, return, y shows that attributes are escaped as well as text.
        QTest::newRow("in text and attribute") << xml.arg("x&#13;y", "&#13;") << "\r" << "x\ry";
        // The template is copied and changed before its markers are filled. The br that is put in
        // is not closed, which makes the page no XML and leaves it to the HTML reader.
        QTest::newRow("read as HTML") << QString(xml).replace("</p>", "<br></p>").arg("t", "a&#13;b") << "a\rb" << "t";
    }
    void aCarriageReturnIsKeptThroughTwoWrites()
    {
        QFETCH(QString, input);
        QFETCH(QString, text);
        QFETCH(QString, title);
        const QString first = PageDocument(input).toXhtml();
        const QString second = PageDocument(first).toXhtml();
        QCOMPARE(second, first);
        // The character may appear in the written page as a reference and not as itself. A raw one
        // would still look right here and be lost at the next reading.
        QVERIFY2(!first.contains(QLatin1Char('\r')), qPrintable(first));
        // A parser other than the page's own decodes the second write, so an error that
        // PageDocument made both in writing and in reading would not cancel itself out.
        QXmlStreamReader reader(second);
        QString read;
        QString readTitle;
        bool inP = false;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == QLatin1String("p")) {
                inP = true;
                readTitle = reader.attributes().value("title").toString();
            } else if (reader.isEndElement() && reader.name() == QLatin1String("p")) {
                inP = false;
            } else if (inP && reader.isCharacters()) {
                // Appended and not assigned, as a reader may deliver the text of one element in
                // several pieces, for instance on both sides of the br in the HTML row.
                read += reader.text();
            }
        }
        // Checked after the loop because an error ends it too, with just part of the text
        // collected.
        QVERIFY(!reader.hasError());
        QCOMPARE(read, text);
        QCOMPARE(readTitle, title);
    }

    // The column outsideDiv is true when the image found has no div around it. A page without an
    // image gives an empty source and false.
    void pageImageIsFoundInADivOrStraightInTheBody_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("src");
        QTest::addColumn<bool>("outsideDiv");
        // An image inside a div wins over one that comes earlier in the body, so the order in the
        // document does not decide alone.
        QTest::newRow("div img first") << "<html><body><img src=\"a.jpg\"/><div><img src=\"b.jpg\"/></div></body></html>"
                                       << "b.jpg" << false;
        QTest::newRow("body img") << "<html><body><p>x</p><img src=\"c.jpg\"/></body></html>" << "c.jpg" << true;
        QTest::newRow("no image") << "<html><body><div class=\"page\"></div></body></html>" << "" << false;
        // The image sits two groups deep in a drawing within a div, and the marker stands for the
        // name of the attribute that holds its source. The rows try it with and without the xlink
        // prefix.
        const QString svgPage = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><body>"
            "<div class=\"page\"><svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
            "viewBox=\"0 0 368.5 581.1\"><defs><clipPath id=\"c\"><path d=\"M 0 0 L 368 0 Z\"/></clipPath></defs>"
            "<g clip-path=\"url(#c)\"><g transform=\"matrix(0.4,0,0,0.4,-1,-1)\">"
            "<image width=\"924\" height=\"1458\" %1=\"../Image/img-3.jpg\"/></g></g></svg></div></body></html>");
        QTest::newRow("svg image, xlink:href") << svgPage.arg("xlink:href") << "../Image/img-3.jpg" << false;
        QTest::newRow("svg image, href") << svgPage.arg("href") << "../Image/img-3.jpg" << false;
        // The unclosed br in place of the path forces the HTML reader. The image and its prefixed
        // attribute must be found in the tree that this reader builds too.
        QTest::newRow("svg image read as HTML") << QString(svgPage).replace("<path d=\"M 0 0 L 368 0 Z\"/>", "<br>")
                                                       .arg("xlink:href") << "../Image/img-3.jpg" << false;
        // An img is preferred to an image of a drawing, even when the drawing comes first.
        QTest::newRow("img before svg image")
            << "<html><body><svg><image href=\"s.jpg\"/></svg><img src=\"i.jpg\"/></body></html>" << "i.jpg" << true;
        QTest::newRow("svg with text only") << "<html><body><div><svg><text>SOUS LE VENT</text></svg></div></body></html>"
                                            << "" << false;
    }

    void pageImageIsFoundInADivOrStraightInTheBody()
    {
        QFETCH(QString, input);
        QFETCH(QString, src);
        QFETCH(bool, outsideDiv);
        const PageDocument doc(input);
        QCOMPARE(doc.imageSrc(), src);
        QCOMPARE(doc.imageOutsideDiv(), outsideDiv);
    }

    // Entities of a page may grow it by a bounded amount, in its text and its attributes
    // together, however deep it is: past that the page is refused, never written.
    void aPageWhoseEntitiesGrowPastTheBoundIsRefused_data()
    {
        QTest::addColumn<QString>("input");
        // At both depths a single reference to a7 is enough: it stands for 16 MiB against a bound
        // of 1 MiB.
        for (int depth : {256, 257}) {
            QTest::newRow(qPrintable(QStringLiteral("nested entities in an attribute, %1 deep").arg(depth)))
                << entityPage(depth, QStringLiteral("<span title=\"&a7;\">x</span>"));
            QTest::newRow(qPrintable(QStringLiteral("nested entities in text, %1 deep").arg(depth)))
                << entityPage(depth, QStringLiteral("<span>&a7;</span>"));
        }
        // The 600 references of 2000 characters make 1,200,000, past the bound of 1,048,576,
        // although no entity here refers to another.
        QTest::newRow("one entity referred to often in text, 257 deep")
            << entityPage(257, QStringLiteral("&k;").repeated(600));
        QTest::newRow("one entity referred to often in attributes")
            << entityPage(3, QStringLiteral("<b title=\"&k;\"/>").repeated(600));
        // Each half is within the bound (1 MiB), and libxml2 itself reads the page.
        QString together = entityPage(257, QStringLiteral("<b title=\"&big;\">&big;</b>"));
        // The subset's end is the one place in the page with this pair of characters, so the
        // declaration goes in there. The entity has 614,400 characters: used once it fits, but in
        // text and attribute together it makes 1,228,800.
        together.replace(QStringLiteral("]>"), QStringLiteral("<!ENTITY big \"%1\">]>").arg(QString(600 * 1024, QLatin1Char('b'))));
        QTest::newRow("references in text and attributes that only together pass the bound") << together;
    }
    void aPageWhoseEntitiesGrowPastTheBoundIsRefused()
    {
        QFETCH(QString, input);
        const PageDocument doc(input);
        // A refusal shows in all the answers at once: the entities are flagged, the page counts
        // neither as XML nor as whole, and the static check gives the same verdict without a page
        // object.
        QVERIFY(doc.entitiesTooLarge());
        QVERIFY(!doc.isXml());
        QVERIFY(!doc.isWhole());
        QVERIFY(!PageDocument::isWellFormedXml(input));
        QStringList dropped;
        bool whole = true;
        const QString xhtml = doc.toXhtml(&dropped, &whole);
        QVERIFY(!whole);
        // A small empty page may be returned, but not the contents. At 257 deep the paragraph tags
        // alone would take 1,799 characters, so this size leaves no room for them.
        QVERIFY2(xhtml.size() < 1024, qPrintable(QString::number(xhtml.size())));
    }

    // Within the bound, a page as deep and with the same entities reads and writes whole.
    void entitiesWithinTheBoundAreWrittenOutInADeepPage()
    {
        // Twice 307,200 characters for big and twice 2000 for k make 618,400, well under
        // 1,048,576. The depth is that of the refused pages, which shows that depth alone does not
        // cause a refusal.
        QString input = entityPage(257, QStringLiteral("<span title=\"&big;\">&big;</span>&k;&k;"));
        input.replace(QStringLiteral("]>"), QStringLiteral("<!ENTITY big \"%1\">]>").arg(QString(300 * 1024, QLatin1Char('b'))));
        const PageDocument doc(input);
        QVERIFY(doc.isXml());
        QVERIFY(doc.isWhole());
        QVERIFY(!doc.entitiesTooLarge());
        QVERIFY(PageDocument::isWellFormedXml(input));
        QStringList dropped;
        bool whole = false;
        const QString xhtml = doc.toXhtml(&dropped, &whole);
        QVERIFY(whole);
        QCOMPARE(dropped, QStringList());
        const QString big(300 * 1024, QLatin1Char('b'));
        const QString k(2000, QLatin1Char('k'));
        // The entities must appear written out in full, in the attribute and in the text, since
        // this page is written without the subset that declares them.
        QVERIFY(xhtml.contains(QStringLiteral("<span title=\"%1\">%1</span>%2%2</p>").arg(big, k)));
        QVERIFY(xhtml.contains(QStringLiteral("<p>").repeated(257) + QStringLiteral("<span")));
        QCOMPARE(PageDocument(xhtml).toXhtml(), xhtml);
    }

    // Read in a process of its own, a refused page costs about what a shallow page of plain
    // text does, in time and in peak memory (expanded, its entities would take gigabytes).
    void aRefusedPageCostsAboutWhatAShallowPageDoes_data()
    {
        // Four references to a7 would put 64 MiB of text into one attribute value.
        QTest::addColumn<QString>("input");
        QTest::newRow("nested entities in an attribute, 257 deep")
            << entityPage(257, QStringLiteral("<span title=\"&a7;&a7;&a7;&a7;\">x</span>"));
        QTest::newRow("nested entities in an attribute, 256 deep")
            << entityPage(256, QStringLiteral("<span title=\"&a7;&a7;&a7;&a7;\">x</span>"));
        // Here 64 references to a7 would come to 1 GiB of text.
        QTest::newRow("nested entities in text, 257 deep") << entityPage(257, QStringLiteral("&a7;").repeated(64));
        // The 5000 references to k would come to 10,000,000 characters, again without nesting.
        QTest::newRow("one entity referred to often in text, 257 deep")
            << entityPage(257, QStringLiteral("&k;").repeated(5000));
    }
    void aRefusedPageCostsAboutWhatAShallowPageDoes()
    {
        QFETCH(QString, input);
        QTemporaryDir dir;
        const auto run = [&dir](const QString &name, const QString &text, QList<qint64> *result) {
            readInAChild(dir, name, text, result);
        };
        // The same size of plain text, a few elements deep.
        QString plain = QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head><body><p>%1</p></body></html>");
        // Matches the length of the input under test, so the two runs differ in their entities and
        // nesting and not in the amount of text to read.
        plain = plain.arg(QString(input.size(), QLatin1Char('t')));
        QList<qint64> control;
        QList<qint64> hostile;
        run(QStringLiteral("control.xhtml"), plain, &control);
        run(QStringLiteral("hostile.xhtml"), input, &hostile);
        // The control has to read whole. Otherwise its cost would be that of a failure and no
        // measure for the other page.
        QCOMPARE(control.at(2), 1LL);
        // Refused: not whole, and nothing of the entities written.
        QCOMPARE(hostile.at(2), 0LL);
        QCOMPARE(hostile.at(3), 1LL);
        QVERIFY2(hostile.at(4) < 1024, qPrintable(QString::number(hostile.at(4))));
        // Fifty times the control, but at least ten seconds, as a control of a few milliseconds
        // would make the ratio mere noise. A control of 20 ms gives 10,000 ms, one of 400 ms gives
        // 20,000 ms.
        const qint64 timeBound = std::max<qint64>(50 * control.at(0), 10000);
        QVERIFY2(hostile.at(0) <= timeBound,
                 qPrintable(QStringLiteral("%1 ms against %2 ms for the control").arg(hostile.at(0)).arg(control.at(0))));
        // The figures are in KiB, so this allows 64 MiB above the control for ordinary variation.
        const qint64 memoryBound = control.at(1) + 64 * 1024;
        QVERIFY2(hostile.at(1) <= memoryBound,
                 qPrintable(QStringLiteral("%1 KiB more at peak against %2 KiB for the control").arg(hostile.at(1)).arg(control.at(1))));
    }

    void characterNamesOfAnXhtmlPageAreWrittenAsTheirCharacters_data()
    {
        const QString transitional = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                                     "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">";
        // The first marker takes the document type and the second more text for the paragraph.
        // Names stand in the title, an attribute and the paragraph, which may be handled in
        // different places. The names amp and lt are XML's own and need no document type.
        const QString page = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n%1\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                             "<head><title>caf&eacute;</title></head><body><p title=\"a&nbsp;b\">Fin&nbsp;&mdash; "
                             "caf&eacute;&hellip; &amp; &lt;%2</p></body></html>";
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("paragraph");
        QTest::addColumn<QStringList>("dropped");
        const QString meant = QString::fromUtf8("Fin\u00a0\u2014 caf\u00e9\u2026 & <");
        QTest::newRow("XHTML 1.0 Transitional") << page.arg(transitional, "") << meant << QStringList();
        QTest::newRow("XHTML 1.1")
            << page.arg("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">", "")
            << meant << QStringList();
        QTest::newRow("XHTML by its system identifier only")
            << page.arg("<!DOCTYPE html SYSTEM \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">", "") << meant
            << QStringList();
        QTest::newRow("a name the XHTML DTDs do not define")
            << page.arg(transitional, "&bogus;") << meant << QStringList{"&bogus;"};
        // Another DTD may mean something else by the same name: its text is not known.
        QTest::newRow("a DTD of its own")
            << page.arg("<!DOCTYPE html SYSTEM \"page.dtd\">", "") << QString::fromUtf8("Fin caf & <")
            << QStringList{"&nbsp;", "&mdash;", "&eacute;", "&hellip;", "&nbsp;", "&eacute;"};
    }

    void characterNamesOfAnXhtmlPageAreWrittenAsTheirCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, paragraph);
        QFETCH(QStringList, dropped);
        const PageDocument page(text);
        // This holds for the unknown names as well. With an external document type that was not
        // read, a reference to an undeclared entity does not make a page ill-formed.
        QVERIFY(page.isXml());
        QStringList left;
        const QString written = page.toXhtml(&left);
        QDomDocument read;
        QString error;
        // This reader loads no DTD, so the written page has to stand without one: a name left in
        // it would be an error or a gap here.
        QVERIFY2(read.setContent(written, true, &error), qPrintable(error + "\n" + written));
        const QDomElement p = read.elementsByTagName("p").item(0).toElement();
        QCOMPARE(p.text(), paragraph);
        // The two values hold names of their own, so they are complete just in the rows where
        // every name was known.
        if (dropped.isEmpty()) {
            QCOMPARE(read.elementsByTagName("title").item(0).toElement().text(), QString::fromUtf8("caf\u00e9"));
            QCOMPARE(p.attribute("title"), QString::fromUtf8("a\u00a0b"));
        }
        // Sorted on both sides, so the test asks which references were dropped and how often, but
        // not in which order.
        left.sort();
        dropped.sort();
        QCOMPARE(left, dropped);
    }

    // A page that pulls the XHTML entity sets into its internal subset reads as the XML it is,
    // its names of those sets as their characters; written, it keeps its document type whole.
    void namesOfTheEntitySetsAPagePullsInAreItsCharacters_data()
    {
        const QString lat1 = "<!ENTITY % HTMLlat1 PUBLIC \"-//W3C//ENTITIES Latin 1 for XHTML//EN\" "
                             "\"http://www.w3.org/TR/xhtml1/DTD/xhtml-lat1.ent\">";
        const QString special = "<!ENTITY % HTMLspecial PUBLIC \"-//W3C//ENTITIES Special for XHTML//EN\" "
                                "\"http://www.w3.org/TR/xhtml1/DTD/xhtml-special.ent\">";
        const QString symbol = "<!ENTITY % HTMLsymbol PUBLIC \"-//W3C//ENTITIES Symbols for XHTML//EN\" "
                               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml-symbol.ent\">";
        QTest::addColumn<QString>("doctype");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("meant");
        QTest::addColumn<bool>("xml");
        // The document type pulls in a set, whatever names the page uses.
        QTest::addColumn<bool>("kept");
        QTest::newRow("Latin 1") << "<!DOCTYPE html [" + lat1 + " %HTMLlat1;]>" << "caf&eacute;&nbsp;&yuml;"
                                 << QString::fromUtf8("caf\u00e9\u00a0\u00ff") << true << true;
        QTest::newRow("special") << "<!DOCTYPE html [" + special + "%HTMLspecial;]>" << "&mdash;&euro;&OElig;&lt;"
                                 << QString::fromUtf8("\u2014\u20ac\u0152<") << true << true;
        QTest::newRow("symbols") << "<!DOCTYPE html [" + symbol + "%HTMLsymbol;]>" << "&hellip;&alpha;&rarr;"
                                 << QString::fromUtf8("\u2026\u03b1\u2192") << true << true;
        // The comment in the subset contains the characters that end a subset, so a search for the
        // first such pair would cut the document type short. The page's own entity names eacute
        // before the set that defines it is pulled in, which works because the name is resolved on
        // use.
        QTest::newRow("all three, with declarations of the page's own, over lines")
            << "<!DOCTYPE html [\n  <!ENTITY mine \"m&eacute;\">\n  " + lat1 + "\n  %HTMLlat1;\n  " + special
                   + "\n  %HTMLspecial;\n  <!-- ]> -->\n  " + symbol + "\n  %HTMLsymbol;\n]>"
            << "&mine;&hellip;&mdash;&eacute;" << QString::fromUtf8("m\u00e9\u2026\u2014\u00e9") << true << true;
        // The set is recognised by its address alone, between single quotes and under a parameter
        // entity name of the page's choice.
        QTest::newRow("by the system identifier only")
            << "<!DOCTYPE html [<!ENTITY % l SYSTEM 'http://www.w3.org/TR/xhtml1/DTD/xhtml-lat1.ent'>%l;]>"
            << "&eacute;" << QString::fromUtf8("\u00e9") << true << true;
        // Names the sets pulled in do not define, or sets declared and not pulled in, are not known.
        QTest::newRow("a name of a set not pulled in")
            << "<!DOCTYPE html [" + lat1 + "%HTMLlat1;]>" << "&eacute;&mdash;" << QString() << false << true;
        // Declaring a parameter entity does nothing until it is referred to. Without that
        // reference the set defines no names.
        QTest::newRow("a set declared only") << "<!DOCTYPE html [" + lat1 + "]>" << "&eacute;" << QString() << false << false;
        QTest::newRow("a set of another maker")
            << "<!DOCTYPE html [<!ENTITY % x PUBLIC \"-//Other//ENTITIES Latin 1//EN\" \"x.ent\">%x;]>"
            << "&eacute;" << QString() << false << false;
    }
    void namesOfTheEntitySetsAPagePullsInAreItsCharacters()
    {
        QFETCH(QString, doctype);
        QFETCH(QString, names);
        QFETCH(QString, meant);
        QFETCH(bool, xml);
        QFETCH(bool, kept);
        // The names go into the title, the attribute and the paragraph, so the later count of the
        // page's own entity expects three for each one in names.
        const QString text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + doctype
                             + "\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>" + names
                             + "</title></head><body><p title=\"" + names + "\">" + names + "</p></body></html>\n";
        const PageDocument page(text);
        QCOMPARE(page.isXml(), xml);
        QCOMPARE(PageDocument::isWellFormedXml(text), xml);
        // Asked before the test leaves the rows that are not XML, so the document type is checked
        // for them as well.
        QCOMPARE(PageDocument::xhtmlDoctypeOf(text), kept ? doctype : QString());
        if (!xml)
            return;
        QStringList dropped;
        bool whole = false;
        // Hands the document type found in the text to the writer. Without the third argument the
        // written page would not carry the subset.
        const QString written = page.toXhtml(&dropped, &whole, PageDocument::xhtmlDoctypeOf(text));
        QVERIFY(whole);
        QCOMPARE(dropped, QStringList());
        QVERIFY2(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + doctype + "\n<html"),
                 qPrintable(written));
        // A reference to the page's own entity stays one, as the subset that declares it is
        // written; the DOM reader does not know the sets that entity's text names.
        QString readable = written;
        readable.replace("&mine;", QString::fromUtf8("m\u00e9"));
        QDomDocument read;
        QString error;
        QVERIFY2(read.setContent(readable, true, &error), qPrintable(error + "\n" + written));
        const QDomElement p = read.elementsByTagName("p").item(0).toElement();
        QCOMPARE(p.text(), meant);
        QCOMPARE(p.attribute("title"), meant);
        QCOMPARE(read.elementsByTagName("title").item(0).toElement().text(), meant);
        QCOMPARE(written.count("&mine;"), names.count("&mine;") * 3);
        // Read again, the written page is the same page with the same document type.
        QVERIFY(PageDocument(written).isXml());
        QCOMPARE(PageDocument::xhtmlDoctypeOf(written), doctype);
        // The second pass must give the same bytes, document type and references to the page's own
        // entity included.
        QCOMPARE(PageDocument(written).toXhtml(nullptr, nullptr, doctype), written);
    }

    // Written with the document type of its file and the names its file uses, a page keeps
    // every name as written, in text and attribute values, its own entities' included.
    void aPageWrittenWithTheNamesOfItsFileKeepsThem_data()
    {
        const QString lat1 = "<!ENTITY % HTMLlat1 PUBLIC \"-//W3C//ENTITIES Latin 1 for XHTML//EN\" "
                             "\"http://www.w3.org/TR/xhtml1/DTD/xhtml-lat1.ent\">";
        const QString special = "<!ENTITY % HTMLspecial PUBLIC \"-//W3C//ENTITIES Special for XHTML//EN\" "
                                "\"http://www.w3.org/TR/xhtml1/DTD/xhtml-special.ent\">";
        const QString symbol = "<!ENTITY % HTMLsymbol PUBLIC \"-//W3C//ENTITIES Symbols for XHTML//EN\" "
                               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml-symbol.ent\">";
        const QString xhtml11 = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" "
                                "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">";
        QTest::addColumn<QString>("doctype");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("written");
        // Names the rest of the file uses.
        QTest::addColumn<QStringList>("elsewhere");
        // The column names is what the file holds and written is what must come out. They are the
        // same wherever the document type can define the names again.
        QTest::newRow("Latin 1") << "<!DOCTYPE html [" + lat1 + " %HTMLlat1;]>" << "Caf&eacute;&nbsp;fin &amp; &lt;"
                                 << "Caf&eacute;&nbsp;fin &amp; &lt;" << QStringList();
        QTest::newRow("all three sets and an entity of its own")
            << "<!DOCTYPE html [\n<!ENTITY who \"Z&oacute;e\">\n" + lat1 + "\n%HTMLlat1;\n" + special
                   + "\n%HTMLspecial;\n" + symbol + "\n%HTMLsymbol;\n]>"
            << "&who;&nbsp;&mdash;&alpha;&hellip;" << "&who;&nbsp;&mdash;&alpha;&hellip;" << QStringList();
        // Its readers take the characters of a page of an XHTML DTD as they stand.
        QTest::newRow("an XHTML DTD") << xhtml11 << "caf&eacute;&nbsp;&mdash;&rarr;"
                                      << QString::fromUtf8("caf\u00e9\u00a0\u2014\u2192") << QStringList();
        // More names than the entities of a page may grow to, each kept.
        const QString many = QStringLiteral("a&nbsp;").repeated(200000);
        QTest::newRow("many names") << "<!DOCTYPE html [" + lat1 + " %HTMLlat1;]>" << many << many << QStringList();
        // A character the page writes by a name its document type does not define is written
        // as itself: the name would leave the page ill-formed.
        QTest::newRow("a set that does not define the name")
            << "<!DOCTYPE html [" + lat1 + " %HTMLlat1;]>" << QString::fromUtf8("&eacute;\u2014")
            << QString::fromUtf8("&eacute;\u2014") << QStringList{"mdash"};
    }
    void aPageWrittenWithTheNamesOfItsFileKeepsThem()
    {
        QFETCH(QString, doctype);
        QFETCH(QString, names);
        QFETCH(QString, written);
        QFETCH(QStringList, elsewhere);
        // One arg call fills the second marker at all three places. The same template later builds
        // the expected page, so the whole text is compared and not parts of it.
        const QString page = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n%1\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                             "<head><title>%2</title></head><body><p title=\"%2\">%2</p></body></html>\n";
        const QString text = page.arg(doctype, names);
        QCOMPARE(PageDocument::xhtmlDoctypeOf(text), doctype);
        // The writer works from characters and learns here which of them the file writes by name.
        // The names of the rest of the file are added, as a caller would who holds more than this
        // text.
        const QStringList used = PageDocument::characterNamesIn(text) + elsewhere;
        const PageDocument read(text);
        QVERIFY(read.isXml());
        QStringList dropped;
        bool whole = false;
        const QString xhtml = read.toXhtml(&dropped, &whole, doctype, used);
        QVERIFY(whole);
        QCOMPARE(dropped, QStringList());
        QCOMPARE(xhtml, page.arg(doctype, written));
        QVERIFY(PageDocument::isWellFormedXml(xhtml));
        // Without its document type the page has no names: it is written with the characters.
        const QString plain = read.toXhtml(nullptr, nullptr, QString(), used);
        QVERIFY(!plain.contains("&eacute;") && !plain.contains("&who;") && !plain.contains("&nbsp;"));
        QVERIFY(PageDocument::isWellFormedXml(plain));
    }

    void theCharacterNamesOfATextAreFound()
    {
        // The names come in the order they first appear, without repeats. Upper and lower case
        // differ, so Eacute is found beside eacute. Left out are amp and lt, which XML defines
        // itself, the numeric reference, and bogus and mine, which are no character names.
        QCOMPARE(PageDocument::characterNamesIn("a&nbsp;b&amp;&eacute;&#233;&nbsp;&bogus;&lt;&mine;&Eacute;&nbsp"),
                 (QStringList{"nbsp", "eacute", "Eacute"}));
        QCOMPARE(PageDocument::characterNamesIn(QString()), QStringList());
    }

    // However many names a page uses, and wherever, it reads as the same page with the
    // characters written: nothing refused as entities that grow, nothing dropped.
    void aPageNamingCharactersIsThePageWritingThem_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("written");
        // More than the entities of a page may grow to (1 MiB), each a character.
        const int many = 600000;
        // A non-breaking space takes two bytes in UTF-8, so 600,000 of them make 1,200,000, more
        // than the 1,048,576 that entities may add. The page must still be read, as character
        // names do not count towards that bound.
        QTest::newRow("non-breaking spaces in text")
            << transitionalPage("", "<p>" + QStringLiteral("a&nbsp;").repeated(many) + "</p>")
            << transitionalPage("", "<p>" + (QStringLiteral("a") + QChar(0xa0)).repeated(many) + "</p>");
        QTest::newRow("non-breaking spaces in an attribute")
            << transitionalPage("", "<p title=\"" + QStringLiteral("a&nbsp;").repeated(many) + "\">x</p>")
            << transitionalPage("", "<p title=\"" + (QStringLiteral("a") + QChar(0xa0)).repeated(many) + "\">x</p>");
        QString names;
        QString characters;
        const QList<QPair<QString, QString>> known = htmlCharacterNames();
        // Without this a lookup that found nothing would leave both texts empty, and the row would
        // pass without testing a name.
        QVERIFY(known.size() >= 250);
        for (const auto &name : known) {
            names += '&' + name.first + ';';
            // The names include those of the ampersand, the angle brackets and the double quote.
            // Put raw into the comparison page, these would break its markup.
            characters += xmlEscaped(name.second);
        }
        const QString each = "<p title=\"%1\">%1</p><meta name=\"n\" content=\"%1\"/>";
        QTest::newRow("every name, in text and attributes, again and again")
            << transitionalPage("", each.arg(names).repeated(1000))
            << transitionalPage("", each.arg(characters).repeated(1000));
        // Both an escaped ampersand followed by nbsp and the numeric 38 followed by eacute are
        // plain text that looks like a name. Replacing names by a simple search after decoding
        // would turn them into characters, so the expected page keeps them as escaped text.
        QString own = transitionalPage("", "<p title=\"&cafe;&amp;nbsp;\">&cafe;&#38;eacute;</p>");
        // Puts an internal subset between the system identifier and the end of the document type.
        // The entity it declares has character names in its own text.
        own.replace("\">\n<html", "\" [<!ENTITY cafe \"caf&eacute;&nbsp;&nbsp;&nbsp;\">]>\n<html");
        QTest::newRow("in an entity of the page")
            << own
            << transitionalPage("", QString::fromUtf8("<p title=\"caf\u00e9\u00a0\u00a0\u00a0&amp;nbsp;\">"
                                                       "caf\u00e9\u00a0\u00a0\u00a0&amp;eacute;</p>"));
        // Read as XML, a script or style element has its references resolved like other text, so
        // names inside them must become characters too.
        QTest::newRow("in a script and a style sheet")
            << transitionalPage("<style>p:before { content: '&eacute;&nbsp;'; }</style>",
                                "<script>var s = '&lt;&nbsp;';</script><p>x</p>")
            << transitionalPage(QString::fromUtf8("<style>p:before { content: '\u00e9\u00a0'; }</style>"),
                                QString::fromUtf8("<script>var s = '&lt;\u00a0';</script><p>x</p>"));
    }
    void aPageNamingCharactersIsThePageWritingThem()
    {
        QFETCH(QString, named);
        QFETCH(QString, written);
        const PageDocument page(named);
        QVERIFY(!page.entitiesTooLarge());
        QVERIFY(page.isXml());
        QVERIFY(PageDocument::isWellFormedXml(named));
        QStringList dropped;
        bool whole = false;
        const QString xhtml = page.toXhtml(&dropped, &whole);
        QVERIFY(whole);
        QCOMPARE(dropped, QStringList());
        // The page with the characters in place goes through the same reader and writer, so how
        // the output is laid out plays no part in the comparison.
        const QString literal = PageDocument(written).toXhtml();
        // Compares by hand and shows the first 2000 characters, since these pages can run to
        // megabytes and would flood the test log.
        QVERIFY2(xhtml == literal, qPrintable(xhtml.left(2000) + "\nagainst\n" + literal.left(2000)));
        QVERIFY(PageDocument::isWellFormedXml(xhtml));
    }

    // Read in a process of its own, a page full of names costs about what the same page with
    // the characters does (no reference becomes a node of its own).
    void aPageNamingManyCharactersCostsAboutWhatThePageWritingThemDoes()
    {
        QTemporaryDir dir;
        // Two million names make a cost per reference visible: at 100 bytes for a node, one for
        // each would add some 190 MiB, well past the 64 MiB allowed below.
        const int many = 2000000;
        QList<qint64> named;
        QList<qint64> written;
        readInAChild(dir, "named.xhtml", transitionalPage("", "<p>" + QStringLiteral("&nbsp;").repeated(many) + "</p>"),
                     &named);
        readInAChild(dir, "written.xhtml", transitionalPage("", "<p>" + QString(many, QChar(0xa0)) + "</p>"), &written);
        QCOMPARE(named.at(2), 1LL);
        QCOMPARE(named.at(3), 0LL);
        // Equal sizes show that the names came out as characters and that none was lost or written
        // as a name.
        QCOMPARE(named.at(4), written.at(4));
        const qint64 memoryBound = written.at(1) + 64 * 1024;
        QVERIFY2(named.at(1) <= memoryBound,
                 qPrintable(QStringLiteral("%1 KiB more at peak against %2 KiB for the page of characters")
                                .arg(named.at(1)).arg(written.at(1))));
    }

    // The design view writes the characters of a text panel by their names: taken into another
    // tool's page, whose document declares none of them, they are still written.
    void panelsTakenFromTheDesignViewKeepTheCharactersItNames_data()
    {
        QTest::addColumn<QString>("own");
        const QString body = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p1</title></head><body>"
                             "<div class=\"fs\"><div><img src=\"p1.jpg\" class=\"singlePage\" alt=\"\"/></div></div>"
                             "</body></html>\n";
        QTest::newRow("an XHTML 1.1 page") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html PUBLIC "
                                              "\"-//W3C//DTD XHTML 1.1//EN\" \"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\n"
                                                  + body;
        QTest::newRow("an HTML document type") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n" + body;
        QTest::newRow("no document type") << body;
    }
    void panelsTakenFromTheDesignViewKeepTheCharactersItNames()
    {
        QFETCH(QString, own);
        // Imitates a page from the design view: a panel and its target, with names and a literal
        // accented letter mixed in one span. Two names in a row and one at the end test the places
        // where a character is easily lost.
        const QString designed = transitionalPage(
            "", "<div class=\"fs\"><div><img src=\"p1.jpg\" class=\"singlePage\"/></div>"
                "<div id=\"reg-1\"><a class=\"app-orvn-magnify\" data-app-orvn-magnify='{\"targetId\": "
                "\"reg-1-magTargetParent\", \"ordinal\": 1}'></a></div>"
                "<div id=\"reg-1-magTargetParent\" class=\"target-mag-parent\"><div id=\"reg-1-magTarget\" "
                "class=\"target-mag\"><div class=\"target-mag-text\" id=\"rt-reg-1-magTarget\">"
                "<span title=\"a&nbsp;b\">Ol&aacute;&nbsp;caf\u00e9&nbsp;&nbsp;fin&nbsp;</span></div></div></div></div>");
        PageDocument page(own);
        QVERIFY(page.isXml());
        // The page that the panels come from is a temporary and gone after this statement. What
        // was taken must belong to page by then, since it is written just below.
        QVERIFY(page.takePanelsFrom(PageDocument(designed)));
        QStringList dropped;
        const QString written = page.toXhtml(&dropped);
        QCOMPARE(dropped, QStringList());
        QDomDocument read;
        QString error;
        QVERIFY2(read.setContent(written, true, &error), qPrintable(error + "\n" + written));
        // The receiving page has no span of its own, so the first one found must come from the
        // panel.
        const QDomElement span = read.elementsByTagName("span").item(0).toElement();
        QCOMPARE(span.text(), QString::fromUtf8("Ol\u00e1\u00a0caf\u00e9\u00a0\u00a0fin\u00a0"));
        QCOMPARE(span.attribute("title"), QString::fromUtf8("a\u00a0b"));
    }

    void anXhtmlDocumentTypeIsFoundInThePrologOnly_data()
    {
        const QString xhtml11 = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" "
                                "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">";
        const QString body = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title></head><body/></html>";
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found");
        QTest::newRow("XHTML 1.1 after the declaration")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + xhtml11 + "\n" + body << xhtml11;
        // A byte order mark, a comment and an instruction may stand before the document type. The
        // comment holds a false one, which must be passed over.
        QTest::newRow("after a mark, comments and an instruction")
            << QString(QChar(0xfeff)) + "<?xml version=\"1.0\"?>\r\n<!-- a <!DOCTYPE x> -->\n<?xml-stylesheet href=\"a.css\"?>\n"
                   + xhtml11 + body
            << xhtml11;
        // The result is put together anew and not copied: single quotes become double, and line
        // breaks become single spaces.
        QTest::newRow("single quotes and line breaks, written with double quotes")
            << "<!DOCTYPE html\n  PUBLIC '-//W3C//DTD XHTML 1.0 Transitional//EN'\n  "
               "'http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd'>" + body
            << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">";
        // The subset declares just a plain entity, so the identifiers are enough and it is left
        // off.
        QTest::newRow("the internal subset is not kept")
            << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\" "
               "[<!ENTITY a \"b\">]>" + body
            << xhtml11;
        // Here the subset is what gives the page its names, so the document type is taken as it
        // stands.
        QTest::newRow("an internal subset pulling in an entity set is kept whole")
            << "<!DOCTYPE html [<!ENTITY % HTMLlat1 PUBLIC \"-//W3C//ENTITIES Latin 1 for XHTML//EN\" "
               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml-lat1.ent\"> %HTMLlat1;]>" + body
            << "<!DOCTYPE html [<!ENTITY % HTMLlat1 PUBLIC \"-//W3C//ENTITIES Latin 1 for XHTML//EN\" "
               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml-lat1.ent\"> %HTMLlat1;]>";
        // The entity's name and text are not ASCII and a mark comes first. Positions counted in
        // bytes and used on characters would cut this document type at the wrong place.
        QTest::newRow("after a mark, an internal subset pulling in an entity set")
            << QString(QChar(0xfeff)) + "<?xml version=\"1.0\"?>\n<!DOCTYPE html [<!ENTITY % s SYSTEM "
               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml-symbol.ent\">%s;<!ENTITY \u00e9t\u00e9 \"\u00e9\">]>" + body
            << "<!DOCTYPE html [<!ENTITY % s SYSTEM \"http://www.w3.org/TR/xhtml1/DTD/xhtml-symbol.ent\">%s;"
               "<!ENTITY \u00e9t\u00e9 \"\u00e9\">]>";
        // The set is pulled in correctly, but the stray element would make every page written with
        // this subset ill-formed. Nothing is returned.
        QTest::newRow("an internal subset that is not XML")
            << "<!DOCTYPE html [<!ENTITY % HTMLlat1 PUBLIC \"-//W3C//ENTITIES Latin 1 for XHTML//EN\" "
               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml-lat1.ent\"> %HTMLlat1; <junk>]>" + body
            << "";
        QTest::newRow("an internal subset without an entity set")
            << "<!DOCTYPE html [<!ENTITY a \"b\">]>" + body << "";
        // Not XML: a public identifier needs a system one there.
        QTest::newRow("public identifier only") << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\">" + body << "";
        QTest::newRow("the HTML document type") << "<!DOCTYPE html>" + body << "";
        QTest::newRow("HTML 4") << "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">" + body << "";
        // Such an identifier is enough for the reader to know the character names, as an earlier
        // test shows, but it is not enough for a document type to be given back here.
        QTest::newRow("a system identifier only")
            << "<!DOCTYPE html SYSTEM \"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">" + body << "";
        QTest::newRow("after the root element") << body + xhtml11 << "";
        // The comment runs to the end of the text, so the document type is part of it.
        QTest::newRow("inside an unclosed comment") << "<!-- " + xhtml11 + body << "";
        // The result is written between double quotes, which a quote inside the identifier would
        // end too early.
        QTest::newRow("a quote inside the system identifier")
            << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" 'a\"b'>" + body << "";
        // Read as HTML, such a page is still read; written with them, it would not be XML.
        QTest::newRow("a public identifier with characters XML refuses there")
            << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\t<&" + QString(QChar(0xe9))
                   + "\" \"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\"><html><body><br></body></html>"
            << "";
        QTest::newRow("a control character in the system identifier")
            << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"http://www.w3.org/TR/xhtml11/DTD/"
                   + QString(QChar(0x1)) + "xhtml11.dtd\"><html><body><br></body></html>"
            << "";
        QTest::newRow("no text") << "" << "";
    }

    void anXhtmlDocumentTypeIsFoundInThePrologOnly()
    {
        QFETCH(QString, text);
        QFETCH(QString, found);
        QCOMPARE(PageDocument::xhtmlDoctypeOf(text), found);
        // Where nothing was found there is nothing to write back, and several of those inputs are
        // not XML at all.
        if (found.isEmpty())
            return;
        // Written as found, and the written page reads as XML with it.
        const QString written = PageDocument(text).toXhtml(nullptr, nullptr, found);
        QVERIFY2(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"), qPrintable(written));
        // Line breaks on both sides are part of the text looked for, so the document type must
        // stand alone between the declaration and the root element.
        QVERIFY2(written.contains("\n" + found + "\n<html"), qPrintable(written));
        QVERIFY(PageDocument::isWellFormedXml(written));
        QCOMPARE(PageDocument::xhtmlDoctypeOf(written), found);
    }

    // A reader of the first part of a file learns whether the rest may hold the document type.
    void aPrologCutShortIsTold_data()
    {
        const QString xhtml11 = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" "
                                "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">";
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        // True means that the text ended while the answer was still open, so a caller who read
        // just the start of a file has to read on.
        QTest::newRow("inside a comment") << "<?xml version=\"1.0\"?>\n<!-- " + QString(300, 'c') << true;
        QTest::newRow("inside an instruction") << "<?xml version=\"1.0\"" << true;
        QTest::newRow("after the declaration") << "<?xml version=\"1.0\"?>\n" << true;
        QTest::newRow("inside the doctype's keyword") << "<?xml version=\"1.0\"?>\n<!DOC" << true;
        QTest::newRow("inside the doctype") << xhtml11.left(60) << true;
        QTest::newRow("a whole doctype") << xhtml11 << false;
        const QString sets = "<!DOCTYPE html [<!ENTITY % HTMLlat1 PUBLIC \"-//W3C//ENTITIES Latin 1 for XHTML//EN\" "
                             "\"http://www.w3.org/TR/xhtml1/DTD/xhtml-lat1.ent\"> %HTMLlat1;]>";
        // The last 12 characters are the reference to the set and the end of the subset. What is
        // left declares the set without using it, so the answer really depends on the missing
        // part.
        QTest::newRow("inside an internal subset pulling in an entity set") << sets.left(sets.size() - 12) << true;
        QTest::newRow("a whole internal subset pulling in an entity set") << sets << false;
        // The root element has begun, and no document type can follow it. Reading more of the file
        // would not help, although nothing was found.
        QTest::newRow("the root element without a doctype") << "<?xml version=\"1.0\"?>\n<html" << false;
        QTest::newRow("the HTML doctype") << "<!DOCTYPE html>" << false;
    }
    void aPrologCutShortIsTold()
    {
        QFETCH(QString, text);
        QFETCH(bool, cut);
        // Begins as the wrong answer, so a call that does not set it is noticed in both kinds of
        // row.
        bool told = !cut;
        const QString found = PageDocument::xhtmlDoctypeOf(text, &told);
        QCOMPARE(told, cut);
        if (cut)
            QVERIFY(found.isEmpty());
    }

    // One answer to whether a text is XML: the reader's.
    void wellFormedXmlIsWhatTheReaderReadsAsXml_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("xml");
        QTest::newRow("a plain page") << nestedXml(5) << true;
        QTest::newRow("257 deep") << nestedXml(257) << true;
        // The deepest page that is accepted, counted with html and body. The next row is one level
        // deeper and refused.
        QTest::newRow("2048 deep") << nestedXml(2048) << true;
        QTest::newRow("2049 deep") << nestedXml(2049) << false;
        QTest::newRow("3000 deep") << nestedXml(3000) << false;
        QTest::newRow("entities past the bound") << entityPage(257, QStringLiteral("&a7;")) << false;
        QTest::newRow("entities within the bound") << entityPage(257, QStringLiteral("<b title=\"&k;\">&k;</b>")) << true;
        // The page's own text runs to 2,097,152 characters in the attribute and as many again in
        // the paragraph, past the 1 MiB bound. It is accepted because the bound is on what
        // entities add, here 2000 characters.
        QTest::newRow("entities beside the page's own long text")
            << entityPage(3, QStringLiteral("<img src=\"data:,%1\"/>%1&k;").arg(QString(2 << 20, QLatin1Char('d')))) << true;
        QTest::newRow("HTML") << QStringLiteral("<html><body><br></body></html>") << false;
    }
    void wellFormedXmlIsWhatTheReaderReadsAsXml()
    {
        QFETCH(QString, input);
        QFETCH(bool, xml);
        // The same question is put to a page object and to the static function. If they differed,
        // a page could be judged sound by one part of the program and then be read as HTML by
        // another.
        QCOMPARE(PageDocument(input).isXml(), xml);
        QCOMPARE(PageDocument::isWellFormedXml(input), xml);
    }
};

// Serves both as the test runner and as the child of the cost tests. The child's way is taken
// before any application object exists, so none is part of what it measures.
int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], kReadOption) == 0)
        return readPageFile(argv[2]);
    // Needed before the tests run: readInAChild asks it for the path of this binary and runs a
    // child process.
    QCoreApplication app(argc, argv);
    TestPageDocument test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_pagedocument.moc"
