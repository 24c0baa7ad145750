// A save in which the file of a new page cannot be written while the package is, then Close
// with Discard: the package on disk names only files that are there, and the book opens again
// with every page it lists showing an image.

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
#include "tests/support/ModalAnswerer.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/SettingsSandbox.h"

#include <QAction>
#include <QDomDocument>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The files the package on disk lists as items, absolute.
QStringList packageItems(const QString &opfPath)
{
    const QDir folder = QFileInfo(opfPath).absoluteDir();
    QStringList named;
    const QDomNodeList items = PackageFixture::parse(opfPath).elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.count(); ++i)
        named << Href::resolve(folder, items.item(i).toElement().attribute(QStringLiteral("href")));
    return named;
}

} // namespace

class TestNewPageSaveFails : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void discardAfterANewPageCouldNotBeWrittenLeavesAPackageOfFilesThatExist_data();
    void discardAfterANewPageCouldNotBeWrittenLeavesAPackageOfFilesThatExist();

private:
    Vellor::FixedLayoutBook *book() const { return m_host->controller()->book(); }
    QAction *action(const char *name) const { return m_host->dock()->findChild<QAction *>(QString::fromLatin1(name)); }

    SettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DockHost> m_host;
};

void TestNewPageSaveFails::init()
{
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<DockHost>();
}

void TestNewPageSaveFails::cleanup()
{
    m_host.reset();
}

void TestNewPageSaveFails::discardAfterANewPageCouldNotBeWrittenLeavesAPackageOfFilesThatExist_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Add Pages") << QStringLiteral("Add Pages");
    QTest::newRow("Insert Blank") << QStringLiteral("Insert Blank");
}

void TestNewPageSaveFails::discardAfterANewPageCouldNotBeWrittenLeavesAPackageOfFilesThatExist()
{
    QFETCH(QString, command);
    const QString folder = m_dir->filePath(QStringLiteral("book"));
    const QString opf = PagedBooks::writeComic(folder, 2);
    const QString scan = m_dir->filePath(QStringLiteral("files/scan.png"));
    QVERIFY(QDir().mkpath(QFileInfo(scan).absolutePath()));
    QVERIFY(PageSources::writeGradientPng(scan, QSize(300, 400)));
    QVERIFY(m_host->open(opf));
    QCOMPARE(book()->pageCount(), 2);
    QStringList before;
    for (int i = 0; i < book()->pageCount(); ++i)
        before << QFileInfo(book()->page(i)->getFilePath()).absoluteFilePath();

    if (command == QLatin1String("Insert Blank")) {
        FileBrowserTree *tree = m_host->dock()->tree();
        tree->setCurrentItem(tree->topLevelItem(0)->child(0), 0, QItemSelectionModel::ClearAndSelect);
        action("actionInsertBlank")->trigger();
    } else {
        m_host->dock()->tree()->clearSelection();
        PxTest::ModalAnswerer answerer;
        answerer.queue(PageSources::chooseFiles({scan}));
        action("actionNewPage")->trigger();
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
    const QString pageFile = QFileInfo(added->getFilePath()).absoluteFilePath();
    // Another program puts a folder where the new page's file goes: that page alone cannot be
    // written, the package can.
    QVERIFY(!QFileInfo::exists(pageFile));
    QVERIFY(QDir().mkpath(pageFile));

    QVERIFY(!m_host->controller()->saveBook());
    QVERIFY(book()->isModified());

    PxTest::ModalAnswerer answerer;
    answerer.queueButton(QStringLiteral("Discard"));
    QVERIFY(m_host->controller()->closeBook(BookController::AskUser));
    QCOMPARE(answerer.answered(), 1);

    // Every file the package on disk names is a file there.
    for (const QString &path : packageItems(opf))
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path + QStringLiteral(" is named by the package")));

    // Opened again, each page it lists is a page file showing an image that exists.
    QVERIFY(m_host->open(opf));
    for (int i = 0; i < book()->pageCount(); ++i) {
        Vellor::Page *page = book()->page(i);
        QVERIFY2(QFileInfo(page->getFilePath()).isFile(), qPrintable(page->getFilePath()));
        const QString image = page->getImagePath();
        if (!image.isEmpty())
            QVERIFY2(QFileInfo(image).isFile(), qPrintable(image));
    }
}

QTEST_MAIN(TestNewPageSaveFails)
#include "tst_newpagesavefails.moc"
