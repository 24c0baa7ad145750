// Every place of the product code that hands an image file to a decoder, found in the sources:
// each must be one of the places named here, and each of those calls the image gate.

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QStringList kProductFolders{"app", "book", "import", "platform", "web", "update", "srcpeel", "typeretag"};

// Decoder entries: QImageReader, cv::imread, QImage/QPixmap from data, from a path, load().
const QRegularExpression kDecoding(QStringLiteral(
    "cv::imread\\s*\\("
    "|\\bQImageReader\\s+\\w+\\s*[({]|\\bQImageReader\\s*[({]"
    "|\\b(?:QImage|QPixmap)::fromData\\s*\\(|\\bloadFromData\\s*\\("
    "|\\b(?:QImage|QPixmap|QIcon|QMovie)\\s+\\w+\\s*\\(\\s*\\w*(?:[pP]ath|[fF]ile|[sS]ource)\\w*\\s*\\)"
    "|\\b(?:QImage|QPixmap|QIcon|QMovie)\\s*\\(\\s*\\w*(?:[pP]ath|[fF]ile|[sS]ource)\\w*\\s*\\)"
    "|\\b\\w*(?:[iI]mage|[pP]ixmap|[pP]icture)\\w*\\s*(?:\\.|->)\\s*load\\s*\\("));

struct Allowed
{
    int calls;
    // Whether the file must call the gate itself.
    bool gated;
};

// The allowed places and how many decoder entries each has.
const QMap<QString, Allowed> kAllowed{
    // The gate reads headers only: of a file, of bytes, of an image a document carries.
    {"platform/image/ImageBound.cpp", {3, false}},
    // The editor's loader: loadImage, loadThumbnail, and imageSize's two header reads.
    {"book/ImageUtils.cpp", {4, true}},
    {"import/ImageFileImporter.cpp", {1, true}},
    {"import/core/RegionDetector.cpp", {1, true}},
    {"import/core/ImageProbe.cpp", {1, true}},
    // The replaced image's backup check, and a header read for the icon's size.
    {"web/docks/ImageManagerDock.cpp", {2, true}},
    {"web/docks/PanelManagerTree.cpp", {1, true}},
    {"web/core/LXNetworkAccessManager.cpp", {1, true}},
    // The previewer stand-in: a program of its own that the editor starts on a built book.
    {"platform/divivarudodavav/EpubFirstPage.cpp", {1, false}},
};

} // namespace

class TestImageDecoders : public QObject
{
    Q_OBJECT

private slots:
    void everyDecoderCallIsBehindTheImageGate()
    {
        const QDir root(QStringLiteral(PX_SOURCE_DIR));
        QMap<QString, int> found;
        for (const QString &folder : kProductFolders) {
            QDirIterator it(root.filePath(folder), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile file(path);
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
                const QString text = QString::fromUtf8(file.readAll());
                int calls = 0;
                for (auto match = kDecoding.globalMatch(text); match.hasNext(); match.next())
                    ++calls;
                if (calls == 0)
                    continue;
                const QString relative = root.relativeFilePath(path);
                found.insert(relative, calls);
                QVERIFY2(kAllowed.contains(relative),
                         qPrintable(QStringLiteral("%1 decodes images %2 times outside the gate's places: call "
                                                   "ImageBound or ImageUtils::loadImage")
                                        .arg(relative)
                                        .arg(calls)));
                QVERIFY2(calls <= kAllowed.value(relative).calls,
                         qPrintable(QStringLiteral("%1 decodes images %2 times, %3 allowed")
                                        .arg(relative)
                                        .arg(calls)
                                        .arg(kAllowed.value(relative).calls)));
                if (kAllowed.value(relative).gated)
                    QVERIFY2(text.contains("ImageBound::"), qPrintable(relative + " does not call the gate"));
            }
        }
        // The search itself still finds what it is meant to: every allowed place is seen.
        for (auto it = kAllowed.constBegin(); it != kAllowed.constEnd(); ++it)
            QVERIFY2(found.value(it.key()) == it.value().calls, qPrintable(it.key()));
    }

    void theSearchFindsEveryKindOfDecoderCall_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("imread") << "cv::Mat m = cv::imread(name, cv::IMREAD_COLOR);";
        QTest::newRow("reader") << "QImageReader reader(imagePath);";
        QTest::newRow("temporary reader") << "const QSize s = QImageReader(path).size();";
        QTest::newRow("from data") << "m_image = QImage::fromData(bytes);";
        QTest::newRow("pixmap from data") << "pixmap.loadFromData(bytes);";
        QTest::newRow("image of a path") << "const QImage image(imagePath);";
        QTest::newRow("pixmap of a file") << "return QPixmap(fileName);";
        QTest::newRow("load") << "image.load(path);";
    }
    void theSearchFindsEveryKindOfDecoderCall()
    {
        QFETCH(QString, line);
        QVERIFY(kDecoding.match(line).hasMatch());
        QVERIFY(!kDecoding.match(QStringLiteral("QImage image(size, QImage::Format_RGB32);")).hasMatch());
    }
};

QTEST_GUILESS_MAIN(TestImageDecoders)
#include "tst_imagedecoders.moc"
