/*
 * Runs the plug-in tool bars, the panel dock and the magnification dialog as real widgets, each
 * test building its own on the stack. Panel numbers go in through activateToolBar or the bar's
 * line edits and are checked where they come out: in the fields, in panelRectChanged, or on the
 * bridge joined to the dock. The line edits are found by position, 0 to 3 standing for left, top,
 * width and height, so their order in the bar matters to these tests.
 */
#include "web/PluginWidget.h"
#include "web/bridges/PanelManagerBridge.h"
#include "web/dialogs/MagFactorDialog.h"
#include "web/docks/PanelManagerDock.h"
#include "web/toolbars/PanelToolBar.h"
#include "web/toolbars/ToolBarPlugin.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>

// The plug-in tool bars and dock, and the magnification dialog, as widgets.
class TestPlugins : public QObject
{
    Q_OBJECT

    static QLineEdit *edit(PanelToolBar &bar, int index) { return bar.findChildren<QLineEdit *>().at(index); }

    // setText alone does not emit editingFinished, so the signal is emitted by hand to commit the
    // field as Enter or a focus change would.
    static void type(PanelToolBar &bar, int index, const QString &text)
    {
        QLineEdit *field = edit(bar, index);
        field->setText(text);
        emit field->editingFinished();
    }

private slots:
    void toolBarPluginNamesAndCasts()
    {
        QWidget owner;
        ToolBarPlugin bar("ComicToolBar", "Comic Toolbar", &owner);
        QCOMPARE(bar.objectName(), QStringLiteral("ComicToolBar"));
        QCOMPARE(bar.windowTitle(), QStringLiteral("Comic Toolbar"));
        QCOMPARE(bar.parentWidget(), &owner);
        QVERIFY(bar.visible);
        QCOMPARE(bar.kind, int(PluginWidget::ToolBarKind));
        QCOMPARE(bar.pluginType(), 32);
        // The metacast returns a void pointer, so casting it back is valid only if it already
        // points at the PluginWidget base, whose address may differ from the bar's own.
        QCOMPARE(static_cast<PluginWidget *>(bar.qt_metacast("PluginWidget")), static_cast<PluginWidget *>(&bar));
        QCOMPARE(bar.qt_metacast("ToolBarPlugin"), static_cast<void *>(&bar));
        bar.resetPlugin();
        QCOMPARE(bar.windowTitle(), QStringLiteral("Comic Toolbar"));
        PluginWidget *plugin = &bar;
        // A child of a hidden parent never counts as visible, so the owner is shown before
        // isVisible can tell the two states apart.
        owner.show();
        plugin->setVisible(false);
        QVERIFY(!plugin->isVisible());
        plugin->setVisible(true);
        QVERIFY(plugin->isVisible());
    }

    void panelToolBarShowsTheSelectedBox()
    {
        PanelToolBar bar;
        QCOMPARE(bar.objectName(), QStringLiteral("PanelToolbar"));
        QVERIFY(!bar.isEnabled());
        QVERIFY(!bar.visible);
        QAction show("Show Panel", nullptr);
        show.setCheckable(true);
        bar.addAction(&show);
        bar.activateToolBar("p1", true, {{"left", 12}, {"top", 34}, {"width", 56}, {"height", 78}});
        QVERIFY(bar.isEnabled());
        QCOMPARE(edit(bar, 0)->text(), QStringLiteral("12"));
        QCOMPARE(edit(bar, 3)->text(), QStringLiteral("78"));
        QVERIFY(show.isChecked());
        QCOMPARE(bar.findChildren<QLabel *>().first()->text(), QStringLiteral("Panel View:"));
        // An empty id with an invalid variant means no panel is selected: the bar is disabled and
        // its fields are emptied.
        bar.activateToolBar(QString(), QVariant(), {});
        QVERIFY(!bar.isEnabled());
        QVERIFY(edit(bar, 0)->text().isEmpty());
    }

    void panelToolBarSpringsBackOutsideTheBounds()
    {
        PanelToolBar bar;
        bar.setBoundaries(80, 0, 679, 799);
        bar.activateToolBar("p1", false, {{"left", 100}, {"top", 10}, {"width", 100}, {"height", 100}});
        QSignalSpy sent(&bar, &PanelToolBar::panelRectChanged);
        // Only the width field signals, yet both edits are judged together: 500 + 200 = 700 lies
        // beyond the right bound of 679, so both fields return to 100 and nothing is sent.
        edit(bar, 0)->setText("500");
        type(bar, 2, "200");
        QCOMPARE(edit(bar, 0)->text(), QStringLiteral("100"));
        QCOMPARE(edit(bar, 2)->text(), QStringLiteral("100"));
        QCOMPARE(sent.count(), 0);
        // 479 + 200 = 679 just meets the right bound. The signal comes from the top field, but the
        // whole rectangle is sent, including the untouched height of 100.
        edit(bar, 0)->setText("479");
        edit(bar, 2)->setText("200");
        edit(bar, 1)->setText("20");
        emit edit(bar, 1)->editingFinished();
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.first(), QList<QVariant>({479, 20, 200, 100}));
        // Committing again with the same numbers must not send the rectangle twice.
        emit edit(bar, 1)->editingFinished();
        QCOMPARE(sent.count(), 1);
    }

    void panelManagerDockRoutesActionsAndBoundsThroughTheBridge()
    {
        PanelManagerDock dock;
        QCOMPARE(dock.pluginType(), 8);
        QCOMPARE(dock.kind, int(PluginWidget::DockKind));
        QVERIFY(dock.visible);
        PanelToolBar bar;
        dock.setPanelToolBar(&bar);
        QAction magnify("Set Magnification Factor", nullptr);
        // This local hides the class's edit helper, which is why the line edits are looked up with
        // findChildren further down.
        QAction edit("Edit Panel", nullptr);
        dock.addPanelAction("setMagFactor", &magnify, PanelManagerDock::ContextMenuPlacement | PanelManagerDock::ControlsPlacement);
        dock.addPanelAction("editPanelView", &edit, 7);
        QCOMPARE(dock.controlsToolBar()->actions().size(), 4);
        QCOMPARE(bar.actions().last(), &edit);

        PanelManagerBridge first;
        PanelManagerBridge second;
        dock.setBridge(&first);
        // The second bridge replaces the first, so a triggered action may reach only the second.
        dock.setBridge(&second);
        QSignalSpy oldActions(&first, &PanelManagerBridge::actionTriggered);
        QSignalSpy newActions(&second, &PanelManagerBridge::actionTriggered);
        QSignalSpy newRects(&second, &PanelManagerBridge::panelRectChanged);
        magnify.trigger();
        QCOMPARE(oldActions.count(), 0);
        QCOMPARE(newActions.count(), 1);
        QCOMPARE(newActions.first().first().toString(), QStringLiteral("setMagFactor"));

        // The bounds are inclusive edges: 80 + 600 - 1 = 679 and 0 + 800 - 1 = 799, with y left
        // unset.
        second.setX(80);
        second.setWidth(600);
        second.setHeight(800);
        dock.initDock(false);
        QVERIFY(bar.boundaries().isNull());
        dock.initDock(true);
        QCOMPARE(bar.boundaries(), QRect(QPoint(80, 0), QPoint(679, 799)));
        bar.activateToolBar("p1", false, {{"left", 100}, {"top", 10}, {"width", 100}, {"height", 100}});
        bar.findChildren<QLineEdit *>().at(1)->setText("30");
        emit bar.findChildren<QLineEdit *>().at(1)->editingFinished();
        QCOMPARE(newRects.count(), 1);

        // Enabling everything first makes sure that it is clear which disables the actions.
        for (QAction *action : dock.controlsToolBar()->actions())
            action->setEnabled(true);
        emit second.clear();
        for (QAction *action : dock.controlsToolBar()->actions())
            QVERIFY(!action->isEnabled());
    }

    void magnificationDialogPresets_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<double>("factor");
        QTest::newRow("preset 150") << 150 << "btn150" << 1.5;
        QTest::newRow("between presets") << 137 << "" << 1.37;
        QTest::newRow("typed 250") << 250 << "btn250" << 2.5;
        // A level of 50 yields the factor 1.0, yet no preset button is checked for it.
        QTest::newRow("below the range") << 50 << "" << 1.0;
    }
    void magnificationDialogPresets()
    {
        QFETCH(int, level);
        QFETCH(QString, checked);
        QFETCH(double, factor);
        MagFactorDialog dialog(level);
        QStringList on;
        // Collecting every checked button also catches a second one left on beside the expected
        // preset.
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            if (button->isChecked())
                on << button->objectName();
        }
        QCOMPARE(on, checked.isEmpty() ? QStringList() : QStringList{checked});
        QCOMPARE(dialog.factor(), factor);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Panelora"));
    }

    void magnificationDialogPresetClickAfterTyping()
    {
        MagFactorDialog dialog(100);
        auto *spin = dialog.findChild<QSpinBox *>("spinBoxMagnificationLevel");
        spin->setValue(200);
        QCOMPARE(dialog.factor(), 2.0);
        auto *preset = dialog.findChild<QPushButton *>("btn125");
        QTest::mouseClick(preset, Qt::LeftButton);
        QCOMPARE(spin->value(), 125);
        QCOMPARE(spin->text(), QStringLiteral("125%"));
        QVERIFY(preset->isChecked());
        QVERIFY(!dialog.findChild<QPushButton *>("btn100")->isChecked());
        QCOMPARE(dialog.factor(), 1.25);
        // A second click on the checked preset must not uncheck it.
        QTest::mouseClick(preset, Qt::LeftButton);
        QVERIFY(preset->isChecked());
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPlugins)
#include "tst_plugins.moc"
