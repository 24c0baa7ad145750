// The panel list and its dock as widgets: rows, ordinals, moves, deletions with their
// confirmation, selection and the routed panel actions, driven without a page.

#include "tests/support/CaptureAppender.h"
#include "tests/support/ModalAnswerer.h"

#include "platform/Logger.h"
#include "web/bridges/PanelManagerBridge.h"
#include "web/dialogs/DeleteConfirmationBox.h"
#include "web/docks/PanelManagerDock.h"
#include "web/docks/PanelManagerTree.h"
#include "web/toolbars/PanelToolBar.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QMouseEvent>

#include <memory>

using PxTest::ModalAnswerer;
using Vellor::Log::CaptureAppender;
using Vellor::Log::Level;
using Vellor::Log::Logger;

namespace {

const QString kTreeLogger = QStringLiteral("DesignView.PanelManager");

// Reads column 0 from top to bottom, so one comparison checks the order of the rows and the
// numbers they show.
QStringList ordinals(const QTreeWidget &tree)
{
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts << tree.topLevelItem(i)->text(0);
    return texts;
}

// The ids come from the PanelData kept with the row, not from its text, so a row that moved can be
// told from one that was merely renumbered.
QStringList ids(const QTreeWidget &tree)
{
    QStringList list;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        list << PanelManagerTree::panelData(tree.topLevelItem(i)).sourceId();
    return list;
}

// Answers the next delete confirmation: records what it showed, checks the box if asked.
struct DeleteAnswer
{
    bool accept = true;
    bool check = false;
    bool checkBoxShown = false;
    QString detail;
    QString message;
    QString title;
    QString checkBoxText;

    // The returned function writes into this struct through the captured pointer, so the
    // DeleteAnswer has to outlive the dialog it answers. Its fields are read once the handler
    // under test has returned.
    ModalAnswerer::Answer answer()
    {
        return [this](QWidget *dialog) {
            auto *box = qobject_cast<DeleteConfirmationBox *>(dialog);
            // Any other dialog is turned down with false, and nothing is recorded of it.
            if (!box)
                return false;
            // What the box shows is copied out before accept or reject closes it.
            checkBoxShown = box->isCheckBoxVisible();
            detail = box->findChild<QLabel *>("deleteObjects")->text();
            message = box->findChild<QLabel *>("deleteText")->text();
            checkBoxText = box->findChild<QCheckBox *>("additionalCheckBox")->text();
            title = box->windowTitle();
            // The state is set even when the box is hidden, so a row can ask for a check on an
            // image panel and prove that the removal still carries false.
            box->setChecked(check);
            return accept ? ModalAnswerer::accept(box) : ModalAnswerer::reject(box);
        };
    }
};

} // namespace

// Each test gets a new PanelManagerTree from init() and drives it directly, or builds a
// PanelManagerDock with a PanelManagerBridge standing in for the page. Signals of the tree or the
// bridge are watched with QSignalSpy, warnings with the CaptureAppender that lives as long as the
// class. A deletion runs a modal dialog inside the call, so its answer is queued on a
// ModalAnswerer beforehand; when the handler returns, the answer has been given and the rows can
// be compared.
class TestPanelManagerTree : public QObject
{
    Q_OBJECT

    std::shared_ptr<CaptureAppender> capture;
    std::unique_ptr<PanelManagerTree> tree;

    // The id ends in the ordinal, which the deletion tests use to work out the number in the
    // question. Just reg-2 has the content flag set, so it is the row with the check box and
    // without Edit Panel.
    void addThree()
    {
        tree->addPanel("reg-1", false, 10, 10, 100, 100, 1);
        tree->addPanel("reg-2", true, 120, 10, 100, 100, 2);
        tree->addPanel("reg-3", false, 10, 120, 210, 100, 3);
    }

private slots:
    void initTestCase()
    {
        // Registered once for the whole class and shared with the Logger; cleanupTestCase() takes
        // it out again, and init() empties it between tests.
        capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
    }
    void cleanupTestCase() { Logger::removeAppender(capture); }
    void init()
    {
        // The tree is built before the appender is emptied, so a line logged by its constructor
        // cannot be taken for one of the test's own.
        tree = std::make_unique<PanelManagerTree>();
        capture->clear();
    }
    void cleanup() { tree.reset(); }

    void rowsSortByTheirOrdinalAsNumbers_data()
    {
        QTest::addColumn<QList<int>>("given");
        QTest::addColumn<QStringList>("listed");
        // As text these would sort 1, 10, 2; the expected 1, 2, 10 shows that the ordinals are
        // compared as numbers.
        QTest::newRow("numeric order") << QList<int>{2, 10, 1} << QStringList{"1", "2", "10"};
        // A panel given -1 takes the number after the three rows already listed, which is 4.
        QTest::newRow("no ordinal is the next") << QList<int>{1, 2, 3, -1} << QStringList{"1", "2", "3", "4"};
        QTest::newRow("zero is no ordinal") << QList<int>{0, 0} << QStringList{"1", "2"};
        // The next number follows the count of rows, not the highest ordinal: with 1 and 3 listed,
        // the second 1 is replaced by 3.
        QTest::newRow("taken ordinal is the next") << QList<int>{1, 3, 1} << QStringList{"1", "3", "3"};
    }
    void rowsSortByTheirOrdinalAsNumbers()
    {
        QFETCH(QList<int>, given);
        QFETCH(QStringList, listed);
        QSignalSpy counted(tree.get(), &PanelManagerTree::panelCountChanged);
        for (int i = 0; i < given.size(); ++i)
            tree->addPanel(QString("p%1").arg(i), false, 0, 0, 10, 10, given[i]);
        QCOMPARE(ordinals(*tree), listed);
        // The count is announced once for each panel added, also when its ordinal had to be
        // replaced.
        QCOMPARE(counted.count(), given.size());
        QTreeWidgetItem *first = tree->topLevelItem(0);
        QCOMPARE(first->toolTip(0), PanelManagerTree::panelData(first).sourceId());
        QVERIFY(first->flags() & Qt::ItemIsDragEnabled);
    }

    void aTakenOrdinalIsLoggedAndReplaced()
    {
        addThree();
        // Ordinal 2 belongs to reg-2 by now. The new panel is still added, as number 4 after three
        // rows, and the clash leaves a warning.
        tree->addPanel("reg-4", false, 0, 0, 5, 5, 2);
        QVERIFY(capture->contains(kTreeLogger, Level::Warn, "Pane with ordinal number already found."));
        QCOMPARE(tree->itemBySourceId("reg-4")->text(0), QStringLiteral("4"));
    }

    void aRowKeepsThePanelRecord()
    {
        tree->addPanel("reg-1", true, 15, 25, 100, 50, 1);
        const PanelData data = PanelManagerTree::panelData(tree->topLevelItem(0));
        QCOMPARE(data.sourceId(), QStringLiteral("reg-1"));
        QCOMPARE(data.rect(), QRect(15, 25, 100, 50));
        QVERIFY(data.withContent());
        QSignalSpy updated(tree.get(), &PanelManagerTree::panelUpdated);
        // The four numbers replace the rectangle in the row's record and one panelUpdated goes
        // out. For the unknown id below there is a warning instead, and the count of signals stays
        // at 1.
        tree->updatePanel("reg-1", 20, 30, 40, 50);
        QCOMPARE(PanelManagerTree::panelData(tree->topLevelItem(0)).rect(), QRect(20, 30, 40, 50));
        QCOMPARE(updated.count(), 1);
        tree->updatePanel("nope", 1, 1, 1, 1);
        QVERIFY(capture->contains(kTreeLogger, Level::Warn, "Cannot Update: Source Id not found. nope"));
        QCOMPARE(updated.count(), 1);
    }

    void movingTheFirstRowOntoTheThirdRenumbersAndSendsTheMap()
    {
        addThree();
        tree->setCurrentItem(tree->topLevelItem(0));
        QSignalSpy moved(tree.get(), &PanelManagerTree::ordinalModified);
        // The argument is the row index to end up at, counted from zero, so the first of three
        // rows moved to 2 lands at the bottom. The moved panel stays the current one.
        tree->moveCurrentPanel(2);
        QCOMPARE(ids(*tree), QStringList({"reg-2", "reg-3", "reg-1"}));
        QCOMPARE(ordinals(*tree), QStringList({"1", "2", "3"}));
        QCOMPARE(tree->currentItem(), tree->topLevelItem(2));
        QCOMPARE(moved.count(), 1);
        // The signal carries the new ordinal of every row under its id, also of rows that were not
        // dragged, plus the number of panels under "length". Three panels therefore make a map of
        // four entries.
        const QVariantMap map = moved.first().first().toMap();
        QCOMPARE(map.value("reg-1").toString(), QStringLiteral("3"));
        QCOMPARE(map.value("reg-2").toString(), QStringLiteral("1"));
        QCOMPARE(map.value("reg-3").toString(), QStringLiteral("2"));
        QCOMPARE(map.value("length").toInt(), 3);
        QCOMPARE(map.size(), 4);
    }

    void aDropFromElsewhereChangesNothing()
    {
        addThree();
        tree->setCurrentItem(tree->topLevelItem(0));
        QSignalSpy moved(tree.get(), &PanelManagerTree::ordinalModified);
        // The data holds plain text and no drag of the tree's own rows. Even though the text names
        // a listed panel, the drop must neither move a row nor send a map.
        QMimeData data;
        data.setText("reg-1");
        QDropEvent drop(tree->visualItemRect(tree->topLevelItem(2)).center(), Qt::MoveAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
        // An item view receives its drops on the viewport, so the event is sent there and not to
        // the tree itself.
        QApplication::sendEvent(tree->viewport(), &drop);
        QCOMPARE(moved.count(), 0);
        QCOMPARE(ids(*tree), QStringList({"reg-1", "reg-2", "reg-3"}));
    }

    void aRealDragOfTheFirstRowOntoTheThirdMovesIt()
    {
        // The offscreen platform ends every drag at once, without a drop.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("needs a platform with drag and drop (run under xvfb with QT_QPA_PLATFORM=xcb)");
        // Tall enough for the three rows to lie inside the viewport, since the gesture aims at the
        // middle of the third one.
        tree->resize(240, 900);
        tree->show();
        QVERIFY(QTest::qWaitForWindowExposed(tree.get()));
        addThree();
        QSignalSpy moved(tree.get(), &PanelManagerTree::ordinalModified);
        QWidget *port = tree->viewport();
        const QPoint from = tree->visualItemRect(tree->topLevelItem(0)).center();
        const QPoint to = tree->visualItemRect(tree->topLevelItem(2)).center();
        auto mouse = [port](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, port->mapToGlobal(at), button, buttons, Qt::NoModifier);
            QApplication::sendEvent(port, &event);
        };
        // The drag runs its own event loop: the rest of the gesture comes from inside it.
        QTimer::singleShot(100, [&] {
            // Five steps end exactly on the target, as i / 5 is 1 in the last. The timer has to be
            // set before the moves below: the one that starts the drag does not return until the
            // drop, so nothing after it could finish the gesture.
            for (int i = 1; i <= 5; ++i) {
                mouse(QEvent::MouseMove, from + (to - from) * i / 5, Qt::NoButton, Qt::LeftButton);
                QTest::qWait(10);
            }
            mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        });
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // The first move arms the drag, the second starts it.
        mouse(QEvent::MouseMove, from + QPoint(0, 2), Qt::NoButton, Qt::LeftButton);
        // Measured from the press, this lies past QApplication::startDragDistance(); a shorter way
        // would count as a click that trembled.
        mouse(QEvent::MouseMove, from + QPoint(0, QApplication::startDragDistance() + 5), Qt::NoButton, Qt::LeftButton);
        QTest::qWait(300);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(ids(*tree), QStringList({"reg-2", "reg-3", "reg-1"}));
        QCOMPARE(tree->topLevelItemCount(), 3);
    }

    void ordinalsFromThePageResortTheRows()
    {
        addThree();
        // This is the same kind of map as ordinalModified sends. reg-2 is missing from it and
        // keeps its 2, while "length" and the unknown "gone" are passed over, so the rows come out
        // as 3, 2, 1.
        tree->updateOrdinals({{"reg-1", 3}, {"reg-3", 1}, {"length", 3}, {"gone", 7}});
        QCOMPARE(ids(*tree), QStringList({"reg-3", "reg-2", "reg-1"}));
        QCOMPARE(ordinals(*tree), QStringList({"1", "2", "3"}));
    }

    void selectionTravelsBothWays()
    {
        addThree();
        // QTreeWidget has a signal of the same name without arguments; qOverload picks the one
        // that carries the source id.
        QSignalSpy selected(tree.get(), qOverload<QString>(&PanelManagerTree::itemSelectionChanged));
        tree->setCurrentItem(tree->topLevelItem(1));
        QCOMPARE(selected.last().first().toString(), QStringLiteral("reg-2"));
        selected.clear();
        tree->setCurrentItem(QStringLiteral("reg-3"));
        QCOMPARE(tree->currentItem(), tree->itemBySourceId("reg-3"));
        QCOMPARE(selected.last().first().toString(), QStringLiteral("reg-3"));
        selected.clear();
        // An id that is not listed clears the current row and leaves a warning, and it is still
        // sent on as it was given.
        tree->setCurrentItem(QStringLiteral("missing"));
        QVERIFY(!tree->currentItem());
        QVERIFY(capture->contains(kTreeLogger, Level::Warn, "Cannot set current item.Invalid source id."));
        QCOMPARE(selected.last().first().toString(), QStringLiteral("missing"));
        capture->clear();
        tree->setCurrentItem(QStringLiteral("reg-1"));
        tree->setCurrentItem(QString());
        QVERIFY(!tree->currentItem());
        QCOMPARE(selected.last().first().toString(), QString());
        // A click beside the panels sends the empty id: no panel, and nothing wrong.
        QVERIFY(!capture->contains(kTreeLogger, Level::Warn, "Cannot set current item.Invalid source id."));
    }

    void editPanelFollowsTheCurrentPanelsContent()
    {
        addThree();
        QAction edit("Edit Panel", nullptr);
        tree->addContextAction("editPanelView", &edit);
        QCOMPARE(edit.parent(), tree->contextMenu());
        QCOMPARE(edit.objectName(), QStringLiteral("editPanelView"));
        // reg-2 holds content, which switches Edit Panel off; reg-1 below holds none, which
        // switches it on again. The action is known to the tree by the name it was added under.
        tree->setCurrentItem(QStringLiteral("reg-2"));
        QVERIFY(!edit.isEnabled());
        tree->setCurrentItem(QStringLiteral("reg-1"));
        QVERIFY(edit.isEnabled());
        // The menu became the parent of an action that lives on the stack; taken back here, the
        // menu has nothing of this function's left to delete.
        edit.setParent(nullptr);
    }

    void theMenuOpensOnlyOverARow()
    {
        tree->resize(240, 800);
        tree->show();
        QVERIFY(QTest::qWaitForWindowExposed(tree.get()));
        addThree();
        tree->contextMenu()->addAction("Delete Panel");
        const QRect last = tree->visualItemRect(tree->topLevelItem(2));
        // Forty pixels below the last row there is no item, so the request must not bring up the
        // menu although it has an entry.
        tree->showContextMenu(QPoint(last.center().x(), last.bottom() + 40));
        QVERIFY(!tree->contextMenu()->isVisible());
        tree->showContextMenu(last.center());
        QVERIFY(tree->contextMenu()->isVisible());
        tree->contextMenu()->hide();
    }

    void deletingAPanelAsksAndSendsTheRemoval_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("checkBoxShown");
        QTest::addColumn<bool>("removeContent");
        // The removal carries true when three things meet: the panel has content, so the box is
        // shown, the box is checked, and the question is accepted. The other rows each break one
        // of them.
        QTest::newRow("a panel with text, box checked") << "reg-2" << true << true << true << true;
        QTest::newRow("a panel with text, box left") << "reg-2" << false << true << true << false;
        QTest::newRow("an image panel never removes content") << "reg-1" << true << true << false << false;
        QTest::newRow("cancelled") << "reg-2" << true << false << true << false;
    }
    void deletingAPanelAsksAndSendsTheRemoval()
    {
        QFETCH(QString, id);
        QFETCH(bool, check);
        QFETCH(bool, accept);
        QFETCH(bool, checkBoxShown);
        QFETCH(bool, removeContent);
        addThree();
        QSignalSpy removed(tree.get(), &PanelManagerTree::removePanel);
        QSignalSpy counted(tree.get(), &PanelManagerTree::panelCountChanged);
        ModalAnswerer answerer;
        DeleteAnswer answer;
        answer.accept = accept;
        answer.check = check;
        answerer.queue(answer.answer());
        // Blocks until the queued answer has closed the dialog, so the checks below need no
        // waiting.
        tree->removePanelHandler(id);
        QCOMPARE(answerer.answered(), 1);
        QCOMPARE(answer.checkBoxShown, checkBoxShown);
        QCOMPARE(answer.checkBoxText, QStringLiteral("Delete Panel View and Text"));
        // reg-2 has ordinal 2 in addThree(), so the last character of the id is the number the
        // question must name.
        QCOMPARE(answer.detail, QStringLiteral("Panel Number :") + id.right(1));
        QCOMPARE(answer.message, QStringLiteral("Are you sure you want to remove ?"));
        QCOMPARE(answer.title, QStringLiteral("Delete Panel"));
        if (!accept) {
            QCOMPARE(removed.count(), 0);
            QCOMPARE(tree->topLevelItemCount(), 3);
            return;
        }
        QCOMPARE(removed.count(), 1);
        // The signal takes the id and whether the panel's content goes with it.
        QCOMPARE(removed.first(), QVariantList({id, removeContent}));
        QVERIFY(!tree->itemBySourceId(id));
        QCOMPARE(counted.count(), 1);
        // The others keep their ordinals: renumbering is the page's.
        QCOMPARE(ordinals(*tree).size(), 2);
    }

    void theDetailNamesThePanelNumber()
    {
        addThree();
        ModalAnswerer answerer;
        DeleteAnswer answer;
        answer.accept = false;
        answerer.queue(answer.answer());
        tree->removePanelHandler("reg-3");
        QCOMPARE(answer.detail, QStringLiteral("Panel Number :3"));
    }

    void deletingTheCurrentPanelWithoutIdOrNothing()
    {
        addThree();
        QSignalSpy removed(tree.get(), &PanelManagerTree::removePanel);
        ModalAnswerer answerer;
        // Without an id the current row is meant. There is none yet, so the call ends without a
        // question, and so does the unknown id below; once reg-2 is current, the same call asks
        // and removes it.
        tree->removePanelHandler();
        QCOMPARE(answerer.answered(), 0);
        tree->removePanelHandler("unknown");
        QCOMPARE(answerer.answered(), 0);
        tree->setCurrentItem(tree->topLevelItem(1));
        answerer.queueAccept();
        tree->removePanelHandler();
        QCOMPARE(answerer.answered(), 1);
        QCOMPARE(removed.first().first().toString(), QStringLiteral("reg-2"));
    }

    void deletingAllPanelsAsksOnce_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }
    void deletingAllPanelsAsksOnce()
    {
        QFETCH(bool, accept);
        addThree();
        QSignalSpy removed(tree.get(), &PanelManagerTree::removePanel);
        ModalAnswerer answerer;
        DeleteAnswer answer;
        answer.accept = accept;
        // Asked for although the box is hidden in this question: the removals below must still
        // carry false, also for reg-2, which has content.
        answer.check = true;
        answerer.queue(answer.answer());
        tree->removeAllPanelHandler();
        QCOMPARE(answerer.answered(), 1);
        QCOMPARE(answer.message, QStringLiteral("Are you sure you want to delete all the panes?"));
        QCOMPARE(answer.title, QStringLiteral("Delete All Panes"));
        QVERIFY(!answer.checkBoxShown);
        if (!accept) {
            QCOMPARE(removed.count(), 0);
            QCOMPARE(tree->topLevelItemCount(), 3);
            return;
        }
        QCOMPARE(removed.count(), 3);
        // One signal goes out per panel, from the top row down.
        QCOMPARE(removed.at(0), QVariantList({"reg-1", false}));
        QCOMPARE(removed.at(2), QVariantList({"reg-3", false}));
        QCOMPARE(tree->topLevelItemCount(), 0);
    }

    void deletingAllOfAnEmptyListAsksNothing()
    {
        ModalAnswerer answerer;
        tree->removeAllPanelHandler();
        // Leaves the event loop time to bring up a dialog that was merely posted, which a check
        // right after the call would miss.
        QTest::qWait(50);
        QCOMPARE(answerer.answered(), 0);
    }

    void undoDropsARowWithoutQuestion()
    {
        addThree();
        QSignalSpy removed(tree.get(), &PanelManagerTree::removePanel);
        QSignalSpy counted(tree.get(), &PanelManagerTree::panelCountChanged);
        tree->removeOnUndo("reg-2");
        tree->removeOnUndo("unknown");
        QCOMPARE(ids(*tree), QStringList({"reg-1", "reg-3"}));
        QCOMPARE(removed.count(), 0);
        // Both calls announce the count, also the one whose id is not listed and that removed no
        // row.
        QCOMPARE(counted.count(), 2);
    }

    void withoutAViewNothingIsRendered()
    {
        tree->setView(nullptr);
        QVERIFY(capture->contains(kTreeLogger, Level::Warn, "View is null"));
        // Emptied so that the next warning can come from updateImage() alone and not from
        // setView().
        capture->clear();
        tree->updateImage();
        QVERIFY(capture->contains(kTreeLogger, Level::Warn, "View is null"));
    }

    void theDocksControlsFollowTheList()
    {
        PanelManagerDock dock;
        auto *list = dock.panelTree();
        QCOMPARE(list->objectName(), QStringLiteral("twPanelTree"));
        QVERIFY(list->isHeaderHidden());
        QAction magnify("Set Magnification Factor", nullptr);
        QAction edit("Edit Panel", nullptr);
        QAction show("Show Panel", nullptr);
        PanelToolBar bar;
        dock.setPanelToolBar(&bar);
        // Added with 3, the action turns up in the dock's controls and in the context menu; the
        // two added with 7 also stand at the end of the panel tool bar, as the three lists below
        // show.
        dock.addPanelAction("setMagFactor", &magnify, 3);
        dock.addPanelAction("editPanelView", &edit, 7);
        dock.addPanelAction("showPanelView", &show, 7);
        QStringList controls;
        for (QAction *action : dock.controlsToolBar()->actions())
            controls << action->text();
        QCOMPARE(controls, QStringList({"Delete Panel", "Delete All Panels", "Set Magnification Factor", "Edit Panel",
                                        "Show Panel"}));
        QStringList menu;
        for (QAction *action : list->contextMenu()->actions())
            menu << action->text();
        // Delete All Panels belongs to the controls and is missing from the menu, which is opened
        // over one row.
        QCOMPARE(menu, QStringList({"Delete Panel", "Set Magnification Factor", "Edit Panel", "Show Panel"}));
        QCOMPARE(bar.actions().mid(bar.actions().size() - 2), QList<QAction *>({&edit, &show}));

        PanelManagerBridge bridge;
        dock.setBridge(&bridge);
        // The controls follow the number of rows: disabled for the empty list, enabled with the
        // first panel the bridge adds, and disabled again when an undo drops the last one.
        dock.clear();
        for (QAction *action : dock.controlsToolBar()->actions())
            QVERIFY(!action->isEnabled());
        // Sent without an ordinal, so the first panel of an empty list becomes number 1.
        emit bridge.addPanel("reg-1", false, 0, 0, 10, 10);
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("1"));
        for (QAction *action : dock.controlsToolBar()->actions())
            QVERIFY(action->isEnabled());
        emit bridge.removeOnUndo("reg-1");
        for (QAction *action : dock.controlsToolBar()->actions())
            QVERIFY(!action->isEnabled());
        // The menu owns the three view actions now; give them back before they go out of scope.
        for (QAction *action : {&magnify, &edit, &show})
            action->setParent(nullptr);
    }

    void aRoutedActionMakesTheFirstRowCurrentFirst()
    {
        PanelManagerDock dock;
        PanelManagerBridge bridge;
        dock.setBridge(&bridge);
        QAction magnify("Set Magnification Factor", nullptr);
        dock.addPanelAction("setMagFactor", &magnify, 2);
        emit bridge.addPanel("reg-1", false, 0, 0, 10, 10, 1);
        emit bridge.addPanel("reg-2", false, 0, 20, 10, 10, 2);
        QStringList order;
        // Both signals write into one list, which keeps the order they came in. The page has to be
        // told of the current panel before the action, since the action is sent with its name
        // alone.
        connect(&bridge, &PanelManagerBridge::setCurrentItem, [&order](const QString &id) { order << "current " + id; });
        connect(&bridge, &PanelManagerBridge::actionTriggered, [&order](const QString &name) { order << name; });
        magnify.trigger();
        QCOMPARE(order.first(), QStringLiteral("current reg-1"));
        QCOMPARE(order.last(), QStringLiteral("setMagFactor"));
    }

    void theBridgeIsWiredBothWaysAndReplaced()
    {
        PanelManagerDock dock;
        PanelManagerBridge first;
        PanelManagerBridge second;
        dock.setBridge(&first);
        emit first.addPanel("reg-1", true, 0, 0, 10, 10, 1);
        QSignalSpy toPage(&first, &PanelManagerBridge::setCurrentItem);
        emit first.itemSelectionChanged("reg-1");
        QCOMPARE(dock.panelTree()->currentItem(), dock.panelTree()->topLevelItem(0));
        QVERIFY(toPage.count() >= 1);
        QCOMPARE(toPage.last().first().toString(), QStringLiteral("reg-1"));

        dock.setBridge(&second);
        // The bridge that was replaced must no longer reach the list: the count stays at the one
        // row added through it earlier.
        emit first.addPanel("stale", false, 0, 0, 10, 10, 2);
        QCOMPARE(dock.panelTree()->topLevelItemCount(), 1);
        QSignalSpy removed(&second, &PanelManagerBridge::removePanel);
        ModalAnswerer answerer;
        answerer.queueAccept();
        // The page asks without an id, so the current panel is meant; reg-1 was made current
        // through the first bridge and has stayed so. The request leaves through the second
        // bridge, with false because the box was not checked.
        emit second.removePanelRequest();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first(), QVariantList({"reg-1", false}));
        emit second.clear();
        QCOMPARE(dock.panelTree()->topLevelItemCount(), 0);
    }

    void deleteAllResetsThePanelToolBarEvenWhenCancelled()
    {
        PanelManagerDock dock;
        PanelToolBar bar;
        dock.setPanelToolBar(&bar);
        PanelManagerBridge bridge;
        dock.setBridge(&bridge);
        emit bridge.addPanel("reg-1", false, 0, 0, 10, 10, 1);
        bar.activateToolBar("reg-1", false, {{"left", 0}, {"top", 0}, {"width", 10}, {"height", 10}});
        QVERIFY(bar.isEnabled());
        ModalAnswerer answerer;
        answerer.queueReject();
        // Triggering the action resets the tool bar whatever the answer is: the row is still there
        // after the refusal, yet the bar is disabled.
        dock.findChild<QAction *>("actionDelete_All_Pane")->trigger();
        QCOMPARE(answerer.answered(), 1);
        QCOMPARE(dock.panelTree()->topLevelItemCount(), 1);
        QVERIFY(!bar.isEnabled());
    }

    void aLanguageChangeKeepsTheTitlesAndTheTitleLabelFollowsShowPanel()
    {
        PanelManagerDock dock;
        PanelToolBar bar;
        dock.setPanelToolBar(&bar);
        QAction show("Show Panel", nullptr);
        show.setCheckable(true);
        dock.addPanelAction("showPanelView", &show, 4);
        bar.activateToolBar("reg-1", true, {{"left", 1}, {"top", 2}, {"width", 3}, {"height", 4}});
        // No translator is installed, so setting the texts anew has to give the same English
        // words. A title set in one place alone would show up here as a change.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&dock, &change);
        QApplication::sendEvent(&bar, &change);
        QCOMPARE(dock.windowTitle(), QStringLiteral("Panel Manager"));
        QCOMPARE(dock.controlsToolBar()->windowTitle(), QStringLiteral("Panel Manager Controls"));
        QCOMPARE(bar.windowTitle(), QStringLiteral("Panel Toolbar"));
        // The bar was activated with true for reg-1, and the new texts keep to that state. Once
        // Show Panel is unchecked, the next language change gives the label its other wording.
        QCOMPARE(bar.findChildren<QLabel *>().first()->text(), QStringLiteral("Panel View:"));
        show.setChecked(false);
        QApplication::sendEvent(&bar, &change);
        QCOMPARE(bar.findChildren<QLabel *>().first()->text(), QStringLiteral("Active Area:"));
    }

    void disablingTheDockEmptiesTheList()
    {
        PanelManagerDock dock;
        PanelManagerBridge bridge;
        dock.setBridge(&bridge);
        emit bridge.addPanel("reg-1", false, 0, 0, 10, 10, 1);
        // Switching the dock off empties the list and disables the widget inside. Switching it on
        // again is checked for the widget only, not for the rows.
        dock.setEnabled(false);
        QCOMPARE(dock.panelTree()->topLevelItemCount(), 0);
        QVERIFY(!dock.widget()->isEnabled());
        dock.setEnabled(true);
        QVERIFY(dock.widget()->isEnabled());
    }
};

QTEST_MAIN(TestPanelManagerTree)
#include "tst_panelmanagertree.moc"
