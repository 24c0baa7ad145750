/*
 * Checks how font families are listed, removed and replaced in style sheets, both on plain text
 * and on files. The text functions are tested with tables of input and expected output, the file
 * functions with sheets written to one temporary folder. A log appender shared by the whole class
 * catches the messages, so a test that looks for one clears it first. Writes that fail must leave
 * the old sheet as it was, which is tried on a file that cannot be replaced and under a file-size
 * limit.
 */
#include "tests/support/CaptureAppender.h"
#include "tests/support/FileSizeLimit.h"

#include "platform/Logger.h"
#include "web/core/CSSUtils.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using Vellor::Log::CaptureAppender;
using Vellor::Log::Logger;

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed open is recorded as a test failure but returns from this helper only. The file is
// closed when the function ends, so the bytes are on disk before a caller reads them.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

} // namespace

class TestCssUtils : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Held here as well as by the logger: the tests search it for messages, and cleanupTestCase()
    // needs the same pointer to take it out.
    std::shared_ptr<CaptureAppender> capture;

    // Writing again under the same name replaces the earlier sheet, so table rows can share the
    // default name. Tests that need a file of their own pass one.
    QString sheet(const QByteArray &bytes, const QString &name = QStringLiteral("sheet.css"))
    {
        const QString path = dir.filePath(name);
        writeBytes(path, bytes);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
        // The message about a missing file is logged at debug level and would not reach the
        // appender under a stricter root level.
        Logger::setRootLevel(Vellor::Log::Level::Debug);
    }
    void cleanupTestCase() { Logger::removeAppender(capture); }

    void listsTheFamiliesOfEveryBlockInFileOrder_data()
    {
        QTest::addColumn<QByteArray>("css");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("families");

        // The family is listed as it stands after the colon, with its leading blank: "font-family:
        // Foo" gives " Foo", while "font-family:B" gives "B". The closing brace ends the value
        // when there is no semicolon.
        QTest::newRow("upper-case at-rule, no semicolon")
            << QByteArray("@FONT-FACE { font-family: Foo; src: url(Foo.ttf) }") << QString() << QStringList{" Foo"};
        QTest::newRow("double quotes removed, blanks kept")
            << QByteArray("@font-face { font-family: \"A B\"; src: url(a.ttf); }") << QString() << QStringList{" A B"};
        // Unlike double quotes, single quotes stay in the listed name. Whoever passes a listed
        // name on to the remove or replace functions hands over the quotes and blanks with it.
        QTest::newRow("single quotes stay")
            << QByteArray("@font-face {\nfont-family: 'Comic Neue';\n}") << QString() << QStringList{" 'Comic Neue'"};
        QTest::newRow("repeats kept, file order")
            << QByteArray("@font-face{font-family:B;src:url(b1.ttf)}\n@font-face{font-family:A;}\n"
                          "@font-face{font-family:B;src:url(b2.otf)}")
            << QString() << QStringList{"B", "A", "B"};
        // The filter picks blocks by the font file they mention, not by family. Only the first
        // block names Foo.ttf, so Bar is left out.
        QTest::newRow("filter by font file")
            << QByteArray("@font-face{font-family:Foo;src:url(Foo.ttf)}@font-face{font-family:Bar;src:url(Bar.ttf)}")
            << QStringLiteral("Foo.ttf") << QStringList{"Foo"};
        QTest::newRow("filter is case-sensitive")
            << QByteArray("@font-face{font-family:Foo;src:url(Foo.ttf)}") << QStringLiteral("foo.ttf") << QStringList();
        QTest::newRow("a block without a family is skipped")
            << QByteArray("@font-face{src:url(x.ttf)} @font-face{font-family:Y}") << QString() << QStringList{"Y"};
        QTest::newRow("non-ASCII family")
            << QByteArray("@font-face { font-family: \"Überschrift 見出し\"; }") << QString()
            << QStringList{QStringLiteral(" Überschrift 見出し")};
        // The end of the text closes an open block, so its family is still listed.
        QTest::newRow("unclosed last block")
            << QByteArray("@font-face { font-family: Tail;") << QString() << QStringList{" Tail"};
        QTest::newRow("no blocks") << QByteArray("body { font-family: Foo; }") << QString() << QStringList();
    }
    void listsTheFamiliesOfEveryBlockInFileOrder()
    {
        QFETCH(QByteArray, css);
        QFETCH(QString, filter);
        QFETCH(QStringList, families);
        QCOMPARE(CSSUtils::listFontFaces(sheet(css), filter), families);
    }

    void listingAMissingFileGivesNothingAndLogsIt()
    {
        // Drops earlier messages, so that only this call can supply the one looked for.
        capture->clear();
        const QString missing = dir.filePath(QStringLiteral("missing.css"));
        QVERIFY(CSSUtils::listFontFaces(missing, QString()).isEmpty());
        QVERIFY(capture->contains(QStringLiteral("CSSUtils"), Vellor::Log::Level::Debug,
                                  QStringLiteral("CSS file %1 doesnot exist").arg(missing)));
    }

    void readsAByteOrderMarkAndUtf16()
    {
        const QString family = QStringLiteral("Schrift Ä");
        const QString css = QStringLiteral("@font-face { font-family: '%1'; }").arg(family);
        QCOMPARE(CSSUtils::listFontFaces(sheet(kUtf8Bom + css.toUtf8(), "bom.css"), QString()),
                 QStringList{QStringLiteral(" '%1'").arg(family)});
        // These two bytes are the little-endian UTF-16 mark. The text follows in the machine's own
        // byte order, two bytes for each unit, so mark and text agree on a little-endian machine.
        QByteArray utf16("\xFF\xFE");
        utf16.append(reinterpret_cast<const char *>(css.utf16()), css.size() * 2);
        QCOMPARE(CSSUtils::listFontFaces(sheet(utf16, "utf16.css"), QString()),
                 QStringList{QStringLiteral(" '%1'").arg(family)});
    }

    void removesOnlyTheBlocksOfThatWholeFamily_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("expected");

        // Both blocks of the family go, whatever their weight. The line break after the second
        // block is not part of it and stays at the start of the result.
        QTest::newRow("regular and bold of one family")
            << QStringLiteral("@font-face{font-family:Foo;src:url(Foo.ttf)}@font-face{font-family:Foo;font-weight:bold;"
                              "src:url(Foo-Bold.ttf)}\nbody{color:red}")
            << QStringLiteral("Foo") << QStringLiteral("\nbody{color:red}");
        QTest::newRow("a longer family that contains the name stays")
            << QStringLiteral("@font-face{font-family:FooBold;src:url(Foo.ttf)}") << QStringLiteral("Foo")
            << QStringLiteral("@font-face{font-family:FooBold;src:url(Foo.ttf)}");
        // The name appears only in the url of the font file. The family value decides, so the
        // block stays.
        QTest::newRow("a block that merely mentions the name stays")
            << QStringLiteral("@font-face{font-family:Bar;src:url(Foo.ttf)}") << QStringLiteral("Foo")
            << QStringLiteral("@font-face{font-family:Bar;src:url(Foo.ttf)}");
        // Takes the name just as the listing gives it, with leading blank and single quotes, and
        // still finds the block. Text on both sides closes up without a gap.
        QTest::newRow("listed name with blank and quotes")
            << QStringLiteral("a{}@font-face { font-family: 'Comic Neue'; }b{}") << QStringLiteral(" 'Comic Neue'")
            << QStringLiteral("a{}b{}");
        QTest::newRow("double-quoted declaration, bare name")
            << QStringLiteral("@font-face { font-family: \"Comic Neue\"; }") << QStringLiteral("Comic Neue")
            << QString();
        // A family of blanks is empty once trimmed and must match no block, rather than every one.
        QTest::newRow("empty family removes nothing")
            << QStringLiteral("@font-face{font-family:Foo}") << QStringLiteral("  ")
            << QStringLiteral("@font-face{font-family:Foo}");
    }
    void removesOnlyTheBlocksOfThatWholeFamily()
    {
        QFETCH(QString, css);
        QFETCH(QString, family);
        QFETCH(QString, expected);
        QCOMPARE(CSSUtils::removeFontFaceText(css, family), expected);
    }

    void replacesWholeFamilyValuesOnly_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QString>("expected");

        QTest::newRow("first of a list")
            << QStringLiteral("p { font-family: Foo, serif; }") << QStringLiteral("p { font-family: Georgia, serif; }");
        // Only the name between the quotes changes, and each item of the list is handled by itself
        // with its own kind of quotes.
        QTest::newRow("quoted item keeps its quotes")
            << QStringLiteral("p{font-family:\"Foo\",'Foo'}") << QStringLiteral("p{font-family:\"Georgia\",'Georgia'}");
        QTest::newRow("longer name, comment and url untouched")
            << QStringLiteral("/* Foo */ p { font-family: FooBold; background: url(Foo.png); } .Foo { color: red }")
            << QStringLiteral("/* Foo */ p { font-family: FooBold; background: url(Foo.png); } .Foo { color: red }");
        // In the shorthand the family comes after the size and line height, so the style, weight
        // and 12px/30px before it must pass through unchanged.
        QTest::newRow("font shorthand family")
            << QStringLiteral("h1 { font: italic bold 12px/30px Foo, sans-serif }")
            << QStringLiteral("h1 { font: italic bold 12px/30px Georgia, sans-serif }");
        QTest::newRow("font shorthand with weight number and quoted family")
            << QStringLiteral("h1{font:900 1.2em 'Foo'}") << QStringLiteral("h1{font:900 1.2em 'Georgia'}");
        QTest::newRow("important and upper-case property")
            << QStringLiteral("p{FONT-FAMILY: Foo !important}") << QStringLiteral("p{FONT-FAMILY: Georgia !important}");
        QTest::newRow("other properties untouched")
            << QStringLiteral("p{content:\"Foo\"; font-size: 12px}") << QStringLiteral("p{content:\"Foo\"; font-size: 12px}");
        // The name inside the comment stays and the one after it changes, so comments within a
        // value are skipped and yet kept in the output.
        QTest::newRow("a comment inside the value")
            << QStringLiteral("p{font-family:/* Foo */ Foo}") << QStringLiteral("p{font-family:/* Foo */ Georgia}");
    }
    void replacesWholeFamilyValuesOnly()
    {
        QFETCH(QString, css);
        QFETCH(QString, expected);
        // The old name is passed with a leading blank, as the listing may give it; the blank must
        // not stop a match.
        QCOMPARE(CSSUtils::replaceFontText(css, QStringLiteral(" Foo"), QStringLiteral("Georgia")), expected);
    }

    void removingRewritesTheFileAsUtf8WithOneMoreLineBreak()
    {
        const QString path = sheet(QStringLiteral("/* Überschrift – 見出し */\n@font-face { font-family: \"Alt\"; src: "
                                                  "url(a.ttf); }\nh1 { font-family: Alt, serif; }")
                                       .toUtf8());
        CSSUtils::removeFontFace(path, QStringLiteral(" Alt"), QFileInfo(path).absolutePath());
        // The removed block stood on a line of its own, so its line break remains as an empty
        // line. The write adds one more break at the end.
        QCOMPARE(QString::fromUtf8(readBytes(path)),
                 QStringLiteral("/* Überschrift – 見出し */\n\nh1 { font-family: Alt, serif; }\n"));
        CSSUtils::replaceFont(path, QStringLiteral(" Alt"), QStringLiteral("Georgia"), QFileInfo(path).absolutePath());
        // Each write adds a line break, even to a text that already ends with one: the first
        // rewrite leaves one at the end, this second one leaves two.
        QCOMPARE(QString::fromUtf8(readBytes(path)),
                 QStringLiteral("/* Überschrift – 見出し */\n\nh1 { font-family: Georgia, serif; }\n\n"));
    }

    void aByteOrderMarkIsKeptOnWrite()
    {
        const QString path = sheet(kUtf8Bom + QByteArray("p { font-family: Foo }"), "bom-write.css");
        CSSUtils::replaceFont(path, QStringLiteral("Foo"), QStringLiteral("Lucida"), QFileInfo(path).absolutePath());
        // The mark stays at the front exactly once and is not taken for part of the first
        // selector.
        QCOMPARE(readBytes(path), kUtf8Bom + QByteArray("p { font-family: Lucida }\n"));
    }

    void aFailedWriteKeepsTheOldTextAndLogsIt()
    {
        // Nothing can be created beside a file of /proc, not even by root.
        const QString path = QStringLiteral("/proc/version");
        const QByteArray before = readBytes(path);
        // An empty read here would make the comparison after the two calls pass without proving
        // anything.
        QVERIFY(!before.isEmpty());
        capture->clear();
        CSSUtils::removeFontFace(path, QStringLiteral("Linux"), QFileInfo(path).absolutePath());
        CSSUtils::replaceFont(path, QStringLiteral("Linux"), QStringLiteral("Georgia"), QFileInfo(path).absolutePath());
        QCOMPARE(readBytes(path), before);
        // Both messages are looked for after both calls, so the test shows that they were logged
        // but not which call logged which.
        QVERIFY(capture->contains(QStringLiteral("CSSUtils"), Vellor::Log::Level::Error,
                                  QStringLiteral("Could not create CSS file %1").arg(path)));
        QVERIFY(capture->contains(QStringLiteral("CSSUtils"), Vellor::Log::Level::Error,
                                  QStringLiteral("Could not write CSS file %1, it keeps its old text").arg(path)));
    }

    void aRewriteCutShortByAFullDiskKeepsTheOldSheet_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::newRow("removeFontFace") << true;
        QTest::newRow("replaceFont") << false;
    }

    void aRewriteCutShortByAFullDiskKeepsTheOldSheet()
    {
        QFETCH(bool, remove);
        QByteArray css("@font-face { font-family: 'Alt'; src: url(../fonts/Alt.ttf); }\n");
        // Fills the sheet to at least 3000 bytes. Taking out the one font face line, or putting in
        // the longer name Georgia, still leaves far more than the 1024 bytes allowed below, so the
        // rewrite is bound to be cut short.
        for (int i = 0; css.size() < 3000; ++i)
            css += "#panel" + QByteArray::number(i) + " { font-family: Alt, serif; top: 10%; }\n";
        // The row's name goes into the file name, so the two rows do not work on the same sheet.
        const QString path = sheet(css, QStringLiteral("cut-%1.css").arg(QTest::currentDataTag()));
        // The step is named by a string that has to match the method rewriteSheet() below, and the
        // list is what that method gets: first the path, then the word for the action.
        const int code = FileSizeLimit::run(1024, "rewriteSheet", {path, remove ? "remove" : "replace"});
        QCOMPARE(code, 1);
        QCOMPARE(readBytes(path), css);
    }

public:
    // The step under the file-size limit: the sheet's font face removed or replaced.
    Q_INVOKABLE bool rewriteSheet(const QStringList &arguments)
    {
        // Qt Test runs private slots only, so this public method is not taken for a test;
        // Q_INVOKABLE lets it be called by name. A second argument other than "remove" means
        // replace. The result is that of the file function, so a failed rewrite gives false.
        const QString path = arguments.value(0);
        return arguments.value(1) == QLatin1String("remove")
            ? CSSUtils::removeFontFace(path, QStringLiteral("Alt"), QFileInfo(path).absolutePath())
            : CSSUtils::replaceFont(path, QStringLiteral("Alt"), QStringLiteral("Georgia"), QFileInfo(path).absolutePath());
    }

private slots:
    void missingFilesAreLeftAlone()
    {
        const QString missing = dir.filePath(QStringLiteral("nothing.css"));
        CSSUtils::removeFontFace(missing, QStringLiteral("Foo"), QFileInfo(missing).absolutePath());
        CSSUtils::replaceFont(missing, QStringLiteral("Foo"), QStringLiteral("Georgia"), QFileInfo(missing).absolutePath());
        // Neither function may create the file it was asked to change.
        QVERIFY(!QFile::exists(missing));
    }
};

PX_TEST_GUILESS_MAIN_WITH_STEPS(TestCssUtils)
#include "tst_cssutils.moc"
