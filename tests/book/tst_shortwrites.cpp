// A write that the disk cuts short (here: a file-size limit in a new process) leaves the
// book's old file byte for byte and says that it failed.

#include "book/NcxDocument.h"
#include "book/OPFDocument.h"
#include "book/QFileUtils.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace PackageFixture;

namespace {

// The enumerators travel to the limited process as their integer values, so both sides rely on
// this order.
enum class Writer { Package, Ncx, Page, StyleSheet };

// Every payload has to be longer than this many bytes. The style sheet, for one, has 10 lines of
// 34 characters and 30 of 36, 1420 in all.
constexpr qint64 kLimit = 1024;
// 2^30 bytes, far above anything written here; the cast makes the shift a 64-bit one.
constexpr qint64 kNoLimit = qint64(1) << 30;
constexpr int kPages = 40;

} // namespace

// Lets QTest carry the enum through a data column as a QVariant; the macro has to stand outside
// any named or unnamed namespace.
Q_DECLARE_METATYPE(Writer)

class TestShortWrites : public QObject
{
    Q_OBJECT

public:
    // The step under the file-size limit: the writer's document, made far longer, written.
    Q_INVOKABLE bool writeLong(const QStringList &arguments);

private slots:
    void aCutShortWriteKeepsTheOldFileWhole_data();
    void aCutShortWriteKeepsTheOldFileWhole();
};

bool TestShortWrites::writeLong(const QStringList &arguments)
{
    // The positions match the list the test builds: writer, package path, NCX path, target.
    // toInt() gives 0 for missing or unreadable text, which is Writer::Package.
    const auto writer = Writer(arguments.value(0).toInt());
    const QString opfPath = arguments.value(1);
    const QString ncxPath = arguments.value(2);
    const QString target = arguments.value(3);
    OPFDocument opf(opfPath);
    // A failed load returns false just as a cut write does; the unlimited run, which must succeed
    // with the same arguments, tells the two apart.
    if (!opf.initOrLoad())
        return false;
    switch (writer) {
    case Writer::Package:
        for (int i = 0; i < kPages; ++i)
            opf.addPage(QStringLiteral("html/Extra-%1.html").arg(i), 0);
        return opf.save();
    case Writer::Ncx: {
        NcxDocument ncx(ncxPath, &opf);
        if (!ncx.isLoaded())
            return false;
        for (int i = 0; i < kPages; ++i)
            ncx.appendNavPoint(QStringLiteral("html/Extra-%1.html").arg(i), QStringLiteral("Extra %1").arg(i));
        return ncx.save();
    }
    case Writer::Page:
        return QFileUtils::writeTextFile(target, pageXhtml(QStringLiteral("Page 2 ") + QString(3000, QLatin1Char('x'))));
    case Writer::StyleSheet: {
        QString css;
        for (int i = 0; i < kPages; ++i)
            css += QStringLiteral("#panel%1 { top: %1%; height: 10%; }\n").arg(i);
        return QFileUtils::writePlainTextFile(target, css);
    }
    }
    return false;
}

void TestShortWrites::aCutShortWriteKeepsTheOldFileWhole_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::newRow("package document") << Writer::Package;
    QTest::newRow("NCX") << Writer::Ncx;
    QTest::newRow("page XHTML") << Writer::Page;
    QTest::newRow("style sheet") << Writer::StyleSheet;
}

void TestShortWrites::aCutShortWriteKeepsTheOldFileWhole()
{
    QFETCH(Writer, writer);
    QTemporaryDir dir;
    QList<QPair<QString, QString>> entries;
    QList<SpineItem> spine;
    for (int i = 1; i <= 3; ++i) {
        const QString href = QStringLiteral("html/Page-%1.html").arg(i);
        spine.append({QStringLiteral("p%1").arg(i), href, QString()});
        entries.append({href, QStringLiteral("Page %1").arg(i)});
    }
    const QString opfPath = writePackage(dir.path(), QStringLiteral("<dc:title>Harbour Lights</dc:title>"), spine,
                                         QStringLiteral("toc.ncx"));
    const QString ncxPath = dir.filePath(QStringLiteral("toc.ncx"));
    writeBytes(ncxPath, ncxText(entries, QStringLiteral("false")).toUtf8());
    // Each write is far longer than the limit, so only a checked write can notice the cut.
    QString target;
    switch (writer) {
    case Writer::Package:
        target = opfPath;
        break;
    case Writer::Ncx:
        target = ncxPath;
        break;
    case Writer::Page:
        target = dir.filePath(QStringLiteral("html/Page-2.html"));
        break;
    case Writer::StyleSheet:
        target = dir.filePath(QStringLiteral("html/page.css"));
        // The spine names no style sheet, so a short old one is put in place first; there would
        // otherwise be no earlier content to keep.
        writeBytes(target, "div.fs { height: 100%; }\n");
        break;
    }
    const QByteArray before = bytesOf(target);
    // Two empty results would compare equal later and prove nothing about the old bytes.
    QVERIFY(!before.isEmpty());
    // Hidden files are listed too, so that a temporary file left behind under a dot name shows up
    // as an extra entry.
    const QStringList filesBefore = QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden);

    const QStringList arguments{QString::number(int(writer)), opfPath, ncxPath, target};
    // The step is looked up by its name as text, so renaming writeLong() means changing this
    // string and the one in the second run. A step that returns false is expected to come back as
    // 1.
    QCOMPARE(FileSizeLimit::run(kLimit, "writeLong", arguments), 1);
    QCOMPARE(bytesOf(target), before);
    QCOMPARE(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden), filesBefore);

    // The same write with room enough succeeds: the limit was what stopped it.
    QCOMPARE(FileSizeLimit::run(kNoLimit, "writeLong", arguments), 0);
    QVERIFY(bytesOf(target).size() > kLimit);
}

PX_TEST_GUILESS_MAIN_WITH_STEPS(TestShortWrites)
#include "tst_shortwrites.moc"
