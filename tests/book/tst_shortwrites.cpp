// A write that the disk cuts short (here: a file-size limit in a child process) leaves the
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

#include <functional>

using namespace PackageFixture;

namespace {

enum class Writer { Package, Ncx, Page, StyleSheet };

constexpr qint64 kLimit = 1024;
constexpr qint64 kNoLimit = qint64(1) << 30;
constexpr int kPages = 40;

} // namespace

Q_DECLARE_METATYPE(Writer)

class TestShortWrites : public QObject
{
    Q_OBJECT

private slots:
    void aCutShortWriteKeepsTheOldFileWhole_data();
    void aCutShortWriteKeepsTheOldFileWhole();
};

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
    OPFDocument opf(opfPath);
    QVERIFY(opf.initOrLoad());
    NcxDocument ncx(ncxPath, &opf);
    QVERIFY(ncx.isLoaded());

    // Each write is far longer than the limit, so only a checked write can notice the cut.
    QString target;
    std::function<bool()> write;
    switch (writer) {
    case Writer::Package:
        target = opfPath;
        for (int i = 0; i < kPages; ++i)
            opf.addPage(QStringLiteral("html/Extra-%1.html").arg(i), 0);
        write = [&opf] { return opf.save(); };
        break;
    case Writer::Ncx:
        target = ncxPath;
        for (int i = 0; i < kPages; ++i)
            ncx.appendNavPoint(QStringLiteral("html/Extra-%1.html").arg(i), QStringLiteral("Extra %1").arg(i));
        write = [&ncx] { return ncx.save(); };
        break;
    case Writer::Page:
        target = dir.filePath(QStringLiteral("html/Page-2.html"));
        write = [target] {
            return QFileUtils::writeTextFile(target, pageXhtml(QStringLiteral("Page 2 ") + QString(3000, QLatin1Char('x'))));
        };
        break;
    case Writer::StyleSheet:
        target = dir.filePath(QStringLiteral("html/page.css"));
        writeBytes(target, "div.fs { height: 100%; }\n");
        write = [target] {
            QString css;
            for (int i = 0; i < kPages; ++i)
                css += QStringLiteral("#panel%1 { top: %1%; height: 10%; }\n").arg(i);
            return QFileUtils::writePlainTextFile(target, css);
        };
        break;
    }
    const QByteArray before = bytesOf(target);
    QVERIFY(!before.isEmpty());
    const QStringList filesBefore = QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden);

    QCOMPARE(FileSizeLimit::run(kLimit, write), 1);
    QCOMPARE(bytesOf(target), before);
    QCOMPARE(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden), filesBefore);

    // The same write with room enough succeeds: the limit was what stopped it.
    QCOMPARE(FileSizeLimit::run(kNoLimit, write), 0);
    QVERIFY(bytesOf(target).size() > kLimit);
}

QTEST_GUILESS_MAIN(TestShortWrites)
#include "tst_shortwrites.moc"
