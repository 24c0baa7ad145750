// A save that fails after it has written the package, then Close with Discard: the images of
// the new pages that package lists stay, since they are the book's from then on; nothing else
// the save did not write changes.

#include "app/docks/BookManagerDock.h"
#include "app/docks/FileBrowserTree.h"
#include "app/shell/BookController.h"

#include "book/BookLock.h"
#include "book/FixedLayoutBook.h"
#include "book/Href.h"
#include "book/Page.h"
#include "book/PageDocument.h"
#include "helpers/DockHost.h"
#include "helpers/PageSources.h"
#include "helpers/PagedBooks.h"
#include "import/dialogs/ComicImporterDialog.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/SettingsSandbox.h"

#include <QAction>
#include <QDirIterator>
#include <QDomDocument>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Every file under folder with its bytes, the book's mark and the logs aside.
QMap<QString, QByteArray> folderBytes(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() != Vellor::BookLock::kFileName && !it.fileName().endsWith(QLatin1String(".log")))
            files.insert(path, PackageFixture::readFile(path));
    }
    return files;
}

// The files the package on disk lists, and the images its listed pages show: absolute paths.
QStringList namedFiles(const QString &opfPath)
{
    const QDir folder = QFileInfo(opfPath).absoluteDir();
    QStringList named;
    const QDomNodeList items = PackageFixture::parse(opfPath).elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.count(); ++i) {
        const QDomElement item = items.item(i).toElement();
        const QString path = Href::resolve(folder, item.attribute(QStringLiteral("href")));
        named << path;
        if (!item.attribute(QStringLiteral("media-type")).contains(QLatin1String("html")) || !QFileInfo(path).isFile())
            continue;
        const QString src = PageDocument(QString::fromUtf8(PackageFixture::readFile(path))).imageSrc();
        if (!src.isEmpty())
            named << Href::resolve(QFileInfo(path).absoluteDir(), src);
    }
    return named;
}

// Internal entities that grow far past what a page may hold.
QByteArray entityBombPage()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html [<!ENTITY k \"" + QByteArray(1000, 'k')
           + "\">]>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p2</title></head><body>"
             "<div class=\"fs\"><img src=\"../images/p.png\"/></div><p>"
           + QByteArray("&k;").repeated(2000) + "</p></body></html>";
}

} // namespace

class TestFailedSaveDiscard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void discardAfterASaveThatFailedLateKeepsWhatThePackageNames_data();
    void discardAfterASaveThatFailedLateKeepsWhatThePackageNames();

private:
    Vellor::FixedLayoutBook *book() const { return m_host->controller()->book(); }
    QAction *action(const char *name) const { return m_host->dock()->findChild<QAction *>(QString::fromLatin1(name)); }

    SettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DockHost> m_host;
};

void TestFailedSaveDiscard::init()
{
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<DockHost>();
}

void TestFailedSaveDiscard::cleanup()
{
    m_host.reset();
}

void TestFailedSaveDiscard::discardAfterASaveThatFailedLateKeepsWhatThePackageNames_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("failure");
    for (const char *command : {"Insert Blank", "Add Pages", "Add Custom Pages"}) {
        for (const char *failure : {"toc.ncx does not parse", "a page over the entity bound"})
            QTest::addRow("%s, %s", command, failure) << QString::fromLatin1(command) << QString::fromLatin1(failure);
    }
}

void TestFailedSaveDiscard::discardAfterASaveThatFailedLateKeepsWhatThePackageNames()
{
    QFETCH(QString, command);
    QFETCH(QString, failure);
    const QString folder = m_dir->filePath(QStringLiteral("book"));
    const QString opf = PagedBooks::writeComic(folder, 2);
    if (failure.startsWith(QLatin1String("toc.ncx")))
        PackageFixture::writeFile(folder + QStringLiteral("/toc.ncx"), "<ncx><navMap>");
    else
        PackageFixture::writeFile(folder + QStringLiteral("/html/p2.html"), entityBombPage());
    const QString scan = m_dir->filePath(QStringLiteral("files/scan.png"));
    QVERIFY(QDir().mkpath(QFileInfo(scan).absolutePath()));
    QVERIFY(PageSources::writeGradientPng(scan, QSize(300, 400)));
    QVERIFY(m_host->open(opf));
    QCOMPARE(book()->pageCount(), 2);
    const QMap<QString, QByteArray> before = folderBytes(folder);

    if (command == QLatin1String("Insert Blank")) {
        FileBrowserTree *tree = m_host->dock()->tree();
        tree->setCurrentItem(tree->topLevelItem(0)->child(0), 0, QItemSelectionModel::ClearAndSelect);
        action("actionInsertBlank")->trigger();
    } else {
        m_host->dock()->tree()->clearSelection();
        PxTest::ModalAnswerer answerer;
        answerer.queue(PageSources::chooseFiles({scan}));
        if (command == QLatin1String("Add Custom Pages")) {
            // No rectangle: the whole image is the one page.
            answerer.queue([](QWidget *dialog) {
                auto *importer = qobject_cast<ComicImporterDialog *>(dialog);
                if (!importer)
                    return false;
                QTest::mouseClick(importer->findChild<QPushButton *>(QStringLiteral("pbNextOK")), Qt::LeftButton);
                return true;
            });
            action("actionAddCustomPage")->trigger();
        } else {
            action("actionNewPage")->trigger();
        }
    }
    QCOMPARE(book()->pageCount(), 3);
    Vellor::Page *added = nullptr;
    for (int i = 0; i < book()->pageCount(); ++i) {
        Vellor::Page *page = book()->page(i);
        QTRY_VERIFY_WITH_TIMEOUT(!page->isScaling(), 20000);
        if (!before.contains(QFileInfo(page->getFilePath()).absoluteFilePath()))
            added = page;
    }
    QVERIFY(added);
    const QString image = QFileInfo(added->getImagePath()).absoluteFilePath();
    const QString pageFile = QFileInfo(added->getFilePath()).absoluteFilePath();
    QVERIFY(QFileInfo(image).isFile());
    if (failure.startsWith(QLatin1String("a page"))) {
        // An edit of the page whose entities grow too large: the save cannot write it.
        for (int i = 0; i < book()->pageCount(); ++i) {
            if (QFileInfo(book()->page(i)->getFilePath()).fileName() == QLatin1String("p2.html"))
                book()->page(i)->setDirty();
        }
    }

    // The pages and the package are written; a later step fails.
    QVERIFY(!m_host->controller()->saveBook());
    QVERIFY(book()->isModified());
    const QStringList named = namedFiles(opf);
    QVERIFY2(named.contains(image), qPrintable(named.join('\n')));

    PxTest::ModalAnswerer answerer;
    answerer.queueButton(QStringLiteral("Discard"));
    QVERIFY(m_host->controller()->closeBook(BookController::AskUser));
    QCOMPARE(answerer.answered(), 1);

    // Whatever the package on disk names is there.
    for (const QString &path : namedFiles(opf)) {
        if (before.contains(path) || path == image || path == pageFile)
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    }
    QVERIFY(!QImage(image).isNull());
    // Nothing else changed but what the failed save wrote: the package, its pages (which gain
    // the book's style sheet), that sheet and the outline.
    const QMap<QString, QByteArray> after = folderBytes(folder);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const bool written = it.key() == QFileInfo(opf).absoluteFilePath() || it.key().endsWith(QLatin1String(".css"))
            || (named.contains(it.key())
                && (it.key().endsWith(QLatin1String(".html")) || it.key().endsWith(QLatin1String(".ncx"))));
        if (!written)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }
    for (const QString &path : after.keys()) {
        if (!before.contains(path))
            QVERIFY2(named.contains(path) || path.endsWith(QLatin1String(".css")), qPrintable(path));
    }

    // Opened again, the book shows the new page with its image.
    QVERIFY(m_host->open(opf));
    QCOMPARE(book()->pageCount(), 3);
    bool shown = false;
    for (int i = 0; i < book()->pageCount(); ++i)
        shown = shown || QFileInfo(book()->page(i)->getImagePath()).absoluteFilePath() == image;
    QVERIFY(shown);
}

QTEST_MAIN(TestFailedSaveDiscard)
#include "tst_failedsavediscard.moc"
