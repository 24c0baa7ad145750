// The pages of a TIFF import take the book images the import made while it tried each page:
// the same files, bytes, sizes and thumbnails as a page whose own scaling decodes the page again.

#include "book/BookType.h"
#include "book/ComicPage.h"
#include "book/PageImageScaler.h"
#include "import/TIFFImageConversionThread.h"
#include "tests/support/ComicFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using Vellor::ImageFileImporter;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestTiffImportPages : public QObject
{
    Q_OBJECT

private slots:
    void preparedPagesEqualPagesScaledFromTheirImages()
    {
        QTemporaryDir dir;
        // A small page, a scan-sized one and one whose first copy is over the size limit.
        const QList<QSize> sizes{QSize(300, 420), QSize(1600, 2400), QSize(2400, 3400)};
        QStringList singles;
        for (int i = 0; i < sizes.size(); ++i) {
            singles << dir.filePath(QStringLiteral("single%1.tif").arg(i));
            QImage image = ComicImages::photographic(sizes[i], 11 + i);
            QPainter painter(&image);
            for (const QRect &panel : ComicImages::grid(sizes[i]))
                painter.drawRect(panel);
            painter.end();
            QVERIFY(image.save(singles.last(), "TIFF"));
        }
        const QString tiff = dir.filePath(QStringLiteral("scans.tif"));
        QCOMPARE(QProcess::execute(QStringLiteral("tiffcp"), singles + QStringList{tiff}), 0);

        Vellor::TIFF::TIFFImageConversionThread thread(tiff);
        thread.preparePages(Vellor::PageImageScaler::sizeLimit(Vellor::ComicBookType));
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 120000);
        const QStringList images = thread.images();
        const QVector<ImageFileImporter::PreparedPage> prepared = thread.preparedPages();
        QCOMPARE(images.size(), sizes.size());
        QCOMPARE(prepared.size(), sizes.size());

        ComicFixtureBook scaled(dir.filePath(QStringLiteral("scaled/Book")), QSize(1600, 2400));
        ComicFixtureBook taken(dir.filePath(QStringLiteral("taken/Book")), QSize(1600, 2400));
        for (int i = 0; i < images.size(); ++i) {
            QVERIFY(!prepared[i].copy.isEmpty());
            Vellor::ComicPage *before = scaled.insertComicPage(QStringLiteral("p%1").arg(i));
            before->scaleImage(images[i], QStringLiteral("scans"), QRect());
            before->completeScaling();
            before->updateThumbnail(images[i], QRect());
            Vellor::ComicPage *now = taken.insertComicPage(QStringLiteral("p%1").arg(i));
            now->takeScaledCopy(images[i], QStringLiteral("scans"), prepared[i].copy, prepared[i].size,
                                prepared[i].thumbnail);
            QVERIFY(!now->isScaling());
            QVERIFY(!now->imageCopyFailed());
            QCOMPARE(now->scaledFrom(), before->scaledFrom());

            QCOMPARE(QFileInfo(now->getImagePath()).fileName(), QFileInfo(before->getImagePath()).fileName());
            const QByteArray copy = bytesOf(now->getImagePath());
            QVERIFY(!copy.isEmpty());
            QCOMPARE(copy, bytesOf(before->getImagePath()));
            QCOMPARE(QImageReader(now->getImagePath()).size(), prepared[i].size);
            // The thumbnail is there already, the same as one made from the decoded page.
            QVERIFY(now->isThumbnailMade());
            QVERIFY(before->getThumbnail() && now->getThumbnail());
            QCOMPARE(now->getThumbnail()->toImage(), before->getThumbnail()->toImage());
        }
        // The page over the limit was written smaller, as its scaling writes it.
        QVERIFY(prepared.last().size.width() < sizes.last().width());
    }
};

QTEST_MAIN(TestTiffImportPages)
#include "tst_tiffimportpages.moc"
