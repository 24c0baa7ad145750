/*
 * Checks a text class that holds raw bytes together with a type, a code page, a selection, a
 * cursor, a mark and error and state values, and two containers of such texts. Texts are built
 * from UTF-16 literals or labelled bytes, changed by an operation and then compared as text or
 * byte for byte. A slot ending in _data fills a table whose rows Qt passes one by one to the slot
 * of the same name. The slots share no state, so each can run alone. Lengths and selection bounds
 * count bytes, while character positions count whole characters.
 */
#include "srcpeel/Storage.h"
#include "srcpeel/String.h"

#include <QtTest>

#include <string>
#include <vector>

namespace {

// Copies the selected bytes, not the whole buffer: selStart() and selEnd() are byte offsets from
// data().
std::vector<unsigned char> bytesOf(const String &s)
{
    return std::vector<unsigned char>(s.data() + s.selStart(), s.data() + s.selEnd());
}

std::vector<unsigned char> hex(const QByteArray &spaced)
{
    const QByteArray raw = QByteArray::fromHex(spaced);
    return std::vector<unsigned char>(raw.begin(), raw.end());
}

// Labels raw bytes with a code page without converting them; the type follows from the page. The
// explicit size lets the bytes include zeros, as UTF-16 input such as 41 00 does.
String bytesText(const QByteArray &raw, int codePage)
{
    String s;
    s.setBytes(raw.constData(), raw.size(), String::typeOfCodePage(codePage), codePage);
    return s;
}

} // namespace

class TestString : public QObject
{
    Q_OBJECT

private slots:
    void wideConstruction()
    {
        String s(u"abc");
        QCOMPARE(s.type(), int(String::TypeUtf16));
        QCOMPARE(s.codePage(), 65002);
        // Length is in bytes: three UTF-16 units of two bytes give 6.
        QCOMPARE(s.length(), 6);
        QCOMPARE(s.selStart(), 0);
        QCOMPARE(s.selEnd(), 6);
        QCOMPARE(s.cursor(), -1);
        QCOMPARE(s.mark(), -1);
        QVERIFY(std::u16string(s.wideView()) == u"abc");
        String none(nullptr);
        QCOMPARE(none.length(), 0);
        QVERIFY(none.data() == nullptr);
        QVERIFY(std::u16string(none.wideView()).empty());
        // Without an argument the text has no encoding yet; appendRules() and conversionFailures()
        // depend on this blank state.
        String empty;
        QCOMPARE(empty.type(), int(String::TypeNone));
        QCOMPARE(empty.codePage(), -1);
    }

    void compare_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("literal");
        QTest::addColumn<bool>("fold");
        QTest::addColumn<bool>("prefix");
        QTest::addColumn<int>("expected");
        // With prefix set, only as many characters as the literal has are compared, so the
        // trailing X does not count.
        QTest::newRow("prefix folded") << "-outdir=X" << "-OUTDIR=" << true << true << 0;
        // The texts agree up to "-recurs"; then 'i' is greater than 'e', which gives 1.
        QTest::newRow("whole differs") << "-recursive" << "-recurse" << true << false << 1;
        QTest::newRow("whole folded") << "-Recurse" << "-recurse" << true << false << 0;
        QTest::newRow("case kept") << "-Recurse" << "-recurse" << false << false << -1;
        QTest::newRow("shorter") << "-rec" << "-recurse" << true << true << -1;
        // The bytes are U+00C9 and U+00E9, two cases of one accented letter. Folding leaves them
        // apart, so the smaller code gives -1.
        QTest::newRow("only ascii folds") << QString::fromUtf8("\xC3\x89") << QString::fromUtf8("\xC3\xA9") << true << false << -1;
        QTest::newRow("equal empty") << "" << "" << false << false << 0;
    }
    void compare()
    {
        QFETCH(QString, text);
        QFETCH(QString, literal);
        QFETCH(bool, fold);
        QFETCH(bool, prefix);
        QFETCH(int, expected);
        String s(reinterpret_cast<const char16_t *>(text.utf16()));
        QCOMPARE(s.compare(reinterpret_cast<const char16_t *>(literal.utf16()), fold, prefix), expected);
    }

    void assignCopiesSelectionOnly()
    {
        String path(u"/books/x.zeno");
        path.setMark(7);
        path.setWipe(true);
        // The file name starts at character 7. The copy holds "x.zeno" alone, its selection
        // restarts at 0, and the mark is carried over as 7 rather than shifted with the text.
        QVERIFY(path.selectFileName());
        String name(path);
        QCOMPARE(name.compare(u"x.zeno"), 0);
        QCOMPARE(name.selStart(), 0);
        QCOMPARE(name.selEnd(), name.length());
        QCOMPARE(name.mark(), 7);
        QVERIFY(name.wipe());
        QCOMPARE(name.cursor(), -1);
        String other;
        other = path;
        QCOMPARE(other.compare(u"x.zeno"), 0);
    }

    void selections_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("base");
        // The folder loses its final separator, and the base name loses the last extension alone,
        // so the first dot stays.
        QTest::newRow("plain") << "/a/b/my.book.zeno" << "/a/b" << "my.book.zeno" << "my.book";
        QTest::newRow("no folder") << "x.zeno" << "" << "x.zeno" << "x";
        QTest::newRow("no extension") << "/a/name" << "/a" << "name" << "name";
        QTest::newRow("backslash is a name char") << "/a/b\\c.zeno" << "/a" << "b\\c.zeno" << "b\\c";
    }
    void selections()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(QString, base);
        const String p(reinterpret_cast<const char16_t *>(path.utf16()));
        // Selecting changes the object itself, so each selection gets its own copy of the constant
        // path.
        String a(p), b(p), c(p);
        a.selectFolder();
        b.selectFileName();
        c.selectBaseName();
        QCOMPARE(QString::fromStdString(String(a).toUtf8()), folder);
        QCOMPARE(QString::fromStdString(String(b).toUtf8()), file);
        QCOMPARE(QString::fromStdString(String(c).toUtf8()), base);
    }

    void selectionOperations()
    {
        String s(u"abcdef");
        // The end is exclusive: 1 to 4 selects b, c and d. After crop() these are the whole text,
        // so 2 to 9 runs past its three characters, fails and sets the state.
        QVERIFY(s.selectChars(1, 4));
        QCOMPARE(s.charCount(), 3);
        s.crop();
        QCOMPARE(s.compare(u"bcd"), 0);
        QVERIFY(!s.selectChars(2, 9));
        QCOMPARE(s.state(), int(String::StatePastEnd));

        String folder(u"/tmp/out/");
        // The result tells whether a separator was removed, so a second call on "/tmp/out" returns
        // false. A lone "/" is kept, since without it the root would turn into an empty path.
        QVERIFY(folder.dropTrailingSeparator());
        QCOMPARE(String(folder).compare(u"/tmp/out"), 0);
        QVERIFY(!folder.dropTrailingSeparator());
        String root(u"/");
        QVERIFY(!root.dropTrailingSeparator());
        QCOMPARE(String(root).compare(u"/"), 0);

        String r(u"a-b-c");
        // The replacement contains the search text. Inserted dashes must not be searched again, or
        // the replacement would never end.
        QVERIFY(r.replaceAll(String(u"-"), String(u"--")));
        QCOMPARE(r.compare(u"a--b--c"), 0);

        String it(u"ab");
        QCOMPARE(it.nextChar(), uint32_t('a'));
        QCOMPARE(it.nextChar(), uint32_t('b'));
        // Zero is returned at the end of the text, with the past-end state set beside it.
        QCOMPARE(it.nextChar(), uint32_t(0));
        QCOMPARE(it.state(), int(String::StatePastEnd));
        it.resetCursor();
        QCOMPARE(it.nextChar(), uint32_t('a'));
        QCOMPARE(it.charAt(1), uint32_t('b'));
        // An index below 0 is reported through error(), while reading past the end is reported
        // through state().
        QCOMPARE(it.charAt(-1), uint32_t(0));
        QCOMPARE(it.error(), int(String::ErrorBeforeStart));
    }

    void appendNumbers_data()
    {
        QTest::addColumn<quint64>("value");
        QTest::addColumn<uint>("radix");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << quint64(0) << 10u << "0";
        QTest::newRow("ff") << quint64(255) << 16u << "FF";
        // 2013 = 7 * 256 + 13 * 16 + 13, so the digits are 7, D, D; letters are upper case.
        QTest::newRow("year") << quint64(2013) << 16u << "7DD";
        QTest::newRow("decimal") << quint64(12345) << 10u << "12345";
        QTest::newRow("64 bit") << quint64(0xFFFFFFFFFFFFFFFFull) << 16u << "FFFFFFFFFFFFFFFF";
    }
    void appendNumbers()
    {
        QFETCH(quint64, value);
        QFETCH(uint, radix);
        QFETCH(QString, expected);
        String s(u"");
        QVERIFY(s.appendNumber(value, radix));
        QCOMPARE(QString::fromStdString(s.toUtf8()), expected);
    }

    void appendRules()
    {
        String s;
        QVERIFY(s.append("ab", 2, String::TypeSingleByte, 1252));
        QCOMPARE(s.codePage(), 1252); // the first append takes the encoding over
        // The size argument is in bytes, so one UTF-16 character is 2. A refused append must leave
        // the two bytes already there in place.
        QVERIFY(!s.append(u"x", 2, String::TypeUtf16, 65002));
        QCOMPARE(s.error(), int(String::ErrorMixedEncoding));
        QCOMPARE(s.length(), 2);

        String self(u"abcdefghijklmnop");
        // The source pointer lies in the buffer being grown, so the old bytes must stay readable
        // until they are copied. Doubling twice gives 16 * 2 * 2 = 64 characters.
        QVERIFY(self.append(self.data(), self.length(), String::TypeUtf16, 65002)); // grows while reading itself
        QCOMPARE(self.compare(u"abcdefghijklmnopabcdefghijklmnop"), 0);
        QVERIFY(self.append(self));
        QCOMPARE(self.charCount(), 64);

        String w(u"a");
        // Code page -1 leaves the page open; with a matching type the append is accepted.
        QVERIFY(w.append(u"b", 2, String::TypeUtf16, -1));
        QCOMPARE(w.compare(u"ab"), 0);

        String big(u"");
        // U+1F600 lies above 0xFFFF and takes a surrogate pair: 0x1F600 - 0x10000 = 0xF600, whose
        // upper ten bits give D83D and lower ten DE00, each stored low byte first.
        QVERIFY(big.appendChar(0x1F600));
        QCOMPARE(big.length(), 4);
        QVERIFY(bytesOf(big) == hex("3dd800de"));

        String utf8;
        // Zero bytes with a type and a page set the encoding of a still empty text, which decides
        // how appendChar() encodes.
        utf8.setBytes("", 0, String::TypeMultiByte, 65001);
        QVERIFY(utf8.appendChar(0xE9));
        QVERIFY(utf8.appendChar(0x1F600));
        QVERIFY(bytesOf(utf8) == hex("c3a9f09f9880"));

        String dbcs;
        dbcs.setBytes("", 0, String::TypeMultiByte, 932);
        QVERIFY(dbcs.appendChar(0x41));
        // For a double-byte page the value is the page's own code, not Unicode: 0x82A0 is written
        // as 82, then A0.
        QVERIFY(dbcs.appendChar(0x82A0));
        QVERIFY(bytesOf(dbcs) == hex("4182a0"));
    }

    void multiByteCharacters()
    {
        String sjis = bytesText(QByteArray::fromHex("4182a043"), 932);
        QCOMPARE(sjis.charCount(), 3);
        QCOMPARE(sjis.charAt(1), uint32_t(0x82A0));
        // A lead byte at the very end does not pull in bytes past the text.
        String cut = bytesText(QByteArray::fromHex("4182"), 932);
        QCOMPARE(cut.charCount(), 2);
        QCOMPARE(cut.charAt(1), uint32_t(0x82));
        // 8F opens a three-byte character, 8F A1 A1, followed by 41. charAt() returns the lead
        // byte alone for it.
        String euc = bytesText(QByteArray::fromHex("8fa1a141"), 51932);
        QCOMPARE(euc.charCount(), 2);
        QCOMPARE(euc.charAt(0), uint32_t(0x8F));
        String utf8 = bytesText(QByteArray::fromHex("f09f9880"), 65001);
        QCOMPARE(utf8.charCount(), 1);
        QCOMPARE(utf8.charAt(0), uint32_t(0x1F600));
        // A lead byte with nothing after it still counts as one character.
        String sixByte = bytesText(QByteArray::fromHex("fc"), 65001);
        QCOMPARE(sixByte.charCount(), 1);
        // A trail byte 0x5C inside a double-byte character is no separator.
        String path = bytesText(QByteArray::fromHex("2f815c2e7a"), 932);
        // The bytes are a slash, one double-byte character, a dot and z. The slash comes first, so
        // the folder part before it is empty; a separator found at 5C would make the selection
        // longer.
        QVERIFY(path.selectFolder());
        QCOMPARE(path.selectionLength(), 0);
    }

    void conversions_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("sourcePage");
        QTest::addColumn<int>("targetPage");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("lossy");
        QTest::newRow("utf8 astral to utf16") << QByteArray::fromHex("f09f9880") << 65001 << 65002 << QByteArray::fromHex("3dd800de") << false;
        // 80 cannot begin a UTF-8 character and is dropped, so 41 alone is left.
        QTest::newRow("utf8 skips leading trail bytes") << QByteArray::fromHex("8041") << 65001 << 65002 << QByteArray::fromHex("4100") << false;
        // The three-byte character lacks its last byte. Its bytes E2 and 82 become U+DCE2 and
        // U+DC82, which keep their values, so the result is not lossy.
        QTest::newRow("utf8 cut off at end") << QByteArray::fromHex("41e282") << 65001 << 65002 << QByteArray::fromHex("4100e2dc82dc") << false;
        // Seven bits are kept: 0xE9 & 0x7F = 0x69, the letter i, and the changed character counts
        // as a loss.
        QTest::newRow("e acute to 7-bit") << QByteArray::fromHex("e900") << 65002 << 20105 << QByteArray("i") << true;
        QTest::newRow("7-bit decodes low bits") << QByteArray::fromHex("c1") << 20105 << 65002 << QByteArray::fromHex("4100") << false;
        QTest::newRow("cp1252 euro") << QByteArray::fromHex("80") << 1252 << 65002 << QByteArray::fromHex("ac20") << false;
        QTest::newRow("utf16 to cp1252") << QByteArray::fromHex("ac204100") << 65002 << 1252 << QByteArray::fromHex("8041") << false;
        // The bytes are U+303D, low byte first. The target page has no such character, so a
        // question mark takes its place and the state records the loss.
        QTest::newRow("unmappable to cp1252") << QByteArray::fromHex("3d30") << 65002 << 1252 << QByteArray("?") << true;
        QTest::newRow("shift-jis hiragana") << QByteArray::fromHex("82a0") << 932 << 65002 << QByteArray::fromHex("4230") << false;
        QTest::newRow("utf16 to shift-jis") << QByteArray::fromHex("4230") << 65002 << 932 << QByteArray::fromHex("82a0") << false;
        // A double-byte lead without its trail decodes to U+FFFD, yet this does not set the lossy
        // state.
        QTest::newRow("shift-jis cut off") << QByteArray::fromHex("4182") << 932 << 65002 << QByteArray::fromHex("4100fdff") << false;
        QTest::newRow("utf16 to utf8") << QByteArray::fromHex("e9003dd800de") << 65002 << 65001 << QByteArray::fromHex("c3a9f09f9880") << false;
        QTest::newRow("cp437 to cp1252") << QByteArray::fromHex("82") << 437 << 1252 << QByteArray::fromHex("e9") << false;
    }
    void conversions()
    {
        QFETCH(QByteArray, source);
        QFETCH(int, sourcePage);
        QFETCH(int, targetPage);
        QFETCH(QByteArray, expected);
        QFETCH(bool, lossy);
        String s = bytesText(source, sourcePage);
        QVERIFY(s.convert(String::typeOfCodePage(targetPage), targetPage));
        QCOMPARE(s.error(), 0);
        QCOMPARE(s.codePage(), targetPage);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(s.data()), s.length()), expected);
        QCOMPARE(s.state() == String::StateLossy, lossy);
        QCOMPARE(s.selStart(), 0);
        QCOMPARE(s.selEnd(), s.length());
    }

    void conversionFailures()
    {
        String unknownPage = bytesText("abc", 1);
        // setBytes() replaces text and label, so page 4711 is what the conversion meets. An
        // unknown source page gives ErrorDecoding, an unknown target page further down gives
        // ErrorConversion.
        unknownPage.setBytes("abc", 3, String::TypeSingleByte, 4711);
        QVERIFY(!unknownPage.convert(String::TypeUtf16, 65002));
        QCOMPARE(unknownPage.error(), int(String::ErrorDecoding));
        QCOMPARE(unknownPage.length(), 3);

        String noType;
        noType.setBytes("abc", 3, String::TypeNone, -1);
        QVERIFY(!noType.convert(String::TypeUtf16, 65002));
        QCOMPARE(noType.error(), int(String::ErrorConversion));

        String toNowhere(u"abc");
        QVERIFY(!toNowhere.convert(String::TypeSingleByte, 4711));
        QCOMPARE(toNowhere.error(), int(String::ErrorConversion));

        String quiet(u"abc");
        // Quiet suppresses the error value but not the failure: the call still returns false.
        quiet.setQuiet(true);
        QVERIFY(!quiet.convert(String::TypeSingleByte, 4711));
        QCOMPARE(quiet.error(), 0);

        String onlyPage;
        // With the same type and an open source page, the target page is adopted and the length
        // stays.
        onlyPage.setBytes("abc", 3, String::TypeSingleByte, -1);
        QVERIFY(onlyPage.convert(String::TypeSingleByte, 1252));
        QCOMPARE(onlyPage.codePage(), 1252);
        QCOMPARE(onlyPage.length(), 3);

        String empty;
        QVERIFY(empty.convert(String::TypeMultiByte, 932));
        QCOMPARE(empty.type(), int(String::TypeMultiByte));
    }

    void systemNamesRoundTrip()
    {
        // POSIX file names are bytes, not necessarily UTF-8. A lone E9 and a leading 80 must come
        // back unchanged, although convert() from UTF-8 drops leading trail bytes; otherwise the
        // file could not be found by its name.
        const std::string names[] = {"/tmp/plain", "/tmp/caf\xC3\xA9", "/tmp/latin1-\xE9", "\x80lead", "/tmp/\xF0\x9F\x98\x80"};
        for (const std::string &name : names) {
            const String s = String::fromSystem(name.c_str());
            QCOMPARE(s.toSystem(), name);
        }
        QCOMPARE(String::fromSystem("caf\xC3\xA9").charCount(), 4);
    }

    void storage()
    {
        Storage list;
        QCOMPARE(list.size(), 0);
        for (int i = 0; i < 40; ++i) {
            String item(u"item");
            item.appendNumber(unsigned(i), 10);
            QVERIFY(list.append(item));
        }
        QCOMPARE(list.size(), 40);
        QCOMPARE(list.at(0)->compare(u"item0"), 0);
        QCOMPARE(list.at(39)->compare(u"item39"), 0);
        QVERIFY(list.at(40) == nullptr);
        // element() grows the list when the index lies past the end: index 49 makes 50 elements.
        // at() returns null there instead.
        QVERIFY(list.element(49) != nullptr);
        QCOMPARE(list.size(), 50);
        // A negative index gives null too and is reported with the out-of-memory error.
        QVERIFY(list.element(-1) == nullptr);
        QCOMPARE(list.error(), int(Storage::ErrorOutOfMemory));

        ChunkedStorage chunks;
        for (int i = 0; i < 40; ++i) {
            String item(u"m");
            item.appendNumber(unsigned(i), 10);
            QVERIFY(chunks.append(item));
        }
        // The address is taken before a hundred more appends, so growth that moved the elements
        // would show in the comparison.
        const String *first = chunks.at(0);
        for (int i = 0; i < 100; ++i)
            chunks.append(String(u"x"));
        QCOMPARE(chunks.at(0), first); // texts never move
        QCOMPARE(chunks.size(), 140);
        QCOMPARE(chunks.at(17)->compare(u"m17"), 0);
    }
};

QTEST_APPLESS_MAIN(TestString)
#include "tst_string.moc"
