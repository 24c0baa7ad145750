// The properties dock as the user edits it: real item editors opened, typed into and committed
// with key presses, the dock's own tool bar actions, and the records that reach the bridge.

#include "web/bridges/PropertiesBridge.h"
#include "web/docks/PropertiesDock.h"
#include "web/docks/PropertiesItemDelegate.h"
#include "web/docks/PropertiesTree.h"

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidgetItem>
#include <QtTest>

#include <memory>

namespace {

// Builds the map expected from valueChanged. Type 1 is a class and 2 a style; empty old fields
// mean a row not sent before, and empty new fields a deletion.
QVariantMap record(int type, const QString &oldName, const QString &oldValue, const QString &newName,
                   const QString &newValue)
{
    return {{"itemType", type}, {"oldPropertyName", oldName}, {"oldPropertyValue", oldValue},
            {"newPropertyName", newName}, {"newPropertyValue", newValue}};
}

// A null heading gives an empty list, so a missing heading shows up as a failed comparison instead
// of a crash.
QStringList texts(QTreeWidgetItem *heading, int column)
{
    QStringList out;
    for (int i = 0; heading && i < heading->childCount(); ++i)
        out << heading->child(i)->text(column);
    return out;
}

// Every text of the properties dock in brackets: a stand-in for a translation file.
class BracketTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Only contexts that start with "Properties" are bracketed. The null string returned for
        // others tells Qt that this translator has no entry, so the lookup goes on and ends at the
        // source text.
        const QString name = QString::fromLatin1(context);
        return name.startsWith(QLatin1String("Properties")) ? QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']')
                                                            : QString();
    }
    // No file is loaded, so the base class would report empty, and installTranslator sends no
    // LanguageChange event for an empty translator.
    bool isEmpty() const override { return false; }
};

} // namespace

// Each test gets a new dock and bridge from init. Page data enters through signals emitted on the
// bridge, edits go through the tree's own editors, and results are read from the bridge's
// valueChanged or from the tree.
class TestPropertiesDock : public QObject
{
    Q_OBJECT

    std::unique_ptr<PropertiesDock> dock;
    std::unique_ptr<PropertiesBridge> bridge;
    // Borrowed from the dock and set again by init; it must not be used once cleanup has destroyed
    // the dock.
    PropertiesTree *tree = nullptr;

    // Opens the row's editor in column as a double click would, types text and presses Enter.
    void edit(QTreeWidgetItem *row, int column, const QString &text)
    {
        tree->setCurrentItem(row, column);
        tree->editItem(row, column);
        // Closed editors go later; only the open one may be found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto *editor = tree->viewport()->findChild<QLineEdit *>();
        // A failed check returns from this helper only; the calling test runs on, already marked
        // as failed.
        QVERIFY(editor);
        // With everything selected, the first key replaces the old text instead of adding to it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits from a queued call.
        QCoreApplication::processEvents();
    }

    void report(const QStringList &classes, const QVariantMap &styles)
    {
        // Enables the dock before sending the page data. The map keys "1" and "2" are the same
        // numbers that records carry as itemType.
        emit bridge->setEnabled(true);
        emit bridge->elementChanged(QVariantMap{{"1", classes}, {"2", styles}});
    }

private slots:
    void init()
    {
        dock = std::make_unique<PropertiesDock>();
        bridge = std::make_unique<PropertiesBridge>();
        dock->setBridge(bridge.get());
        tree = dock->tree();
        dock->show();
        // The window has to be on screen before editors are opened in it and keys are sent to
        // them.
        QVERIFY(QTest::qWaitForWindowExposed(dock.get()));
    }
    void cleanup()
    {
        // The dock lets go of its bridge and is destroyed first, so the bridge made by init stays
        // alive during the dock's teardown.
        dock->setBridge(nullptr);
        dock.reset();
        bridge.reset();
    }

    void startsAsAHiddenDockPlugInWithAnEmptyDisabledTree()
    {
        // A separate dock is needed because init has already shown the member one and given it a
        // bridge.
        PropertiesDock fresh;
        QCOMPARE(fresh.objectName(), QStringLiteral("PropertiesDock"));
        QCOMPARE(fresh.windowTitle(), QStringLiteral("Properties"));
        QCOMPARE(fresh.pluginType(), 1);
        QCOMPARE(fresh.kind, 1);
        QVERIFY(!fresh.visible);
        QVERIFY(fresh.isHidden());
        QCOMPARE(fresh.allowedAreas(), Qt::AllDockWidgetAreas);
        QVERIFY(!fresh.contents()->isEnabled());
        QCOMPARE(fresh.tree()->topLevelItemCount(), 0);
        QCOMPARE(fresh.toolBar()->windowTitle(), QStringLiteral("Properties Toolbar"));
        QCOMPARE(fresh.toolBar()->actions(),
                 (QList<QAction *>{fresh.newClassAction(), fresh.newStyleAction(), fresh.deleteAction()}));
        QCOMPARE(fresh.deleteAction()->toolTip(), QStringLiteral("Deletes Current Item"));
        QCOMPARE(fresh.tree()->headerItem()->text(0), QStringLiteral("Property"));
        QCOMPARE(fresh.tree()->headerItem()->text(1), QStringLiteral("Value"));
    }

    void aReportListsThePagesClassesAndSortedStyles()
    {
        // The two class names containing orvn-lx, one in lower and one in upper case, must not be
        // listed. QVariantMap sorts its keys, so color precedes z-index whatever the order written
        // here.
        report({"frame", "data-app-orvn-lx-current-property", "ORVN-LX-X"}, {{"z-index", "2"}, {"color", "red"}});
        QVERIFY(dock->contents()->isEnabled());
        QCOMPARE(texts(tree->classesHeading(), 0), QStringList{"frame"});
        QCOMPARE(texts(tree->stylesHeading(), 0), (QStringList{"color", "z-index"}));
        QCOMPARE(texts(tree->stylesHeading(), 1), (QStringList{"red", "2"}));
        // On a heading the user role holds the item type, while on a row it holds the last
        // committed text.
        QCOMPARE(tree->classesHeading()->data(0, Qt::UserRole).toInt(), 1);
        QVERIFY(tree->classesHeading()->isExpanded());
        QVERIFY(!(tree->classesHeading()->flags() & Qt::ItemIsEditable));
        QVERIFY(!tree->currentItem());
    }

    void theHeadingsFollowALanguageSwitch()
    {
        report({"frame"}, {{"color", "red"}});
        BracketTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // The application posts LanguageChange to its top-level windows, so the event is delivered
        // here before the texts are compared. Class names are page data and stay unbracketed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(tree->classesHeading()->text(0), QStringLiteral("[Classes]"));
        QCOMPARE(tree->stylesHeading()->text(0), QStringLiteral("[Styles]"));
        QCOMPARE(texts(tree->classesHeading(), 0), QStringList{"frame"});
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(tree->classesHeading()->text(0), QStringLiteral("Classes"));
    }

    void committedEditsBecomeRecords_data()
    {
        QTest::addColumn<bool>("styleRow");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariantMap>("expected");
        // A class has no value, so both value fields stay empty. Renaming a style, by contrast,
        // carries its value "red" on both sides.
        QTest::newRow("rename a class") << false << 0 << "b" << record(1, "a", "", "b", "");
        QTest::newRow("change a style value") << true << 1 << "blue" << record(2, "color", "red", "color", "blue");
        QTest::newRow("rename a style") << true << 0 << "background-color"
                                        << record(2, "color", "red", "background-color", "red");
    }
    void committedEditsBecomeRecords()
    {
        QFETCH(bool, styleRow);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QVariantMap, expected);
        report({"a"}, {{"color", "red"}});
        // The spy starts after the report, so it counts only what the edit sends.
        QSignalSpy spy(bridge.get(), &PropertiesBridge::valueChanged);
        QTreeWidgetItem *row = (styleRow ? tree->stylesHeading() : tree->classesHeading())->child(0);
        edit(row, column, typed);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toMap(), expected);
        // The committed text is kept in the user role, from which a later edit can take its old
        // value.
        QCOMPARE(row->data(column, Qt::UserRole).toString(), typed);
    }

    void aCommitWithoutChangeOrWithBlanksOnlySendsNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("unchanged") << "red";
        // Surrounding blanks are dropped before the comparison, so "  red " equals the committed
        // "red" and no record goes out.
        QTest::newRow("blanks around") << "  red ";
    }
    void aCommitWithoutChangeOrWithBlanksOnlySendsNothing()
    {
        QFETCH(QString, typed);
        report({}, {{"color", "red"}});
        QSignalSpy spy(bridge.get(), &PropertiesBridge::valueChanged);
        QTreeWidgetItem *row = tree->stylesHeading()->child(0);
        edit(row, 1, typed);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(row->data(1, Qt::UserRole).toString(), QStringLiteral("red"));
    }

    void aNewStyleRowSendsItsPlaceholderValueUntilChanged()
    {
        report({}, {});
        QSignalSpy spy(bridge.get(), &PropertiesBridge::valueChanged);
        dock->newStyleAction()->trigger();
        QTreeWidgetItem *row = tree->currentItem();
        QVERIFY(row);
        QCOMPARE(row->text(0), QStringLiteral("New Style"));
        QCOMPARE(row->text(1), QStringLiteral("Value"));
        // The action opens the name editor itself, so the test types into that one instead of
        // calling edit, which would open an editor again.
        auto *editor = tree->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "color");
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 1);
        // Committing the name also sends the placeholder "Value" as a real value. That makes it
        // the old value in the next record, when "green" replaces it.
        QCOMPARE(spy.last().first().toMap(), record(2, "", "", "color", "Value"));
        edit(row, 1, "green");
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().first().toMap(), record(2, "color", "Value", "color", "green"));
    }

    void deletingARowSendsItsCommittedValues()
    {
        report({"a"}, {{"color", "red"}});
        QSignalSpy spy(bridge.get(), &PropertiesBridge::valueChanged);
        tree->setCurrentItem(tree->stylesHeading()->child(0));
        dock->deleteAction()->trigger();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toMap(), record(2, "color", "red", "", ""));
        QCOMPARE(tree->stylesHeading()->childCount(), 0);

        // A fresh row was never sent, so deleting it sends nothing.
        dock->newClassAction()->trigger();
        // Escape closes the editor without a commit. The new row stays in the tree beside "a",
        // which gives the count of 2, but no record has been sent for it.
        QTest::keyClick(tree->viewport()->findChild<QLineEdit *>(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(tree->classesHeading()->childCount(), 2);
        tree->setCurrentItem(tree->classesHeading()->child(1));
        dock->deleteAction()->trigger();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(tree->classesHeading()->childCount(), 1);

        // A heading is no row to delete.
        tree->setCurrentItem(tree->classesHeading());
        dock->deleteAction()->trigger();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(tree->topLevelItemCount(), 2);
    }

    void aClassHasNoValueEditorAndAStyleHasTwo()
    {
        report({"a"}, {{"color", "red"}});
        PropertiesItemDelegate *delegate = tree->delegate();
        QStyleOptionViewItem option;
        QWidget parent;
        // The inner index picks the heading, 0 for classes and 1 for styles, and the outer one
        // picks its first row in the name column.
        const QModelIndex classRow = tree->model()->index(0, 0, tree->model()->index(0, 0));
        const QModelIndex styleRow = tree->model()->index(0, 0, tree->model()->index(1, 0));
        QVERIFY(delegate->createEditor(&parent, option, classRow));
        // A null editor is how a delegate refuses editing, here for the value column of a class.
        QVERIFY(!delegate->createEditor(&parent, option, classRow.siblingAtColumn(1)));
        QVERIFY(delegate->createEditor(&parent, option, styleRow));
        QVERIFY(delegate->createEditor(&parent, option, styleRow.siblingAtColumn(1)));
    }

    void thePagesResetLeavesAnEmptyDisabledTreeUntilTheNextReport()
    {
        report({"a"}, {{"color", "red"}});
        emit bridge->clear();
        emit bridge->setEnabled(false);
        QCOMPARE(tree->topLevelItemCount(), 0);
        QVERIFY(!dock->contents()->isEnabled());
        // Either the action or the whole tool bar may be disabled; both keep the user from adding
        // a row.
        QVERIFY(!dock->newClassAction()->isEnabled() || !dock->toolBar()->isEnabled());
        // Triggering the action after the reset must neither add a row nor bring the headings
        // back.
        dock->newClassAction()->trigger();
        QCOMPARE(tree->topLevelItemCount(), 0);
        report({"b"}, {});
        // Both headings return with the next report, even though its style map is empty.
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(texts(tree->classesHeading(), 0), QStringList{"b"});
    }

    void anOldBridgeIsLetGo()
    {
        PropertiesBridge second;
        dock->setBridge(&second);
        QSignalSpy toOld(bridge.get(), &PropertiesBridge::valueChanged);
        // The replaced bridge still exists and can emit, but the dock must no longer react to it.
        emit bridge->setEnabled(true);
        QVERIFY(!dock->contents()->isEnabled());
        emit second.setEnabled(true);
        // This report has no "2" entry, and the class list must still be filled from "1" for the
        // edit that follows.
        emit second.elementChanged(QVariantMap{{"1", QStringList{"a"}}});
        edit(tree->classesHeading()->child(0), 0, "c");
        QCOMPARE(toOld.count(), 0);
    }
};

// The test needs a QApplication for its widgets, which QTEST_MAIN creates when Qt Widgets is in
// use.
QTEST_MAIN(TestPropertiesDock)
#include "tst_propertiesdock.moc"
