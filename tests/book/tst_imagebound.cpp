#include "tests/support/CaptureAppender.h"

#include "book/ImageUtils.h"
#include "platform/image/ImageBound.h"
#include "import/core/ImageProbe.h"
#include "import/core/RegionDetector.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ImageHeaders.h"
#include "tests/support/PeakMemory.h"
#include "web/core/LXNetworkAccessManager.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>

using namespace Vellor::Log;

namespace {

constexpr qint64 kNoFileSizeLimit = std::numeric_limits<qint64>::max();
// How far a refused decode may raise the peak memory: well under what the image asks.
constexpr qint64 kRefusedDecodeMemory = 64LL << 20;
// Past the bound (2^28 pixels) by a little, so that Qt 5 can still make the image: 1.1 GB.
const QSize kPastTheBound(20000, 14000);
const QSize kWithinTheBound(600, 800);

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestImageBound : public QObject
{
    Q_OBJECT

public:
    // In a process of its own: decodes arguments[1] along the road arguments[0] and writes
    // into arguments[2], one to a line: whether an image came out, how far the peak memory
    // rose, then what the author and the log were told.
    Q_INVOKABLE bool decodeAndMeasure(const QStringList &arguments)
    {
        auto capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
        const QString road = arguments.value(0);
        const QString path = arguments.value(1);
        if (!PeakMemory::reset())
            return false;
        const qint64 baseline = PeakMemory::peak();
        QString told;
        bool decoded = false;
        if (road == "loadImage") {
            decoded = !ImageUtils::loadImage(path, &told).isNull();
        } else if (road == "loadThumbnail") {
            decoded = !ImageUtils::loadThumbnail(path, 150, &told).isNull();
        } else if (road == "detector") {
            RegionDetection::RegionDetector detector;
            detector.detect(path.toStdString(), 255, 255, 255);
            decoded = RegionDetection::isReadableImage(path.toStdString());
        } else if (road == "served") {
            Vellor::Utils::LXNetworkAccessManager manager(Vellor::Utils::LXNetworkAccessManager::AnyLocalResource);
            std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl::fromLocalFile(path))));
            QSignalSpy finished(reply.get(), &QNetworkReply::finished);
            while (!reply->isFinished() && finished.isEmpty())
                finished.wait(1000);
            // As the page's engine does with an image it was given.
            decoded = reply->error() == QNetworkReply::NoError && !QImage::fromData(reply->readAll()).isNull();
        } else {
            return false;
        }
        const qint64 rise = PeakMemory::peak() - baseline;
        QStringList lines{decoded ? "decoded" : "not decoded", QString::number(rise), told};
        for (const CaptureAppender::Record &record : capture->records()) {
            if (record.level >= Level::Warn)
                lines << record.message;
        }
        Logger::removeAppender(capture);
        QFile report(arguments.value(2));
        return baseline > 0 && report.open(QIODevice::WriteOnly) && report.write(lines.join('\n').toUtf8()) > 0;
    }

private slots:
    void theGateRefusesAFilePastEitherBoundAndNamesIt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("named");
        QTest::addColumn<bool>("allowed");
        const int side = Vellor::ImageBound::kLargestImageSide;
        QTest::newRow("png of 13400 x 20100") << ImageHeaders::png(QSize(13400, 20100)) << QSize(13400, 20100) << false;
        QTest::newRow("png at the pixel bound") << ImageHeaders::png(QSize(16384, 16384)) << QSize(16384, 16384) << true;
        QTest::newRow("png a line past the pixel bound")
            << ImageHeaders::png(QSize(16384, 16385)) << QSize(16384, 16385) << false;
        QTest::newRow("bmp a pixel past the side bound") << ImageHeaders::bmp(QSize(1, side + 1)) << QSize(1, side + 1)
                                                         << false;
        QTest::newRow("bmp at the side bound") << ImageHeaders::bmp(QSize(1, side)) << QSize(1, side) << true;
        QTest::newRow("wide bmp a pixel past the side bound")
            << ImageHeaders::bmp(QSize(side + 1, 1)) << QSize(side + 1, 1) << false;
        QTest::newRow("wide bmp at the side bound") << ImageHeaders::bmp(QSize(side, 1)) << QSize(side, 1) << true;
        QTest::newRow("tiff of 13400 x 20100") << ImageHeaders::tiff(QSize(13400, 20100)) << QSize(13400, 20100)
                                               << false;
        QTest::newRow("text naming no size") << QByteArray("not an image at all") << QSize() << false;
    }
    void theGateRefusesAFilePastEitherBoundAndNamesIt()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, named);
        QFETCH(bool, allowed);
        QVERIFY(bytes.size() < 4096);
        QTemporaryDir dir;
        // Named as another format: the content decides.
        const QString path = dir.filePath("image.jpg");
        QVERIFY(writeFile(path, bytes));
        QString message;
        QCOMPARE(Vellor::ImageBound::allowsFile(path, &message), allowed);
        QCOMPARE(Vellor::ImageBound::allowsData(bytes, path), allowed);
        if (allowed || named.isEmpty()) {
            QVERIFY2(message.isEmpty(), qPrintable(message));
            return;
        }
        const QString size = QStringLiteral("%1 x %2 pixels").arg(named.width()).arg(named.height());
        QVERIFY2(message.contains(path) && message.contains(size), qPrintable(message));
        QCOMPARE(message, Vellor::ImageBound::refusal(path, named));
    }

    void theGateRefusesWhatIsNoRegularFile()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder.png"));
        QVERIFY(!Vellor::ImageBound::allowsFile(dir.filePath("folder.png")));
        QVERIFY(!Vellor::ImageBound::allowsFile(dir.filePath("missing.png")));
        QVERIFY(!Vellor::ImageBound::allowsFile(QStringLiteral("/dev/zero")));
    }

    void anImagePastThePixelBoundIsRefusedOnEveryRoadAndKept_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("image"); // "jpeg" past the bound, "png" header past it, "small" within
        for (const char *road : {"loadImage", "loadThumbnail", "detector", "served"}) {
            for (const char *image : {"jpeg", "png", "tall bmp", "small"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(road, image))) << road << image;
        }
    }
    void anImagePastThePixelBoundIsRefusedOnEveryRoadAndKept()
    {
        QFETCH(QString, road);
        QFETCH(QString, image);
        QTemporaryDir dir;
        // Named as the other format: the content decides, not the name.
        const QString path = dir.filePath(image == "png" ? "page.jpg" : "page.png");
        QByteArray bytes;
        QSize named;
        if (image == "jpeg") {
            named = kPastTheBound;
            bytes = ImageHeaders::jpeg(named);
        } else if (image == "png") {
            named = QSize(60000, 60000);
            bytes = ImageHeaders::png(QSize(60000, 60000));
        } else if (image == "tall bmp") {
            // Few pixels, but a side past what cv::imread takes without throwing.
            named = QSize(1, Vellor::ImageBound::kLargestImageSide + 1);
            bytes = ImageHeaders::bmp(named);
        } else {
            named = kWithinTheBound;
            bytes = ImageHeaders::jpeg(named);
        }
        QVERIFY(!bytes.isEmpty() && bytes.size() < 4096);
        QVERIFY(writeFile(path, bytes));
        QTemporaryDir reportDir;
        const QString reportPath = reportDir.filePath("report");

        QCOMPARE(FileSizeLimit::run(kNoFileSizeLimit, "decodeAndMeasure", {road, path, reportPath}), 0);
        const QStringList report = QString::fromUtf8(readAll(reportPath)).split('\n');
        const qint64 rise = report.value(1).toLongLong();
        qInfo("%s: the peak memory rose by %lld MiB", QTest::currentDataTag(), rise >> 20);
        const QString told = report.mid(2).join('\n');
        const QString pixels = QStringLiteral("%1 x %2 pixels").arg(named.width()).arg(named.height());
        QCOMPARE(readAll(path), bytes);
        if (image == "small") {
            QCOMPARE(report.value(0), QString("decoded"));
            QVERIFY2(!told.contains("pixels"), qPrintable(told));
            return;
        }
        QCOMPARE(report.value(0), QString("not decoded"));
        QVERIFY2(rise <= kRefusedDecodeMemory, qPrintable(QStringLiteral("the peak memory rose by %1 MiB").arg(rise >> 20)));
        QVERIFY2(told.contains(path) && told.contains(pixels), qPrintable(told));
        if (road.startsWith("load")) {
            // What the author is told, beside the log.
            QVERIFY2(report.value(2).contains(Vellor::ImageBound::refusal(path, named)), qPrintable(told));
        }
    }

    // A text file the page asks for is served only up to the bound of a page; kept as it is.
    void aTextFilePastTheBoundIsNotServed()
    {
        auto capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
        QTemporaryDir dir;
        const QString path = dir.filePath("large.css");
        const QByteArray bytes = "/*" + QByteArray((16 << 20) + 1, '*') + "*/";
        QVERIFY(writeFile(path, bytes));
        Vellor::Utils::LXNetworkAccessManager manager(Vellor::Utils::LXNetworkAccessManager::AnyLocalResource);
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl::fromLocalFile(path))));
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        while (!reply->isFinished() && finished.isEmpty())
            QVERIFY(finished.wait(5000));
        QVERIFY(reply->error() != QNetworkReply::NoError);
        QVERIFY(reply->readAll().isEmpty());
        QVERIFY(capture->containsText(path + " is larger than 16 MB"));
        Logger::removeAppender(capture);
        QCOMPARE(readAll(path), bytes);
    }
};

PX_TEST_MAIN_WITH_STEPS(TestImageBound)
#include "tst_imagebound.moc"
