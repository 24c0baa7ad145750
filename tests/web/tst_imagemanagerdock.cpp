// The image manager dock on real image files: listing, and replacing an image on disk through
// the real file dialog and aspect question; the image in its place is whole at every moment,
// and a backup beside an image, left by a replacement that moved the image aside and was
// interrupted, is never lost.

#include "tests/support/CaptureAppender.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ImageHeaders.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestFiles.h"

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

#include <unistd.h>

using Vellor::Log::CaptureAppender;
using Vellor::Log::Level;
using Vellor::Log::Logger;

namespace {

// The name the log checks look under. If it stopped matching the one the dock logs with, the
// positive checks would fail, but the check that no warning was logged would pass without testing
// anything.
const QString kLogger = QStringLiteral("ImageManagerDock");

// No format is passed to save(), so the suffix of path decides it: .png keeps the colour exactly,
// .jpg only nearly. Returning path lets a caller write an image and keep its name in one
// expression.
QString writeImage(const QString &path, const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
    return path;
}

// Decodes the file from disk at each call, so it shows what is there now and not what the dock has
// in memory. The images compared this way are filled with one colour, so any pixel would do; a
// file that does not decode gives an invalid colour, which equals none of the expected ones.
QColor colourOf(const QString &path)
{
    return QImage(path).pixelColor(5, 5);
}

// Every entry of the folder, hidden ones too.
QStringList filesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Types path into the file dialog after noting its filters; queued so that a question the
// accept opens is answered by a later poll.
PxTest::ModalAnswerer::Answer chooseFile(const QString &path, QStringList *filters)
{
    // The lambda keeps the bare pointer filters and writes through it when the dialog opens, so
    // the caller's list must live until then. It returns false when the dialog is not a file
    // dialog or has no "fileNameEdit" child, which Qt's own widget dialog has and a native one
    // does not.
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

// Qt Test runs init() before and cleanup() after each test function, and again for each row of a
// data table, so the tests share fields but no files, dock or log. A typical test writes a file to
// choose, lists the images through select(), attaches signal spies, queues answers for the dialogs
// in the order they will open, and triggers the replace action. It then compares signals, dialog
// texts and files on disk. Answers must be queued before the trigger, because the dialogs are
// answered while it runs.
class TestImageManagerDock : public QObject
{
    Q_OBJECT

public:
    // The step under the file-size limit: true when replacing the page image with the chosen
    // file failed and said so.
    Q_INVOKABLE bool replacePageFailing(const QStringList &arguments)
    {
        // The arguments come as page image, cover and chosen file, the order in which
        // aReplacementCutShortByAFullDiskKeepsTheImage() passes them. They overwrite the paths in
        // the fields, so that select() below works on the caller's files.
        m_page = arguments.value(0);
        m_cover = arguments.value(1);
        m_dock = std::make_unique<ImageManagerDock>();
        // The page image lies in the book's images folder.
        m_dock->setBookFolder(QFileInfo(QFileInfo(m_page).absolutePath()).absolutePath());
        select(0);
        QSignalSpy failed(m_dock.get(), &ImageManagerDock::imageReplaceFailed);
        QStringList filters;
        PxTest::ModalAnswerer answerer;
        answerer.queue(chooseFile(arguments.value(2), &filters));
        m_dock->replaceAction()->trigger();
        // The spy keeps what it has recorded, so its count can still be read once the dock is
        // gone.
        m_dock.reset();
        // Exactly one failure counts: a replacement that went through and one that failed without
        // a signal both give false.
        return failed.count() == 1;
    }

private slots:
    void init();
    void cleanup();

    void theDockIsAHiddenPluginWithItsNames();
    void imagesAreListedOnceAndOnlyWhenTheyExist();
    void replaceWithoutSelectionOnlyLogs();
    void replacementOffersTheSameKindAndKeepsNoBackup();
    // Qt Test pairs a test with its table by name: the slot ending in _data fills the rows, then
    // the slot without the ending runs once for each row. Renaming one without the other breaks
    // the pair.
    void anImagePastABoundIsNotWrittenOverTheBooksImage_data();
    void anImagePastABoundIsNotWrittenOverTheBooksImage();
    void aDifferentAspectIsAsked_data();
    void aDifferentAspectIsAsked();
    void aLeftoverBackupDoesNotBlockTheReplacement();
    void aFailedCopyKeepsTheImage();
    void aReplacementCutShortByAFullDiskKeepsTheImage();
    void aLeftoverBackupIsReadBeforeItIsRemoved_data();
    void aLeftoverBackupIsReadBeforeItIsRemoved();
    void aSharedImageOfTheSeriesIsShownButNeitherReplacedNorRepaired_data();
    void aSharedImageOfTheSeriesIsShownButNeitherReplacedNorRepaired();
    void aBackupNamedInAFolderLinkedOutIsNeitherRenamedNorRemoved_data();
    void aBackupNamedInAFolderLinkedOutIsNeitherRenamedNorRemoved();

private:
    // Lists the images and selects row.
    void select(int row);

    SettingsSandbox m_sandbox;
    // Replaced by each init(); the folder of the test before is deleted with the old object.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ImageManagerDock> m_dock;
    std::shared_ptr<CaptureAppender> m_log;
    // Paths of the two images written by init(): the page is a red PNG, the cover a blue JPEG. In
    // the list filled by select() they are rows 0 and 1.
    QString m_page;
    QString m_cover;
};

void TestImageManagerDock::init()
{
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QDir(m_dir->path()).mkpath(QStringLiteral("book/images"));
    // The files to choose lie beside the book and not in it, so they never show up when a test
    // compares the contents of the book's folder.
    QDir(m_dir->path()).mkpath(QStringLiteral("choices"));
    // The tests rely on this size and colour: 900 by 1412 is the shape that chosen images match or
    // differ from, and red means the page image has not been replaced.
    m_page = writeImage(m_dir->filePath(QStringLiteral("book/images/page-1.png")), QSize(900, 1412), Qt::red);
    m_cover = writeImage(m_dir->filePath(QStringLiteral("book/images/cover.jpg")), QSize(600, 800), Qt::blue);
    m_dock = std::make_unique<ImageManagerDock>();
    m_dock->setBookFolder(m_dir->filePath(QStringLiteral("book")));
    m_log = std::make_shared<CaptureAppender>();
    // The appender is new for each test and is added after the dock is set up, so a test finds
    // only messages logged from here on.
    Logger::addAppender(m_log);
}

void TestImageManagerDock::cleanup()
{
    // The dock goes first, while the capture is still attached and the image folder still exists,
    // as m_dir lives on until the next init().
    m_dock.reset();
    Logger::removeAppender(m_log);
}

// The page is added before the cover, so row 0 is the page and row 1 the cover, provided the list
// was empty and both files exist. Listing is not passive: addImage() may also restore or remove a
// backup beside the image, so tests that compare files take their snapshot before this call.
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
    // This is the dock's own member, while isVisible() below is the state of the Qt widget; the
    // two are checked apart.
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
    // Four calls leave two entries: the repeated page and the missing file are skipped, and the
    // rest keep the order in which they were added.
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
    // Scaled in proportion, 900 by 1412 would come to about 96 by 150. The check asks only that
    // neither side passes 150, so rounding does not matter.
    QVERIFY(sizes.first().width() <= 150 && sizes.first().height() <= 150);
    // Drawn, it shows the image.
    const QImage drawn = item->icon().pixmap(sizes.first()).toImage();
    QCOMPARE(drawn.size(), sizes.first());
    QCOMPARE(QColor(drawn.pixel(drawn.width() / 2, drawn.height() / 2)), QColor(Qt::red));
    // The cover is a JPEG, whose lossy coding may shift the colour a little, so it is held to
    // limits and not to exact blue as the PNG page is to red.
    const QColor cover(m_dock->imageList()->item(1)->icon().pixmap(QSize(150, 150)).toImage().pixel(10, 10));
    QVERIFY2(cover.blue() > 240 && cover.red() < 16 && cover.green() < 16, qPrintable(cover.name()));
    // The widget's rows and the list of paths must be emptied together, since a row and its path
    // are found by the same position.
    m_dock->resetPlugin();
    QCOMPARE(m_dock->imageList()->count(), 0);
    QVERIFY(m_dock->imagePaths().isEmpty());
}

void TestImageManagerDock::replaceWithoutSelectionOnlyLogs()
{
    m_dock->addImage(m_page);
    // Nothing is queued: the count of zero further down shows that no dialog was answered, so the
    // action stopped before asking for a file.
    PxTest::ModalAnswerer answerer;
    m_dock->replaceAction()->trigger();
    QCOMPARE(answerer.answered(), 0);
    QVERIFY(m_log->contains(kLogger, Level::Warn, QStringLiteral("Incorrect selection")));
}

void TestImageManagerDock::replacementOffersTheSameKindAndKeepsNoBackup()
{
    // 450 by 706 is exactly half of 900 by 1412, so the aspect is the same and no question follows
    // the file dialog. That is why a single title is expected below.
    const QString chosen = writeImage(m_dir->filePath(QStringLiteral("choices/new.png")), QSize(450, 706), Qt::green);
    select(0);
    QSignalSpy replaced(m_dock.get(), &ImageManagerDock::imageReplaced);
    QSignalSpy failed(m_dock.get(), &ImageManagerDock::imageReplaceFailed);
    QStringList filters;
    PxTest::ModalAnswerer answerer;
    answerer.queue(chooseFile(chosen, &filters));
    m_dock->replaceAction()->trigger();

    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Choose Image to Replace")});
    // The page is a .png, so only PNG files are offered; the book's references to the image name
    // that suffix.
    QCOMPARE(filters, QStringList{QStringLiteral("Images (*.png)")});
    QCOMPARE(replaced.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(colourOf(m_page), QColor(Qt::green));
    // The new file keeps its own size: it is not scaled up to the 900 by 1412 of the image it
    // replaces.
    QCOMPARE(QImageReader(m_page).size(), QSize(450, 706));
    // filesOf() lists hidden entries too, so a backup or a half-written file left under any name
    // would make this comparison fail.
    QCOMPARE(filesOf(QFileInfo(m_page).absolutePath()), QStringList({"cover.jpg", "page-1.png"}));
    QCOMPARE(m_dock->imagePaths(), (QStringList{m_page, m_cover}));
    QCOMPARE(m_dock->imageList()->count(), 2);
}

void TestImageManagerDock::anImagePastABoundIsNotWrittenOverTheBooksImage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("told"); // beside the chosen file's path
    ImageHeaders::addPastTheBoundRows();
    QTest::newRow("text naming no size") << QByteArray("no image") << "not an image the editor can read";
    // The PNG is carried inside the SVG as base64 text. The refusal expected here names the kind
    // of the file, not the size of the picture within; the icon row below works the same way.
    QTest::newRow("svg carrying a png past the bound") << ImageHeaders::svg("data:image/png;base64," + ImageHeaders::png(QSize(13400, 20100)).toBase64()) << "of a kind (SVG)";
    QTest::newRow("icon holding a png past the bound") << ImageHeaders::ico(ImageHeaders::png(QSize(16384, 16385))) << "of a kind (ICO)";
}

void TestImageManagerDock::anImagePastABoundIsNotWrittenOverTheBooksImage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);
    // Each row is saved under the same .png name, so the SVG and ICO rows pass only if the kind is
    // told from the bytes and not from the suffix.
    const QString chosen = m_dir->filePath(QStringLiteral("choices/new.png"));
    writeBytes(chosen, bytes);
    // The first absolutePath() gives book/images, the second gives book.
    const QString book = QFileInfo(QFileInfo(m_page).absolutePath()).absolutePath();
    // Taken before the images are listed, so that a change made by listing would be noticed as
    // well as one made by the replacement.
    const QMap<QString, QByteArray> before = treeBytes(book);
    select(0);
    QSignalSpy replaced(m_dock.get(), &ImageManagerDock::imageReplaced);
    QSignalSpy failed(m_dock.get(), &ImageManagerDock::imageReplaceFailed);
    QStringList filters;
    PxTest::ModalAnswerer answerer;
    answerer.queue(chooseFile(chosen, &filters));
    m_dock->replaceAction()->trigger();

    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Choose Image to Replace")});
    QCOMPARE(replaced.count(), 0);
    QCOMPARE(failed.count(), 1);
    const QString message = failed.first().value(0).toString();
    // The message must name the chosen file as well as the reason, so that the user can tell which
    // file was refused.
    QVERIFY2(message.contains(chosen) && message.contains(told), qPrintable(message));
    QCOMPARE(treeBytes(book), before);
    QCOMPARE(bytesOf(chosen), bytes);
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
    // The page's sides swapped: a ratio of about 1.57 against 0.64, which brings up the aspect
    // question.
    const QString chosen = writeImage(m_dir->filePath(QStringLiteral("choices/wide.png")), QSize(1412, 900), Qt::green);
    select(0);
    QSignalSpy done(m_dock.get(), &ImageManagerDock::imageReplaced);
    QStringList filters;
    PxTest::ModalAnswerer answerer;
    answerer.queue(chooseFile(chosen, &filters));
    // Queued second because the question opens after the file dialog.
    answerer.queueButton(answer);
    m_dock->replaceAction()->trigger();

    // value(1) gives an empty string when no second dialog came, so the test fails on the
    // comparison instead of reading past the end of the list.
    QCOMPARE(answerer.titles().value(1), QStringLiteral("Panelora"));
    QVERIFY(answerer.texts().value(1).startsWith(
        QStringLiteral("This image has different aspect ratio than that of the original image.")));
    QCOMPARE(done.count(), replaced ? 1 : 0);
    QCOMPARE(colourOf(m_page), replaced ? QColor(Qt::green) : QColor(Qt::red));
    QVERIFY(!QFileInfo::exists(m_page + QStringLiteral(".temp")));
}

void TestImageManagerDock::aLeftoverBackupDoesNotBlockTheReplacement()
{
    // A decodable image, but with the cover's blue and size, stands where the page's backup would
    // be. Since select() already lists the page, the backup may be gone before the replacement
    // starts; the test asks only that it is gone at the end and did not stop the new image.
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

void TestImageManagerDock::aFailedCopyKeepsTheImage()
{
    // The different aspect is needed here: the question it brings up gives a moment between
    // choosing the file and copying it, in which the file can be removed.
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
        // The file must go before the click, because accepting the box lets the replacement carry
        // on to the copy.
        QFile::remove(chosen);
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    m_dock->replaceAction()->trigger();

    QCOMPARE(replaced.count(), 0);
    QCOMPARE(failed.count(), 1);
    // The signal carries the same text that is logged as a warning below.
    QCOMPARE(failed.first().first().toString(),
             QStringLiteral("Can not copy selected file to new location. Image replace failed."));
    QCOMPARE(colourOf(m_page), QColor(Qt::red));
    QVERIFY(!QFileInfo::exists(m_page + QStringLiteral(".temp")));
    QVERIFY(m_log->contains(kLogger, Level::Warn,
                            QStringLiteral("Can not copy selected file to new location. Image replace failed.")));
    QCOMPARE(filesOf(QFileInfo(m_page).absolutePath()), QStringList({"cover.jpg", "page-1.png"}));
}

void TestImageManagerDock::aReplacementCutShortByAFullDiskKeepsTheImage()
{
    // Noise does not compress: the new image is far larger than the room left.
    QImage noise(900, 1412, QImage::Format_RGB32);
    // The three remainders stay below 251, 241 and 239, so each fits a colour channel. The pattern
    // is computed and not random, so the file comes out the same size at each run with the same
    // encoder.
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7 + y * 13) % 251, (x * y) % 241, (x * 31 + y * 3) % 239));
    const QString chosen = m_dir->filePath(QStringLiteral("choices/noise.png"));
    QVERIFY(noise.save(chosen));
    const QByteArray before = bytesOf(m_page);
    // Makes sure the limit below can do its work: at more than 64 times the page's size, the new
    // image cannot be written whole under a limit of twice that size, while the page itself would
    // fit.
    QVERIFY(QFileInfo(chosen).size() > 64 * before.size());
    // The step is named by text, so the compiler will not notice if replacePageFailing() is
    // renamed; this line has to change with it.
    QCOMPARE(FileSizeLimit::run(2 * before.size(), "replacePageFailing", {m_page, m_cover, chosen}), 0);
    // Compared byte for byte: a page image written anew would differ even if it still showed red,
    // unless the bytes came out identical.
    QCOMPARE(bytesOf(m_page), before);
    QCOMPARE(filesOf(QFileInfo(m_page).absolutePath()), QStringList({"cover.jpg", "page-1.png"}));
}

void TestImageManagerDock::aLeftoverBackupIsReadBeforeItIsRemoved_data()
{
    QTest::addColumn<QByteArray>("image");  // empty: the image is missing
    QTest::addColumn<QString>("backup");     // the colour of the backup beside it
    QTest::addColumn<QString>("kept");       // the colour the page image has afterwards
    // The rows spell out one rule: an image that decodes stays, whatever its colour, and the
    // backup is removed; an image that is missing or does not decode gives way to the backup.
    QTest::newRow("only the backup is left") << QByteArray() << "red" << "red";
    QTest::newRow("the same image beside it") << QByteArray("red") << "red" << "red";
    QTest::newRow("the finished replacement beside it") << QByteArray("green") << "red" << "green";
    QTest::newRow("an image that does not decode") << QByteArray("garbage") << "red" << "red";
}

void TestImageManagerDock::aLeftoverBackupIsReadBeforeItIsRemoved()
{
    QFETCH(QByteArray, image);
    QFETCH(QString, backup);
    QFETCH(QString, kept);
    const QString temp = m_page + QStringLiteral(".temp");
    QImage old(QSize(900, 1412), QImage::Format_RGB32);
    old.fill(QColor(backup));
    // The format is named because the suffix .temp does not tell QImage which one to write.
    QVERIFY(old.save(temp, "PNG"));
    // init() has already written a red page; it is removed so that each row starts from the image
    // it describes, or from none.
    QFile::remove(m_page);
    // "garbage" marks a file that is no image; other non-empty values are colour names handed to
    // QColor.
    if (image == "garbage") {
        QFile f(m_page);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("not an image at all") > 0);
    } else if (!image.isEmpty()) {
        writeImage(m_page, QSize(900, 1412), QColor(QString::fromLatin1(image)));
    }

    // The page lists its image when it is shown.
    m_dock->addImage(m_page);
    QCOMPARE(colourOf(m_page), QColor(kept));
    QVERIFY(!QFileInfo::exists(temp));
    // In the first row the image is missing when addImage() is called, and a missing file is not
    // listed. The backup must therefore be put back before the dock checks that the image exists.
    QCOMPARE(m_dock->imagePaths(), QStringList{m_page});
    QCOMPARE(filesOf(QFileInfo(m_page).absolutePath()), QStringList({"cover.jpg", "page-1.png"}));
}

// A series kept as series/common and series/vol1, whose pages show common/shared.jpg; beside
// it lies the user's own shared.jpg.temp, which is no backup of the editor's.
void TestImageManagerDock::aSharedImageOfTheSeriesIsShownButNeitherReplacedNorRepaired_data()
{
    QTest::addColumn<QString>("shown"); // in the series folder
    QTest::addColumn<bool>("missing"); // the image shown is not there, only a .temp beside it
    // The path climbs out of vol1: from vol1/html, two steps up reach the series folder, then
    // common/shared.jpg. The html folder has to exist for the file system to follow it.
    QTest::newRow("linked from the page") << "vol1/html/../../common/shared.jpg" << false;
    QTest::newRow("through a link in the book") << "vol1/images/shared.jpg" << false;
    QTest::newRow("through a linked folder") << "vol1/images/common/shared.jpg" << false;
    QTest::newRow("the shared image is gone") << "vol1/html/../../common/shared.jpg" << true;
    QTest::newRow("a link in the book dangling outside, its backup beside it") << "vol1/images/gone.jpg" << true;
}

void TestImageManagerDock::aSharedImageOfTheSeriesIsShownButNeitherReplacedNorRepaired()
{
    QFETCH(QString, shown);
    QFETCH(bool, missing);
    // A folder of its own, apart from m_dir, because here the book is vol1 and the shared files
    // must lie outside it; the dock is pointed there by setBookFolder() below.
    QTemporaryDir series;
    QVERIFY(QDir(series.path()).mkpath(QStringLiteral("common")) && QDir(series.path()).mkpath(QStringLiteral("vol1/html"))
            && QDir(series.path()).mkpath(QStringLiteral("vol1/images")));
    writeImage(series.filePath(QStringLiteral("common/shared.jpg")), QSize(900, 1412), Qt::blue);
    writeImage(series.filePath(QStringLiteral("common/shared.jpg.temp")), QSize(900, 1412), Qt::red);
    writeImage(series.filePath(QStringLiteral("vol1/images/page-1.png")), QSize(900, 1412), Qt::red);
    // A relative link is resolved from the folder that holds it: from vol1/images, ../../common is
    // the common folder of the series.
    QVERIFY(::symlink("../../common/shared.jpg", QFile::encodeName(series.filePath("vol1/images/shared.jpg")).constData()) == 0);
    QVERIFY(::symlink("../../common", QFile::encodeName(series.filePath("vol1/images/common")).constData()) == 0);
    // common/gone.jpg is never written, so this link dangles in each row, not only in the one that
    // shows it.
    QVERIFY(::symlink("../../common/gone.jpg", QFile::encodeName(series.filePath("vol1/images/gone.jpg")).constData()) == 0);
    writeImage(series.filePath(QStringLiteral("vol1/images/gone.jpg.temp")), QSize(900, 1412), Qt::red);
    if (missing)
        QVERIFY(QFile::remove(series.filePath(QStringLiteral("common/shared.jpg"))));
    // Taken once the whole tree is built, so the two comparisons below cover first the listing
    // alone and then the attempt to replace.
    const QMap<QString, QByteArray> before = treeBytes(series.path());
    m_dock->setBookFolder(series.filePath(QStringLiteral("vol1")));
    const QString image = series.filePath(shown);

    // The page lists its images when it is shown.
    m_dock->addImage(image);
    QCOMPARE(treeBytes(series.path()), before);
    if (missing) {
        // An image that is not there is not listed, so there is nothing to select and the
        // replacement part does not apply.
        QVERIFY(m_dock->imagePaths().isEmpty());
        return;
    }
    // The path is kept as it was given, with its ".." steps or links, and not resolved to the file
    // it leads to.
    QCOMPARE(m_dock->imagePaths(), QStringList{image});

    // select() is not used here, as it would also list the page and cover of the other book; the
    // shown image is the only row.
    m_dock->imageList()->setCurrentRow(0);
    QSignalSpy replaced(m_dock.get(), &ImageManagerDock::imageReplaced);
    QSignalSpy failed(m_dock.get(), &ImageManagerDock::imageReplaceFailed);
    PxTest::ModalAnswerer answerer;
    answerer.queueAccept();
    m_dock->replaceAction()->trigger();

    // No file is asked for: the author is told which image and why instead.
    QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Panelora")});
    QVERIFY2(answerer.texts().value(0).contains(image) && answerer.texts().value(0).contains(QStringLiteral("outside the book")),
             qPrintable(answerer.texts().value(0)));
    QCOMPARE(replaced.count(), 0);
    QCOMPARE(failed.count(), 1);
    // The signal and the message box must carry the same text, so whoever listens to the signal
    // learns the same reason as the author.
    QCOMPARE(failed.at(0).at(0).toString(), answerer.texts().value(0));
    QCOMPARE(treeBytes(series.path()), before);
}

// book/images/shared leads to a folder outside, whose image and backup are links back to the
// book's own files: where the links end is inside, but the names lie outside and stay.
void TestImageManagerDock::aBackupNamedInAFolderLinkedOutIsNeitherRenamedNorRemoved_data()
{
    QTest::addColumn<QByteArray>("image"); // what the image's link leads to holds
    QTest::newRow("an image that does not decode: the backup would be renamed over it") << QByteArray("garbage");
    QTest::newRow("the same image: the backup would be removed") << QByteArray("red");
}

void TestImageManagerDock::aBackupNamedInAFolderLinkedOutIsNeitherRenamedNorRemoved()
{
    QFETCH(QByteArray, image);
    const QString book = m_dir->filePath(QStringLiteral("book"));
    if (image == "garbage")
        writeBytes(book + QStringLiteral("/images/shown.png"), "not an image at all");
    else
        writeImage(book + QStringLiteral("/images/shown.png"), QSize(900, 1412), Qt::red);
    writeImage(book + QStringLiteral("/images/kept.png"), QSize(900, 1412), Qt::red);
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("outside")));
    QVERIFY(QFile::link(QStringLiteral("../outside"), book + QStringLiteral("/images/shared")));
    // From the outside folder, ../book leads back into the book, so the link's name lies outside
    // while the file it ends at is the book's own shown.png. The .temp link below leads to
    // kept.png in the same way.
    QVERIFY(QFile::link(QStringLiteral("../book/images/shown.png"), m_dir->filePath(QStringLiteral("outside/alias.png"))));
    QVERIFY(QFile::link(QStringLiteral("../book/images/kept.png"),
                        m_dir->filePath(QStringLiteral("outside/alias.png.temp"))));
    // The snapshot covers the book and the folder outside together, so a rename or removal on
    // either side would show.
    const QMap<QString, QByteArray> before = treeBytes(m_dir->path());

    // The page lists its image when it is shown.
    m_dock->addImage(book + QStringLiteral("/images/shared/alias.png"));
    QCOMPARE(treeBytes(m_dir->path()), before);
}

// The .moc include that follows is needed because a Q_OBJECT class declared in a .cpp file has its
// generated code compiled in with it.
PX_TEST_MAIN_WITH_STEPS(TestImageManagerDock)
#include "tst_imagemanagerdock.moc"
