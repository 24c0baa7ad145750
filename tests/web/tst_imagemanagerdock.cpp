// The image manager dock on real image files: listing, and replacing an image on disk through
// the real file dialog and aspect question, with its backup restored or removed every time.

#include "tests/support/CaptureAppender.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"

#include "web/docks/ImageManagerDock.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Vellor::Log::CaptureAppender;
using Vellor::Log::Level;
using Vellor::Log::Logger;

namespace {

const QString kLogger = QStringLiteral("ImageManagerDock");

QString writeImage(const QString &path, const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
    return path;
}

QColor colourOf(const QString &path)
{
    return QImage(path).pixelColor(5, 5);
}

// Types path into the file dialog after noting its filters; queued so that a question the
// accept opens is answered by a later poll.
PxTest::ModalAnswerer::Answer chooseFile(const QString &path, QStringList *filters)
{
    return [path, filters](QWidget *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        auto *name = files ? files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name)
            return false;
        *filters = files->nameFilters();
        name->setText(path);
        QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        return true;
    };
}

} // namespace

class TestImageManagerDock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theDockIsAHiddenPluginWithItsNames();
    void imagesAreListedOnceAndOnlyWhenTheyExist();
    void replaceWithoutSelectionOnlyLogs();
    void replacementOffersTheSameKindAndKeepsNoBackup();
    void aDifferentAspectIsAsked_data();
    void aDifferentAspectIsAsked();
    void aLeftoverBackupDoesNotBlockTheReplacement();
    void aFailedCopyRestoresTheImageAndRemovesTheBackup();

private:
    // Lists the images and selects row.
    void select(int row);

    SettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ImageManagerDock> m_dock;
    std::shared_ptr<CaptureAppender> m_log;
    QString m_page;
    QString m_cover;
};

void TestImageManagerDock::init()
{
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QDir(m_dir->path()).mkpath(QStringLiteral("book/images"));
    QDir(m_dir->path()).mkpath(QStringLiteral("choices"));
    m_page = writeImage(m_dir->filePath(QStringLiteral("book/images/page-1.png")), QSize(900, 1412), Qt::red);
    m_cover = writeImage(m_dir->filePath(QStringLiteral("book/images/cover.jpg")), QSize(600, 800), Qt::blue);
    m_dock = std::make_unique<ImageManagerDock>();
    m_log = std::make_shared<CaptureAppender>();
    Logger::addAppender(m_log);
}

void TestImageManagerDock::cleanup()
{
    m_dock.reset();
    Logger::removeAppender(m_log);
}

void TestImageManagerDock::select(int row)
{
    m_dock->addImage(m_page);
    m_dock->addImage(m_cover);
    m_dock->imageList()->setCurrentRow(row);
}

void TestImageManagerDock::theDockIsAHiddenPluginWithItsNames()
{
    QCOMPARE(m_dock->objectName(), QStringLiteral("ImageManager"));
    QCOMPARE(m_dock->windowTitle(), QStringLiteral("Image Manager"));
    QCOMPARE(m_dock->pluginType(), 4);
    QCOMPARE(m_dock->kind, 1);
    QVERIFY(!m_dock->visible);
    QVERIFY(!m_dock->isVisible());
    QVERIFY(!m_dock->isAreaAllowed(Qt::LeftDockWidgetArea));
    QVERIFY(m_dock->isAreaAllowed(Qt::RightDockWidgetArea));
    QCOMPARE(m_dock->replaceAction()->text(), QStringLiteral("Replace Image"));
    QCOMPARE(m_dock->imageList()->toolTip(), QStringLiteral("Select an image and click on replace button to replace"));
    QCOMPARE(m_dock->imageList()->iconSize(), QSize(150, 150));
}

void TestImageManagerDock::imagesAreListedOnceAndOnlyWhenTheyExist()
{
    m_dock->addImage(m_page);
    m_dock->addImage(m_page);
    m_dock->addImage(m_dir->filePath(QStringLiteral("book/images/missing.png")));
    m_dock->addImage(m_cover);
    QCOMPARE(m_dock->imagePaths(), (QStringList{m_page, m_cover}));
    QCOMPARE(m_dock->imageList()->count(), 2);
    // The page asks again for each panel view and at each reload: nothing to warn about.
    QVERIFY(m_log->contains(kLogger, Level::Debug, QStringLiteral("Attempting add same file again. Ignored.")));
    QVERIFY(!m_log->contains(kLogger, Level::Warn, QStringLiteral("Attempting add same file again. Ignored.")));
    QVERIFY(m_log->contains(kLogger, Level::Warn,
                            QStringLiteral("Attempting to add file that does not exist. Ignored.")));
    const QListWidgetItem *item = m_dock->imageList()->item(0);
    QCOMPARE(item->text(), QString());
    QCOMPARE(item->sizeHint(), QSize(150, 150));
    // The icon was decoded small, not at the page's 900 by 1412.
    const QList<QSize> sizes = item->icon().availableSizes();
    QCOMPARE(sizes.size(), 1);
    QVERIFY(sizes.first().width() <= 150 && sizes.first().height() <= 150);
    // Drawn, it shows the image.
    const QImage drawn = item->icon().pixmap(sizes.first()).toImage();
    QCOMPARE(drawn.size(), sizes.first());
    QCOMPARE(QColor(drawn.pixel(drawn.width() / 2, drawn.height() / 2)), QColor(Qt::red));
    const QColor cover(m_dock->imageList()->item(1)->icon().pixmap(QSize(150, 150)).toImage().pixel(10, 10));
    QVERIFY2(cover.blue() > 240 && cover.red() < 16 && cover.green() < 16, qPrintable(cover.name()));
    m_dock->resetPlugin();
    QCOMPARE(m_dock->imageList()->count(), 0);
    QVERIFY(m_dock->imagePaths().isEmpty());
}

void TestImageManagerDock::replaceWithoutSelectionOnlyLogs()
{
    m_dock->addImage(m_page);
    PxTest::ModalAnswerer answerer;
    m_dock->replaceAction()->trigger();
    QCOMPARE(answerer.answered(), 0);
    QVERIFY(m_log->contains(kLogger, Level::Warn, QStringLiteral("Incorrect selection")));
}

void TestImageManagerDock::replacementOffersTheSameKindAndKeepsNoBackup()
{
    const QString chosen = writeImage(m_dir->filePath(QStringLiteral("choices/new.png")), QSize(450, 706), Qt::green);
    select(0);
    QSignalSpy replaced(m_dock.get(), &ImageManagerDock::imageReplaced);
    QSignalSpy failed(m_dock.get(), &ImageManagerDock::imageReplaceFailed);
    QStringList filters;
    PxTest::ModalAnswerer answerer;
    answerer.queue(chooseFile(chosen, &filters));
    m_dock->replaceAction()->trigger();

    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Choose Image to Replace")});
    QCOMPARE(filters, QStringList{QStringLiteral("Images (*.png)")});
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(colourOf(m_page), QColor(Qt::green));
    QCOMPARE(QImageReader(m_page).size(), QSize(450, 706));
    QVERIFY(!QFileInfo::exists(m_page + QStringLiteral(".temp")));
    QCOMPARE(m_dock->imagePaths(), (QStringList{m_page, m_cover}));
    QCOMPARE(m_dock->imageList()->count(), 2);
}

void TestImageManagerDock::aDifferentAspectIsAsked_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("cancel keeps the image") << "Cancel" << false;
    QTest::newRow("OK replaces it") << "OK" << true;
}

void TestImageManagerDock::aDifferentAspectIsAsked()
{
    QFETCH(QString, answer);
    QFETCH(bool, replaced);
    const QString chosen = writeImage(m_dir->filePath(QStringLiteral("choices/wide.png")), QSize(1412, 900), Qt::green);
    select(0);
    QSignalSpy done(m_dock.get(), &ImageManagerDock::imageReplaced);
    QStringList filters;
    PxTest::ModalAnswerer answerer;
    answerer.queue(chooseFile(chosen, &filters));
    answerer.queueButton(answer);
    m_dock->replaceAction()->trigger();

    QCOMPARE(answerer.titles().value(1), QStringLiteral("Panelora"));
    QVERIFY(answerer.texts().value(1).startsWith(
        QStringLiteral("This image has different aspect ratio than that of the original image.")));
    QCOMPARE(done.count(), replaced ? 1 : 0);
    QCOMPARE(colourOf(m_page), replaced ? QColor(Qt::green) : QColor(Qt::red));
    QVERIFY(!QFileInfo::exists(m_page + QStringLiteral(".temp")));
}

void TestImageManagerDock::aLeftoverBackupDoesNotBlockTheReplacement()
{
    QFile::copy(m_cover, m_page + QStringLiteral(".temp"));
    const QString chosen = writeImage(m_dir->filePath(QStringLiteral("choices/new.png")), QSize(900, 1412), Qt::green);
    select(0);
    QSignalSpy replaced(m_dock.get(), &ImageManagerDock::imageReplaced);
    QStringList filters;
    PxTest::ModalAnswerer answerer;
    answerer.queue(chooseFile(chosen, &filters));
    m_dock->replaceAction()->trigger();

    QCOMPARE(replaced.count(), 1);
    QCOMPARE(colourOf(m_page), QColor(Qt::green));
    QVERIFY(!QFileInfo::exists(m_page + QStringLiteral(".temp")));
}

void TestImageManagerDock::aFailedCopyRestoresTheImageAndRemovesTheBackup()
{
    const QString chosen = writeImage(m_dir->filePath(QStringLiteral("choices/wide.png")), QSize(1412, 900), Qt::green);
    select(0);
    QSignalSpy replaced(m_dock.get(), &ImageManagerDock::imageReplaced);
    QSignalSpy failed(m_dock.get(), &ImageManagerDock::imageReplaceFailed);
    QStringList filters;
    PxTest::ModalAnswerer answerer;
    answerer.queue(chooseFile(chosen, &filters));
    // The chosen file goes away while the user is asked: the copy then fails.
    answerer.queue([chosen](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box)
            return false;
        QFile::remove(chosen);
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    m_dock->replaceAction()->trigger();

    QCOMPARE(replaced.count(), 0);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(),
             QStringLiteral("Can not copy selected file to new location. Image replace failed."));
    QCOMPARE(colourOf(m_page), QColor(Qt::red));
    QVERIFY(!QFileInfo::exists(m_page + QStringLiteral(".temp")));
    QVERIFY(m_log->contains(kLogger, Level::Warn,
                            QStringLiteral("Can not copy selected file to new location. Image replace failed.")));
}

QTEST_MAIN(TestImageManagerDock)
#include "tst_imagemanagerdock.moc"
