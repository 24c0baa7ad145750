/*
 * Checks renameFontData() on fonts built in memory and on two real ones. makeFont() builds an sfnt
 * file with a consistent directory and filler for its tables, enough for the layout tests, which
 * read the result back through u16(), u32() and tableChecksum(). The real fonts then show that Qt
 * and fontconfig load the result and see just the new family. The new name table is expected
 * behind the old data, whose bytes stay where they were.
 */
#include "typeretag/TypeRetag.h"
#include "helpers/FontFixtures.h"

#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

quint16 u16(const QByteArray &b, int at) { return qFromBigEndian<quint16>(b.constData() + at); }
quint32 u32(const QByteArray &b, int at) { return qFromBigEndian<quint32>(b.constData() + at); }

// An sfnt directory with the given tags; every table is 8 bytes of filler after the directory.
QByteArray makeFont(const QList<QByteArray> &tags, int totalSize = 0)
{
    // 12 header bytes and 16 per table: three tables give a 60-byte directory, then 24 bytes of
    // data, 84 in all. The search fields at offsets 6 to 11 stay zero.
    QByteArray font(12 + 16 * tags.size(), '\0');
    qToBigEndian<quint32>(0x00010000, font.data());
    qToBigEndian<quint16>(quint16(tags.size()), font.data() + 4);
    for (int i = 0; i < tags.size(); ++i) {
        char *rec = font.data() + 12 + 16 * i;
        memcpy(rec, tags[i].constData(), 4);
        qToBigEndian<quint32>(0x11111111u * quint32(i + 1), rec + 4);
        qToBigEndian<quint32>(quint32(12 + 16 * tags.size() + 8 * i), rec + 8);
        qToBigEndian<quint32>(8, rec + 12);
    }
    for (int i = 0; i < tags.size(); ++i)
        font.append(QByteArray(8, char('a' + i)));
    // A totalSize at or below the natural size is ignored; above it the file grows without any
    // table covering the extra bytes, which is how the layout tests get sizes such as 1001.
    if (totalSize > font.size())
        font.append(QByteArray(totalSize - font.size(), 'z'));
    return font;
}

quint32 tableChecksum(const QByteArray &b, int start, int length)
{
    // Sum of big-endian 32-bit words, wrapping at 2^32 as sfnt checksums do. length has to be a
    // multiple of 4, or the last u32() reads beyond the table.
    quint32 sum = 0;
    for (int i = 0; i < length; i += 4)
        sum += u32(b, start + i);
    return sum;
}

} // namespace

class TestTypeRetag : public QObject
{
    Q_OBJECT
private slots:
    void refusesWhatIsNoFont_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("11 bytes") << QByteArray(11, 'x');
        // Cut inside the third record: the directory needs 60 bytes, yet the name record at 28 to
        // 43 is still whole. Finding that record isn't enough, the entire directory has to fit.
        QByteArray shortDir = makeFont({"head", "name", "cmap"}).left(50);
        QTest::newRow("directory past the end") << shortDir;
        QTest::newRow("no tables") << makeFont({});
        QTest::newRow("no name table") << makeFont({"head", "cmap", "glyf"});
        QTest::newRow("name tag in other letter case") << makeFont({"NAME", "Name"});
        QByteArray collection("ttcf\x00\x01\x00\x00\x00\x00\x00\x01\x00\x00\x00\x10", 16);
        collection.append(QByteArray(64, '\0'));
        QTest::newRow("font collection") << collection;
        // Read as a header, bytes 4 and 5 (a space and an i, 0x2069) claim 8297 tables, far more
        // than the text can hold.
        QTest::newRow("text") << QByteArray("this is plainly not a font, nor is it a name table");
    }
    void refusesWhatIsNoFont()
    {
        QFETCH(QByteArray, data);
        QByteArray out("untouched");
        QCOMPARE(renameFontData(data, QStringLiteral("Fresh"), &out), 0u);
        QCOMPARE(out, QByteArray("untouched"));
    }

    void tableLayout_data()
    {
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tableSize");
        QTest::addColumn<int>("tableStart");
        // Table size is ((2 * length + 66) & ~3) + 4 and the start is the font size rounded up to
        // 4. For 24 characters in 1001 bytes: 114 goes down to 112, plus 4 is 116, at 1004.
        QTest::newRow("empty name") << 100 << QString() << 68 << 100;
        QTest::newRow("one character") << 101 << QStringLiteral("A") << 72 << 104;
        QTest::newRow("24 characters, 1001 bytes")
            << 1001 << QStringLiteral("abcdefghijklmnopqrstuvwx") << 116 << 1004;
        QTest::newRow("aligned size") << 1000 << QStringLiteral("Zq9") << 76 << 1000;
        QTest::newRow("size 3 mod 4") << 1003 << QStringLiteral("AB") << 72 << 1004;
    }
    void tableLayout()
    {
        QFETCH(int, fontSize);
        QFETCH(QString, name);
        QFETCH(int, tableSize);
        QFETCH(int, tableStart);
        const QByteArray font = makeFont({"head", "name", "post"}, fontSize);
        QCOMPARE(font.size(), fontSize);
        QByteArray out("old content");
        QCOMPARE(renameFontData(font, name, &out), unsigned(tableSize));
        QCOMPARE(out.size(), tableStart + tableSize);
        QCOMPARE(out.left(12 + 16), font.left(12 + 16));                    // header, head record
        QCOMPARE(out.mid(12 + 32, fontSize - 44), font.mid(12 + 32));         // post record and data
        QCOMPARE(out.mid(fontSize, tableStart - fontSize), QByteArray(tableStart - fontSize, '\0'));

        // The name record now points at the new table.
        const int rec = 12 + 16;
        QCOMPARE(out.mid(rec, 4), QByteArray("name"));
        QCOMPARE(int(u32(out, rec + 8)), tableStart);
        QCOMPARE(int(u32(out, rec + 12)), tableSize);
        QCOMPARE(u32(out, rec + 4), tableChecksum(out, tableStart, tableSize));

        const int t = tableStart;
        // Format 0, five records, and strings from offset 66, which is 6 header bytes plus 5
        // records of 12.
        QCOMPARE(u16(out, t), quint16(0));
        QCOMPARE(u16(out, t + 2), quint16(5));
        QCOMPARE(u16(out, t + 4), quint16(66));
        // Family, subfamily, unique identifier, full name and PostScript name, in the rising order
        // that the format asks for.
        const quint16 ids[5] = {1, 2, 3, 4, 6};
        for (int k = 0; k < 5; ++k) {
            const int r = t + 6 + 12 * k;
            // Platform 3 with encoding 1 is Windows Unicode, and 0x0409 is US English.
            QCOMPARE(u16(out, r), quint16(3));
            QCOMPARE(u16(out, r + 2), quint16(1));
            QCOMPARE(u16(out, r + 4), quint16(0x0409));
            QCOMPARE(u16(out, r + 6), ids[k]);
            QCOMPARE(int(u16(out, r + 8)), 2 * name.size());
            // The five records share one copy of the string, so each has offset 0.
            QCOMPARE(u16(out, r + 10), quint16(0));
        }
        for (int i = 0; i < name.size(); ++i)
            QCOMPARE(u16(out, t + 66 + 2 * i), name.at(i).unicode());
        // Padding is never zero: 66 + 2 * length leaves 2 bytes when it isn't a multiple of 4 and
        // a full 4 when it is.
        const int pad = tableSize - 66 - 2 * name.size();
        QVERIFY(pad == 2 || pad == 4);
        QCOMPARE(out.mid(t + 66 + 2 * name.size()), QByteArray(pad, '\0'));
    }

    void oneCharacterBytes()
    {
        QByteArray out;
        QCOMPARE(renameFontData(makeFont({"name"}, 28 + 8), QStringLiteral("A"), &out), 72u);
        QCOMPARE(out.mid(36 + 66), QByteArray("\x00\x41\x00\x00\x00\x00", 6));
    }

    void rewritesOnlyTheFirstNameRecord()
    {
        const QByteArray font = makeFont({"cmap", "glyf", "head", "hhea", "name"});
        QByteArray out;
        QCOMPARE(renameFontData(font, QStringLiteral("Last"), &out), 76u);
        QCOMPARE(out.left(12 + 16 * 4), font.left(12 + 16 * 4));
        QCOMPARE(out.mid(12 + 16 * 5, font.size() - 12 - 16 * 5), font.mid(12 + 16 * 5));
        QCOMPARE(int(u32(out, 12 + 16 * 4 + 8)), font.size());

        // With two name records only the first is redirected; the second keeps pointing at its old
        // data.
        const QByteArray twice = makeFont({"name", "name"});
        QCOMPARE(renameFontData(twice, QStringLiteral("X"), &out), 72u);
        QCOMPARE(int(u32(out, 12 + 8)), twice.size());
        QCOMPARE(out.mid(12 + 16, 16), twice.mid(12 + 16, 16));
    }

    void nullOutputIsRefused()
    {
        QCOMPARE(renameFontData(makeFont({"name"}), QStringLiteral("X"), nullptr), 0u);
    }

    void realFontsLoadUnderTheNewName_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("TrueType DejaVu Sans") << QStringLiteral("ttf");
        QTest::newRow("CFF OpenType Noto CJK") << QStringLiteral("otf");
    }
    void realFontsLoadUnderTheNewName()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString path = FontFixtures::dejaVuSansPath();
        if (kind == QLatin1String("otf")) {
            QString error;
            path = FontFixtures::extractCffFont(dir.path(), &error);
            QVERIFY2(!path.isEmpty(), qPrintable(error));
        }
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray original = file.readAll();
        const QString originalFamily = FontFixtures::fcScanFamily(path);
        QVERIFY(!originalFamily.isEmpty());

        const QString name = QStringLiteral("Px") + kind + QStringLiteral("q7Rk2mTz0aLw9cVb3nYd");
        QByteArray out;
        const unsigned tableSize = renameFontData(original, name, &out);
        // 25 characters here: 50 + 66 is 116, already a multiple of 4, so the table takes 120
        // bytes.
        QCOMPARE(tableSize, unsigned(((2 * name.size() + 66) & ~3) + 4));
        // The directory is left out of the comparison because its name record has changed; the
        // table count at offset 4 tells where it ends.
        QCOMPARE(out.left(original.size()).mid(12 + 16 * u16(original, 4)),
                 original.mid(12 + 16 * u16(original, 4)));
        QVERIFY(out.size() <= original.size() + int(tableSize) + 3);

        const int id = QFontDatabase::addApplicationFontFromData(out);
        QVERIFY(id >= 0);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        QCOMPARE(families, QStringList{name});
        QVERIFY(QFontDatabase::removeApplicationFont(id));

        const QString renamedPath = dir.filePath(QStringLiteral("renamed.") + kind);
        QFile renamed(renamedPath);
        QVERIFY(renamed.open(QIODevice::WriteOnly));
        QCOMPARE(renamed.write(out), qint64(out.size()));
        renamed.close();
        QCOMPARE(FontFixtures::fcScanFamily(renamedPath), name);
        QVERIFY(FontFixtures::fcScanFamily(renamedPath) != originalFamily);
    }
};

// QFontDatabase needs a GUI application object, which QTEST_MAIN creates in a test built with Qt
// Gui.
QTEST_MAIN(TestTypeRetag)
#include "tst_typeretag.moc"
