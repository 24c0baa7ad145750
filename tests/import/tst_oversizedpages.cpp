/*
 * Imports small PDF and TIFF files that declare enormous pages, and checks that such pages are
 * refused before a tool spends memory, disk space or time on them. A test slot writes a generated
 * input, then has importAndMeasure run through FileSizeLimit::run, which leaves a report in the
 * slot's temporary folder. The slots read that report by line index, so the order of the lines
 * written and the indices read must change together. In a PDF the other pages are still expected
 * to arrive, while a TIFF with such a page is expected to yield nothing.
 */
#include "import/PDFImporter.h"
#include "import/TIFFImporter.h"
#include "platform/image/ImageBound.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ImageHeaders.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/TestFiles.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QApplication>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using namespace Vellor;

namespace {

constexpr qint64 kNoFileSizeLimit = std::numeric_limits<qint64>::max();
// A normal page of 200 x 300 points: 834 x 1250 pixels at the import's 300 dpi.
const QSizeF kNormalPage(200, 300);
// 200 points are 200 * 300 / 72 = 833.33 pixels, rounded up to 834; 300 points are exactly 1250.
const QSize kNormalPagePixels(834, 1250);
// 25,000 x 25,000 pixels at 300 dpi; rendering it took 2.34 GiB and 72 s.
const QSizeF kHugePage(6000, 6000);
// 1,050,000 x 42 pixels: few pixels, but a side past the bound.
const QSizeF kLongPage(252000, 10);
// Far below what rendering a refused page asks, far above what the tools need for the rest.
constexpr qint64 kToolMemory = 400LL << 20;
// At three bytes a pixel a normal page takes 834 * 1250 * 3 = 3,127,500 bytes, about 3 MiB, while
// the huge page would take 1,875,000,000, so 32 MiB lies well between the two.
constexpr qint64 kLargestWrittenFile = 32LL << 20;
constexpr qint64 kRefusalTime = 30000;

} // namespace

class TestOversizedPages : public QObject
{
    Q_OBJECT

public:
    // In a process of its own, so that the tools' peak memory is this import's: imports
    // arguments[1] as arguments[0] ("pdf", "tiff") and writes into arguments[2], one to a line:
    // the page images' sizes ("834x1250,..."), the tools' peak memory, the largest file the
    // tools wrote, the milliseconds taken, then the messages.
    Q_INVOKABLE bool importAndMeasure(const QStringList &arguments)
    {
        std::unique_ptr<ImageFileImporter> importer;
        if (arguments.value(0) == "pdf")
            importer.reset(new PDF::PDFImporter);
        else
            importer.reset(new TIFF::TIFFImporter);
        QSignalSpy spy(importer.get(), &ImageFileImporter::emitImportMessage);
        QElapsedTimer timer;
        timer.start();
        QStringList images;
        // The returned result is not used: what was imported and what was refused is read from the
        // image list and the messages.
        importer->import(arguments.value(1), images);
        const qint64 elapsed = timer.elapsed();
        qint64 largest = 0;
        // The folder has to be measured while the importer still exists, because it is removed
        // together with it.
        for (QDirIterator it(importer->temporaryDirectory(), QDir::Files); it.hasNext();)
            largest = qMax(largest, QFileInfo(it.next()).size());
        QStringList sizes;
        for (const QString &image : images) {
            // An image that cannot be read gives the invalid size -1x-1, which matches none of the
            // expected lists.
            const QSize size = QImageReader(image).size();
            sizes << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        }
        QStringList lines{sizes.join(','), QString::number(PeakMemory::childrenPeak()), QString::number(largest),
                          QString::number(elapsed)};
        // Messages begin at index 4 and may hold line feeds themselves, so the slots join the rest
        // of the report instead of expecting one line per message.
        for (const QList<QVariant> &message : spy)
            lines << message.value(0).toString();
        QFile report(arguments.value(2));
        return report.open(QIODevice::WriteOnly) && report.write(lines.join('\n').toUtf8()) > 0;
    }

private slots:
    void aPdfPagePastTheBoundIsRefusedBeforeItIsRendered_data()
    {
        QTest::addColumn<QList<QSizeF>>("pages");
        QTest::addColumn<QString>("imported");
        QTest::addColumn<QString>("refused"); // what the message names
        const QString normal = QStringLiteral("%1x%2").arg(kNormalPagePixels.width()).arg(kNormalPagePixels.height());
        QTest::newRow("normal pages") << QList<QSizeF>{kNormalPage, kNormalPage} << normal + ',' + normal << "";
        QTest::newRow("a huge page beside a normal one")
            << QList<QSizeF>{kNormalPage, kHugePage} << normal << "Page 2 of %1 is 6000 x 6000 points, 25000 x 25000 pixels";
        QTest::newRow("a huge page between normal ones")
            << QList<QSizeF>{kNormalPage, kHugePage, kNormalPage} << normal + ',' + normal << "Page 2 of %1 is";
        // 252000 * 300 / 72 = 1,050,000 and 10 * 300 / 72 = 41.67, rounded up to 42. That makes
        // 44,100,000 pixels against 625,000,000 for the huge page, so this row tests the side and
        // not the area.
        QTest::newRow("a page past the side bound first")
            << QList<QSizeF>{kLongPage, kNormalPage} << normal << "Page 1 of %1 is 252000 x 10 points, 1050000 x 42 pixels";
        QTest::newRow("only a huge page") << QList<QSizeF>{kHugePage} << "" << "Page 1 of %1 is";
    }
    void aPdfPagePastTheBoundIsRefusedBeforeItIsRendered()
    {
        QFETCH(QList<QSizeF>, pages);
        QFETCH(QString, imported);
        QFETCH(QString, refused);
        QTemporaryDir dir;
        const QString input = dir.filePath("input.pdf");
        const QByteArray bytes = ImageHeaders::pdf(pages);
        // The input stays tiny, so a high peak or a large file could come only from the page sizes
        // it declares.
        QVERIFY(bytes.size() < 2048);
        writeBytes(input, bytes);
        const QString reportPath = dir.filePath("report");

        QCOMPARE(FileSizeLimit::run(kNoFileSizeLimit, "importAndMeasure", {"pdf", input, reportPath}), 0);
        const QStringList report = QString::fromUtf8(bytesOf(reportPath)).split('\n');
        const qint64 peak = report.value(1).toLongLong();
        const qint64 largest = report.value(2).toLongLong();
        qInfo("%s: the tools peaked at %lld MiB, wrote at most %lld KiB, in %s ms", QTest::currentDataTag(),
              peak >> 20, largest >> 10, qPrintable(report.value(3)));
        QCOMPARE(report.value(0), imported);
        const QString told = report.mid(4).join('\n');
        // A missing report line converts to 0, so the lower bound also proves that a peak was
        // measured at all.
        QVERIFY2(peak > 0 && peak < kToolMemory, qPrintable(QString::number(peak >> 20)));
        QVERIFY2(largest < kLargestWrittenFile, qPrintable(QString::number(largest)));
        QVERIFY2(report.value(3).toLongLong() < kRefusalTime, qPrintable(report.value(3)));
        // The %1 in the expected text stands for the input's path, which is known only here
        // because the folder is new for each row.
        if (refused.isEmpty())
            QVERIFY2(!told.contains("not imported"), qPrintable(told));
        else
            QVERIFY2(told.contains(refused.arg(input)) && told.contains("not imported"), qPrintable(told));
        QCOMPARE(bytesOf(input), bytes);
    }

    void aTiffWithAPagePastTheBoundIsRefusedBeforeAnyToolWritesIt_data()
    {
        QTest::addColumn<QSize>("named");
        QTest::addColumn<bool>("allowed");
        const int side = ImageBound::kLargestImageSide;
        QTest::newRow("13400 x 20100") << QSize(13400, 20100) << false;
        // This row and the next pin the bound as inclusive: a side of exactly kLargestImageSide
        // passes, one pixel more is refused.
        QTest::newRow("a pixel past the side bound") << QSize(1, side + 1) << false;
        QTest::newRow("at the side bound") << QSize(1, side) << true;
    }
    void aTiffWithAPagePastTheBoundIsRefusedBeforeAnyToolWritesIt()
    {
        QFETCH(QSize, named);
        QFETCH(bool, allowed);
        QTemporaryDir dir;
        const QString input = dir.filePath("input.tif");
        const QByteArray bytes = ImageHeaders::tiff(named);
        writeBytes(input, bytes);
        const QString reportPath = dir.filePath("report");

        QCOMPARE(FileSizeLimit::run(kNoFileSizeLimit, "importAndMeasure", {"tiff", input, reportPath}), 0);
        const QStringList report = QString::fromUtf8(bytesOf(reportPath)).split('\n');
        const QString told = report.mid(4).join('\n');
        const QString size = QStringLiteral("%1 x %2 pixels").arg(named.width()).arg(named.height());
        QVERIFY2(report.value(3).toLongLong() < kRefusalTime, qPrintable(report.value(3)));
        QVERIFY2(report.value(1).toLongLong() < kToolMemory, qPrintable(report.value(1)));
        QCOMPARE(bytesOf(input), bytes);
        // For an accepted size the test asks only that no message names it, since the import may
        // still fail for another reason.
        if (allowed) {
            // Split and then checked page by page as before: a page without its pixels is unusable.
            QVERIFY2(!told.contains(size), qPrintable(told));
            return;
        }
        QCOMPARE(report.value(0), QString());
        // Nothing was split: the largest file the tools wrote is none.
        QCOMPARE(report.value(2), QString("0"));
        QVERIFY2(told.contains("Page 1 of " + input + " is " + size), qPrintable(told));
    }
};

PX_TEST_MAIN_WITH_STEPS(TestOversizedPages)
#include "tst_oversizedpages.moc"
