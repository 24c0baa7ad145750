// The table-of-contents dialog and its NCX outline on real books: loading, editing and saving
// the outline, the page marks, and renames that wait for OK.

#include "app/dialogs/NCXTreeWidget.h"
#include "app/dialogs/TOCDialog.h"

#include "book/BookFactory.h"
#include "book/FixedLayoutBook.h"
#include "book/NcxDocument.h"
#include "book/Page.h"
#include "book/BookType.h"
#include "helpers/ShellBooks.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/ShownTexts.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <memory>

using Vellor::FixedLayoutBook;

namespace {

// An outline as text: "title" per entry, children in brackets: "a[b[c]] d".
QString shape(QTreeWidgetItem *parent)
{
    QStringList parts;
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem *item = parent->child(i);
        QString part = item->text(0);
        if (item->childCount() > 0)
            part += "[" + shape(item) + "]";
        parts << part;
    }
    return parts.join(' ');
}

QTreeWidgetItem *entry(NCXTreeWidget *tree, const QString &title)
{
    // Titles are matched whole and at any depth; of several equal ones the first found is taken.
    // The result is null when no entry has the title, and the rename helper below polls on that.
    const auto found = tree->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// navPoint id, playOrder, label and src of the saved file, in document order, with depth.
QStringList savedNavPoints(const QString &ncxPath)
{
    QFile file(ncxPath);
    // A file that cannot be opened gives a one-element list, so a comparison fails with a readable
    // reason instead of looking like an empty outline.
    if (!file.open(QIODevice::ReadOnly))
        return {"unreadable"};
    QDomDocument doc;
    doc.setContent(&file);
    QStringList result;
    // The list comes in document order, so a parent stands before its children and the flat result
    // shows the pre-order.
    const QDomNodeList points = doc.elementsByTagName("navPoint");
    for (int i = 0; i < points.count(); ++i) {
        const QDomElement point = points.item(i).toElement();
        int depth = 0;
        // The walk goes up through directly enclosing navPoints and stops at the first other node,
        // so a top-level entry has depth 0 and a grandchild has depth 2.
        for (QDomNode p = point.parentNode(); p.nodeName() == "navPoint"; p = p.parentNode())
            ++depth;
        // The four strings go into one arg() call, so a percent sign in a label is not taken for a
        // later placeholder. A child entry reads, for instance, "1 toc-2 2 Two html/p2.html".
        result << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(depth)
                      .arg(point.attribute("id"), point.attribute("playOrder"),
                           point.firstChildElement("navLabel").firstChildElement("text").text(),
                           point.firstChildElement("content").attribute("src"));
    }
    return result;
}

} // namespace

// Each test function, and each data row of one, runs between its own init() and cleanup(), so a
// test may edit, save or even replace the book without touching the next one.
class TestTocDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aNestedOutlineLoadsAndSavesInPreOrder();
    void outlineEdits_data();
    void outlineEdits();
    void removingAnEntryLiftsItsChildrenAndSignalsOnce();
    void pagesInTheOutlineAreMarkedAndDrawnWithACheck();
    void pagesWithoutAThumbnailShareOnePageIcon();
    void addingAPageFollowsTheNearestEarlierEntry();
    void renamesAndOutlineChangesWaitForOk_data();
    void renamesAndOutlineChangesWaitForOk();
    void removeButtonFollowsTheOutlineSelection();
    void longNamesLeaveThumbnailsAndMarksInSightAndReadWholeInTheToolTip_data();
    void longNamesLeaveThumbnailsAndMarksInSightAndReadWholeInTheToolTip();
    void okWithoutAChangeKeepsTheOutlineGenerated_data();
    void okWithoutAChangeKeepsTheOutlineGenerated();

private:
    // The tree's signals and the page list carry paths with native separators, so expected paths
    // are converted the same way before they are compared.
    QString pagePath(int index) const { return QDir::toNativeSeparators(m_book->page(index)->getFilePath()); }
    // Replaces the book's outline: each entry is (depth, page index, title).
    void setOutline(const QList<std::tuple<int, int, QString>> &entries);

    SettingsSandbox m_sandbox;
    // Holds the files of the current book. It is replaced in the next init(), after cleanup() has
    // deleted the book that used them.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Owned by the test object and deleted in cleanup(). A test that closes the book itself has to
    // leave a reopened book or null here.
    FixedLayoutBook *m_book = nullptr;
};

void TestTocDialog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    const QString opf = ShellBooks::write(m_dir->filePath("book"), ShellBooks::Kind::Comic, 5);
    m_book = Vellor::BookFactory::instance()->openBook(opf);
    QVERIFY(m_book);
    QCOMPARE(m_book->pageCount(), 5);
    QVERIFY(m_book->ncxDocument());
}

void TestTocDialog::cleanup()
{
    // When the book could not be opened the pointer is null, and deleting null does nothing.
    delete m_book;
    m_book = nullptr;
}

void TestTocDialog::setOutline(const QList<std::tuple<int, int, QString>> &entries)
{
    NcxDocument *ncx = m_book->ncxDocument();
    ncx->clearNavMap();
    // Made by hand, as in the dialog: a save keeps it.
    ncx->setGenerated(false);
    // parents[d] is the node an entry of depth d goes under; position 0 is the navMap itself. An
    // entry may be at most one level deeper than the one before it, otherwise it lands under that
    // previous entry, whatever depth it asked for.
    QList<QDomNode> parents{ncx->getNavMap()};
    for (const auto &[depth, index, title] : entries) {
        // Cutting the list drops the branches that are finished. For A at 0, B at 1, C at 2 and D
        // at 1, the list before D is navMap, A, B, C; keeping two elements leaves navMap and A, so
        // D becomes a child of A.
        parents = parents.mid(0, depth + 1);
        parents << ncx->createNavPoint(title, m_book->page(index)->getFilePath(), parents.last());
    }
}

void TestTocDialog::aNestedOutlineLoadsAndSavesInPreOrder()
{
    setOutline({{0, 0, "One"}, {1, 1, "Two"}, {2, 2, "Three"}, {0, 3, "Four"}});
    NCXTreeWidget tree;
    tree.setNcxDocument(m_book->ncxDocument());
    // The spy is attached before load(), because loading itself has to announce each entry: that
    // is how a listener learns which pages are in the outline. Nested entries are announced too,
    // in pre-order.
    QSignalSpy added(&tree, &NCXTreeWidget::navPointAdded);
    tree.load();
    QCOMPARE(shape(tree.invisibleRootItem()), QStringLiteral("One[Two[Three]] Four"));
    QCOMPARE(added.count(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(added.at(i).at(0).toString(), pagePath(i));
    QVERIFY(!tree.currentItem());

    tree.save();
    // Two steps are needed: the tree writes its entries into the document in memory, then the
    // document writes itself to disk, which is where savedNavPoints() reads.
    QVERIFY(m_book->ncxDocument()->save());
    // Ids and play order run on through all levels from 1 and do not restart inside a branch, so
    // "Four" is number 4 although it is the second top-level entry.
    QCOMPARE(savedNavPoints(m_book->ncxDocument()->path()),
             (QStringList{"0 toc-1 1 One html/p1.html", "1 toc-2 2 Two html/p2.html",
                          "2 toc-3 3 Three html/p3.html", "0 toc-4 4 Four html/p4.html"}));
    QVERIFY(!m_book->ncxDocument()->isGenerated());
}

void TestTocDialog::outlineEdits_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("command");
    // The two flags are the state before the command runs. Rows that insert name no current entry,
    // so their flags are fillers and are not compared.
    QTest::addColumn<bool>("canLeft");
    // The flag tells the level, not whether a move will have an effect: "A" is top-level and so
    // may move right, yet with no entry before it the move leaves the outline as it was.
    QTest::addColumn<bool>("canRight");
    QTest::addColumn<QString>("after");

    // Start: A[B C D] E
    QTest::newRow("demoting the first top-level entry changes nothing")
        << "A" << "right" << false << true << "A[B C D] E";
    QTest::newRow("demoting puts an entry under the one before it") << "E" << "right" << false << true
                                                                     << "A[B C D E]";
    QTest::newRow("a nested entry is not demoted") << "C" << "right" << true << false << "A[B C D] E";
    // C leaves its parent and stands right after it, and D, which followed C, goes under C. Read
    // from top to bottom the order stays A B C D E.
    QTest::newRow("promoting the second of three children adopts the third")
        << "C" << "left" << true << false << "A[B] C[D] E";
    QTest::newRow("promoting the last child puts it after its parent")
        << "D" << "left" << true << false << "A[B C] D E";
    QTest::newRow("a top-level entry is not promoted") << "E" << "left" << false << true << "A[B C D] E";
    // A new first child comes directly after its predecessor in reading order. Placed after A on
    // A's own level, X would come behind B, C and D.
    QTest::newRow("inserting after an entry with children makes the first child")
        << "" << "insert X after A" << false << false << "A[X B C D] E";
    QTest::newRow("inserting after a leaf follows it on its level")
        << "" << "insert X after C" << false << false << "A[B C X D] E";
    QTest::newRow("inserting without a previous entry goes to the top")
        << "" << "insert X first" << false << false << "X A[B C D] E";
    // An unknown path differs from an empty one: an empty path means the top of the outline, while
    // a path that matches no entry leaves the tree unchanged and sends no signal.
    QTest::newRow("inserting after an unknown entry inserts nothing")
        << "" << "insert X after nowhere" << false << false << "A[B C D] E";
}

void TestTocDialog::outlineEdits()
{
    QFETCH(QString, current);
    QFETCH(QString, command);
    QFETCH(bool, canLeft);
    QFETCH(bool, canRight);
    QFETCH(QString, after);

    setOutline({{0, 0, "A"}, {1, 1, "B"}, {1, 2, "C"}, {1, 3, "D"}, {0, 4, "E"}});
    NCXTreeWidget tree;
    tree.setNcxDocument(m_book->ncxDocument());
    tree.load();
    // Attached after load(), so the five signals of loading are not counted and the count below
    // belongs to the command alone.
    QSignalSpy added(&tree, &NCXTreeWidget::navPointAdded);
    if (!current.isEmpty()) {
        tree.setCurrentItem(entry(&tree, current));
        QCOMPARE(tree.canMoveLeft(), canLeft);
        QCOMPARE(tree.canMoveRight(), canRight);
    }
    // The path belongs to no page of the book; the tree takes the entry without the page having to
    // exist.
    const QString newPath = QStringLiteral("/elsewhere/x.html");
    if (command == "right")
        tree.moveCurrentItemRight();
    else if (command == "left")
        tree.moveCurrentItemLeft();
    else if (command == "insert X after A")
        tree.insertItem("X", newPath, pagePath(0));
    else if (command == "insert X after C")
        tree.insertItem("X", newPath, pagePath(2));
    else if (command == "insert X first")
        tree.insertItem("X", newPath, QString());
    else if (command == "insert X after nowhere")
        tree.insertItem("X", newPath, "/elsewhere/none.html");
    QCOMPARE(shape(tree.invisibleRootItem()), after);
    // The expected count comes from the expected outline: none of the starting titles holds an X,
    // so its presence means one insertion and one signal. For moves, the moved entry has to stay
    // current so that it can be moved again.
    if (command.startsWith("insert"))
        QCOMPARE(added.count(), after.contains('X') ? 1 : 0);
    else
        QCOMPARE(tree.currentItem()->text(0), current);
}

void TestTocDialog::removingAnEntryLiftsItsChildrenAndSignalsOnce()
{
    setOutline({{0, 0, "A"}, {1, 1, "B"}, {2, 2, "C"}, {1, 3, "D"}, {0, 4, "E"}});
    NCXTreeWidget tree;
    tree.setNcxDocument(m_book->ncxDocument());
    tree.load();
    QSignalSpy removed(&tree, &NCXTreeWidget::navPointRemoved);
    tree.setCurrentItem(entry(&tree, "A"));
    tree.removeItem();
    // B and D take the place of A in their old order, and B keeps its own child C, so lifting goes
    // up one level and does not flatten the branch.
    QCOMPARE(shape(tree.invisibleRootItem()), QStringLiteral("B[C] D E"));
    // Lifted entries are still in the outline, so they must not be reported as removed; otherwise
    // their pages would lose their marks.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).toString(), pagePath(0));

    removed.clear();
    tree.removeAllItems();
    QCOMPARE(tree.topLevelItemCount(), 0);
    // B, C, D and E are reported one by one, the nested C included. The document's count below is
    // 2 because getNavPoints() gives the top level alone, which is still A and E.
    QCOMPARE(removed.count(), 4);
    // Cancelled or not, the document holds its outline until save().
    QCOMPARE(m_book->ncxDocument()->getNavPoints().size(), 2);
}

void TestTocDialog::pagesInTheOutlineAreMarkedAndDrawnWithACheck()
{
    setOutline({{0, 0, "One"}, {0, 2, "Three"}});
    TOCDialog dialog(m_book);
    auto *list = dialog.findChild<QListWidget *>("listWidget");
    QCOMPARE(list->count(), 5);
    // A list item keeps its page's path under Qt::UserRole and, one role further, whether the page
    // is in the outline.
    QList<bool> marks;
    for (int i = 0; i < list->count(); ++i)
        marks << list->item(i)->data(Qt::UserRole + 1).toBool();
    QCOMPARE(marks, (QList<bool>{true, false, true, false, false}));
    QCOMPARE(list->item(0)->data(Qt::UserRole).toString(), pagePath(0));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Table of Contents"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The picture is of the viewport, not the whole list widget, because visualItemRect() gives
    // its positions in viewport coordinates.
    const QImage image = list->viewport()->grab().toImage();
    // The check mark's green sits 30 pixels left of the entry's right edge, at its middle.
    auto greenAt = [&](int row) {
        const QRect rect = list->visualItemRect(list->item(row));
        // The searched square is 16 by 16 pixels. With a right edge at 199 it covers the columns
        // 169 to 184.
        for (int x = rect.right() - 30; x < rect.right() - 14; ++x) {
            for (int y = rect.top() + rect.height() / 2 - 15; y < rect.top() + rect.height() / 2 + 1; ++y) {
                // On a scaled screen the picture has more pixels than the widget has units. With a
                // viewport 200 wide and a picture 400 wide, x = 50 is read at pixel 100.
                const QColor c = image.pixelColor(x * image.width() / list->viewport()->width(),
                                                  y * image.height() / list->viewport()->height());
                // Ranges instead of one exact colour, since smoothed edges mix the mark with what
                // lies beneath it. One matching pixel is enough.
                if (c.green() > 120 && c.red() < 110 && c.blue() < 60)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(greenAt(0));
    QVERIFY(!greenAt(1));
}

void TestTocDialog::pagesWithoutAThumbnailShareOnePageIcon()
{
    const QSize size(32, 32);
    const QImage pageIcon = QIcon(QStringLiteral(":/icon/icons/page.svg")).pixmap(size).toImage();
    QVERIFY(!pageIcon.isNull());
    QList<qint64> keys;
    // The first dialog is destroyed at the end of its round, before the second is built, so an
    // equal key in both rounds shows that the icon outlives a dialog.
    for (int round = 0; round < 2; ++round) {
        TOCDialog dialog(m_book);
        auto *list = dialog.findChild<QListWidget *>("listWidget");
        QCOMPARE(list->count(), m_book->pageCount());
        for (int i = 0; i < list->count(); ++i) {
            const QPixmap *thumbnail = m_book->page(i)->getThumbnail();
            // A page with a thumbnail of its own shows that instead, so it has no part in the
            // comparison.
            if (thumbnail && !thumbnail->isNull())
                continue;
            const QIcon icon = list->item(i)->icon();
            QCOMPARE(icon.pixmap(size).toImage(), pageIcon);
            // Equal pictures could still be separate copies. The cache key is the same when icons
            // share their data, which is what this test is about.
            keys << icon.cacheKey();
        }
    }
    // Without at least one page lacking a thumbnail the test would prove nothing, and first()
    // needs a list that is not empty.
    QVERIFY(!keys.isEmpty());
    QCOMPARE(keys.count(keys.first()), keys.size());
}

void TestTocDialog::addingAPageFollowsTheNearestEarlierEntry()
{
    setOutline({{0, 0, "One"}, {1, 1, "Two"}, {0, 3, "Four"}});
    TOCDialog dialog(m_book);
    dialog.show();
    auto *list = dialog.findChild<QListWidget *>("listWidget");
    auto *tree = dialog.findChild<NCXTreeWidget *>("treeWidget");
    auto *add = dialog.findChild<QPushButton *>("btnAddPage");

    // Page three follows page two's entry, the nearest earlier page in the outline.
    list->setCurrentRow(2);
    QVERIFY(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    // "Two" is a leaf, so the new entry follows it on its level and becomes a child of "One". Its
    // title is the page's name, p3.
    QCOMPARE(shape(tree->invisibleRootItem()), QStringLiteral("One[Two p3] Four"));
    QVERIFY(list->item(2)->data(Qt::UserRole + 1).toBool());
    // The button stays as it was until the selection changes; a second click adds nothing.
    QVERIFY(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(shape(tree->invisibleRootItem()), QStringLiteral("One[Two p3] Four"));
    // Page four already has an entry, so selecting it switches the button off.
    list->setCurrentRow(3);
    QVERIFY(!add->isEnabled());

    // Without an earlier entry the page goes first.
    tree->setCurrentItem(entry(tree, "One"));
    // Removing "One" lifts "Two" to the top level and takes page one out of the outline, so page
    // one can be added again and has no entry of an earlier page to follow.
    tree->removeItem();
    // Row 3 was current until now; the change of row is what makes the button look at the outline
    // again.
    list->setCurrentRow(0);
    QVERIFY(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(tree->topLevelItem(0)->text(0), list->item(0)->text());
}

void TestTocDialog::renamesAndOutlineChangesWaitForOk_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("Cancel keeps the book") << false;
    QTest::newRow("OK writes the outline and the name") << true;
}

void TestTocDialog::renamesAndOutlineChangesWaitForOk()
{
    QFETCH(bool, ok);
    setOutline({{0, 0, "One"}, {0, 1, "Two"}});
    // Saved first, so that isModified() after the dialog tells what the dialog did and not what
    // the preparation did.
    QVERIFY(m_book->save());
    QVERIFY(!m_book->isModified());
    const QString oldName = m_book->page(1)->getPageName();

    TOCDialog dialog(m_book);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Opening renames nothing.
    QCOMPARE(m_book->page(1)->getPageName(), oldName);
    auto *tree = dialog.findChild<NCXTreeWidget *>("treeWidget");
    auto *list = dialog.findChild<QListWidget *>("listWidget");

    // Rename in place, as a user does: the inline editor, a new title, Return.
    tree->setCurrentItem(entry(tree, "Two"));
    tree->editItem();
    // The inline editor is a child of the tree's viewport and is there while an entry is being
    // edited, so it has to be looked up anew after each editItem().
    auto *editor = tree->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "Harbour Night");
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor commits on the next turn of the event loop.
    QTRY_COMPARE(list->item(1)->text(), QStringLiteral("Harbour Night"));
    // The dialog's own list already shows the new name while the page still has the old one. That
    // gap is what lets Cancel drop the rename.
    QCOMPARE(m_book->page(1)->getPageName(), oldName);
    // And the first entry goes.
    tree->setCurrentItem(entry(tree, "One"));
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnDeletePage"), Qt::LeftButton);
    QVERIFY(!list->item(0)->data(Qt::UserRole + 1).toBool());

    auto *buttons = dialog.findChild<QDialogButtonBox *>("buttonBox");
    QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(dialog.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(m_book->isModified(), ok);
    QCOMPARE(m_book->page(1)->getPageName(), ok ? QStringLiteral("Harbour Night") : oldName);
    const QList<QDomNode> points = m_book->ncxDocument()->getNavPoints();
    QStringList labels;
    for (const QDomNode &point : points)
        labels << NcxDocument::getNavLabel(point);
    // The parentheses round the two-element list are needed: the preprocessor does not see braces
    // as a group and would split the macro's arguments at the comma.
    QCOMPARE(labels, ok ? QStringList{"Harbour Night"} : (QStringList{"One", "Two"}));
    if (ok) {
        QVERIFY(m_book->save());
        // The remaining entry is numbered afresh from 1, while its target stays the second page's
        // file.
        QCOMPARE(savedNavPoints(m_book->ncxDocument()->path()), QStringList{"0 toc-1 1 Harbour Night html/p2.html"});
    }
}

void TestTocDialog::longNamesLeaveThumbnailsAndMarksInSightAndReadWholeInTheToolTip_data()
{
    QTest::addColumn<QString>("name");
    // Whether the name is given in the dialog's outline, as a user renames an entry.
    QTest::addColumn<bool>("renamedInPlace");
    // Whether the name is expected to be too wide for the list, so that the tool tip has to supply
    // the whole of it.
    QTest::addColumn<bool>("elided");
    QTest::newRow("short") << QStringLiteral("Harbour") << false << false;
    QTest::newRow("words") << QStringLiteral("Chapter Four: The Night the Lighthouse Keeper Left the Harbour") << false
                           << true;
    QTest::newRow("one long word") << QStringLiteral("Leuchtturmwärterabschiedsnachtgeschichtensammlung") << false
                                   << true;
    QTest::newRow("Japanese") << QStringLiteral("第四章　灯台守が港を去った夜のこと、そしてその翌朝") << false << true;
    QTest::newRow("renamed in the outline") << QStringLiteral("Chapter Four: The Night the Lighthouse Keeper Left")
                                            << true << true;
}

void TestTocDialog::longNamesLeaveThumbnailsAndMarksInSightAndReadWholeInTheToolTip()
{
    QFETCH(QString, name);
    QFETCH(bool, renamedInPlace);
    QFETCH(bool, elided);
    // Pages one, two and five get a mark: the long name under test, a neighbour before it and the
    // last row. Page three stays unmarked as the counter-check.
    setOutline({{0, 0, "One"}, {0, 1, "Two"}, {0, 4, "Five"}});
    if (!renamedInPlace)
        m_book->page(1)->setPageName(name);
    TOCDialog dialog(m_book);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *list = dialog.findChild<QListWidget *>("listWidget");
    if (renamedInPlace) {
        auto *tree = dialog.findChild<NCXTreeWidget *>("treeWidget");
        tree->setCurrentItem(entry(tree, "Two"));
        tree->editItem();
        auto *editor = tree->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, name);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // The item's text is the full name; shortening is a matter of drawing and must not reach the
    // data.
    QTRY_COMPARE(list->item(1)->text(), name);
    // Lets pending layout and paint events run, so that the positions and the picture taken below
    // belong to the final names.
    QCoreApplication::processEvents();

    // Nothing to scroll sideways: every entry, its thumbnail and its mark lie in the list's sight.
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    const QRect inSight = list->viewport()->rect();
    for (int row = 0; row < list->count(); ++row) {
        const QRect rect = list->visualItemRect(list->item(row));
        // Both edges are checked for each row, because one entry as wide as its name would push
        // its mark, which hangs on the right edge, out of view.
        QVERIFY2(rect.left() >= inSight.left() && rect.right() <= inSight.right(),
                 qPrintable(QStringLiteral("row %1 at %2..%3 of %4").arg(row).arg(rect.left()).arg(rect.right())
                                .arg(inSight.width())));
    }
    const QImage image = list->viewport()->grab().toImage();
    const qreal scale = qreal(image.width()) / list->viewport()->width();
    // The mark's green, 30 pixels left of the entry's right edge, at its middle; and the thumbnail
    // in the middle of the entry's upper part, on the list's white.
    auto count = [&](int row, const QRect &area, const std::function<bool(const QColor &)> &test) {
        // The area is relative to the entry's top left corner, so the same square can be tried on
        // each row. Moving to the viewport and scaling to the picture's pixels happen here and not
        // in the callers.
        const QRect rect = list->visualItemRect(list->item(row));
        int found = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            for (int y = area.top(); y <= area.bottom(); ++y) {
                if (test(image.pixelColor(int((rect.left() + x) * scale), int((rect.top() + y) * scale))))
                    ++found;
            }
        }
        return found;
    };
    auto green = [](const QColor &c) { return c.green() > 120 && c.red() < 110 && c.blue() < 60; };
    // The list's ground is white, with a lightness of 255, so anything clearly darker counts as
    // part of a thumbnail.
    auto notWhite = [](const QColor &c) { return c.lightness() < 235; };
    for (int row : {0, 1, 4}) {
        const QRect rect = list->visualItemRect(list->item(row));
        QVERIFY2(count(row, QRect(rect.width() - 30, rect.height() / 2 - 15, 16, 16), green) > 0,
                 qPrintable(QStringLiteral("no mark on row %1").arg(row)));
        // The square is 40 by 40 pixels, centred across the entry and 10 pixels below its top. In
        // an entry 200 wide it begins at column 80.
        QVERIFY2(count(row, QRect(rect.width() / 2 - 20, 10, 40, 40), notWhite) > 0,
                 qPrintable(QStringLiteral("no thumbnail on row %1").arg(row)));
    }
    // The same square on a row outside the outline must hold no green at all; otherwise the checks
    // above could be met by a thumbnail's own colours.
    QCOMPARE(count(2, QRect(list->visualItemRect(list->item(2)).width() - 30,
                            list->visualItemRect(list->item(2)).height() / 2 - 15, 16, 16),
                   green),
             0);

    // Resting on the entry reads its whole name when the list shows less, and its file always.
    const QPoint at = list->visualItemRect(list->item(1)).center();
    // The tool-tip event is sent directly, so the test does not depend on a real pointer or on the
    // hover delay. It needs the position twice: in the viewport for finding the entry, on the
    // screen for placing the tip.
    QHelpEvent rest(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list->viewport(), &rest);
    QTRY_VERIFY(QToolTip::isVisible());
    // The text is copied and the tip hidden before the checks, since a failing check returns at
    // once and would leave the tip on screen.
    const QString tip = QToolTip::text();
    QToolTip::hideText();
    QVERIFY2(tip.contains(m_book->page(1)->getFilePath()), qPrintable(tip));
    // Works both ways: a shortened name has to be in the tip, and a name that fits must not be
    // repeated there.
    QCOMPARE(tip.contains(name), elided);
    const QString spoken = QStringLiteral("%1 is %2 pixels in %3").arg(name)
                               .arg(list->fontMetrics().horizontalAdvance(name)).arg(inSight.width());
    // Guards the test data: a row that expects shortening must have a name wider than the list
    // less 8 pixels, or the check above would rest on nothing. Rows without shortening pass here.
    QVERIFY2(list->fontMetrics().horizontalAdvance(name) > inSight.width() - 8 || !elided, qPrintable(spoken));
    const QStringList cut = ShownTexts::cut(&dialog);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestTocDialog::removeButtonFollowsTheOutlineSelection()
{
    setOutline({{0, 0, "One"}, {1, 1, "Two"}});
    TOCDialog dialog(m_book);
    dialog.show();
    auto *tree = dialog.findChild<NCXTreeWidget *>("treeWidget");
    auto *remove = dialog.findChild<QPushButton *>("btnDeletePage");
    auto *left = dialog.findChild<QPushButton *>("btnLeft");
    auto *right = dialog.findChild<QPushButton *>("btnRight");
    // "Two" is nested, so it can be promoted but not demoted.
    tree->setCurrentItem(entry(tree, "Two"));
    QVERIFY(remove->isEnabled());
    QVERIFY(left->isEnabled());
    QVERIFY(!right->isEnabled());
    // This clears the selection but leaves the current item, so the remove button has to follow
    // the selection and not the current item.
    tree->clearSelection();
    QVERIFY(!remove->isEnabled());
    // Promote and demote keep their last state.
    QVERIFY(left->isEnabled());
    QVERIFY(!right->isEnabled());
    QVERIFY(dialog.findChild<QAction *>("actionRename")->isEnabled());
}

void TestTocDialog::okWithoutAChangeKeepsTheOutlineGenerated_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("changed");
    QTest::newRow("nothing touched") << "" << false;
    QTest::newRow("renamed and renamed back") << "rename back" << false;
    QTest::newRow("an entry renamed") << "rename" << true;
    QTest::newRow("an entry removed") << "remove" << true;
    QTest::newRow("an entry demoted") << "demote" << true;
}

void TestTocDialog::okWithoutAChangeKeepsTheOutlineGenerated()
{
    QFETCH(QString, edit);
    QFETCH(bool, changed);
    // The book's outline, as the editor generated it, is on disk.
    m_book->generateNCX(true);
    m_book->generateOPF();
    // Building the outline and the package must leave the book unmodified, or the check after the
    // dialog could not tell whether OK changed anything.
    QVERIFY(!m_book->isModified());
    const QString ncxPath = m_book->ncxDocument()->path();
    // Kept as bytes, so that an untouched outline can be compared exactly and not just by its
    // entries.
    const QByteArray before = PackageFixture::readFile(ncxPath);
    QVERIFY(m_book->ncxDocument()->isGenerated());
    QCOMPARE(savedNavPoints(ncxPath).size(), 5);

    TOCDialog dialog(m_book);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *tree = dialog.findChild<NCXTreeWidget *>("treeWidget");
    // A failing check inside this helper returns from the helper alone. The failure is recorded,
    // but the test goes on with its next statement.
    const auto rename = [&](const QString &from, const QString &to) {
        tree->setCurrentItem(entry(tree, from));
        tree->editItem();
        auto *editor = tree->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, to);
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor commits later, from the event loop. Waiting for the new title matters when a
        // second rename follows, because that one looks the entry up by this title.
        QTRY_VERIFY(entry(tree, to));
    };
    // "rename back" starts with "rename" as well, so that row makes both renames and ends with the
    // title it began with.
    if (edit.startsWith("rename"))
        rename("p2", "Night crossing");
    if (edit == "rename back")
        rename("Night crossing", "p2");
    if (edit == "remove") {
        tree->setCurrentItem(entry(tree, "p2"));
        QTest::mouseClick(dialog.findChild<QPushButton *>("btnDeletePage"), Qt::LeftButton);
    }
    // "p2" has "p1" before it on the top level, so it can go under that entry and the outline
    // really changes.
    if (edit == "demote") {
        tree->setCurrentItem(entry(tree, "p2"));
        QTest::mouseClick(dialog.findChild<QPushButton *>("btnRight"), Qt::LeftButton);
    }
    QTest::mouseClick(dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The flag decides what later builds do: a generated outline is made anew from the pages,
    // while one made by hand is kept. OK must therefore clear it for a real change and leave it
    // for none.
    QCOMPARE(m_book->ncxDocument()->isGenerated(), !changed);
    QCOMPARE(m_book->isModified(), changed);
    // What follows is about an outline that stays generated, so rows with a change end here.
    if (changed)
        return;
    QCOMPARE(m_book->page(1)->getPageName(), QStringLiteral("p2"));
    m_book->generateOPF();
    QCOMPARE(PackageFixture::readFile(ncxPath), before);

    // A page added afterwards reaches the table of contents at the next Build, and its name
    // comes back at reopen.
    Vellor::Page *added = m_book->insertPage(Vellor::ComicBookType, 5);
    QVERIFY(added);
    added->setPageName(QStringLiteral("Landfall"));
    m_book->generateNCX(true);
    m_book->generateOPF();
    const QStringList points = savedNavPoints(ncxPath);
    QCOMPARE(points.size(), 6);
    // The new page was inserted at index 5, behind the five others, so it is entry 6. Its file
    // name is asked from the page and not assumed.
    QCOMPARE(points.last(), QStringLiteral("0 toc-6 6 Landfall html/") + QFileInfo(added->getFilePath()).fileName());
    // Copied before the book is deleted, since the path has to outlive the object it comes from.
    const QString opf = m_book->opfPath();
    delete m_book;
    m_book = Vellor::BookFactory::instance()->openBook(opf);
    QVERIFY(m_book);
    // The name was set on an object that no longer exists, so it can come back through the saved
    // files alone.
    QCOMPARE(m_book->page(5)->getPageName(), QStringLiteral("Landfall"));
}

// The tests show real widgets, so this macro sets up a full QApplication. The moc file is included
// at the end because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestTocDialog)
#include "tst_tocdialog.moc"
