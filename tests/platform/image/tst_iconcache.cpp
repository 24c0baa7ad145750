// The shared icons: one per file or pair of files, read once, drawn once.

#include "platform/image/IconCache.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

using Vellor::IconCache;

namespace {

// Twice the side of the 16 by 16 drawing, so the icon has to be scaled and not just copied.
const QSize kDrawn(32, 32);

// One flat colour fills the whole drawing, so a single pixel is enough to tell which file an icon
// was drawn from.
QByteArray squareSvg(const char *colour)
{
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                      "<rect width=\"16\" height=\"16\" fill=\"")
        + colour + "\"/></svg>";
}

// Draws the icon in the given state and samples the middle, away from edges that scaling might
// blend. An icon that draws nothing yields an invalid colour, which equals none of the expected
// ones.
QColor centre(const QIcon &icon, QIcon::State state = QIcon::Off)
{
    const QImage image = icon.pixmap(kDrawn, QIcon::Normal, state).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class TestIconCache : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Returns the full path, or an empty string when the file could not be opened or fully
    // written. Callers check for that first, so a disk problem is not taken for a cache fault.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
    }

    void theSameFileGivesTheSameIcon()
    {
        const QString path = write(QStringLiteral("same.svg"), squareSvg("#ff0000"));
        QVERIFY(!path.isEmpty());
        const QIcon first = IconCache::icon(path);
        const QIcon second = IconCache::icon(path);
        QVERIFY(!first.isNull());
        // Copies of one QIcon share their cache key, while two icons built separately from the
        // same file have different keys. Equal keys therefore show that the second call returned
        // the stored icon.
        QCOMPARE(second.cacheKey(), first.cacheKey());
        QCOMPARE(centre(second), QColor(Qt::red));
    }

    void anotherFileGivesAnotherIcon()
    {
        const QString red = write(QStringLiteral("red.svg"), squareSvg("#ff0000"));
        const QString blue = write(QStringLiteral("blue.svg"), squareSvg("#0000ff"));
        QVERIFY(!red.isEmpty() && !blue.isEmpty());
        QVERIFY(IconCache::icon(red).cacheKey() != IconCache::icon(blue).cacheKey());
        QCOMPARE(centre(IconCache::icon(blue)), QColor(Qt::blue));
    }

    void aDrawnIconNeedsItsFileNoMore()
    {
        const QString path = write(QStringLiteral("once.svg"), squareSvg("#00ff00"));
        QVERIFY(!path.isEmpty());
        const QIcon first = IconCache::icon(path);
        // The drawing has to come before the file is removed, as the promise covers icons that
        // were drawn once.
        QCOMPARE(centre(first), QColor(Qt::green));
        const qint64 key = first.cacheKey();
        QVERIFY(QFile::remove(path));
        const QIcon again = IconCache::icon(path);
        // An unchanged key after the removal shows that the request was met from the cache and
        // built no new icon.
        QCOMPARE(again.cacheKey(), key);
        QCOMPARE(centre(again), QColor(Qt::green));
    }

    void aPairShowsEachFileInItsStateAndIsNotTheSingleIcon()
    {
        const QString off = write(QStringLiteral("off.svg"), squareSvg("#ff0000"));
        const QString on = write(QStringLiteral("on.svg"), squareSvg("#0000ff"));
        QVERIFY(!off.isEmpty() && !on.isEmpty());
        const QIcon pair = IconCache::icon(off, on);
        QCOMPARE(IconCache::icon(off, on).cacheKey(), pair.cacheKey());
        // The order of the two files counts: neither the single icon nor the swapped pair may
        // share an entry with this one.
        QVERIFY(IconCache::icon(off).cacheKey() != pair.cacheKey());
        QVERIFY(IconCache::icon(on, off).cacheKey() != pair.cacheKey());
        QCOMPARE(centre(pair, QIcon::Off), QColor(Qt::red));
        QCOMPARE(centre(pair, QIcon::On), QColor(Qt::blue));
    }

    void aCachedIconDrawsAsTheFileDoes_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::newRow("red") << squareSvg("#ff0000");
        QTest::newRow("half transparent") << squareSvg("#800000ff");
    }

    void aCachedIconDrawsAsTheFileDoes()
    {
        QFETCH(QByteArray, svg);
        // The row's name becomes the file name. With one shared name the second row would get the
        // icon cached for the first.
        const QString path = write(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".svg"), svg);
        QVERIFY(!path.isEmpty());
        const QImage cached = IconCache::icon(path).pixmap(kDrawn).toImage();
        const QImage own = QIcon(path).pixmap(kDrawn).toImage();
        // Two null images compare equal, so the reference must be known to hold a picture before
        // the comparison means anything.
        QVERIFY(!own.isNull());
        QCOMPARE(cached, own);
    }

    void aMissingFileGivesAnIconThatDrawsNothing()
    {
        const QIcon missing = IconCache::icon(m_dir.filePath(QStringLiteral("missing.svg")));
        // The check is on the drawn pixmap and not on the icon, because a QIcon made from a
        // missing path need not be null itself.
        QVERIFY(missing.pixmap(kDrawn).isNull());
    }
};

QTEST_MAIN(TestIconCache)
#include "tst_iconcache.moc"
