// The package validator's messages and outcomes for complete, incomplete and wrong packages.

#include "book/FixedLayoutBookOPFValidator.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Rows are made by joining these strings and by removing or replacing exact text in them. Changing
// a space or a quote here would make such a replacement match nothing, and the row would then test
// the complete package.
const char *kTitle = "<dc:title>Night Train</dc:title>";
const char *kFixed = "<meta name=\"fixed-layout\" content=\"true\"/>";
const char *kComic = "<meta name=\"book-type\" content=\"comic\"/>";
const char *kOrientation = "<meta name=\"orientation-lock\" content=\"portrait\"/>";
const char *kResolution = "<meta name=\"original-resolution\" content=\"758x1024\"/>";

// The manifest and spine stay empty, so the outcome of a row depends on its metadata alone.
QString package(const QString &metadata)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\">\n"
                          "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">%1</metadata>\n"
                          "<manifest/><spine/></package>\n")
        .arg(metadata);
}

} // namespace

// One data-driven test writes each package to a temporary folder, validates it and compares the
// result, the whole message text and the file's bytes. The other two cover a path with no file and
// a file that is not well-formed XML.
class TestOpfValidator : public QObject
{
    Q_OBJECT

private slots:
    void validatesPackages_data();
    void validatesPackages();
    void missingFileFailsOnTitleAndWritesNothing();
    void unreadablePackageReportsTheParseError();
};

void TestOpfValidator::validatesPackages_data()
{
    // valid is the expected return of validate(). messages is the full expected text, so the order
    // of the lines and the newline ending each one count too.
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("messages");

    // The first operand has to be a QString, since two C strings cannot be added. The rows below
    // copy this one before editing, because replace and remove work in place.
    const QString all = QString::fromLatin1(kTitle) + kFixed + kComic + kOrientation + kResolution;
    QTest::newRow("complete") << all << true << QString();
    QTest::newRow("children book passes") << QString(all).replace("\"comic\"", "\"children\"") << true << QString();
    QTest::newRow("no title") << QString(all).remove(kTitle) << false << "Error: dc:title not found!\n";
    // The element's presence is what counts: an empty title passes and adds no message.
    QTest::newRow("empty title element counts")
        << QString(all).replace(kTitle, "<dc:title/>") << true << QString();
    // Fixed-layout, book-type and resolution are absent as well, yet one message is expected, so
    // the title error ends the run.
    QTest::newRow("title checked first")
        << QString::fromLatin1(kOrientation) << false << "Error: dc:title not found!\n";
    QTest::newRow("fixed-layout missing")
        << QString(all).remove(kFixed) << true
        << "Warning: fixed-layout not found!\nfixed-layout is set to true\n";
    // The value is compared with case, so "True" is refused just as "false" is.
    QTest::newRow("fixed-layout capital True")
        << QString(all).replace("\"fixed-layout\" content=\"true\"", "\"fixed-layout\" content=\"True\"")
        << false << "Error: Not a Fixed Layout Book\n";
    QTest::newRow("fixed-layout false")
        << QString(all).replace("\"fixed-layout\" content=\"true\"", "\"fixed-layout\" content=\"false\"")
        << false << "Error: Not a Fixed Layout Book\n";
    // The outcome is true although the message says Error. Orientation and resolution are absent
    // too, and no warning for them is expected.
    QTest::newRow("book-type missing stops further checks")
        << QString::fromLatin1(kTitle) + kFixed << true << "Error: book-type not found!\n";
    // The fixed-layout warning lets the checks go on; the book-type error after it ends them.
    QTest::newRow("fixed-layout and book-type missing")
        << QString::fromLatin1(kTitle) << true
        << "Warning: fixed-layout not found!\nfixed-layout is set to true\nError: book-type not found!\n";
    QTest::newRow("unknown book type passes") << QString(all).replace("\"comic\"", "\"novel\"") << true << QString();
    QTest::newRow("orientation and resolution missing")
        << QString::fromLatin1(kTitle) + kFixed + kComic << true
        << "Warning: orientation-lock not found!\norientation-lock is set to portrait\n"
           "Warning: original-resolution not found!\noriginal-resolution is set to 600x1024\n";
    // With a book type present all later checks run, and the warnings add up in the order of the
    // checks.
    QTest::newRow("every warning")
        << QString::fromLatin1(kTitle) + kComic << true
        << "Warning: fixed-layout not found!\nfixed-layout is set to true\n"
           "Warning: orientation-lock not found!\norientation-lock is set to portrait\n"
           "Warning: original-resolution not found!\noriginal-resolution is set to 600x1024\n";
    // An empty value still counts as present, so 600x1024 is not announced.
    QTest::newRow("empty resolution content is present")
        << QString(all).replace("content=\"758x1024\"", "content=\"\"") << true << QString();
}

void TestOpfValidator::validatesPackages()
{
    QFETCH(QString, metadata);
    QFETCH(bool, valid);
    QFETCH(QString, messages);

    QTemporaryDir dir;
    const QString path = dir.filePath("content.opf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(package(metadata).toUtf8());
    // Closing flushes the buffered bytes, so the validator, which gets only the path, sees the
    // whole file.
    file.close();
    const QByteArray before = package(metadata).toUtf8();

    FixedLayoutBookOPFValidator validator(path);
    QCOMPARE(validator.validate(), valid);
    QCOMPARE(validator.getMessages(), messages);

    // The validator announces stand-in values; it never writes them.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestOpfValidator::missingFileFailsOnTitleAndWritesNothing()
{
    QTemporaryDir dir;
    // The parent folder does not exist either, so the checks below would notice a created folder
    // as well as a created file.
    const QString path = dir.filePath("missing/content.opf");
    FixedLayoutBookOPFValidator validator(path);
    QVERIFY(!validator.validate());
    QCOMPARE(validator.getMessages(), QStringLiteral("Error: dc:title not found!\n"));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFile::exists(dir.filePath("missing")));
}

void TestOpfValidator::unreadablePackageReportsTheParseError()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("content.opf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The title is never closed, so the end tag of metadata does not match and the XML parse
    // fails.
    file.write("<package><metadata><dc:title>Broken</metadata>");
    file.close();

    FixedLayoutBookOPFValidator validator(path);
    // The parse error is there before validate() is called, so the constructor has already read
    // the file. validate() must then fail without adding the title error.
    const QString beforeValidate = validator.getMessages();
    QVERIFY(!beforeValidate.isEmpty());
    QVERIFY(!validator.validate());
    QCOMPARE(validator.getMessages(), beforeValidate);
}

QTEST_MAIN(TestOpfValidator)
#include "tst_opfvalidator.moc"
