// The book manager's pairing and page commands on real books opened by the book controller:
// flags per writing direction, what a save writes into the spine, the blank page, deletion
// with its confirmation, the table of contents editor and the book's detection settings; and
// for the commands that change the book, the files on disk after Save and after Discard.

#include "app/dialogs/BookMetadataDialog.h"
#include "app/dialogs/NCXTreeWidget.h"
#include "app/docks/BookManagerDock.h"
#include "app/docks/FileBrowserTree.h"
#include "app/shell/BookController.h"
#include "app/wizard/MetaDataPage.h"

#include "book/BookLock.h"
#include "book/BookMetadata.h"
#include "book/BookUtils.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "book/TocDocument.h"
#include "helpers/DockHost.h"
#include "helpers/PageSources.h"
#include "helpers/PagedBooks.h"
#include "tests/support/CaptureAppender.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/SettingsSandbox.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QDomDocument>
#include <QImageReader>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using Vellor::Page;

namespace {

// The spine's properties in order, "-" for none.
QStringList spineProperties(const QString &opfPath)
{
    QDomDocument opf;
    opf.setContent(PackageFixture::readFile(opfPath));
    QStringList result;
    const QDomNodeList refs = opf.elementsByTagName(QStringLiteral("itemref"));
    for (int i = 0; i < refs.size(); ++i) {
        const QString properties = refs.at(i).toElement().attribute(QStringLiteral("properties")).simplified();
        result << (properties.isEmpty() ? QStringLiteral("-") : properties);
    }
    return result;
}

// A left-to-right manga with unlocked orientation (pairing is offered only there): the comic
// package without its panel magnification.
QString writeLeftToRightManga(const QString &folder, int pageCount)
{
    const QString opf = PagedBooks::writeComic(folder, pageCount, QStringLiteral("none"));
    QByteArray text = PackageFixture::readFile(opf);
    text.replace("<meta name=\"region-mag\" content=\"true\"/>", "");
    QFile file(opf);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return opf;
}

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

// The paths whose bytes differ between two snapshots, or that only one of them holds.
QStringList differences(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()) || after.value(it.key()) != it.value())
            changed << it.key();
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            changed << it.key();
    }
    changed.sort();
    return changed;
}

// An outline the author made (not the editor's generated one): "One", "Two", "Three".
void writeHandMadeOutline(const QString &bookFolder)
{
    PackageFixture::writeFile(QDir(bookFolder).filePath(QStringLiteral("toc.ncx")),
                              PackageFixture::ncxText({{QStringLiteral("html/p1.html"), QStringLiteral("One")},
                                                       {QStringLiteral("html/p2.html"), QStringLiteral("Two")},
                                                       {QStringLiteral("html/p3.html"), QStringLiteral("Three")}})
                                  .toUtf8());
}

// Renames the outline entry from to to in the open contents editor and presses OK.
PxTest::ModalAnswerer::Answer renameInContentsEditor(const QString &from, const QString &to)
{
    return [from, to](QWidget *dialog) {
        auto *tree = dialog->findChild<NCXTreeWidget *>(QStringLiteral("treeWidget"));
        if (!tree)
            return false;
        const auto found = tree->findItems(from, Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty())
            return false;
        found.first()->setText(0, to);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return true;
    };
}

// The label of each navigation point of an NCX on disk, in order.
QStringList ncxLabels(const QString &ncxPath)
{
    QStringList labels;
    const QDomNodeList texts = PackageFixture::parse(ncxPath).elementsByTagName(QStringLiteral("text"));
    for (int i = 0; i < texts.size(); ++i) {
        if (texts.at(i).parentNode().parentNode().nodeName() == QLatin1String("navPoint"))
            labels << texts.at(i).toElement().text();
    }
    return labels;
}

} // namespace

class TestBookManagerCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pairingFollowsTheWritingDirection_data();
    void pairingFollowsTheWritingDirection();
    void setAllPairsFromTheStartAndSaveWritesTheSpine();
    void aBlankLayoutPageKeepsItsFlag();
    void theLastPageHasNoPartnerButTheRunStillCounts();
    void uncheckingOnAPairRowClearsBothAndFacingSwitchesASpread();
    void pairChecksAreOnlyForOneSelectedPairRow();
    void aBlankPageIsInsertedBeforeTheSelectedPage();
    void deletingSelectsTheNeighbourAndKeepsOrRemovesFiles_data();
    void deletingSelectsTheNeighbourAndKeepsOrRemovesFiles();
    void aRejectedDeletionChangesNothing();
    void deletingPagesOverAPackageChangedOnDiskAsksOnceBeforeRemovingAFile_data();
    void deletingPagesOverAPackageChangedOnDiskAsksOnceBeforeRemovingAFile();
    void tableOfContentsEditorAsksOnlyForATocOfAnotherTool();
    void aRenameInTheContentsEditorReachesTheDiskOnlyWithSave_data();
    void aRenameInTheContentsEditorReachesTheDiskOnlyWithSave();
    void metaDataAfterTheContentsEditorTakesTheBuiltPageWithoutAnError_data();
    void metaDataAfterTheContentsEditorTakesTheBuiltPageWithoutAnError();
    void aDeletionSavesTheBookAndLeavesNothingToAsk_data();
    void aDeletionSavesTheBookAndLeavesNothingToAsk();
    void aBlankPageReachesTheDiskOnlyWithSave_data();
    void aBlankPageReachesTheDiskOnlyWithSave();
    void addedPagesReachTheDiskOnlyWithSave_data();
    void addedPagesReachTheDiskOnlyWithSave();
    void bookDetectionSettingsOpenWithTheProductName();

private:
    void open(const QString &opfPath);
    Vellor::FixedLayoutBook *book() const { return m_host->controller()->book(); }
    FileBrowserTree *list() const { return m_dock->tree(); }
    QTreeWidgetItem *row(int index) const { return list()->topLevelItem(0)->child(index); }
    QAction *action(const char *name) const { return m_dock->findChild<QAction *>(QLatin1String(name)); }
    void selectRows(const QList<int> &rows);
    QList<int> flags() const;

    SettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DockHost> m_host;
    BookManagerDock *m_dock = nullptr;
};

void TestBookManagerCommands::init()
{
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<DockHost>();
    m_dock = m_host->dock();
    QVERIFY(QTest::qWaitForWindowExposed(m_host->window()));
}

void TestBookManagerCommands::cleanup()
{
    m_host.reset();
}

void TestBookManagerCommands::open(const QString &opfPath)
{
    QVERIFY(m_host->open(opfPath));
}

void TestBookManagerCommands::selectRows(const QList<int> &rows)
{
    list()->clearSelection();
    for (int r : rows)
        list()->setCurrentItem(row(r), 0, QItemSelectionModel::Select);
}

QList<int> TestBookManagerCommands::flags() const
{
    QList<int> result;
    for (int i = 0; i < book()->pageCount(); ++i)
        result << book()->page(i)->pageFlags();
    return result;
}

void TestBookManagerCommands::pairingFollowsTheWritingDirection_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<int>>("expected");
    // The manga (right to left) has p2-p3 as a spread and p4-p5 as facing pages; selecting p1
    // alone clears p2 too (an odd selection), which leaves p3 holding half a pair.
    QTest::newRow("left to right, spread") << false << "actionSetDPS" << QList<int>{4, 8, 0, 0, 0, 0};
    QTest::newRow("left to right, facing") << false << "actionSetFacingPages" << QList<int>{1, 2, 0, 0, 0, 0};
    QTest::newRow("right to left, spread") << true << "actionSetDPS" << QList<int>{8, 4, 4, 2, 1, 0};
    QTest::newRow("right to left, facing") << true << "actionSetFacingPages" << QList<int>{2, 1, 4, 2, 1, 0};
}

void TestBookManagerCommands::pairingFollowsTheWritingDirection()
{
    QFETCH(bool, rightToLeft);
    QFETCH(QString, command);
    QFETCH(QList<int>, expected);
    open(rightToLeft ? PagedBooks::writeManga(m_dir->path()) : writeLeftToRightManga(m_dir->path(), 6));
    m_dock->showTitleView(false);
    selectRows({0});
    QAction *a = action(command.toLatin1().constData());
    QVERIFY(!a->isChecked());
    a->trigger();
    QCOMPARE(flags(), expected);
    QVERIFY(book()->isModified());
}

void TestBookManagerCommands::setAllPairsFromTheStartAndSaveWritesTheSpine()
{
    const QString opf = writeLeftToRightManga(m_dir->path(), 7);
    open(opf);
    QCOMPARE(book()->bookMetadata().orientation(), int(BookMetadata::None));
    QVERIFY(!BookUtils::isPaired(book()->page(0)));
    action("actionSetAllDPS")->trigger();
    QCOMPARE(flags(), (QList<int>{4, 8, 4, 8, 4, 8, 0}));
    // Pairs show as pair rows.
    QCOMPARE(list()->viewMode(), int(FileBrowserTree::ThumbnailView));
    QCOMPARE(list()->topLevelItem(0)->childCount(), 4);
    QCOMPARE(FileBrowserTree::pageOf(row(0), 1), book()->page(1));

    action("actionSetAllFacingPages")->trigger();
    QCOMPARE(flags(), (QList<int>{1, 2, 1, 2, 1, 2, 0}));
    QVERIFY(m_host->controller()->saveBook());
    QCOMPARE(spineProperties(opf), (QStringList{"facing-page-left", "facing-page-right", "facing-page-left",
                                                "facing-page-right", "facing-page-left", "facing-page-right", "-"}));

    action("actionClearAll")->trigger();
    QCOMPARE(flags(), (QList<int>{0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(list()->topLevelItem(0)->childCount(), 7);
}

void TestBookManagerCommands::aBlankLayoutPageKeepsItsFlag()
{
    const QString opf = writeLeftToRightManga(m_dir->path(), 4);
    open(opf);
    book()->page(1)->setPageFlags(Vellor::LayoutBlank);
    m_dock->showTitleView(false);
    selectRows({0, 1});
    action("actionSetDPS")->trigger();
    QCOMPARE(flags(), (QList<int>{4, 8 | 16, 0, 0}));
    QVERIFY(m_host->controller()->saveBook());
    QCOMPARE(spineProperties(opf), (QStringList{"page-spread-left", "page-spread-right layout-blank", "-", "-"}));
    selectRows({0, 1});
    action("actionClearPageSettings")->trigger();
    QCOMPARE(flags(), (QList<int>{0, 16, 0, 0}));
}

void TestBookManagerCommands::theLastPageHasNoPartnerButTheRunStillCounts()
{
    open(writeLeftToRightManga(m_dir->path(), 3));
    m_dock->showTitleView(false);
    QVERIFY(m_host->controller()->saveBook());
    QVERIFY(!book()->isModified());
    selectRows({2});
    QSignalSpy landscape(m_dock, &BookManagerDock::showLandscapeMode);
    action("actionSetFacingPages")->trigger();
    QCOMPARE(flags(), (QList<int>{0, 0, 0}));
    QCOMPARE(landscape.count(), 1);
    QVERIFY(book()->isModified());
}

void TestBookManagerCommands::uncheckingOnAPairRowClearsBothAndFacingSwitchesASpread()
{
    open(PagedBooks::writeManga(m_dir->path()));
    // Thumbnail view: row 1 holds the spread p2-p3.
    QCOMPARE(FileBrowserTree::pageOf(row(1), 1), book()->page(2));
    selectRows({1});
    QVERIFY(m_dock->isDPS());
    QVERIFY(action("actionSetDPS")->isChecked());
    action("actionSetFacingPages")->trigger();
    QCOMPARE(flags(), (QList<int>{0, 2, 1, 2, 1, 0}));

    // The row still holds the pair, now facing; unchecking clears both and the list splits it.
    selectRows({1});
    QVERIFY(m_dock->isFacingPages());
    QVERIFY(action("actionSetFacingPages")->isChecked());
    action("actionSetFacingPages")->trigger();
    QCOMPARE(flags(), (QList<int>{0, 0, 0, 2, 1, 0}));
    QVERIFY(!FileBrowserTree::pageOf(row(1), 1));
}

void TestBookManagerCommands::pairChecksAreOnlyForOneSelectedPairRow()
{
    open(PagedBooks::writeManga(m_dir->path()));
    selectRows({1, 2});
    QVERIFY(!m_dock->isDPS());
    QVERIFY(!m_dock->isFacingPages());
    selectRows({0});
    QVERIFY(!m_dock->isDPS());
    m_dock->showTitleView(false);
    selectRows({1});
    QVERIFY(!m_dock->isDPS());
    QVERIFY(!m_dock->canFormTwoPageView(book()->page(1), book()->page(2)));
}

void TestBookManagerCommands::aBlankPageIsInsertedBeforeTheSelectedPage()
{
    open(writeLeftToRightManga(m_dir->path(), 4));
    m_dock->showTitleView(false);
    Page *third = book()->page(2);
    selectRows({2});
    const QStringList before = QDir(m_sandbox.tempPath()).entryList({"blankTmp*"}, QDir::Dirs);
    action("actionInsertBlank")->trigger();
    QCOMPARE(book()->pageCount(), 5);
    Page *blank = book()->page(2);
    QCOMPARE(blank->pageFlags(), int(Vellor::LayoutBlank));
    QCOMPARE(book()->page(3), third);
    QCOMPARE(m_dock->selectedPage(), third);
    QVERIFY(book()->isModified());
    // The scaled image is the canvas, white; the temporary image goes once it is scaled.
    QTRY_VERIFY(!blank->isScaling());
    QCOMPARE(QImageReader(blank->getImagePath()).size(), QSize(600, 800));
    QCOMPARE(QImage(blank->getImagePath()).pixelColor(300, 400), QColor(Qt::white));
    QTRY_COMPARE(QDir(m_sandbox.tempPath()).entryList({"blankTmp*"}, QDir::Dirs), before);
}

void TestBookManagerCommands::deletingSelectsTheNeighbourAndKeepsOrRemovesFiles_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("deleteFiles");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("selected");
    QTest::newRow("the last pages: the page before") << QList<int>{3, 4} << false << QStringList{"p1", "p2", "p3"}
                                                   << "p3";
    QTest::newRow("pages in the middle: the page after") << QList<int>{1, 2} << true << QStringList{"p1", "p4", "p5"}
                                                         << "p4";
    QTest::newRow("every page: only the book row") << QList<int>{0, 1, 2, 3, 4} << true << QStringList{} << "";
}

void TestBookManagerCommands::deletingSelectsTheNeighbourAndKeepsOrRemovesFiles()
{
    QFETCH(QList<int>, rows);
    QFETCH(bool, deleteFiles);
    QFETCH(QStringList, left);
    QFETCH(QString, selected);
    open(PagedBooks::writeComic(m_dir->path(), 5));
    m_dock->showTitleView(false);
    QStringList files;
    for (int r : rows)
        files << book()->page(r)->getFilePath();
    selectRows(rows);

    PxTest::ModalAnswerer answerer;
    answerer.queue([deleteFiles](QWidget *dialog) {
        auto *box = qobject_cast<QDialog *>(dialog);
        QCheckBox *check = dialog->findChild<QCheckBox *>();
        if (!box || !check || !check->isVisible())
            return false;
        check->setChecked(deleteFiles);
        box->accept();
        return true;
    });
    QSignalSpy changed(m_dock, &BookManagerDock::pageChanged);
    QTest::mouseClick(m_dock->findChild<QToolButton *>("tbDeletePageButton"), Qt::LeftButton);
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).value<Page *>(), nullptr);

    QStringList names;
    for (int i = 0; i < book()->pageCount(); ++i)
        names << QFileInfo(book()->page(i)->getFilePath()).completeBaseName();
    QCOMPARE(names, left);
    QCOMPARE(list()->topLevelItem(0)->childCount(), left.size());
    Page *current = m_dock->selectedPage();
    QCOMPARE(current ? QFileInfo(current->getFilePath()).completeBaseName() : QString(), selected);
    for (const QString &file : files)
        QCOMPARE(QFile::exists(file), !deleteFiles);
}

void TestBookManagerCommands::aRejectedDeletionChangesNothing()
{
    open(PagedBooks::writeComic(m_dir->path(), 3));
    m_dock->showTitleView(false);
    selectRows({1});
    PxTest::ModalAnswerer answerer;
    answerer.queueReject();
    QSignalSpy changed(m_dock, &BookManagerDock::pageChanged);
    QTest::mouseClick(m_dock->findChild<QToolButton *>("tbDeletePageButton"), Qt::LeftButton);
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(book()->pageCount(), 3);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_dock->selectedPage(), book()->page(1));
}

void TestBookManagerCommands::deletingPagesOverAPackageChangedOnDiskAsksOnceBeforeRemovingAFile_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("Cancel keeps every file and page") << "Cancel";
    QTest::newRow("Save removes the pages and their files") << "Save";
}

void TestBookManagerCommands::deletingPagesOverAPackageChangedOnDiskAsksOnceBeforeRemovingAFile()
{
    QFETCH(QString, answer);
    const QString folder = m_dir->filePath("Tide");
    const QString opf = PagedBooks::writeComic(folder, 4);
    open(opf);
    m_dock->showTitleView(false);
    const QStringList files{book()->page(1)->getFilePath(), book()->page(2)->getFilePath()};

    // Another program saves the package meanwhile.
    QByteArray theirs = PackageFixture::readFile(opf);
    QVERIFY(theirs.contains("</dc:title>"));
    theirs.replace("</dc:title>", ", retitled elsewhere</dc:title>");
    {
        QFile file(opf);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(theirs), qint64(theirs.size()));
        file.close();
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    }
    const QMap<QString, QByteArray> before = folderBytes(folder);

    selectRows({1, 2});
    PxTest::ModalAnswerer answerer;
    answerer.queue([](QWidget *dialog) {
        auto *box = qobject_cast<QDialog *>(dialog);
        QCheckBox *check = dialog->findChild<QCheckBox *>();
        if (!box || !check || !check->isVisible())
            return false;
        check->setChecked(true);
        box->accept();
        return true;
    });
    answerer.queueButton(answer);
    QTest::mouseClick(m_dock->findChild<QToolButton *>("tbDeletePageButton"), Qt::LeftButton);
    // The deletion, then one question for both pages.
    QCOMPARE(answerer.answered(), 2);
    QVERIFY2(answerer.texts().value(1).startsWith(QStringLiteral("The book's package %1 was changed on disk").arg(opf)),
             qPrintable(answerer.texts().value(1)));

    const QMap<QString, QByteArray> after = folderBytes(folder);
    if (answer == QLatin1String("Cancel")) {
        QCOMPARE(after.keys(), before.keys());
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QVERIFY2(before.value(it.key()) == it.value(), qPrintable(it.key()));
        QCOMPARE(book()->pageCount(), 4);
        return;
    }
    QCOMPARE(book()->pageCount(), 2);
    for (const QString &file : files)
        QVERIFY2(!QFile::exists(file), qPrintable(file));
    // The package lists no missing file.
    const QDomDocument written = PackageFixture::parse(opf);
    const QDomNodeList items = written.elementsByTagName(QStringLiteral("item"));
    QVERIFY(items.size() > 0);
    for (int i = 0; i < items.size(); ++i) {
        const QString href = items.at(i).toElement().attribute(QStringLiteral("href"));
        QVERIFY2(QFileInfo::exists(QFileInfo(opf).absoluteDir().filePath(href)), qPrintable(href));
    }
    QCOMPARE(written.elementsByTagName(QStringLiteral("itemref")).size(), 2);
}

void TestBookManagerCommands::tableOfContentsEditorAsksOnlyForATocOfAnotherTool()
{
    open(PagedBooks::writeComic(m_dir->path(), 3));
    QAction *toc = action("actionTableOfContents");
    QVERIFY(toc);
    const bool generated = book()->tocDocument() && book()->tocDocument()->isGeneratedByApp();
    {
        PxTest::ModalAnswerer answerer;
        if (!generated)
            answerer.queueButton(QStringLiteral("&No"));
        answerer.queueAccept();
        toc->trigger();
        // A page of another tool: the question comes first, and No ends it there.
        QCOMPARE(answerer.titles().size(), 1);
        QCOMPARE(answerer.titles().first(), generated ? QStringLiteral("Table of Contents") : QStringLiteral("Panelora"));
    }
    if (generated)
        return;
    PxTest::ModalAnswerer answerer;
    answerer.queueButton(QStringLiteral("&Yes"));
    answerer.queueAccept();
    toc->trigger();
    QCOMPARE(answerer.titles(), (QStringList{"Panelora", "Table of Contents"}));
    QVERIFY(book()->isModified());
    // The editor wrote the page: next time no question.
    QVERIFY(book()->tocDocument() && book()->tocDocument()->isGeneratedByApp());
    PxTest::ModalAnswerer again;
    again.queueAccept();
    toc->trigger();
    QCOMPARE(again.titles(), QStringList{"Table of Contents"});
}

void TestBookManagerCommands::aRenameInTheContentsEditorReachesTheDiskOnlyWithSave_data()
{
    QTest::addColumn<bool>("hadContentsPage");
    QTest::addColumn<bool>("save");
    QTest::newRow("a book with its contents page, Discard") << true << false;
    QTest::newRow("a book with its contents page, Save") << true << true;
    QTest::newRow("a book without a contents page, Discard") << false << false;
    QTest::newRow("a book without a contents page, Save") << false << true;
}

void TestBookManagerCommands::aRenameInTheContentsEditorReachesTheDiskOnlyWithSave()
{
    QFETCH(bool, hadContentsPage);
    QFETCH(bool, save);
    const QString folder = m_dir->filePath(QStringLiteral("Harbour"));
    const QString opf = PagedBooks::writeComic(folder, 3);
    writeHandMadeOutline(folder);
    const QString tocPage = QDir(folder).filePath(QStringLiteral("html/toc.html"));
    const QString ncx = QDir(folder).filePath(QStringLiteral("toc.ncx"));
    // Saved once by the editor, with or without the contents page it makes from the outline.
    open(opf);
    book()->setModified();
    if (hadContentsPage)
        book()->generateTocPage();
    QVERIFY(m_host->controller()->saveBook());
    QCOMPARE(QFileInfo::exists(tocPage), hadContentsPage);
    QVERIFY(m_host->controller()->closeBook(BookController::DiscardChanges));
    open(opf);
    QVERIFY(!book()->isModified());
    QCOMPARE(QFileInfo::exists(tocPage), hadContentsPage);
    // The whole test folder: what lies beside the book counts too.
    const QMap<QString, QByteArray> lastSave = folderBytes(m_dir->path());

    {
        PxTest::ModalAnswerer answerer;
        answerer.queue(renameInContentsEditor(QStringLiteral("Two"), QStringLiteral("Night crossing")));
        action("actionTableOfContents")->trigger();
        QCOMPARE(answerer.titles(), QStringList{"Table of Contents"});
    }
    // OK changed the book, not a file.
    QVERIFY(book()->isModified());
    QCOMPARE(differences(lastSave, folderBytes(m_dir->path())), QStringList());

    if (!save) {
        PxTest::ModalAnswerer answerer;
        answerer.queueButton(QStringLiteral("Discard"));
        QVERIFY(m_host->controller()->closeBook(BookController::AskUser));
        QCOMPARE(answerer.texts(), QStringList{"The book has been modified."});
        QCOMPARE(differences(lastSave, folderBytes(m_dir->path())), QStringList());
        return;
    }
    {
        PxTest::ModalAnswerer answerer;
        answerer.queueButton(QStringLiteral("Save"));
        QVERIFY(m_host->controller()->closeBook(BookController::AskUser));
        QCOMPARE(answerer.answered(), 1);
    }
    const QMap<QString, QByteArray> saved = folderBytes(m_dir->path());
    // The contents page, the outline and the package, and nothing else.
    QStringList changed = differences(lastSave, saved);
    QVERIFY2(changed.removeAll(tocPage) == 1, qPrintable(changed.join(", ")));
    QVERIFY2(changed.removeAll(ncx) == 1, qPrintable(changed.join(", ")));
    changed.removeAll(opf);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));
    // Each says the new name.
    QCOMPARE(ncxLabels(ncx), (QStringList{"One", "Night crossing", "Three"}));
    const QString page = QString::fromUtf8(saved.value(tocPage));
    QVERIFY2(page.contains(QStringLiteral("<a href='p2.html'>Night crossing</a>")), qPrintable(page));
    QVERIFY(!page.contains(QStringLiteral(">Two<")));
    // The package lists the page, first in reading order.
    const QDomDocument package = PackageFixture::parse(opf);
    const QDomElement reference = package.elementsByTagName(QStringLiteral("reference")).at(0).toElement();
    QCOMPARE(reference.attribute(QStringLiteral("type")), QStringLiteral("toc"));
    QCOMPARE(reference.attribute(QStringLiteral("href")), QStringLiteral("html/toc.html"));
    QCOMPARE(PagedBooks::spineOrder(opf), (QStringList{"html/p1.html", "html/p2.html", "html/p3.html"}));
    const QString firstRef = package.elementsByTagName(QStringLiteral("itemref")).at(0).toElement().attribute("idref");
    const QDomNodeList items = package.elementsByTagName(QStringLiteral("item"));
    QString firstHref;
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).toElement().attribute(QStringLiteral("id")) == firstRef)
            firstHref = items.at(i).toElement().attribute(QStringLiteral("href"));
    }
    QCOMPARE(firstHref, QStringLiteral("html/toc.html"));

    // Opened again, the editor shows the name it saved.
    open(opf);
    QCOMPARE(book()->page(1)->getPageName(), QStringLiteral("Night crossing"));
}

void TestBookManagerCommands::metaDataAfterTheContentsEditorTakesTheBuiltPageWithoutAnError_data()
{
    QTest::addColumn<bool>("hadContentsPage");
    QTest::newRow("a book without a contents page") << false;
    QTest::newRow("a book with its contents page") << true;
}

// The contents editor builds the contents page in memory; MetaData right after it has nothing
// to copy or import: no error on the console or in the log, the built page kept, and Save
// writes it with the new author.
void TestBookManagerCommands::metaDataAfterTheContentsEditorTakesTheBuiltPageWithoutAnError()
{
    QFETCH(bool, hadContentsPage);
    const QString folder = m_dir->filePath(QStringLiteral("Harbour"));
    const QString opf = PagedBooks::writeComic(folder, 3);
    writeHandMadeOutline(folder);
    const QString tocPage = QDir(folder).filePath(QStringLiteral("html/toc.html"));
    open(opf);
    book()->setModified();
    if (hadContentsPage)
        book()->generateTocPage();
    QVERIFY(m_host->controller()->saveBook());
    QVERIFY(m_host->controller()->closeBook(BookController::DiscardChanges));
    open(opf);
    QCOMPARE(QFileInfo::exists(tocPage), hadContentsPage);
    const QMap<QString, QByteArray> lastSave = folderBytes(m_dir->path());

    {
        PxTest::ModalAnswerer answerer;
        answerer.queue(renameInContentsEditor(QStringLiteral("Two"), QStringLiteral("Night crossing")));
        action("actionTableOfContents")->trigger();
        QCOMPARE(answerer.answered(), 1);
    }
    const TocDocument *built = book()->tocDocument();
    QVERIFY(built && built->isUnsaved());
    QCOMPARE(QDir::cleanPath(built->path()), tocPage);

    auto capture = std::make_shared<Vellor::Log::CaptureAppender>();
    QSignalSpy console(m_dock, &BookManagerDock::consoleMessage);
    QAction *metaData = action("actionMetaDataSetting");
    QVERIFY(metaData);
    QCOMPARE(metaData->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    // A cover of the book itself: the dialog asks for one, and it needs no copy.
    const QString cover = QDir(folder).filePath(QStringLiteral("images/p.png"));
    {
        PxTest::ModalAnswerer answerer;
        answerer.queue([cover](QWidget *widget) {
            auto *dialog = qobject_cast<BookMetadataDialog *>(widget);
            if (!dialog)
                return false;
            auto *author = dialog->metadataPage()->findChild<QLineEdit *>(QStringLiteral("txtAuthor"));
            if (!author)
                return false;
            author->selectAll();
            QTest::keyClicks(author, QStringLiteral("Ana Roth"));
            if (dialog->metadataPage()->coverImage().isEmpty())
                dialog->metadataPage()->setCoverImage(cover);
            QTest::mouseClick(dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
            return true;
        });
        Vellor::Log::Logger::addAppender(capture);
        metaData->trigger();
        Vellor::Log::Logger::removeAppender(capture);
        QCOMPARE(answerer.answered(), 1);
    }
    QCOMPARE(book()->bookMetadata().author(), QStringLiteral("Ana Roth"));
    QVERIFY2(console.isEmpty(), qPrintable(console.value(0).value(0).toString()));
    QVERIFY(!capture->containsText(QStringLiteral("could not be copied")));
    QVERIFY(!capture->containsText(QStringLiteral("could not be imported")));
    for (const auto &record : capture->records())
        QVERIFY2(record.level < Vellor::Log::Level::Warn, qPrintable(record.line));
    // The page stays as the contents editor built it, in memory only.
    QCOMPARE(book()->bookMetadata().tocPage(), QStringLiteral("html/toc.html"));
    built = book()->tocDocument();
    QVERIFY(built && built->isUnsaved());
    QVERIFY2(built->toString().contains(QStringLiteral("Night crossing")), qPrintable(built->toString()));
    QCOMPARE(differences(lastSave, folderBytes(m_dir->path())), QStringList());

    {
        PxTest::ModalAnswerer close;
        close.queueButton(QStringLiteral("Save"));
        QVERIFY(m_host->controller()->closeBook(BookController::AskUser));
        QCOMPARE(close.texts(), QStringList{"The book has been modified."});
    }
    const QMap<QString, QByteArray> saved = folderBytes(m_dir->path());
    QStringList changed = differences(lastSave, saved);
    QVERIFY2(changed.removeAll(tocPage) == 1, qPrintable(changed.join(", ")));
    QVERIFY2(changed.removeAll(QDir(folder).filePath(QStringLiteral("toc.ncx"))) == 1, qPrintable(changed.join(", ")));
    QVERIFY2(changed.removeAll(opf) == 1, qPrintable(changed.join(", ")));
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));
    const QString page = QString::fromUtf8(saved.value(tocPage));
    QVERIFY2(page.contains(QStringLiteral("<a href='p2.html'>Night crossing</a>")), qPrintable(page));
    QVERIFY(!page.contains(QStringLiteral(">Two<")));
    const QDomDocument package = PackageFixture::parse(opf);
    QCOMPARE(package.elementsByTagName(QStringLiteral("dc:creator")).at(0).toElement().text(), QStringLiteral("Ana Roth"));
    const QDomElement reference = package.elementsByTagName(QStringLiteral("reference")).at(0).toElement();
    QCOMPARE(reference.attribute(QStringLiteral("type")), QStringLiteral("toc"));
    QCOMPARE(reference.attribute(QStringLiteral("href")), QStringLiteral("html/toc.html"));
    // Opened again: the same page, and nothing left to write.
    open(opf);
    QCOMPARE(book()->bookMetadata().tocPage(), QStringLiteral("html/toc.html"));
    QVERIFY(!book()->isModified());
}

void TestBookManagerCommands::aDeletionSavesTheBookAndLeavesNothingToAsk_data()
{
    QTest::addColumn<bool>("deleteFiles");
    QTest::addColumn<bool>("handMadeOutline");
    QTest::newRow("the file kept, the editor's outline") << false << false;
    QTest::newRow("the file deleted, the editor's outline") << true << false;
    QTest::newRow("the file kept, an outline made by hand") << false << true;
}

void TestBookManagerCommands::aDeletionSavesTheBookAndLeavesNothingToAsk()
{
    QFETCH(bool, deleteFiles);
    QFETCH(bool, handMadeOutline);
    const QString folder = m_dir->filePath(QStringLiteral("Harbour"));
    const QString opf = PagedBooks::writeComic(folder, 4);
    if (handMadeOutline)
        writeHandMadeOutline(folder);
    open(opf);
    // Saved once, so that every file is in the editor's shape.
    book()->setModified();
    QVERIFY(m_host->controller()->saveBook(true));
    m_dock->showTitleView(false);
    const QString doomed = book()->page(1)->getFilePath();
    selectRows({1});

    PxTest::ModalAnswerer answerer;
    answerer.queue([deleteFiles](QWidget *dialog) {
        auto *box = qobject_cast<QDialog *>(dialog);
        QCheckBox *check = dialog->findChild<QCheckBox *>();
        if (!box || !check || !check->isVisible())
            return false;
        check->setChecked(deleteFiles);
        box->accept();
        return true;
    });
    QTest::mouseClick(m_dock->findChild<QToolButton *>("tbDeletePageButton"), Qt::LeftButton);
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(book()->pageCount(), 3);
    QCOMPARE(QFileInfo::exists(doomed), !deleteFiles);
    QCOMPARE(PagedBooks::spineOrder(opf), (QStringList{"html/p1.html", "html/p3.html", "html/p4.html"}));
    // The deletion saved the book: nothing is left to save.
    QVERIFY(!book()->isModified());
    const QMap<QString, QByteArray> deleted = folderBytes(m_dir->path());

    // Close asks nothing and writes nothing.
    PxTest::ModalAnswerer none;
    QVERIFY(m_host->controller()->closeBook(BookController::AskUser));
    QCOMPARE(none.answered(), 0);
    QCOMPARE(differences(deleted, folderBytes(m_dir->path())), QStringList());
    open(opf);
    QCOMPARE(book()->pageCount(), 3);
}

void TestBookManagerCommands::aBlankPageReachesTheDiskOnlyWithSave_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("Discard") << "Discard";
    QTest::newRow("Save") << "Save";
    QTest::newRow("deleted, then Save") << "delete";
}

void TestBookManagerCommands::aBlankPageReachesTheDiskOnlyWithSave()
{
    QFETCH(QString, then);
    const QString folder = m_dir->filePath(QStringLiteral("Harbour"));
    const QString opf = PagedBooks::writeComic(folder, 3);
    open(opf);
    book()->setModified();
    QVERIFY(m_host->controller()->saveBook());
    m_dock->showTitleView(false);
    const QMap<QString, QByteArray> lastSave = folderBytes(m_dir->path());

    selectRows({1});
    action("actionInsertBlank")->trigger();
    QCOMPARE(book()->pageCount(), 4);
    Page *blank = book()->page(1);
    QTRY_VERIFY(!blank->isScaling());
    const QString image = blank->getImagePath();
    const QString pageFile = blank->getFilePath();
    QVERIFY(book()->isModified());

    if (then == QLatin1String("Discard")) {
        PxTest::ModalAnswerer answerer;
        answerer.queueButton(QStringLiteral("Discard"));
        QVERIFY(m_host->controller()->closeBook(BookController::AskUser));
        QCOMPARE(answerer.answered(), 1);
        QCOMPARE(differences(lastSave, folderBytes(m_dir->path())), QStringList());
        return;
    }
    if (then == QLatin1String("delete")) {
        selectRows({1});
        PxTest::ModalAnswerer answerer;
        answerer.queueAccept();
        QTest::mouseClick(m_dock->findChild<QToolButton *>("tbDeletePageButton"), Qt::LeftButton);
        QCOMPARE(book()->pageCount(), 3);
        QVERIFY(m_host->controller()->saveBook());
        QVERIFY(m_host->controller()->closeBook(BookController::DiscardChanges));
        // The deleted page's image was never listed: it is gone with it.
        const QStringList changed = differences(lastSave, folderBytes(m_dir->path()));
        QVERIFY2(!changed.contains(image), qPrintable(changed.join(", ")));
        QVERIFY2(!changed.contains(pageFile), qPrintable(changed.join(", ")));
        QVERIFY(!QFileInfo::exists(image));
        return;
    }
    QVERIFY(m_host->controller()->saveBook());
    // The new page's own sheet comes with it.
    const QString sheet = QDir::cleanPath(QFileInfo(pageFile).absoluteDir().filePath(blank->pageCssHref()));
    QVERIFY(!blank->pageCssHref().isEmpty());
    QVERIFY(m_host->controller()->closeBook(BookController::DiscardChanges));
    const QMap<QString, QByteArray> saved = folderBytes(m_dir->path());
    QStringList changed = differences(lastSave, saved);
    QVERIFY2(changed.removeAll(image) == 1, qPrintable(changed.join(", ")));
    QVERIFY2(changed.removeAll(pageFile) == 1, qPrintable(changed.join(", ")));
    QVERIFY2(changed.removeAll(sheet) == 1, qPrintable(changed.join(", ")));
    changed.removeAll(opf);
    changed.removeAll(QDir(folder).filePath(QStringLiteral("toc.ncx")));
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));
    QCOMPARE(QImage(image).pixelColor(300, 400), QColor(Qt::white));
    open(opf);
    QCOMPARE(book()->pageCount(), 4);
    QCOMPARE(book()->page(1)->getImagePath(), image);
    QCOMPARE(book()->page(1)->pageFlags(), int(Vellor::LayoutBlank));
}

void TestBookManagerCommands::addedPagesReachTheDiskOnlyWithSave_data()
{
    QTest::addColumn<QStringList>("sources");
    // How many times Add Pages is given the sources.
    QTest::addColumn<int>("runs");
    QTest::addColumn<QString>("then");
    // A file of the book under the name the first copy would take.
    QTest::addColumn<bool>("nameTaken");
    QTest::newRow("Discard") << QStringList{"shore.png", "chapter.pdf"} << 1 << "Discard" << false;
    QTest::newRow("one image twice, Discard") << QStringList{"shore.png"} << 2 << "Discard" << false;
    QTest::newRow("name taken, Discard") << QStringList{"shore.png"} << 1 << "Discard" << true;
    QTest::newRow("Save") << QStringList{"shore.png", "chapter.pdf"} << 1 << "Save" << false;
    QTest::newRow("one image twice, Save") << QStringList{"shore.png"} << 2 << "Save" << false;
    QTest::newRow("name taken, Save") << QStringList{"shore.png"} << 1 << "Save" << true;
}

void TestBookManagerCommands::addedPagesReachTheDiskOnlyWithSave()
{
    QFETCH(QStringList, sources);
    QFETCH(int, runs);
    QFETCH(QString, then);
    QFETCH(bool, nameTaken);
    const QString files = m_dir->filePath(QStringLiteral("files"));
    QVERIFY(QDir().mkpath(files));
    QVERIFY(PageSources::writePng(files + "/shore.png", Qt::red));
    QVERIFY(PageSources::writePdf(files + "/chapter.pdf", {Qt::green, Qt::blue}));
    const QString folder = m_dir->filePath(QStringLiteral("Harbour"));
    const QString scaled = QDir(folder).filePath(QStringLiteral("html/scaled-images"));
    const QString taken = scaled + QStringLiteral("/shore.png");
    if (nameTaken) {
        QVERIFY(QDir().mkpath(scaled));
        QVERIFY(PageSources::writePng(taken, Qt::yellow));
    }
    const QString opf = PagedBooks::writeComic(folder, 2);
    open(opf);
    book()->setModified();
    QVERIFY(m_host->controller()->saveBook());
    m_dock->showTitleView(false);
    const QMap<QString, QByteArray> lastSave = folderBytes(m_dir->path());

    selectRows({0});
    QStringList chosen;
    for (const QString &name : qAsConst(sources))
        chosen << files + QLatin1Char('/') + name;
    for (int run = 0; run < runs; ++run) {
        PxTest::ModalAnswerer answerer;
        answerer.queue(PageSources::chooseFiles(chosen));
        action("actionNewPage")->trigger();
    }
    // The PDF has two pages.
    const int added = book()->pageCount() - 2;
    QCOMPARE(added, runs * (sources.contains("chapter.pdf") ? sources.size() + 1 : sources.size()));
    QStringList images;
    QStringList pageFiles;
    for (int i = 1; i <= added; ++i) {
        QVERIFY(!book()->page(i)->isScaling());
        images << book()->page(i)->getImagePath();
        pageFiles << book()->page(i)->getFilePath();
        // The copies are written at once, for the pages to show them.
        QVERIFY(QFileInfo(images.last()).isFile());
        QCOMPARE(QFileInfo(images.last()).absolutePath(), QFileInfo(scaled).absoluteFilePath());
    }
    if (nameTaken)
        QVERIFY(!images.contains(taken));
    QCOMPARE(QSet<QString>(images.cbegin(), images.cend()).size(), images.size());
    QVERIFY(book()->isModified());

    if (then == QLatin1String("Discard")) {
        PxTest::ModalAnswerer answerer;
        answerer.queueButton(QStringLiteral("Discard"));
        QVERIFY(m_host->controller()->closeBook(BookController::AskUser));
        QCOMPARE(answerer.answered(), 1);
        QCOMPARE(differences(lastSave, folderBytes(m_dir->path())), QStringList());
        return;
    }
    QVERIFY(m_host->controller()->saveBook());
    // Each new page brings its own sheet.
    QStringList sheets;
    for (int i = 1; i <= added; ++i) {
        const Page *page = book()->page(i);
        QVERIFY(!page->pageCssHref().isEmpty());
        sheets << QDir::cleanPath(QFileInfo(page->getFilePath()).absoluteDir().filePath(page->pageCssHref()));
    }
    QVERIFY(m_host->controller()->closeBook(BookController::DiscardChanges));
    QStringList changed = differences(lastSave, folderBytes(m_dir->path()));
    for (const QString &path : qAsConst(images) + pageFiles + sheets)
        QVERIFY2(changed.removeAll(path) == 1, qPrintable(path + ": " + changed.join(", ")));
    changed.removeAll(opf);
    changed.removeAll(QDir(folder).filePath(QStringLiteral("toc.ncx")));
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));
    for (const QString &image : qAsConst(images)) {
        if (QFileInfo(image).fileName().startsWith(QLatin1String("shore")))
            QCOMPARE(QImage(image).pixelColor(10, 10), QColor(Qt::red));
    }

    open(opf);
    QCOMPARE(book()->pageCount(), 2 + added);
    for (int i = 1; i <= added; ++i) {
        QCOMPARE(book()->page(i)->getImagePath(), images.at(i - 1));
        QVERIFY(!QImage(images.at(i - 1)).isNull());
    }
}

void TestBookManagerCommands::bookDetectionSettingsOpenWithTheProductName()
{
    open(PagedBooks::writeComic(m_dir->path(), 2));
    PxTest::ModalAnswerer answerer;
    answerer.queueReject();
    action("actionPaneDetectionSetting")->trigger();
    QCOMPARE(answerer.titles(), QStringList{"Panelora"});
}

QTEST_MAIN(TestBookManagerCommands)
#include "tst_bookmanagercommands.moc"
