// The wizard's step list: the arrow follows the current step and nothing else moves it.

#include "app/wizard/SideBarWidget.h"

#include <QIcon>
#include <QListWidget>
#include <QtTest>

namespace {

// Reads the state of the step list from its pictures: each row's icon is rendered and compared
// with the blank and arrow resources, which turns the list into words such as "arrow", "blank" for
// the tests to compare. The tests add entries, call setCurrentItem() and look at the inner list,
// found by its object name "pagesList". An entry has no icon until a setCurrentItem() call, which
// gives the current row the arrow and the other rows the blank square.
const QString kBlank = QStringLiteral(":/icon/icons/empty.png");
const QString kArrow = QStringLiteral(":/icon/icons/next.svg");

QImage imageOf(const QIcon &icon)
{
    // Two QIcon objects made from the same file can't be compared directly, so their pixels are.
    // Using one size and one pixel format for all keeps images of the same picture equal.
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// "blank", "arrow" or "none" for each entry, in order.
QStringList marks(QListWidget *list)
{
    const QImage blank = imageOf(QIcon(kBlank));
    const QImage arrow = imageOf(QIcon(kArrow));
    QStringList result;
    for (int row = 0; row < list->count(); ++row) {
        const QIcon icon = list->item(row)->icon();
        // Tested first because a null icon has no pixels to compare. An entry that was never
        // marked is thereby told apart from one that carries the transparent square.
        if (icon.isNull())
            result << "none";
        else if (imageOf(icon) == arrow)
            result << "arrow";
        else if (imageOf(icon) == blank)
            result << "blank";
        else
            result << "other";
    }
    return result;
}

} // namespace

class TestSideBarWidget : public QObject
{
    Q_OBJECT

private slots:
    void theIconsAreATransparentSquareAndAnArrow();
    void arrowMovesToTheCurrentEntry_data();
    void arrowMovesToTheCurrentEntry();
    void currentItemOnAnEmptyListDoesNothing();
    void entriesAddedLaterHaveNoIconUntilTheNextCall();
    void clickingAnEntryNeitherSelectsItNorMovesTheArrow();
    void clearRemovesEveryEntry();
    void listIsAPlainTransparentColumn();
};

void TestSideBarWidget::theIconsAreATransparentSquareAndAnArrow()
{
    // Loaded straight from the resource, so the size checked is the file's own and not one
    // requested from QIcon.
    const QImage blank(kBlank);
    QCOMPARE(blank.size(), QSize(16, 16));
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            QCOMPARE(qAlpha(blank.pixel(x, y)), 0);
    const QImage arrow = imageOf(QIcon(kArrow));
    QCOMPARE(arrow.size(), QSize(16, 16));
    // marks() can tell the two states apart only while these renderings differ.
    QVERIFY(arrow != imageOf(QIcon(kBlank)));
}

void TestSideBarWidget::arrowMovesToTheCurrentEntry_data()
{
    QTest::addColumn<QList<int>>("calls");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("second") << QList<int>{1} << QStringList{"blank", "arrow"};
    QTest::newRow("second, then back to the first") << QList<int>{1, 0} << QStringList{"arrow", "blank"};
    // The first call puts the arrow on row 0 and the second, with -1, takes it away again, so both
    // rows end up blank. The next row does the same past the end: with two entries, index 2 is one
    // too far.
    QTest::newRow("before the first row") << QList<int>{0, -1} << QStringList{"blank", "blank"};
    QTest::newRow("after the last row") << QList<int>{1, 2} << QStringList{"blank", "blank"};
}

void TestSideBarWidget::arrowMovesToTheCurrentEntry()
{
    QFETCH(QList<int>, calls);
    QFETCH(QStringList, expected);
    SideBarWidget sideBar(nullptr);
    sideBar.addItem("Panel Selection");
    sideBar.addItem("Metadata & Settings");
    auto *list = sideBar.findChild<QListWidget *>("pagesList");
    QVERIFY(list);
    QCOMPARE(marks(list), (QStringList{"none", "none"}));
    for (int index : calls)
        sideBar.setCurrentItem(index);
    QCOMPARE(marks(list), expected);
    // The ampersand must survive as text and not be swallowed as a shortcut marker.
    QCOMPARE(list->item(1)->text(), QStringLiteral("Metadata & Settings"));
}

void TestSideBarWidget::currentItemOnAnEmptyListDoesNothing()
{
    SideBarWidget sideBar(nullptr);
    sideBar.setCurrentItem(0);
    QCOMPARE(sideBar.findChild<QListWidget *>("pagesList")->count(), 0);
}

void TestSideBarWidget::entriesAddedLaterHaveNoIconUntilTheNextCall()
{
    SideBarWidget sideBar(nullptr);
    sideBar.addItem("one");
    sideBar.setCurrentItem(0);
    sideBar.addItem("two");
    auto *list = sideBar.findChild<QListWidget *>("pagesList");
    // Adding an entry leaves the existing icons alone and gives the new one none.
    QCOMPARE(marks(list), (QStringList{"arrow", "none"}));
    // The index is the same as before, yet the call must still go through all the rows; returning
    // early on an unchanged index would leave "two" without an icon.
    sideBar.setCurrentItem(0);
    QCOMPARE(marks(list), (QStringList{"arrow", "blank"}));
}

void TestSideBarWidget::clickingAnEntryNeitherSelectsItNorMovesTheArrow()
{
    SideBarWidget sideBar(nullptr);
    sideBar.addItem("one");
    sideBar.addItem("two");
    sideBar.setCurrentItem(0);
    sideBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sideBar));
    auto *list = sideBar.findChild<QListWidget *>("pagesList");
    // The rectangle depends on the list's layout, which is why the widget is shown and exposed
    // first.
    const QRect second = list->visualItemRect(list->item(1));
    // Item views receive mouse events on their viewport, and visualItemRect() uses the viewport's
    // coordinates, so the click is sent there.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QVERIFY(list->selectedItems().isEmpty());
    QVERIFY(!list->hasFocus());
    QCOMPARE(marks(list), (QStringList{"arrow", "blank"}));
}

void TestSideBarWidget::clearRemovesEveryEntry()
{
    SideBarWidget sideBar(nullptr);
    sideBar.addItem("one");
    sideBar.addItem("two");
    sideBar.clear();
    QCOMPARE(sideBar.findChild<QListWidget *>("pagesList")->count(), 0);
}

void TestSideBarWidget::listIsAPlainTransparentColumn()
{
    SideBarWidget sideBar(nullptr);
    QCOMPARE(sideBar.objectName(), QStringLiteral("SideBarWidget"));
    auto *list = sideBar.findChild<QListWidget *>("pagesList");
    QCOMPARE(list->focusPolicy(), Qt::NoFocus);
    QCOMPARE(list->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(list->frameShape(), QFrame::NoFrame);
    QCOMPARE(list->styleSheet(), QStringLiteral("background-color:transparent"));
    QCOMPARE(list->iconSize(), QSize(12, 12));
    QCOMPARE(list->font().pointSize(), 13);
    QVERIFY(list->wordWrap());
    // With both scroll bars off, an entry wider than the column can only wrap, which is why word
    // wrap is checked along with them.
    QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // A lower bound only, so the column may be made wider without touching this test.
    QVERIFY(list->minimumWidth() >= 200);
}

QTEST_MAIN(TestSideBarWidget)
#include "tst_sidebarwidget.moc"
