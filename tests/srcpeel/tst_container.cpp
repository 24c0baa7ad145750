/*
 * Tests the database container and the EXTH block code against files that are built byte by byte.
 * A test typically builds a Database from sampleBook or RecordZero, writes it to a temporary
 * directory, runs PdbReader, PdbDatabase or ExthBlock on it, and compares the file on disk with a
 * second image built from the expected values. Reading and writing are thus checked against the
 * fixture's layout rather than against each other. Damage tests patch single fields at fixed
 * offsets and check the result codes, and several also check that the refused file kept its bytes.
 */
#include "srcpeel/BookHeader.h"
#include "srcpeel/ExthBlock.h"
#include "srcpeel/MappedPdbDatabase.h"
#include "srcpeel/PdbDatabase.h"
#include "srcpeel/PdbReader.h"
#include "tests/support/ZenoFixture.h"

#include <QtTest>

#include <ctime>

using ZenoFixture::putText;
using ZenoFixture::putU16;
using ZenoFixture::putU32;
using ZenoFixture::u32;

namespace {

// Goes through UTF-8, which is what toStdString yields, so paths with non-ASCII characters survive
// the conversion.
String text(const QString &s)
{
    return String::fromUtf8(s.toStdString());
}

// Truncate matters because several tests write the same path again with shorter content. QVERIFY
// and QCOMPARE return from this helper alone: a failed write marks the test as failed, but the
// caller carries on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look the
// same to callers.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes a deep copy, so the result may outlive the vector.
QByteArray qb(const std::vector<unsigned char> &b)
{
    return QByteArray(reinterpret_cast<const char *>(b.data()), int(b.size()));
}

// Borrows the array's own storage: the pointer holds only while the array lives and is not
// modified.
const unsigned char *bytesOf(const QByteArray &b)
{
    return reinterpret_cast<const unsigned char *>(b.constData());
}

// A small book: record 0 with an EXTH block and a full name after it, then three records.
ZenoFixture::Database sampleBook()
{
    ZenoFixture::Database db;
    db.name = "Sample_Book";
    db.attributes = 0x0008;
    db.version = 1;
    db.created = 0x5A000000;
    db.modified = 0x5A000100;
    db.backup = 7;
    db.modificationNumber = 3;
    db.appInfo = QByteArray("\xDE\xAD\xBE\xEF", 4);
    db.seed = 9;
    ZenoFixture::RecordZero z;
    z.exth = ZenoFixture::makerRecords();
    // The EXTH block starts at 16 + headerLength, and the name follows it after 8 spare bytes.
    // With the block at 264, as findsExth expects, the name sits at 264 + block size + 8. The
    // block is measured here because its size depends on the records put in.
    z.fullNameOffset = 16 + z.headerLength + uint32_t(ZenoFixture::exthBlock(z.exth).size()) + 8;
    z.fullNameLength = 5;
    QByteArray r0 = z.build();
    putText(r0, z.fullNameOffset, "Title", 5);
    // The three values are data, attributes and unique id. The ids 0, 2, 4 and 6 differ from the
    // indexes, so a mix-up of the two shows; the empty third record covers zero-length handling.
    db.records.push_back({r0, 0, 0});
    db.records.push_back({QByteArray("first record"), 0x40, 2});
    db.records.push_back({QByteArray(), 0, 4});
    db.records.push_back({QByteArray("last"), 0x01, 6});
    return db;
}

} // namespace

// Qt Test runs the private slots in order of declaration and calls a slot once per row of its
// _data partner. The slots share nothing but the temporary directory, and they use different file
// names, so no test needs another one's files.
class TestContainer : public QObject
{
    Q_OBJECT

private:
    // Removes the directory with its files when the test object is destroyed.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.path() + "/" + name; }

private slots:
    // Qt Test calls this slot first and skips the remaining tests if it fails, so path() is not
    // used with an invalid directory.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void newDatabaseLayout()
    {
        const QString p = path("new.zeno");
        const uint32_t before = uint32_t(std::time(nullptr));
        int result = -1;
        {
            // The inner scope matters: the file is complete only after db is destroyed, so the
            // checks on its bytes come after the closing brace.
            auto db = PdbDatabase::openOrCreate(text(p), "ZENO", "BOOK", &result, 0x17);
            QVERIFY(db);
            QCOMPARE(result, 0);
            const char *contents[] = {"abc", "hello", ""};
            for (const char *c : contents) {
                auto h = db->newRecord(PdbDatabase::AppendIndex, uint32_t(std::strlen(c)));
                QVERIFY(h);
                QVERIFY(h->write(0, c, uint32_t(std::strlen(c))));
                // Offset 1 with the full length ends one byte too far: for "abc", 1 + 3 is more
                // than 3. For the empty record the offset alone is already outside. The later file
                // comparison also shows that the refused write left the contents alone.
                QVERIFY(!h->write(1, "xxxxxx", uint32_t(std::strlen(c)))); // past the record's end
                db->releaseRecord(std::move(h), true);
            }
        } // closing a writable database saves it
        // One second of slack is added to the upper bound of the time stamps.
        const uint32_t after = uint32_t(std::time(nullptr)) + 1;
        const QByteArray file = readBytes(p);
        QCOMPARE(file.size(), 80 + 24 + 8);
        ZenoFixture::Database expected;
        // The stamps come from the clock, so they are taken from the file and checked against the
        // time window; the other bytes are then compared exactly.
        expected.created = u32(file, 36);
        expected.modified = u32(file, 40);
        QVERIFY(expected.created >= before && expected.created <= after);
        QVERIFY(expected.modified >= expected.created && expected.modified <= after);
        // Three new records take the ids 0, 2 and 4, which leaves the seed at 5, one past the last
        // id.
        expected.seed = 5;
        expected.records = {{QByteArray("abc"), 0, 0}, {QByteArray("hello"), 0, 2}, {QByteArray(), 0, 4}};
        QCOMPARE(file, ZenoFixture::build(expected));
        // The header takes 78 bytes and three table entries take 3 * 8 = 24, which ends at 102.
        // Two zero bytes follow, so the first record starts at 104.
        QCOMPARE(u32(file, 78), 104u);
        QCOMPARE(int(file[102]) + int(file[103]), 0);
    }

    void emptyDatabase()
    {
        const QString p = path("empty.zeno");
        {
            auto db = PdbDatabase::openOrCreate(text(p), "ZENO", "BOOK", nullptr, 0x17);
            QVERIFY(db);
            QVERIFY(db->save());
        }
        // With no records the file is the 78-byte header plus the two padding bytes.
        QCOMPARE(readBytes(p).size(), 80);
        // Reopened, it is a valid database with no records.
        int result = -1;
        auto db = PdbDatabase::openOrCreate(text(p), "ZENO", "BOOK", &result, 0x0B);
        QVERIFY(db);
        QCOMPARE(db->recordCount(), 0u);
        db->discard();
    }

    void readerReadsRecords()
    {
        const QString p = path("sample.zeno");
        const ZenoFixture::Database book = sampleBook();
        writeBytes(p, ZenoFixture::build(book));
        PdbReader reader;
        unsigned char creator[4], type[4];
        // open() returns true on failure, hence the negation here and in the other tests.
        QVERIFY(!reader.open(text(p), true, creator, type));
        QCOMPARE(QByteArray(reinterpret_cast<char *>(creator), 4), QByteArray("ZENO"));
        QCOMPARE(QByteArray(reinterpret_cast<char *>(type), 4), QByteArray("BOOK"));
        QCOMPARE(reader.recordCount(), 4u);
        for (unsigned i = 0; i < 4; ++i) {
            uint32_t size = 0;
            const unsigned char *r = reader.record(i, &size);
            // The empty record must also give a non-null pointer, with size 0, because null means
            // that the record cannot be read.
            QVERIFY(r);
            QCOMPARE(size, uint32_t(book.records[i].data.size()));
            QCOMPARE(reader.recordSize(i), size);
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(r), int(size)), book.records[i].data);
        }
        // Index 4 is one past the last record: the size is then reported as 0xFFFFFFFF, which
        // cannot be confused with the 0 of an empty record.
        QCOMPARE(reader.recordSize(4), 0xFFFFFFFFu);
        QVERIFY(reader.record(4, nullptr) == nullptr);
        reader.close();
        QVERIFY(reader.record(0, nullptr) == nullptr);
    }

    // The reader checks the table when it opens the file but a record's range only when that
    // record is asked for. Rows with openFails false therefore open and fail later, at the record
    // named in the last column.
    void readerRefusesDamage_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<bool>("openFails");
        QTest::addColumn<int>("unreadable"); // index of a record that cannot be read, -1 none
        QTest::newRow("77 bytes") << 0 << true << -1;
        QTest::newRow("table past the end") << 1 << true << -1;
        QTest::newRow("offsets run backwards") << 2 << false << 1;
        QTest::newRow("last offset past the end") << 3 << false << 3;
        QTest::newRow("middle offset past the end") << 4 << false << 2;
        QTest::newRow("cut inside the records") << 5 << false << 3;
    }
    void readerRefusesDamage()
    {
        QFETCH(int, damage);
        QFETCH(bool, openFails);
        QFETCH(int, unreadable);
        QByteArray b = ZenoFixture::build(sampleBook());
        // Table entries are 8 bytes long and start at 78 with the record's offset, so 78 + 8 * i
        // addresses record i. The record count is the 16-bit value at 76.
        switch (damage) {
        case 0: b.resize(77); break;
        // 65535 entries would need 524280 bytes of table, far more than the file holds.
        case 1: putU16(b, 76, 0xFFFF); break;
        // Record 2 now starts one byte before record 1, so the length of record 1, taken as the
        // difference of the two offsets, would be -1.
        case 2: putU32(b, 78 + 16, u32(b, 78 + 8) - 1); break;
        case 3: putU32(b, 78 + 24, uint32_t(b.size() + 10)); break;
        case 4: putU32(b, 78 + 16, 0xFFFFFFF0); break;
        // Cuts the file two bytes before the start of the last record. Record 2 is empty, so the
        // missing bytes come from record 1, and the offset of record 3 lies past the end.
        case 5: b.resize(u32(b, 78 + 24) - 2); break;
        }
        const QString p = path("damaged.zeno");
        writeBytes(p, b);
        PdbReader reader;
        QCOMPARE(reader.open(text(p), true, nullptr, nullptr), openFails);
        if (openFails)
            return;
        if (unreadable >= 0) {
            uint32_t size = 0;
            QVERIFY(reader.record(unsigned(unreadable), &size) == nullptr);
        }
        if (damage == 2)
            QCOMPARE(reader.recordSize(1), 0xFFFFFFFFu);
        QVERIFY(reader.record(0, nullptr) != nullptr); // the sound records stay readable
        // PdbDatabase is stricter than the reader: one bad offset makes it refuse the whole file
        // with code 10, both with 0x09 and with 0x0B.
        int result = -1;
        QVERIFY(!PdbDatabase::openOrCreate(text(p), nullptr, nullptr, &result, 0x09));
        QCOMPARE(result, 10);
        QVERIFY(!PdbDatabase::openOrCreate(text(p), nullptr, nullptr, &result, 0x0B));
        QCOMPARE(result, 10);
    }

    // Rows pair the state of the file with the open flags. As the tags show, 0x09 maps the file
    // and 0x0B loads it. Code 10 stands for content that is refused, 14 for a file that is not
    // there.
    void openResults_data()
    {
        QTest::addColumn<int>("content"); // 0 valid, 1 short, 2 missing file, 3 valid with other creator
        QTest::addColumn<uint>("flags");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("records"); // -1 when no database
        QTest::newRow("mapped") << 0 << 0x09u << 0 << 4;
        QTest::newRow("loaded") << 0 << 0x0Bu << 0 << 4;
        QTest::newRow("mapped short") << 1 << 0x09u << 10 << -1;
        QTest::newRow("loaded short") << 1 << 0x0Bu << 10 << -1;
        // The same 40 bytes that 0x0B refuses give an empty database with 0x0F, which adds bit 2.
        // The file keeps its old bytes because the test discards the database before closing it.
        QTest::newRow("short made new (bit 2)") << 1 << 0x0Fu << 0 << 0;
        QTest::newRow("missing read-only") << 2 << 0x09u << 14 << -1;
        QTest::newRow("missing read-write") << 2 << 0x0Bu << 14 << -1;
        QTest::newRow("creator differs mapped") << 3 << 0x09u << 10 << -1;
        QTest::newRow("creator differs loaded") << 3 << 0x0Bu << 10 << -1;
        QTest::newRow("memory only") << 2 << 0x83u << 0 << 0;
    }
    void openResults()
    {
        QFETCH(int, content);
        QFETCH(uint, flags);
        QFETCH(int, result);
        QFETCH(int, records);
        // The row's tag goes into the file name, so the rows for a missing file do not find one
        // left by an earlier row.
        const QString p = path(QString("open%1.zeno").arg(QTest::currentDataTag()).remove(' '));
        ZenoFixture::Database book = sampleBook();
        if (content == 3)
            book.creator = "OTHR";
        if (content == 1)
            writeBytes(p, QByteArray(40, 1));
        else if (content != 2)
            writeBytes(p, ZenoFixture::build(book));
        const QByteArray before = readBytes(p);
        int code = -1;
        auto db = PdbDatabase::openOrCreate(text(p), "ZENO", "BOOK", &code, flags);
        QCOMPARE(code, result);
        QCOMPARE(bool(db), records >= 0);
        if (db) {
            QCOMPARE(int(db->recordCount()), records);
            // Closing a writable database saves it, so it is discarded first and then destroyed
            // before the file is read again.
            db->discard();
            db.reset();
        }
        QCOMPARE(readBytes(p), before); // nothing was written
    }

    void changeRecordsAndSave()
    {
        const QString p = path("change.zeno");
        ZenoFixture::Database book = sampleBook();
        writeBytes(p, ZenoFixture::build(book));
        {
            int result = -1;
            auto db = PdbDatabase::openOrCreate(text(p), "ZENO", "BOOK", &result, 0x0B);
            QVERIFY(db);
            QVERIFY(!db->isReadOnly());
            QCOMPARE(db->header().uniqueIdSeed, 9u);
            // The indexes shift during this test. Records 1, 2 and 3 are changed first, then
            // record 1 is deleted together with its fresh "FIRST", which must not reach the file.
            // The new record goes in at index 1, so the resized ones end up at 2 and 3 again.
            auto h = db->recordForWrite(1, true);
            QVERIFY(h);
            QVERIFY(h->write(0, "FIRST", 5));
            db->releaseRecord(std::move(h), true);
            QVERIFY(db->resizeRecord(3, 2));  // keeps "la"
            QVERIFY(db->resizeRecord(2, 3));  // zero-filled growth
            QVERIFY(db->deleteRecord(1 + 0) && db->recordCount() == 3);
            auto added = db->newRecord(1, 4);
            QVERIFY(added);
            QVERIFY(added->write(0, "new!", 4));
            db->releaseRecord(std::move(added), true);
            // Index 9 is past the last record, and no handle is given for it.
            QVERIFY(!db->recordForWrite(9, true));
            QVERIFY(db->setName("Renamed"));
            QVERIFY(db->save());
            // The explicit save already wrote the file, so discard keeps the closing from saving a
            // second time.
            db->discard();
        }
        const QByteArray file = readBytes(p);
        // Starts from the original book, so whatever is not changed below must survive the save:
        // creation and backup stamps, modification number, application data, and the attributes
        // and ids of the records that stay.
        ZenoFixture::Database expected = book;
        expected.name = "Renamed";
        expected.modified = u32(file, 40);
        // Seed 9 gives the new record id 10 and then moves on to 11.
        expected.seed = 11; // the new record took 10
        expected.records.erase(expected.records.begin() + 1);
        expected.records.insert(expected.records.begin() + 1, {QByteArray("new!"), 0, 10});
        expected.records[2].data = QByteArray(3, 0);
        expected.records[3].data = QByteArray("la");
        QCOMPARE(file, ZenoFixture::build(expected));
    }

    void mappedAndReaderCopiesAreExact()
    {
        const QString source = path("source.zeno");
        const ZenoFixture::Database book = sampleBook();
        writeBytes(source, ZenoFixture::build(book));
        int result = -1;
        // The flags add up to 0x09, the mapped read-only form. The calls that would change the
        // database must fail, while reading works as usual.
        auto mapped = PdbDatabase::openOrCreate(text(source), "ZENO", "BOOK", &result, 0x01 | 0x08);
        QVERIFY(mapped);
        QVERIFY(dynamic_cast<MappedPdbDatabase *>(mapped.get()));
        QVERIFY(mapped->isReadOnly());
        QVERIFY(!mapped->newRecord(0xFFFF, 4));
        QVERIFY(!mapped->resizeRecord(0, 4));
        QVERIFY(!mapped->deleteRecord(0));
        QVERIFY(!mapped->save());
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(mapped->header().appInfoId), 4), QByteArray::fromHex("deadbeef"));
        // A read-only database still hands out a handle for writing; the refusal comes from
        // write(). The handle does not belong to the database, so it is dropped with reset() and
        // not given back through releaseRecord.
        auto h = mapped->recordForWrite(1, true);
        QVERIFY(h && !h->write(0, "x", 1));
        QVERIFY(!h->ownedByDatabase());
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(h->data()), int(h->size())), QByteArray("first record"));
        h.reset();
        char part[6] = {};
        // "first record" has 12 bytes: 6 bytes from offset 6 end exactly at the end, while 6 bytes
        // from offset 8 would reach 14.
        QVERIFY(mapped->readRecord(1, 6, 6, part));
        QCOMPARE(QByteArray(part, 6), QByteArray("record"));
        QVERIFY(!mapped->readRecord(1, 8, 6, part));
        QCOMPARE(mapped->findUniqueId(6), 3);

        PdbReader reader;
        QVERIFY(!reader.open(text(source), true, nullptr, nullptr));
        // Variant 0 copies the records through PdbReader and variant 1 through the mapped
        // database. Both must give the same file.
        for (int variant = 0; variant < 2; ++variant) {
            const QString copy = path(QString("copy%1.zeno").arg(variant));
            {
                auto out = PdbDatabase::openOrCreate(text(copy), "ZENO", "BOOK", &result, 0x17);
                QVERIFY(out);
                for (unsigned i = 0; i < 4; ++i) {
                    uint32_t size = 0;
                    const unsigned char *bytes = nullptr;
                    if (variant == 0) {
                        bytes = reader.record(i, &size);
                    } else {
                        QVERIFY(mapped->recordSize(i, size));
                        bytes = mapped->recordBytes(i);
                    }
                    QVERIFY(bytes);
                    auto r = out->newRecord(0xFFFF, size);
                    QVERIFY(r);
                    QVERIFY(r->write(0, bytes, size));
                    out->releaseRecord(std::move(r), true);
                }
            }
            const QByteArray file = readBytes(copy);
            ZenoFixture::Database expected;
            expected.created = u32(file, 36);
            expected.modified = u32(file, 40);
            // The copy takes over data alone. Attributes become 0, and the ids are assigned afresh
            // as 0, 2, 4 and 6, which leaves the seed at 7.
            expected.seed = 7;
            for (unsigned i = 0; i < 4; ++i)
                expected.records.push_back({book.records[i].data, 0, 2 * i});
            QCOMPARE(file, ZenoFixture::build(expected));
        }
    }

    void sortAndSearch()
    {
        const QString p = path("sort.zeno");
        auto db = PdbDatabase::openOrCreate(text(p), "ZENO", "BOOK", nullptr, 0x17);
        QVERIFY(db);
        const char *words[] = {"pear", "apple", "fig", "apple", "kiwi"};
        for (const char *w : words) {
            auto h = db->newRecord(0xFFFF, uint32_t(std::strlen(w)));
            QVERIFY(h && h->write(0, w, uint32_t(std::strlen(w))));
        }
        // Compares the common length first and then lets the shorter text come first, since
        // records have no terminating zero to stop at.
        const auto byText = [](const unsigned char *a, uint32_t sa, const unsigned char *b, uint32_t sb, void *) {
            const int c = std::memcmp(a, b, std::min(sa, sb));
            return c != 0 ? c : int(sa) - int(sb);
        };
        const auto names = [&db]() {
            QStringList out;
            for (unsigned i = 0; i < db->recordCount(); ++i) {
                uint32_t size = 0;
                db->recordSize(i, size);
                out << QString::fromLatin1(reinterpret_cast<const char *>(db->recordBytes(i)), int(size));
            }
            return out;
        };
        QVERIFY(db->insertionSort(byText, nullptr));
        QCOMPARE(names(), QStringList({"apple", "apple", "fig", "kiwi", "pear"}));
        uint8_t attr = 0;
        uint32_t id = 99;
        QVERIFY(db->recordInfo(0, &attr, &id));
        // The words got the ids 0, 2, 4, 6 and 8 in order of insertion, so the two apples have 2
        // and 6. An unstable sort could put 6 first.
        QCOMPARE(id, 2u); // stable: the first "apple" keeps coming first, with its unique id
        QVERIFY(db->quickSort([](const unsigned char *, uint32_t sa, const unsigned char *, uint32_t sb, void *) {
            return int(sa) - int(sb);
        }, nullptr));
        // Only the first record is checked: "fig" is the single shortest word, and the order of
        // equally long ones is left open.
        QCOMPARE(names().first().size(), 3);
        // Binary search needs the records in the order its comparison assumes, so the text order
        // is restored after sorting by size.
        QVERIFY(db->insertionSort(byText, nullptr));
        // The key comes first: a negative result means that it sorts before the record.
        const auto keyCompare = [](const void *key, const unsigned char *r, uint32_t size, void *) {
            const QByteArray k(static_cast<const char *>(key));
            const QByteArray v(reinterpret_cast<const char *>(r), int(size));
            return k < v ? -1 : (k == v ? 0 : 1);
        };
        unsigned position = 0;
        QCOMPARE(db->binarySearch("kiwi", keyCompare, nullptr, &position), 3);
        QCOMPARE(db->binarySearch("grape", keyCompare, nullptr, &position), -1);
        // A failed search reports the place where the key would go: "grape" belongs between "fig"
        // at 2 and "kiwi" at 3.
        QCOMPARE(position, 3u);
        QCOMPARE(db->findUniqueId(8), 3);
        db->discard();
    }

    // Adds 0x400 to the flags, with which the file is closed after a save, so others can replace
    // it and reloadIfChanged can pick up the new content.
    void closeAfterSave()
    {
        const QString p = path("reopen.zeno");
        auto db = PdbDatabase::openOrCreate(text(p), "ZENO", "BOOK", nullptr, 0x17 | 0x400);
        QVERIFY(db);
        QVERIFY(db->newRecord(0xFFFF, 3));
        QVERIFY(db->save());
        // 78 header bytes, one 8-byte entry, 2 padding bytes and 3 bytes of data.
        QCOMPARE(readBytes(p).size(), 80 + 8 + 3);
        QVERIFY(db->newRecord(0xFFFF, 2));
        QVERIFY(db->save()); // the file was closed after the first save and is opened again
        QCOMPARE(readBytes(p).size(), 80 + 16 + 5);
        QVERIFY(db->reloadIfChanged()); // unchanged on disk: nothing to do
        QCOMPARE(db->recordCount(), 2u);

        // Another writer replaces the file: the database follows it.
        writeBytes(p, ZenoFixture::build(sampleBook()));
        QVERIFY(db->reloadIfChanged());
        QCOMPARE(db->recordCount(), 4u);
        uint32_t size = 0;
        QVERIFY(db->recordSize(1, size));
        QCOMPARE(size, 12u);
        // A failed reload must not throw away the loaded records, hence the count of 4 afterwards.
        writeBytes(p, QByteArray(10, 0)); // no database any more: the loaded one stays
        QVERIFY(!db->reloadIfChanged());
        QCOMPARE(db->recordCount(), 4u);
        db->discard();

        auto plain = PdbDatabase::openOrCreate(text(path("plain.zeno")), "ZENO", "BOOK", nullptr, 0x17);
        QVERIFY(!plain->reloadIfChanged());
        plain->discard();
    }

    void findsExth()
    {
        const QByteArray r0 = sampleBook().records[0].data;
        const unsigned char *block = nullptr;
        uint32_t length = 0, count = 0;
        QVERIFY(findExth(bytesOf(r0), uint32_t(r0.size()), &block, &length, &count));
        // 264 is the 16 bytes before the header plus a header length of 248.
        QCOMPARE(block, bytesOf(r0) + 264);
        QCOMPARE(count, 4u);
        QCOMPARE(length, uint32_t(ZenoFixture::exthBlock(ZenoFixture::makerRecords()).size()));
        uint32_t values[4] = {};
        QVERIFY(checkBookHeader(bytesOf(r0), uint32_t(r0.size()), values));
        QCOMPARE(values[0], 202u);
        QCOMPARE(values[1], 2u);
        QCOMPARE(values[2], 9u);
        QCOMPARE(values[3], 101u);
    }

    // Finding the block and accepting the header are separate results. A block can be found by its
    // position and tag although its contents are damaged, which is why blockFound and headerOk
    // differ in several rows.
    void exthDamage_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<bool>("blockFound");
        QTest::addColumn<bool>("headerOk");
        QTest::newRow("sound") << 0 << true << true;
        QTest::newRow("flag 0x40 clear") << 1 << false << false;
        QTest::newRow("record 0 of 223 bytes") << 2 << false << false;
        QTest::newRow("version 3") << 3 << false << false;
        QTest::newRow("negative version") << 4 << false << false;
        QTest::newRow("header length past the record") << 5 << false << false;
        QTest::newRow("header length wraps") << 6 << false << false;
        QTest::newRow("record length 0 with a huge count") << 7 << true << false;
        QTest::newRow("record length past the block") << 8 << true << false;
        // A block length that is too large is tolerated: both calls still succeed, provided that
        // the records themselves lie inside record 0.
        QTest::newRow("block length past the record") << 9 << true << true;
        QTest::newRow("block length below its head") << 10 << true << false;
        QTest::newRow("maker value of 2 bytes") << 11 << true << false;
        QTest::newRow("record 0 cut inside the block") << 12 << true << false;
        QTest::newRow("no EXTH tag") << 13 << false << false;
    }
    void exthDamage()
    {
        QFETCH(int, damage);
        QFETCH(bool, blockFound);
        QFETCH(bool, headerOk);
        ZenoFixture::RecordZero z;
        QList<ZenoFixture::ExthRecord> recs = ZenoFixture::makerRecords();
        if (damage == 11)
            recs[1].data = QByteArray(2, 1);
        z.exth = recs;
        QByteArray r0 = z.build();
        const int e = 264;
        // The offsets are relative to record 0: 20 is the header length, 36 the version and 128
        // the flags. From the start of the block at e, the length is at 4, the count at 8, and the
        // first record at 12 with its type and then its length.
        switch (damage) {
        case 1: putU32(r0, 128, 0); break;
        case 2: r0.resize(223); break;
        case 3: putU32(r0, 36, 3); break;
        case 4: putU32(r0, 36, 0x80000005); break;
        case 5: putU32(r0, 20, uint32_t(r0.size())); break;
        // Adding the 16 bytes in 32-bit arithmetic gives 0xFFFFFFF8 + 16 = 8, so a check done
        // after the addition would see a small, harmless-looking offset.
        case 6: putU32(r0, 20, 0xFFFFFFF8); break;
        // With length 0 a walk would not move forward, and the count would let it repeat about
        // four billion times. The record must be refused for being shorter than its own 8-byte
        // head.
        case 7: putU32(r0, e + 8, 0xFFFFFFFF); putU32(r0, e + 12 + 4, 0); break;
        case 8: putU32(r0, e + 12 + 4, 0x7FFFFFFF); break;
        case 9: putU32(r0, e + 4, 0xFFFFFFFF); break;
        case 10: putU32(r0, e + 4, 4); break;
        // Leaves the 12-byte block head, the 8-byte head of the first record and 2 bytes of what
        // follows.
        case 12: r0.resize(e + 12 + 8 + 2); break;
        case 13: putText(r0, e, "EXTX", 4); break;
        }
        // The record lies in a buffer of its own size, so ASan sees any read past it.
        std::unique_ptr<unsigned char[]> exact(new unsigned char[r0.size()]);
        std::memcpy(exact.get(), r0.data(), r0.size());
        const uint32_t size = uint32_t(r0.size());
        QCOMPARE(findExth(exact.get(), size, nullptr, nullptr, nullptr), blockFound);
        uint32_t values[4] = {};
        QCOMPARE(checkBookHeader(exact.get(), size, values), headerOk);
        const unsigned char *data = nullptr;
        uint32_t length = 0;
        // Type 207 may or may not be found in the damaged rows. If it is, the whole value has to
        // lie inside the buffer.
        if (findExthRecord(exact.get(), size, 207, &data, &length)) {
            QVERIFY(data >= exact.get() && data + length <= exact.get() + size);
        }
    }

    void serializeBlock()
    {
        ExthBlock block;
        block.set(100, "abcde", 5);
        const std::vector<unsigned char> bytes = block.serialize();
        // 12 bytes of block head, 8 of record head and 5 of data make 25, padded to 28. The block
        // length includes the padding, while the record's own length stays at 8 + 5 = 13.
        QCOMPARE(bytes.size(), size_t(28));
        QCOMPARE(qb(bytes), ZenoFixture::exthBlock({{100, "abcde"}}));
        QCOMPARE(u32(qb(bytes), 4), 28u);
        QCOMPARE(u32(qb(bytes), 16), 13u);
        ExthBlock empty;
        QCOMPARE(empty.serialize().size(), size_t(12));
    }

    void setReplacesAllOfAType()
    {
        const QString p = path("dups.zeno");
        ZenoFixture::Database book = sampleBook();
        ZenoFixture::RecordZero z;
        z.exth = {{121, ZenoFixture::be32(5)}, {1, "a"}, {121, ZenoFixture::be32(6)},
                  {2, "b"}, {121, ZenoFixture::be32(7)}, {3, "c"}};
        book.records[0].data = z.build();
        writeBytes(p, ZenoFixture::build(book));
        ExthBlock block;
        QCOMPARE(block.load(text(p)), 6);
        // The list goes from 121, 1, 121, 2, 121, 3 to 121, 1, 3, 2, 121 when the last entry fills
        // the second 121's place. The remaining 121 is then the last entry itself and is dropped.
        block.setNumber(121, 99);
        std::vector<uint32_t> types;
        for (const auto &e : block.entries())
            types.push_back(e.type);
        // The first 121 keeps its place; each further one is replaced by the list's last entry.
        QCOMPARE(types, (std::vector<uint32_t>{121, 1, 3, 2}));
        QCOMPARE(qb(block.entries()[0].data), ZenoFixture::be32(99));
        // A type that is not in the list yet is appended at the end.
        block.set(500, "z", 1);
        QCOMPARE(block.entries().back().type, 500u);
        ExthBlock missing;
        QCOMPARE(missing.load(text(path("nothing.zeno"))), 0);
        QVERIFY(missing.entries().empty());
    }

    void writeBackInPlace()
    {
        const QString p = path("inplace.zeno");
        ZenoFixture::Database book = sampleBook();
        ZenoFixture::RecordZero z;
        z.exth = ZenoFixture::makerRecords();
        z.word192 = 0xFFFFFFFF;
        z.word196 = 0x01000000;
        // The name is far enough behind the block for the larger block to fit, so neither the name
        // nor the size of record 0 may change.
        z.fullNameOffset = 400;
        z.fullNameLength = 5;
        QByteArray r0 = z.build();
        putText(r0, 400, "Title", 5);
        book.records[0].data = r0;
        writeBytes(p, ZenoFixture::build(book));

        ExthBlock block;
        QCOMPARE(block.load(text(p)), 4);
        block.setNumber(121, 0xFFFFFFFF);
        QCOMPARE(block.writeBack(text(p)), 0);

        QList<ZenoFixture::ExthRecord> recs = ZenoFixture::makerRecords();
        recs.push_back({121, ZenoFixture::be32(0xFFFFFFFF)});
        ZenoFixture::RecordZero expectedZ = z;
        expectedZ.exth = recs;
        // Writing back turns word196 from 0x01000000 into 1, while word192 keeps its 0xFFFFFFFF.
        expectedZ.word196 = 1;
        QByteArray expected0 = expectedZ.build();
        putText(expected0, 400, "Title", 5);
        ZenoFixture::Database expected = book;
        expected.records[0].data = expected0;
        QCOMPARE(readBytes(p), ZenoFixture::build(expected));

        // An empty block clears the flag and the old room.
        ExthBlock none;
        QCOMPARE(none.writeBack(text(p)), 0);
        ZenoFixture::RecordZero emptyZ = expectedZ;
        emptyZ.flags = 0;
        emptyZ.exth = {};
        QByteArray empty0 = emptyZ.build();
        putText(empty0, 400, "Title", 5);
        expected.records[0].data = empty0;
        QCOMPARE(readBytes(p), ZenoFixture::build(expected));
    }

    void writeBackMovesItems()
    {
        const QString p = path("move.zeno");
        ZenoFixture::Database book = sampleBook();
        ZenoFixture::RecordZero z;
        // A fixed size of 600 leaves free bytes behind the last item. The items can move into them
        // without record 0 growing, so the other records keep their offsets.
        z.size = 600;
        z.exth = ZenoFixture::makerRecords();
        const uint32_t nameAt = 264 + uint32_t(ZenoFixture::exthBlock(z.exth).size()) + 4; // 4 bytes of room behind the block
        z.fullNameOffset = nameAt;
        z.fullNameLength = 6;
        z.itemAOffset = nameAt + 8;
        z.itemALength = 4;
        z.itemBOffset = 200; // below the next item: never moves (and points into the header)
        z.itemBLength = 0;
        QByteArray r0 = z.build();
        putText(r0, nameAt, "Named!", 6);
        putText(r0, nameAt + 8, "ITEM", 4);
        book.records[0].data = r0;
        writeBytes(p, ZenoFixture::build(book));

        ExthBlock block;
        block.load(text(p));
        block.set(300, "0123456789", 10); // 20 more bytes: 16 past the room
        QCOMPARE(block.writeBack(text(p)), 0);

        QList<ZenoFixture::ExthRecord> recs = ZenoFixture::makerRecords();
        recs.push_back({300, "0123456789"});
        ZenoFixture::RecordZero ez = z;
        ez.exth = recs;
        // The items move by the growth of the block less the 4 spare bytes: 20 - 4 = 16. Items
        // behind the block move by the same amount, so the distance between them stays 8.
        const uint32_t shift = uint32_t(ZenoFixture::exthBlock(ez.exth).size() - ZenoFixture::exthBlock(z.exth).size() - 4);
        ez.fullNameOffset = nameAt + shift;
        ez.itemAOffset = nameAt + 8 + shift;
        QByteArray e0 = ez.build();
        putText(e0, nameAt + shift, "Named!", 6);
        putText(e0, nameAt + 8 + shift, "ITEM", 4);
        ZenoFixture::Database expected = book;
        expected.records[0].data = e0;
        QCOMPARE(readBytes(p), ZenoFixture::build(expected));
    }

    void writeBackGrowsRecordZero()
    {
        const QString p = path("grow.zeno");
        ZenoFixture::Database book = sampleBook();
        ZenoFixture::RecordZero z;
        z.exth = ZenoFixture::makerRecords();
        const uint32_t blockSize0 = uint32_t(ZenoFixture::exthBlock(z.exth).size());
        // The name follows the block directly and ends the record, so there is neither room before
        // it nor a free tail.
        z.size = 264 + blockSize0 + 8;
        z.fullNameOffset = 264 + blockSize0;
        z.fullNameLength = 8;
        QByteArray r0 = z.build();
        putText(r0, z.fullNameOffset, "FullName", 8);
        book.records[0].data = r0;
        writeBytes(p, ZenoFixture::build(book));

        ExthBlock block;
        block.load(text(p));
        const std::string big(100, 'x');
        block.set(301, big.data(), uint32_t(big.size()));
        // writeBack has three kinds of result: 0 for success, -1 for a file it refuses, and a
        // positive number when record 0 is too small. That number is the size of the serialized
        // block, to be passed to growRecordZero before trying again.
        const int needed = block.writeBack(text(p));
        const int blockSize = int(block.serialize().size());
        QCOMPARE(needed, blockSize);
        QCOMPARE(readBytes(p), ZenoFixture::build(book)); // nothing changed

        QCOMPARE(growRecordZero(text(p), uint32_t(std::max(needed, 8192))), 0);
        PdbReader reader;
        QVERIFY(!reader.open(text(p), true, nullptr, nullptr));
        uint32_t size = 0;
        QVERIFY(reader.record(0, &size));
        // No free tail; the room before the full name counts: growth 8192 - room.
        QCOMPARE(size, uint32_t((z.size + 8192 - blockSize0 + 3) / 4 * 4));
        // Growing record 0 pushes the later records back in the file, so their offsets must have
        // been adjusted for the data to read the same.
        for (unsigned i = 1; i < 4; ++i) {
            uint32_t s = 0;
            const unsigned char *r = reader.record(i, &s);
            QVERIFY(r);
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(r), int(s)), book.records[i].data);
        }
        // The reader is closed before the file changes and opened again afterwards to see the new
        // record 0.
        reader.close();
        QCOMPARE(block.writeBack(text(p)), 0);

        ExthBlock again;
        QCOMPARE(again.load(text(p)), 5);
        QVERIFY(!reader.open(text(p), true, nullptr, nullptr));
        const unsigned char *grown = reader.record(0, &size);
        QVERIFY(grown);
        const uint32_t nameAt = u32(QByteArray(reinterpret_cast<const char *>(grown), int(size)), 84);
        // The name's offset, stored at 84, now points directly behind the larger block: it has
        // moved just as far as needed, although much more room was available.
        QCOMPARE(nameAt, 264u + uint32_t(blockSize));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(grown) + nameAt, 8), QByteArray("FullName"));
    }

    // Result codes of growRecordZero: 22 when there is nothing to do, 13 when the record would get
    // too large, 1 when the file cannot be opened as a database, and 11 for another creator or a
    // record 0 that is too short.
    void growRecordZeroCodes()
    {
        ZenoFixture::Database book = sampleBook();
        const QString p = path("growcodes.zeno");
        writeBytes(p, ZenoFixture::build(book));
        QCOMPARE(growRecordZero(text(p), 8), 22);             // the tail already has room
        QCOMPARE(growRecordZero(text(p), 70000), 13);         // past 64511 bytes
        QCOMPARE(readBytes(p), ZenoFixture::build(book)); // refused growth leaves the file alone
        QCOMPARE(growRecordZero(text(path("absent.zeno")), 8), 1);
        book.creator = "OTHR";
        writeBytes(p, ZenoFixture::build(book));
        QCOMPARE(growRecordZero(text(p), 8192), 11);
        book = sampleBook();
        book.records[0].data.resize(200);
        writeBytes(p, ZenoFixture::build(book));
        QCOMPARE(growRecordZero(text(p), 8192), 11);
    }

    void writeBackRefuses_data()
    {
        QTest::addColumn<int>("damage");
        QTest::newRow("other creator") << 0;
        QTest::newRow("record 0 too short") << 1;
        QTest::newRow("item past the record") << 2;
        QTest::newRow("item before the block") << 3;
        QTest::newRow("header length past the record") << 4;
        QTest::newRow("header length into the header") << 5;
        QTest::newRow("not a database") << 6;
    }
    void writeBackRefuses()
    {
        QFETCH(int, damage);
        ZenoFixture::Database book = sampleBook();
        // A reference into the book, so the patches below go into the image that is built after
        // the switch.
        QByteArray &r0 = book.records[0].data;
        switch (damage) {
        case 0: book.creator = "OTHR"; break;
        case 1: r0.resize(223); break;
        case 2: putU32(r0, 88, 0x7FFFFFFF); break;
        // An item of 4 bytes at offset 100 lies before the block at 264 and is refused. The item
        // at 200 in writeBackMovesItems is accepted, having length 0.
        case 3: putU32(r0, 168, 100); putU32(r0, 176, 4); break;
        case 4: putU32(r0, 20, 0xFFFFFF00); break;
        // A header length of 8 would put the block at 16 + 8 = 24, in the middle of the header
        // fields.
        case 5: putU32(r0, 20, 8); break;
        }
        QByteArray file = ZenoFixture::build(book);
        if (damage == 6)
            file.resize(60);
        const QString p = path("refuse.zeno");
        writeBytes(p, file);
        ExthBlock block;
        block.setNumber(121, 1);
        QCOMPARE(block.writeBack(text(p)), -1);
        QCOMPARE(readBytes(p), file);
        // The other creator is left out here because growRecordZeroCodes covers it. A file of 60
        // bytes fails at opening with 1, while a damaged record 0 gives 11.
        if (damage != 0)
            QCOMPARE(growRecordZero(text(p), 8192), damage == 6 ? 1 : 11);
    }

    // Four zero bytes as creator and type pass where "OTHR" is refused, both for loading and for
    // writing back.
    void zeroCreatorIsAccepted()
    {
        ZenoFixture::Database book = sampleBook();
        book.creator = QByteArray(4, '\0');
        book.type = QByteArray(4, '\0');
        const QString p = path("zeros.zeno");
        writeBytes(p, ZenoFixture::build(book));
        ExthBlock block;
        QCOMPARE(block.load(text(p)), 4);
        QCOMPARE(block.writeBack(text(p)), 0);
    }
};

// The tests need no application object, so this form of main creates none. The class with Q_OBJECT
// is defined in this source, which is why the moc output is included after it.
QTEST_APPLESS_MAIN(TestContainer)
#include "tst_container.moc"
