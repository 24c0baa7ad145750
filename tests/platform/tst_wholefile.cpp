// The one reader of a book's whole files: each kind is read up to its bound and refused one
// byte past it, what is no regular file is refused, and a document whose element has more
// attributes than any book's is refused after one pass, long before a parser would finish it.

#include "platform/FileWrite.h"
#include "platform/WholeFile.h"
#include "platform/XmlText.h"
#include "tests/support/NameSwap.h"

#include <QDir>
#include <algorithm>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QXmlStreamReader>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using Vellor::FileKind;
using Vellor::WholeFile;

Q_DECLARE_METATYPE(Vellor::FileKind)
Q_DECLARE_METATYPE(Vellor::WholeFile::Outcome)

namespace {

// Well past a loaded machine's time for one pass over 2 MB, far below the minutes a parser takes.
constexpr qint64 kScanTimeMs = 2000;
// The same for every reading of 16 MiB: a scan that went back over what it passed takes hours.
constexpr qint64 kLargestScanTimeMs = 10000;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file of size bytes that takes no room on the disk (a hole), as `truncate -s` makes one.
bool sparseFile(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

QByteArray elementWithAttributes(int count)
{
    QByteArray element = "<?xml version=\"1.0\"?>\n<root><a";
    for (int i = 0; i < count; ++i)
        element += " a" + QByteArray::number(i) + "=\"v\"";
    return element + "/></root>\n";
}

// The codec a page reader decodes the page with when its meta element names one.
QTextCodec *codecOfPage(const QByteArray &page)
{
    return QTextCodec::codecForHtml(page, QTextCodec::codecForName("UTF-8"));
}

// Names of libxml2's HTML reader of length characters each, none a prefix of another: the
// reader takes at most 100 characters for a name, and the rest of a longer one for the next.
QByteArray distinctNames(int count, int length)
{
    QByteArray names;
    for (int i = 0; i < count; ++i) {
        const QByteArray number = QByteArray::number(i);
        names += 'x' + QByteArray(length - 1 - number.size(), '0') + number;
    }
    return names;
}

} // namespace

class TestWholeFile : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void eachKindIsReadAtItsBoundAndRefusedOneBytePast_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<qint64>("bound");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        const qint64 text = 16 << 20;
        const qint64 font = 64 << 20;
        QTest::newRow("a document at its bound") << FileKind::Document << text << text << true;
        QTest::newRow("a document one byte past") << FileKind::Document << text << text + 1 << false;
        QTest::newRow("a sheet at its bound") << FileKind::Sheet << text << text << true;
        QTest::newRow("a sheet one byte past") << FileKind::Sheet << text << text + 1 << false;
        QTest::newRow("a script one byte past") << FileKind::Script << text << text + 1 << false;
        QTest::newRow("a font at its bound") << FileKind::Font << font << font << true;
        QTest::newRow("a font one byte past") << FileKind::Font << font << font + 1 << false;
    }

    void eachKindIsReadAtItsBoundAndRefusedOneBytePast()
    {
        QFETCH(FileKind, kind);
        QFETCH(qint64, bound);
        QFETCH(qint64, size);
        QFETCH(bool, read);
        QCOMPARE(WholeFile::largest(kind), bound);
        const QString path = dir.filePath(QStringLiteral("file-%1").arg(size));
        QVERIFY(sparseFile(path, size));
        const WholeFile file = WholeFile::read(path, kind);
        QCOMPARE(file.isRead(), read);
        if (read) {
            QCOMPARE(qint64(file.bytes().size()), size);
            QVERIFY(file.message().isEmpty());
            return;
        }
        QCOMPARE(file.outcome(), WholeFile::Outcome::TooLarge);
        QVERIFY(file.bytes().isNull());
        // The message names the file, its size and the bound.
        QVERIFY2(file.message().contains(path) && file.message().contains(QString::number(size))
                     && file.message().contains(QString::number(bound)),
                 qPrintable(file.message()));
        QCOMPARE(WholeFile::check(path, kind).outcome(), WholeFile::Outcome::TooLarge);
    }

    void mediaIsJudgedWithoutBeingRead()
    {
        const QString within = dir.filePath(QStringLiteral("clip.mp4"));
        QVERIFY(sparseFile(within, 20 << 20));
        const WholeFile allowed = WholeFile::check(within, FileKind::Media);
        QVERIFY(allowed.isRead());
        QVERIFY(allowed.bytes().isNull());
        QCOMPARE(allowed.size(), qint64(20 << 20));
        const QString past = dir.filePath(QStringLiteral("long.mp4"));
        QVERIFY(sparseFile(past, WholeFile::kLargestMedia + 1));
        const WholeFile refused = WholeFile::check(past, FileKind::Media);
        QCOMPARE(refused.outcome(), WholeFile::Outcome::TooLarge);
        QVERIFY2(refused.message().contains(QString::number(WholeFile::kLargestMedia + 1)), qPrintable(refused.message()));
    }

    void whatIsNoRegularFileIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<WholeFile::Outcome>("outcome");
        QTest::newRow("a folder") << "folder.xhtml" << WholeFile::Outcome::NotAFile;
        QTest::newRow("a pipe") << "pipe.xhtml" << WholeFile::Outcome::NotAFile;
        QTest::newRow("nothing") << "missing.xhtml" << WholeFile::Outcome::Unreadable;
    }

    void whatIsNoRegularFileIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(WholeFile::Outcome, outcome);
        const QString path = dir.filePath(name);
        if (name.startsWith("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (name.startsWith("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // A pipe with no writer would hang a blocking open: this returns.
        const WholeFile file = WholeFile::read(path, FileKind::Document);
        QCOMPARE(file.outcome(), outcome);
        QVERIFY(file.bytes().isNull());
        QVERIFY2(file.message().contains(path), qPrintable(file.message()));
    }

    // readInside answers as the check by names does, and reads only what lies inside.
    void aFileReadInsideIsJudgedAsByItsNames_data()
    {
        QTest::addColumn<QString>("name");   // from the book folder
        QTest::addColumn<QString>("layout"); // "entry>target" links, or "entry/" folders, "entry|" pipes
        QTest::addColumn<bool>("inside");
        QTest::addColumn<WholeFile::Outcome>("outcome");
        const auto read = WholeFile::Outcome::Read;
        const auto unreadable = WholeFile::Outcome::Unreadable;
        const auto notAFile = WholeFile::Outcome::NotAFile;
        QTest::newRow("a file") << "css/a.css" << "" << true << read;
        QTest::newRow("a relative link inside") << "css/l.css" << "css/l.css>a.css" << true << read;
        QTest::newRow("a link by full name inside") << "css/f.css" << "css/f.css>@css/a.css" << true << read;
        QTest::newRow("a folder linked inside") << "in/a.css" << "in>css" << true << read;
        QTest::newRow("a relative link out") << "css/o.css" << "css/o.css>../../outside/secret.css" << false
                                             << unreadable;
        QTest::newRow("a link by full name out") << "css/o.css" << "css/o.css>@../outside/secret.css" << false
                                                 << unreadable;
        QTest::newRow("a folder linked out") << "out/secret.css" << "out>../outside" << false << unreadable;
        QTest::newRow("a link to the folder itself") << "css/up" << "css/up>.." << false << unreadable;
        QTest::newRow("a name climbing out") << "../outside/secret.css" << "" << false << unreadable;
        QTest::newRow("a name climbing out and back") << "css/../css/a.css" << "" << true << read;
        QTest::newRow("a dangling link") << "css/d.css" << "css/d.css>gone.css" << true << unreadable;
        QTest::newRow("nothing there") << "css/missing.css" << "" << true << unreadable;
        QTest::newRow("a folder") << "css/dir.css" << "css/dir.css/" << true << notAFile;
        QTest::newRow("a pipe") << "css/p.css" << "css/p.css|" << true << notAFile;
    }

    void aFileReadInsideIsJudgedAsByItsNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, layout);
        QFETCH(bool, inside);
        QFETCH(WholeFile::Outcome, outcome);
        QTemporaryDir root;
        const QString book = root.filePath(QStringLiteral("book"));
        QVERIFY(QDir().mkpath(book + QStringLiteral("/css")));
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("outside"))));
        QVERIFY(writeFile(book + QStringLiteral("/css/a.css"), "inside"));
        QVERIFY(writeFile(root.filePath(QStringLiteral("outside/secret.css")), "secret"));
        QString entry = book + QLatin1Char('/') + layout.section(QLatin1Char('>'), 0, 0);
        if (entry.endsWith(QLatin1Char('/')) || entry.endsWith(QLatin1Char('|')))
            entry.chop(1);
        if (layout.contains(QLatin1Char('>'))) {
            QString target = layout.section(QLatin1Char('>'), 1);
            if (target.startsWith(QLatin1Char('@')))
                target = QDir::cleanPath(book + QLatin1Char('/') + target.mid(1));
            QVERIFY(QFile::link(target, entry));
        } else if (layout.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(entry));
        } else if (layout.endsWith(QLatin1Char('|'))) {
            QCOMPARE(::mkfifo(QFile::encodeName(entry).constData(), 0600), 0);
        }
        const QString path = book + QLatin1Char('/') + name;
        QCOMPARE(Vellor::Files::liesInside(book, path), inside);

        bool judged = !inside;
        // A pipe with no writer would hang a blocking open: this returns.
        struct stat atName;
        const WholeFile file = WholeFile::readInside(book, path, FileKind::Sheet, &judged, &atName);
        QCOMPARE(judged, inside);
        QCOMPARE(file.outcome(), outcome);
        // The status read is given as the name's only when it is the name's own: no link on the way.
        struct stat named;
        QCOMPARE(S_ISREG(atName.st_mode), name == QLatin1String("css/a.css"));
        if (S_ISREG(atName.st_mode))
            QVERIFY(::lstat(QFile::encodeName(path).constData(), &named) == 0 && named.st_ino == atName.st_ino
                    && named.st_dev == atName.st_dev && S_ISREG(named.st_mode));
        QCOMPARE(file.bytes(), outcome == WholeFile::Outcome::Read ? QByteArray("inside") : QByteArray());
        QVERIFY2(file.isRead() || file.message().contains(path), qPrintable(file.message()));
        // The book folder named with a slash at its end, or through a link, is the same folder.
        QCOMPARE(WholeFile::readInside(book + QLatin1Char('/'), path, FileKind::Sheet, &judged).outcome(), outcome);
        QCOMPARE(judged, inside);
        const QString linked = root.filePath(QStringLiteral("linked"));
        QVERIFY(QFile::link(book, linked));
        QCOMPARE(WholeFile::readInside(linked, linked + QLatin1Char('/') + name, FileKind::Sheet, &judged).outcome(),
                 outcome);
        QCOMPARE(judged, inside);
    }

    // A file opened and judged stays the file read: whatever takes its name afterwards (a link
    // out, a pipe, a folder, a file past the bound, another file) is never read in its place.
    void aFileOpenedJudgedIsReadAsOpenedWhateverTakesItsName_data()
    {
        QTest::addColumn<QString>("swap");
        QTest::addColumn<bool>("inside"); // opened through openJudgedInside
        for (const QString &swap : NameSwap::kinds()) {
            QTest::newRow(qPrintable(swap + QStringLiteral(", by name"))) << swap << false;
            QTest::newRow(qPrintable(swap + QStringLiteral(", inside the book"))) << swap << true;
        }
    }
    void aFileOpenedJudgedIsReadAsOpenedWhateverTakesItsName()
    {
        QFETCH(QString, swap);
        QFETCH(bool, inside);
        QTemporaryDir root;
        const QString book = root.filePath(QStringLiteral("book"));
        QVERIFY(QDir().mkpath(book + QStringLiteral("/css")));
        const QString path = book + QStringLiteral("/css/a.css");
        QVERIFY(writeFile(path, "judged"));
        bool judgedInside = false;
        const WholeFile opened = inside ? WholeFile::openJudgedInside(book, path, FileKind::Sheet, &judgedInside)
                                        : WholeFile::openJudged(path, FileKind::Sheet);
        QVERIFY(opened.isRead());
        QVERIFY(opened.descriptor() >= 0);
        QVERIFY(opened.bytes().isNull());
        QCOMPARE(judgedInside, inside);
        QVERIFY(NameSwap::swap(path, swap, root.filePath(QStringLiteral("secret.css")), WholeFile::kLargestText));
        QCOMPARE(opened.readAs(FileKind::Sheet).bytes(), QByteArray("judged"));
        // Each read starts over at the beginning of the same file.
        QCOMPARE(opened.readAs(FileKind::Sheet).bytes(), QByteArray("judged"));
    }

    // Given a name that already is no regular file of the book, the answer comes at once (a pipe
    // with no writer is not waited for) and names the file; only a regular file is kept open.
    void aNameThatIsNoFileOfTheBookIsNotKeptOpen_data()
    {
        QTest::addColumn<QString>("swap"); // NameSwap's, or "no UTF-8": a link by full name to such a name inside
        QTest::addColumn<bool>("inside");
        QTest::addColumn<WholeFile::Outcome>("outcome");
        QTest::addColumn<bool>("keptOpen");
        QTest::newRow("a pipe") << "pipe" << true << WholeFile::Outcome::NotAFile << false;
        QTest::newRow("a folder") << "folder" << true << WholeFile::Outcome::NotAFile << false;
        QTest::newRow("a link out") << "link out" << false << WholeFile::Outcome::Unreadable << false;
        QTest::newRow("a file past the bound") << "past the bound" << true << WholeFile::Outcome::TooLarge << true;
        QTest::newRow("another file") << "another file" << true << WholeFile::Outcome::Read << true;
        QTest::newRow("a link to a name that is no UTF-8") << "no UTF-8" << true << WholeFile::Outcome::Read << true;
    }
    void aNameThatIsNoFileOfTheBookIsNotKeptOpen()
    {
        QFETCH(QString, swap);
        QFETCH(bool, inside);
        QFETCH(WholeFile::Outcome, outcome);
        QFETCH(bool, keptOpen);
        QTemporaryDir root;
        const QString book = root.filePath(QStringLiteral("book"));
        QVERIFY(QDir().mkpath(book + QStringLiteral("/css")));
        const QString path = book + QStringLiteral("/css/a.css");
        if (swap == QLatin1String("no UTF-8")) {
            // Reached by a link by full name, which the system does not resolve beneath the book.
            const QByteArray raw = QFile::encodeName(book) + "/css/\xff\xfe.css";
            const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, "raw", 3), ssize_t(3));
            ::close(fd);
            QCOMPARE(::symlink(raw.constData(), QFile::encodeName(path).constData()), 0);
        } else {
            QVERIFY(writeFile(path, "judged"));
            QVERIFY(NameSwap::swap(path, swap, root.filePath(QStringLiteral("secret.css")), WholeFile::kLargestText));
        }
        bool judged = !inside;
        const WholeFile opened = WholeFile::openJudgedInside(book, path, FileKind::Sheet, &judged);
        QCOMPARE(judged, inside);
        QCOMPARE(opened.outcome(), outcome);
        QCOMPARE(opened.descriptor() >= 0, keptOpen);
        QVERIFY2(opened.isRead() || opened.message().contains(path), qPrintable(opened.message()));
        if (opened.isRead())
            QVERIFY(!opened.readAs(FileKind::Sheet).bytes().isEmpty());
        // Judged by its name alone, a link out leads to a regular file, which is kept open.
        const WholeFile byName = WholeFile::openJudged(path, FileKind::Sheet);
        QCOMPARE(byName.descriptor() >= 0, keptOpen || swap == QLatin1String("link out"));
    }

    void anEmptyFileIsReadAsEmpty()
    {
        const QString path = dir.filePath(QStringLiteral("empty.css"));
        QVERIFY(writeFile(path, QByteArray()));
        const WholeFile file = WholeFile::read(path, FileKind::Sheet);
        QVERIFY(file.isRead());
        QVERIFY(!file.bytes().isNull());
        QVERIFY(file.bytes().isEmpty());
    }

    void attributesOfOneElementAreCounted_data()
    {
        QTest::addColumn<QByteArray>("markup");
        QTest::addColumn<int>("most");
        QTest::newRow("quoted values") << QByteArray("<a x=\"1\" y='2'><b z=\"3\"/></a>") << 2;
        QTest::newRow("a '>' inside a value") << QByteArray("<a x=\"1>2\" y=\"\" z=\"\"/>") << 3;
        QTest::newRow("blanks around '='") << QByteArray("<a x = \"1\"\n y\t=\t'2'/>") << 2;
        QTest::newRow("HTML without quotes or values") << QByteArray("<input checked disabled value=x name=y>") << 4;
        QTest::newRow("comments, instructions")
            << QByteArray("<?xml version=\"1.0\"?><!-- <a b=\"\" c=\"\" d=\"\"> --><a x=\"\"></a>") << 1;
        // libxml2's HTML reader takes "<![CDATA[" for text and the tag after it for a tag.
        QTest::newRow("character data")
            << QByteArray("<a x=\"\"><![CDATA[<a b=1 c=2 d=3>]]></a>") << 3;
        // Each reading is followed on its own: the tag b below is seen by one reader only, and
        // read the other way, a quote before it would swallow it.
        QTest::newRow("script text taken for markup by an XML reader")
            << QByteArray("<script type=\"x\">a<b c=\"1\" d=\"2\"/></script><p i=\"\"/>") << 2;
        QTest::newRow("a quote in script text, for HTML readers")
            << QByteArray("<script>x = '<a y=\"';</script><b p=\">\" q=\">\" r=\">\"/>") << 3;
        QTest::newRow("script text escaped past its first closing tag")
            << QByteArray("<script><!--<script></script><a y=\"</script><b p=\">\" q=\">\" r=\">\">") << 3;
        QTest::newRow("noscript text, with scripts on")
            << QByteArray("<noscript><a y=\"</noscript><b p=\">\" q=\">\" r=\">\">") << 3;
        QTest::newRow("character data an HTML reader ends at '>'")
            << QByteArray("<p><![CDATA[ > <b p=\"\" q=\"\" r=\"\"/> ]]></p>") << 3;
        QTest::newRow("character data inside SVG, for HTML readers")
            << QByteArray("<svg><![CDATA[ > <a y=\"]]><b p=\">\" q=\">\" r=\">\"/></svg>") << 3;
        QTest::newRow("character data inside SVG after character data outside it")
            << QByteArray("<![CDATA[ ><i y=\" ]]><x z='a>\"><svg><![CDATA[ ><i y=\"]]><b p=\">\" q=\">\" r=\">\"/></svg>")
            << 3;
        QTest::newRow("a comment an HTML reader ends at '--!>'")
            << QByteArray("<!-- --!> <b p=\"\" q=\"\" r=\"\"/> -->") << 3;
        QTest::newRow("a comment an HTML reader ends at once")
            << QByteArray("<!--><b p=\"\" q=\"\" r=\"\"/>-->") << 3;
        QTest::newRow("a quoted identifier of a document type, for libxml2")
            << QByteArray("<!DOCTYPE html PUBLIC \"a><x y='\" \"c\"><b p=\">\" q=\">\" r=\">\">") << 3;
        QTest::newRow("a name libxml2 cannot read, skipped to a blank")
            << QByteArray("<x !=\"> <b p=\">\" q=\">\" r=\">\">") << 3;
        QTest::newRow("what libxml2 takes for text")
            << QByteArray("<!x </ <? <b p=\">\" q=\">\" r=\">\">") << 3;
        QTest::newRow("names that start with '='") << QByteArray("<a =x =y =z =w>") << 2;
        QTest::newRow("an end tag's attributes") << QByteArray("<p></p a b c>") << 3;
        QTest::newRow("an end tag") << QByteArray("<a x=\"1\"></a >") << 1;
        QTest::newRow("text with '<'") << QByteArray("1 < 2 and 3 <= 4") << 0;
        QTest::newRow("an entity's markup")
            << QByteArray("<!DOCTYPE a [<!ENTITY e '<b p=\"\" q=\"\" r=\"\" s=\"\"/>'>]><a>&e;</a>") << 4;
        QTest::newRow("a name libxml2 reads as one attribute a piece")
            << QByteArray("<p " + QByteArray(100, 'a') + QByteArray(100, 'b') + QByteArray(50, 'c') + ">") << 3;
        QTest::newRow("a tag name libxml2 reads past its first piece as attributes")
            << QByteArray("<p" + QByteArray(99, 'a') + QByteArray(100, 'b') + QByteArray(10, 'c') + " d>") << 3;
        QTest::newRow("a piece of a name that starts with a digit, skipped to a blank by libxml2")
            << QByteArray("<p " + QByteArray(100, 'a') + QByteArray(100, '1') + QByteArray(100, 'b') + " c>") << 2;
        // An entity's value has its character references replaced when it is declared: what they
        // spell is markup where the entity is referred to.
        QTest::newRow("an entity's markup written as character references")
            << QByteArray("<!DOCTYPE a [<!ENTITY e '&#60;b&#32;p=&#34;&#34;&#x20;q=&#x22;&#x22;&#32;r=&#34;&#34;/&#62;'>]>"
                          "<a>&e;</a>")
            << 3;
        QTest::newRow("attribute lists declared in a parameter entity's character references")
            << QByteArray("<!DOCTYPE a [<!ENTITY % d '&#60;!&#65;TTLIST a p CDATA \"1\" q CDATA #IMPLIED r (x|y) \"x\"&#62;'>"
                          " %d;]><a/>")
            << 3;
        QTest::newRow("declared attribute lists")
            << QByteArray("<!DOCTYPE a [<!ATTLIST a p CDATA \"1\" q CDATA #IMPLIED r (x|y) \"x\">]><a/>") << 3;
    }

    void attributesOfOneElementAreCounted()
    {
        QFETCH(QByteArray, markup);
        QFETCH(int, most);
        QCOMPARE(WholeFile::mostAttributes(markup), most);
    }

    // The quick count that spares most documents the passes may only over-count.
    void theQuickBoundIsNeverBelowAnyReadingsCount_data() { attributesOfOneElementAreCounted_data(); }

    void theQuickBoundIsNeverBelowAnyReadingsCount()
    {
        QFETCH(QByteArray, markup);
        QFETCH(int, most);
        QVERIFY2(WholeFile::attributeBound(markup) >= most, qPrintable(QString::number(WholeFile::attributeBound(markup))));
        // Each counted element, repeated past the bound with nothing else added, is refused.
        QByteArray many = markup;
        while (WholeFile::attributeBound(many) <= WholeFile::kMostAttributes)
            many += markup;
        QCOMPARE(WholeFile::hasTooManyAttributes(many), WholeFile::mostAttributes(many) > WholeFile::kMostAttributes);
    }

    // Past the quick bound, the passes decide: many attributes over many elements are read.
    void manyAttributesSpreadOverElementsAreRead()
    {
        QByteArray page = "<?xml version=\"1.0\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>";
        for (int i = 0; i < WholeFile::kMostAttributes; ++i)
            page += "<p a=\"1\" b=\"2\" c=\"3\"/>";
        page += "</body></html>\n";
        QVERIFY(WholeFile::attributeBound(page) > WholeFile::kMostAttributes);
        QVERIFY(!WholeFile::hasTooManyAttributes(page));
        const QString path = dir.filePath(QStringLiteral("spread.xhtml"));
        QVERIFY(writeFile(path, page));
        QVERIFY(WholeFile::read(path, FileKind::Document).isRead());
    }

    // In a page read as XML (every XHTML page of a book) a script or style element holds markup
    // the parsers read like any other: an element inside one is theirs to compare.
    void anElementInsideAScriptOfAnXmlPageIsCounted_data()
    {
        QTest::addColumn<QByteArray>("wrapper");
        QTest::newRow("script") << QByteArray("script");
        QTest::newRow("style") << QByteArray("style");
    }

    void anElementInsideAScriptOfAnXmlPageIsCounted()
    {
        QFETCH(QByteArray, wrapper);
        QByteArray page = "<?xml version=\"1.0\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><" + wrapper
                          + "><a";
        for (int i = 0; i < 2 * WholeFile::kMostAttributes; ++i)
            page += " a" + QByteArray::number(i) + "=\"v\"";
        page += "/></" + wrapper + "></head><body/></html>\n";
        // Well-formed: the readers take the element inside with all its attributes.
        QXmlStreamReader xml(page);
        int most = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement)
                most = std::max(most, xml.attributes().size());
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(most, 2 * WholeFile::kMostAttributes);

        const QString path = dir.filePath(QStringLiteral("inside-%1.xhtml").arg(QString::fromLatin1(wrapper)));
        QVERIFY(writeFile(path, page));
        QCOMPARE(WholeFile::read(path, FileKind::Document).outcome(), WholeFile::Outcome::TooManyAttributes);
    }

    // The readers decode UTF-16 and UTF-32 by their byte order mark or by how the first '<' is
    // spelled: the bytes of such a document hold no '<' followed by a name.
    void aWideDocumentIsCountedAsItsText_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<int>("attributes");
        QTest::addColumn<bool>("read");
        QTest::newRow("UTF-16LE with a mark, one past") << QByteArray("UTF-16LE") << true << 1025 << false;
        QTest::newRow("UTF-16LE with a mark, at the bound") << QByteArray("UTF-16LE") << true << 1024 << true;
        QTest::newRow("UTF-16BE without a mark, one past") << QByteArray("UTF-16BE") << false << 1025 << false;
        QTest::newRow("UTF-32LE with a mark, one past") << QByteArray("UTF-32LE") << true << 1025 << false;
        QTest::newRow("UTF-32BE without a mark, one past") << QByteArray("UTF-32BE") << false << 1025 << false;
    }

    void aWideDocumentIsCountedAsItsText()
    {
        QFETCH(QByteArray, codec);
        QFETCH(bool, mark);
        QFETCH(int, attributes);
        QFETCH(bool, read);
        QTextCodec *wide = QTextCodec::codecForName(codec);
        QVERIFY(wide);
        QString text = QString::fromUtf8(elementWithAttributes(attributes));
        if (mark)
            text.prepend(QChar(0xFEFF));
        // The mark is the test's own choice: the codec adds none.
        const QScopedPointer<QTextEncoder> encoder(wide->makeEncoder(QTextCodec::IgnoreHeader));
        const QByteArray bytes = encoder->fromUnicode(text);
        QCOMPARE(bytes.startsWith(wide->fromUnicode(QStringLiteral("<")).right(codec.contains("32") ? 4 : 2)), !mark);
        QVERIFY(!bytes.contains("<a "));
        if (mark) {
            // Qt's reader takes the element as it is.
            QXmlStreamReader xml(bytes);
            int most = 0;
            while (!xml.atEnd()) {
                if (xml.readNext() == QXmlStreamReader::StartElement)
                    most = std::max(most, xml.attributes().size());
            }
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
            QCOMPARE(most, attributes);
        }
        const QString path = dir.filePath(QStringLiteral("wide-%1.xml").arg(QTest::currentDataTag()).replace(' ', '-'));
        QVERIFY(writeFile(path, bytes));
        const WholeFile file = WholeFile::read(path, FileKind::Document);
        QCOMPARE(file.isRead(), read);
        if (!read)
            QCOMPARE(file.outcome(), WholeFile::Outcome::TooManyAttributes);
    }

    // An HTML reader ends these regions where an XML reader does not: the element after the end
    // is the HTML reader's to compare.
    void anElementPastAnHtmlOnlyEndIsCounted_data()
    {
        QTest::addColumn<QByteArray>("opening");
        QTest::addColumn<QByteArray>("closing");
        QTest::newRow("character data") << QByteArray("<![CDATA[ >") << QByteArray("]]>");
        QTest::newRow("a comment ended by '--!>'") << QByteArray("<!-- --!>") << QByteArray("-->");
        QTest::newRow("a script's escaped closing tag")
            << QByteArray("<script><!--<script></script>") << QByteArray("</script>");
    }

    void anElementPastAnHtmlOnlyEndIsCounted()
    {
        QFETCH(QByteArray, opening);
        QFETCH(QByteArray, closing);
        QByteArray page = "<html><head><title>t</title></head><body>" + opening + "<b";
        for (int i = 0; i < 2 * WholeFile::kMostAttributes; ++i)
            page += " a" + QByteArray::number(i) + "=\">\"";
        page += ">x</b>" + closing + "</body></html>\n";
        const QString path = dir.filePath(QStringLiteral("past-%1.html").arg(QTest::currentDataTag()).replace(' ', '-'));
        QVERIFY(writeFile(path, page));
        QCOMPARE(WholeFile::read(path, FileKind::Document).outcome(), WholeFile::Outcome::TooManyAttributes);
    }

    // Every reading is one pass: a document of the largest size, dense with what each reading
    // treats its own way, is judged in a fraction of the time a bound of seconds allows.
    void aDocumentAtTheSizeBoundIsScannedInOnePass()
    {
        const QByteArray unit = "<p a=\"1\" b='2' c=3 d =e>x &lt; y<!-- - -- --- --!- --><![CDATA[ ]] > ]]><?pi ?></p a>"
                                "<script>if (a<b) x = \"</scrip\";<!-- <script> -- </script> --></script>"
                                "<style>p{}</stylex></style><svg><![CDATA[ ]]></svg><noscript></noscript>\n";
        QByteArray page = "<html><body>";
        while (page.size() + unit.size() + 15 <= WholeFile::kLargestText)
            page += unit;
        page += QByteArray(int(WholeFile::kLargestText - page.size() - 14), ' ') + "</body></html>";
        QCOMPARE(qint64(page.size()), WholeFile::kLargestText);
        const QString path = dir.filePath(QStringLiteral("largest.html"));
        QVERIFY(writeFile(path, page));
        QElapsedTimer timer;
        timer.start();
        const WholeFile file = WholeFile::read(path, FileKind::Document);
        const qint64 elapsed = timer.elapsed();
        qInfo("%lld bytes judged in %lld ms", qint64(page.size()), elapsed);
        QVERIFY(file.isRead());
        QCOMPARE(WholeFile::mostAttributes(page), 4);
        QVERIFY2(elapsed < kLargestScanTimeMs, qPrintable(QString::number(elapsed)));

        // The same markup in UTF-16, of the same size, is decoded once and scanned as its text.
        const QScopedPointer<QTextEncoder> encoder(QTextCodec::codecForName("UTF-16LE")->makeEncoder(QTextCodec::IgnoreHeader));
        const QByteArray wide = "\xFF\xFE" + encoder->fromUnicode(QString::fromLatin1(page.left(page.size() / 2 - 1)));
        QCOMPARE(qint64(wide.size()), WholeFile::kLargestText);
        timer.restart();
        QCOMPARE(WholeFile::mostAttributes(wide), 4);
        const qint64 wideElapsed = timer.elapsed();
        qInfo("%lld bytes of UTF-16 judged in %lld ms", qint64(wide.size()), wideElapsed);
        QVERIFY2(wideElapsed < kLargestScanTimeMs, qPrintable(QString::number(wideElapsed)));
    }

    // libxml2's HTML reader takes a name of 100,100 characters for 1,001 attributes, compared
    // with each other as any: such a page is refused as one with as many attributes.
    void aLongNameIsRefusedAsTheAttributesLibxml2ReadsInIt_data()
    {
        QTest::addColumn<int>("pieces");
        QTest::addColumn<bool>("read");
        QTest::newRow("at the bound") << WholeFile::kMostAttributes << true;
        QTest::newRow("one past") << WholeFile::kMostAttributes + 1 << false;
        QTest::newRow("20,000") << 20000 << false;
    }

    void aLongNameIsRefusedAsTheAttributesLibxml2ReadsInIt()
    {
        QFETCH(int, pieces);
        QFETCH(bool, read);
        const QByteArray page = "<html><body><p " + distinctNames(pieces, 100) + ">text</p></body></html>\n";
        QCOMPARE(WholeFile::mostAttributes(page) > WholeFile::kMostAttributes, !read);
        QVERIFY(WholeFile::attributeBound(page) >= std::min(pieces, WholeFile::kMostAttributes + 1));
        const QString path = dir.filePath(QStringLiteral("long-name-%1.html").arg(pieces));
        QVERIFY(writeFile(path, page));
        const WholeFile file = WholeFile::read(path, FileKind::Document);
        QCOMPARE(file.isRead(), read);
        if (!read)
            QCOMPARE(file.outcome(), WholeFile::Outcome::TooManyAttributes);
    }

    // XML readers take an entity's character references for what they spell when it is declared,
    // and read the markup they spell as the entity's where it is referred to.
    void anEntitySpellingManyAttributesIsRefused_data()
    {
        QTest::addColumn<int>("attributes");
        QTest::addColumn<bool>("read");
        QTest::newRow("at the bound") << WholeFile::kMostAttributes << true;
        QTest::newRow("one past") << WholeFile::kMostAttributes + 1 << false;
        QTest::newRow("20,000") << 20000 << false;
    }

    void anEntitySpellingManyAttributesIsRefused()
    {
        QFETCH(int, attributes);
        QFETCH(bool, read);
        QByteArray page = "<?xml version=\"1.0\"?>\n<!DOCTYPE html [<!ENTITY e \"&#60;p";
        for (int i = 0; i < attributes; ++i)
            page += "&#32;a" + QByteArray::number(i) + "=&#34;&#34;";
        page += "&#62;x&#60;/p&#62;\">]>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head>"
                "<body>&e;</body></html>\n";
        const QString path = dir.filePath(QStringLiteral("entity-%1.xhtml").arg(attributes));
        QVERIFY(writeFile(path, page));
        const WholeFile file = WholeFile::read(path, FileKind::Document);
        QCOMPARE(file.isRead(), read);
        if (!read)
            QCOMPARE(file.outcome(), WholeFile::Outcome::TooManyAttributes);
    }

    // A page's text is decoded as the charset its meta element, or its XML declaration, names: in
    // UTF-7, EBCDIC or UTF-16 its markup is no ASCII byte of the file.
    void aDocumentInADeclaredEncodingIsCountedAsItsText_data()
    {
        QTest::addColumn<QByteArray>("charset");
        QTest::addColumn<bool>("xmlDeclaration");
        QTest::addColumn<int>("titleLength");
        QTest::newRow("UTF-7, a meta element") << QByteArray("UTF-7") << false << 0;
        QTest::newRow("UTF-7, an XML declaration") << QByteArray("UTF-7") << true << 0;
        QTest::newRow("EBCDIC, a meta element") << QByteArray("IBM037") << false << 0;
        // The page engine looks for the meta element to the end of the head.
        QTest::newRow("EBCDIC, a meta element after a long title") << QByteArray("IBM037") << false << 3000;
        QTest::newRow("UTF-16 after an 8-bit meta element") << QByteArray("UTF-16LE") << false << 0;
        // The page engine reads the meta element's value with its character references.
        QTest::newRow("EBCDIC, named in character references") << QByteArray("&#73;BM037") << false << 0;
        QTest::newRow("EBCDIC, named in a character reference without its ';'") << QByteArray("&#73BM037") << false << 0;
    }

    void aDocumentInADeclaredEncodingIsCountedAsItsText()
    {
        QFETCH(QByteArray, charset);
        QFETCH(bool, xmlDeclaration);
        QFETCH(int, titleLength);
        QTextCodec *codec = QTextCodec::codecForName(QByteArray(charset).replace("&#73;", "I").replace("&#73", "I"));
        QVERIFY(codec);
        for (const int attributes : {10, 2000}) {
            QString body = QStringLiteral("<p");
            for (int i = 0; i < attributes; ++i)
                body += QStringLiteral(" a%1=\"\"").arg(i);
            body += QStringLiteral(">x</p></body></html>");
            QByteArray encoded;
            if (charset == "UTF-7") {
                // Every character shifted, blanks, quotes and '<' too, as a UTF-7 writer may.
                QByteArray wide;
                for (const QChar c : qAsConst(body))
                    wide += char(c.unicode() >> 8), wide += char(c.unicode() & 0xFF);
                encoded = '+' + wide.toBase64(QByteArray::OmitTrailingEquals) + '-';
            } else {
                const QScopedPointer<QTextEncoder> encoder(codec->makeEncoder(QTextCodec::IgnoreHeader));
                encoded = encoder->fromUnicode(body);
            }
            const QByteArray head = charset.contains('&')
                                        ? "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; &#X63;harset="
                                              + charset + "\"/></head><body>"
                                    : xmlDeclaration
                                        ? "<?xml version=\"1.0\" encoding=\"" + charset + "\"?>\n<html><body>"
                                        : "<html><head><title>" + QByteArray(titleLength, 't') + "</title><meta charset=\""
                                              + charset + "\"/></head><body>";
            // A wide text begins at an even byte.
            const QByteArray page = head + QByteArray(head.size() % 2, ' ') + encoded;
            if (!xmlDeclaration && titleLength == 0 && !charset.contains('&'))
                QVERIFY(codecOfPage(page)->toUnicode(page).contains(QStringLiteral(" a%1=\"\">x").arg(attributes - 1)));
            const QString path = dir.filePath(QStringLiteral("declared-%1-%2-%3-%4.html")
                                                  .arg(QString::fromLatin1(codec->name()))
                                                  .arg(xmlDeclaration)
                                                  .arg(titleLength)
                                                  .arg(attributes));
            QVERIFY(writeFile(path, page));
            const WholeFile file = WholeFile::read(path, FileKind::Document);
            QCOMPARE(file.isRead(), attributes <= WholeFile::kMostAttributes);
            // The count stops once past the bound.
            QCOMPARE(WholeFile::mostAttributes(page), std::min(attributes, WholeFile::kMostAttributes + 1));
        }
    }

    // A package or an outline goes to the XML reader alone, which reads it in the encoding its
    // declaration names, however the declaration is spelled and whatever charsets it names besides.
    void anXmlDocumentIsCountedAsTheTextTheXmlReaderReads_data()
    {
        QTest::addColumn<QByteArray>("declaration");
        QTest::addColumn<QByteArray>("before");
        QByteArray charsets = "<!--";
        for (const char *name : {"Shift_JIS", "EUC-JP", "Big5", "GB18030", "EUC-KR", "ISO-2022-JP", "IBM037", "IBM500",
                                 "IBM273"})
            charsets += QByteArray(" charset=") + name;
        charsets += " -->";
        QTest::newRow("a declaration past 256 bytes, its end shifted")
            << "<?xml version=\"1.0\"" + QByteArray(300, ' ') + " encoding=\"UTF-7\"" << QByteArray();
        QTest::newRow("nine charsets named before the text")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-7\"?>") << charsets;
    }
    void anXmlDocumentIsCountedAsTheTextTheXmlReaderReads()
    {
        QFETCH(QByteArray, declaration);
        QFETCH(QByteArray, before);
        for (const int attributes : {10, WholeFile::kMostAttributes + 1}) {
            QString text = declaration.endsWith("?>") ? QString() : QStringLiteral("?>");
            text += QStringLiteral("<package");
            for (int i = 0; i < attributes; ++i)
                text += QStringLiteral(" a%1=\"\"").arg(i);
            text += QStringLiteral("/>");
            QByteArray wide;
            for (const QChar c : qAsConst(text))
                wide += char(c.unicode() >> 8), wide += char(c.unicode() & 0xFF);
            const QByteArray bytes = declaration + before + '+' + wide.toBase64(QByteArray::OmitTrailingEquals) + '-';
            QXmlStreamReader xml(Vellor::XmlText::decode(bytes));
            while (!xml.atEnd() && !xml.isStartElement())
                xml.readNext();
            QCOMPARE(xml.attributes().size(), attributes);
            const QString path = dir.filePath(QStringLiteral("declared-%1-%2.opf").arg(QTest::currentDataTag()).arg(attributes));
            QVERIFY(writeFile(path, bytes));
            const WholeFile file = WholeFile::read(path, FileKind::XmlDocument);
            QCOMPARE(file.isRead(), attributes <= WholeFile::kMostAttributes);
            QCOMPARE(WholeFile::hasTooManyAttributes(bytes, true), attributes > WholeFile::kMostAttributes);
        }
    }

    void aDocumentAtTheAttributeBoundIsReadAndOnePastIsRefused_data()
    {
        QTest::addColumn<int>("attributes");
        QTest::addColumn<bool>("read");
        QTest::newRow("at the bound") << WholeFile::kMostAttributes << true;
        QTest::newRow("one past") << WholeFile::kMostAttributes + 1 << false;
        QTest::newRow("100,000") << 100000 << false;
    }

    void aDocumentAtTheAttributeBoundIsReadAndOnePastIsRefused()
    {
        QFETCH(int, attributes);
        QFETCH(bool, read);
        const QString path = dir.filePath(QStringLiteral("attributes-%1.xml").arg(attributes));
        QVERIFY(writeFile(path, elementWithAttributes(attributes)));
        QElapsedTimer timer;
        timer.start();
        const WholeFile file = WholeFile::read(path, FileKind::Document);
        QVERIFY2(timer.elapsed() < kScanTimeMs, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(file.isRead(), read);
        if (read)
            return;
        QCOMPARE(file.outcome(), WholeFile::Outcome::TooManyAttributes);
        QVERIFY2(file.message().contains(path) && file.message().contains(QString::number(WholeFile::kMostAttributes)),
                 qPrintable(file.message()));
        // Only documents are handed to a parser: a sheet of the same bytes is read.
        QVERIFY(WholeFile::read(path, FileKind::Sheet).isRead());
    }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
