// The font size control as the user drives it: its buttons, typing into its box, and sizes
// that the page reports.

#include "web/toolbars/FontSizeController.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

// Drives a FontSizeController through its public calls and through real clicks and key presses,
// then compares the text it shows with the sizes it announces. Almost all checks pair fontSize(),
// the text in the box, with a QSignalSpy on fontSizeChanged, because the two can differ: a text
// may be shown without being announced. Functions ending in _data supply rows, and Qt Test runs
// the function of the same name once per row, with QFETCH reading the columns by name. Each test
// builds its own control, so no state passes between them.
class TestFontSizeController : public QObject
{
    Q_OBJECT

private slots:
    void startsAtTheFirstPresetWithoutAnnouncingIt()
    {
        FontSizeController control;
        QCOMPARE(control.fontSize(), QStringLiteral("8px"));
        // Presets run from index 0, "8px", to index 14, "36px"; adding or removing one changes
        // both this count and the index below.
        QCOMPARE(control.sizeBox()->count(), 15);
        QCOMPARE(control.sizeBox()->itemText(14), QStringLiteral("36px"));
        QVERIFY(control.sizeBox()->isEditable());
        // With NoInsert, a size confirmed with Enter does not join the drop-down list, so the
        // presets stay as they are.
        QCOMPARE(control.sizeBox()->insertPolicy(), QComboBox::NoInsert);
    }

    void itsPartsGoIntoTheToolBarInOrder()
    {
        QToolBar toolBar;
        auto *control = new FontSizeController(&toolBar);
        control->addToToolBar(&toolBar);
        const QList<QAction *> actions = toolBar.actions();
        QCOMPARE(actions.size(), 3);
        QCOMPARE(toolBar.widgetForAction(actions[0]), control->sizeBox());
        QCOMPARE(actions[1], control->increaseAction());
        QCOMPARE(actions[2], control->decreaseAction());
    }

    // An empty "emitted" cell means that no signal may come, even where the shown text changes:
    // from 999px the box goes to 1000px silently, while stepping back down to 999px is announced.
    // Inside the presets a step goes to the neighbour, so 36px goes down to 32px; outside them it
    // is one pixel, so 40px goes down to 39px.
    void steppingMovesBetweenPresetsAndByOnePixelOutside_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("increase");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("emitted");
        QTest::newRow("up from 6px") << "6px" << true << "7px" << "7px";
        QTest::newRow("up from 7px") << "7px" << true << "8px" << "8px";
        QTest::newRow("up from 13px") << "13px" << true << "14px" << "14px";
        QTest::newRow("up from 36px") << "36px" << true << "37px" << "37px";
        QTest::newRow("up from 999px") << "999px" << true << "1000px" << "";
        QTest::newRow("up from a fraction") << "13.5px" << true << "1px" << "1px";
        QTest::newRow("down from 36px") << "36px" << false << "32px" << "32px";
        QTest::newRow("down from 13px") << "13px" << false << "12px" << "12px";
        QTest::newRow("down from 40px") << "40px" << false << "39px" << "39px";
        QTest::newRow("down from 37px") << "37px" << false << "36px" << "36px";
        QTest::newRow("down from 8px") << "8px" << false << "7px" << "7px";
        QTest::newRow("down from 2px") << "2px" << false << "1px" << "1px";
        QTest::newRow("down from 1px") << "1px" << false << "1px" << "";
        QTest::newRow("down from 1000px") << "1000px" << false << "999px" << "999px";
        QTest::newRow("down from a fraction") << "13.5px" << false << "13.5px" << "";
    }
    void steppingMovesBetweenPresetsAndByOnePixelOutside()
    {
        QFETCH(QString, from);
        QFETCH(bool, increase);
        QFETCH(QString, expected);
        QFETCH(QString, emitted);
        QToolBar toolBar;
        auto *control = new FontSizeController(&toolBar);
        control->addToToolBar(&toolBar);
        toolBar.show();
        // The starting size is set before the spy exists, so its own announcement is not counted
        // as part of the step.
        control->setFontSize(from);
        QSignalSpy spy(control, &FontSizeController::fontSizeChanged);
        QAction *action = increase ? control->increaseAction() : control->decreaseAction();
        // The click goes to the button that the tool bar made for the action, which exists only
        // after addToToolBar().
        QTest::mouseClick(toolBar.widgetForAction(action), Qt::LeftButton);
        QCOMPARE(control->fontSize(), expected);
        QCOMPARE(spy.count(), emitted.isEmpty() ? 0 : 1);
        if (!emitted.isEmpty())
            QCOMPARE(spy.first().first().toString(), emitted);
    }

    // The "emitted" lists show completion at work after each key. Typing 1 gives "1px" and the
    // following 6 gives "16px", so both are announced; a further p only repeats what is already
    // completed and adds nothing.
    void typedTextIsCompletedToPixels_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("emitted");
        QTest::newRow("a number") << "2" << "2px" << QStringList{"2px"};
        QTest::newRow("two digits") << "16" << "16px" << QStringList{"1px", "16px"};
        QTest::newRow("two digits and p") << "16p" << "16px" << QStringList{"1px", "16px"};
        QTest::newRow("a whole size") << "24px" << "24px" << QStringList{"2px", "24px"};
    }
    void typedTextIsCompletedToPixels()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QStringList, emitted);
        FontSizeController control;
        control.sizeBox()->show();
        QLineEdit *edit = control.sizeBox()->lineEdit();
        edit->selectAll();
        // The spy starts before Backspace, so the lists also prove that emptying the box announces
        // nothing.
        QSignalSpy spy(&control, &FontSizeController::fontSizeChanged);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        QCOMPARE(control.fontSize(), shown);
        QStringList got;
        for (const QList<QVariant> &call : spy)
            got << call.first().toString();
        // Comparing the whole list checks the order and the number of signals, not just the last
        // size.
        QCOMPARE(got, emitted);
    }

    void anEditTextWithoutItsUnitIsCompleted()
    {
        FontSizeController control;
        QSignalSpy spy(&control, &FontSizeController::fontSizeChanged);
        // The text is set in one go here, without key presses; the single signal shows that "16p"
        // itself is not announced before it becomes "16px".
        control.sizeBox()->setEditText("16p");
        QCOMPARE(control.fontSize(), QStringLiteral("16px"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), QStringLiteral("16px"));
    }

    // These texts still replace the initial "8px" in the box, unchanged and without a unit being
    // added; only the signal is held back.
    void textsTheValidatorRefusesAreNeverAnnounced_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("zero") << "0px" << "0px";
        QTest::newRow("points") << "12pt" << "12pt";
        QTest::newRow("fraction") << "13.5px" << "13.5px";
    }
    void textsTheValidatorRefusesAreNeverAnnounced()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        FontSizeController control;
        QSignalSpy spy(&control, &FontSizeController::fontSizeChanged);
        control.setFontSize(text);
        QCOMPARE(control.fontSize(), shown);
        QCOMPARE(spy.count(), 0);
    }

    void aSizeFromThePageIsShownAndAnnounced()
    {
        FontSizeController control;
        QSignalSpy spy(&control, &FontSizeController::fontSizeChanged);
        control.setFontSize("16px");
        QCOMPARE(control.fontSize(), QStringLiteral("16px"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), QStringLiteral("16px"));
        // A bare number passed by code is completed in the same way as a typed one, so "2" is both
        // shown and announced as "2px".
        control.setFontSize("2");
        QCOMPARE(control.fontSize(), QStringLiteral("2px"));
        QCOMPARE(spy.last().first().toString(), QStringLiteral("2px"));
    }
};

// The macro supplies main() with an application object, which widgets need. The moc include below
// it is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestFontSizeController)
#include "tst_fontsizecontroller.moc"
