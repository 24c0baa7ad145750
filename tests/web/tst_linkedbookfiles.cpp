// Book files another program turned into a symbolic link after they were read, on every road that
// writes one: the new text or image replaces the link, the file the link leads to (a page of the
// same book) keeps every byte, and nothing outside the book changes.

#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"

#include "platform/FileWrite.h"
#include "web/core/CSSUtils.h"
#include "web/docks/ImageManagerDock.h"
#include "web/editing/CSSEditingData.h"

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace Vellor;

namespace {

enum class Road { CssEditor, FontFaceRemoved, FontReplaced, ImageReplaced };

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Every entry under folder with its bytes (a link as where it leads).
QMap<QString, QByteArray> treeOf(const QString &folder)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        tree.insert(QDir(folder).relativeFilePath(path),
                    info.isSymLink() ? "-> " + info.symLinkTarget().toUtf8() : info.isFile() ? bytesOf(path) : "dir");
    }
    return tree;
}

// What another program does: the name becomes a link to another file of the book.
void putLinkInPlace(const QString &path, const QString &target)
{
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::link(target, path));
}

} // namespace

Q_DECLARE_METATYPE(Road)

class TestLinkedBookFiles : public QObject
{
    Q_OBJECT

private slots:
    void aFileTurnedIntoALinkIsReplacedNotWrittenThrough_data();
    void aFileTurnedIntoALinkIsReplacedNotWrittenThrough();

private:
    SettingsSandbox m_sandbox;
};

void TestLinkedBookFiles::aFileTurnedIntoALinkIsReplacedNotWrittenThrough_data()
{
    QTest::addColumn<Road>("road");
    QTest::newRow("the CSS editor saves a sheet") << Road::CssEditor;
    QTest::newRow("the font manager removes a font face") << Road::FontFaceRemoved;
    QTest::newRow("the font manager replaces a font") << Road::FontReplaced;
    QTest::newRow("the image manager replaces an image") << Road::ImageReplaced;
}

void TestLinkedBookFiles::aFileTurnedIntoALinkIsReplacedNotWrittenThrough()
{
    QFETCH(Road, road);
    m_sandbox.clear();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString book = dir.filePath(QStringLiteral("book"));
    const QString outside = dir.filePath(QStringLiteral("outside"));
    const QString page = book + QStringLiteral("/OPS/xhtml/p04.xhtml");
    const QString sheet = book + QStringLiteral("/OPS/css/own.css");
    const QString image = book + QStringLiteral("/OPS/images/p01.png");
    const QByteArray pageBytes = QByteArrayLiteral("<?xml version=\"1.0\"?>\n<html><body><p>Page four</p></body></html>\n");
    writeFile(page, pageBytes);
    writeFile(sheet, QByteArrayLiteral("@font-face { font-family: Alt; src: url(a.ttf); }\nh1 { font-family: Alt; }\n"));
    QImage bookImage(40, 60, QImage::Format_RGB32);
    bookImage.fill(Qt::red);
    QVERIFY(QDir().mkpath(QFileInfo(image).absolutePath()));
    QVERIFY(bookImage.save(image));
    QImage chosenImage(40, 60, QImage::Format_RGB32);
    chosenImage.fill(Qt::green);
    const QString chosen = outside + QStringLiteral("/new.png");
    QDir().mkpath(outside);
    QVERIFY(chosenImage.save(chosen));
    writeFile(outside + QStringLiteral("/notes.txt"), QByteArrayLiteral("kept"));
    const QMap<QString, QByteArray> outsideBefore = treeOf(outside);

    QString written;
    bool ok = false;
    switch (road) {
    case Road::CssEditor: {
        CSSEditingData data(sheet, QStringLiteral("../css/own.css"), book);
        data.load();
        QVERIFY(data.writable());
        data.setCssText(data.cssText() + QStringLiteral(" p { color: red; }"));
        putLinkInPlace(sheet, QStringLiteral("../xhtml/p04.xhtml"));
        ok = data.save();
        written = sheet;
        QVERIFY(bytesOf(sheet).endsWith(" p { color: red; }"));
        break;
    }
    case Road::FontFaceRemoved:
    case Road::FontReplaced: {
        // The link is put in place after the sheet was read, as the write begins.
        bool linked = false;
        Files::setCheckedHook([&](const QString &path) {
            if (!linked && path == sheet) {
                linked = true;
                putLinkInPlace(sheet, QStringLiteral("../xhtml/p04.xhtml"));
            }
        });
        ok = road == Road::FontFaceRemoved
                 ? CSSUtils::removeFontFace(sheet, QStringLiteral("Alt"), book)
                 : CSSUtils::replaceFont(sheet, QStringLiteral("Alt"), QStringLiteral("Georgia"), book);
        Files::setCheckedHook(nullptr);
        QVERIFY(linked);
        written = sheet;
        if (road == Road::FontReplaced)
            QVERIFY(bytesOf(sheet).contains("h1 { font-family: Georgia"));
        else
            QVERIFY(!bytesOf(sheet).contains("@font-face"));
        break;
    }
    case Road::ImageReplaced: {
        ImageManagerDock dock;
        dock.setBookFolder(book);
        dock.addImage(image);
        dock.imageList()->setCurrentRow(0);
        PxTest::ModalAnswerer answerer;
        // While the author chooses the new image, another program links the image's name.
        answerer.queue([&](QWidget *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            auto *name = files ? files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!name)
                return false;
            putLinkInPlace(image, QStringLiteral("../xhtml/p04.xhtml"));
            name->setText(chosen);
            QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
            return true;
        });
        QSignalSpy replaced(&dock, &ImageManagerDock::imageReplaced);
        dock.replaceAction()->trigger();
        ok = replaced.count() == 1;
        written = image;
        QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Choose Image to Replace")});
        QVERIFY2(ok, qPrintable(QFileInfo(image).symLinkTarget()));
        QCOMPARE(bytesOf(image), bytesOf(chosen));
        break;
    }
    }

    QVERIFY(ok);
    QCOMPARE(bytesOf(page), pageBytes);
    QVERIFY(!QFileInfo(written).isSymLink());
    QVERIFY(QFileInfo(written).isFile());
    QCOMPARE(treeOf(outside), outsideBefore);
}

QTEST_MAIN(TestLinkedBookFiles)
#include "tst_linkedbookfiles.moc"
