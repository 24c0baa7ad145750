// The validation results dialog and the busy dialog that only its owner can close, driven
// with real key and close events.

#include "app/validation/NonClosableProgressDialog.h"
#include "app/validation/ValidationResultDialog.h"

#include "book/Constants.h"
#include "tests/support/ShownTexts.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

// Drives the validation results dialog and the busy progress dialog as a user would and checks
// what they show and return. The findings tests build a list of messages, open the dialog on it
// and read the table named tblMsg back, first cell by cell, then by measured geometry after the
// window is exposed. The geometry checks compare the window with the form's size of 490 x 294 and
// with the screen the test runs on. The remaining tests send clicks, keys and close requests and
// look at the dialog's result or visibility. The tests share constant data but no dialog, so they
// can run in any order.
class TestValidationResultDialog : public QObject
{
    Q_OBJECT

private slots:
    void findingsAreListedInOrderMessageFirst();
    void everyFindingIsShownWhole_data();
    void everyFindingIsShownWhole();
    void longFindingsWrapWhenTheWindowNarrows();
    void okAcceptsAndEscapeRejects_data();
    void okAcceptsAndEscapeRejects();
    void theBusyDialogIgnoresEscapeAndClose();
};

namespace {

// Each entry gives the file first and the message second, the reverse of the table's column order.
// The page name beyond ASCII and the square brackets must come through unchanged.
const QList<ValidationMessage> kFindings{
    {QStringLiteral("Cover"), QStringLiteral("No font family specified for text: Hello")},
    {QStringLiteral("頁 2"), QStringLiteral("Corresponding Facing or Double Page not found. Reverting [ facing-page-left ] to single page.")},
    {QStringLiteral("Cover"), QStringLiteral("Validation timed out")}};

// count findings made of the message pattern (%1 the finding's number) on pages named "Seite %1".
QList<ValidationMessage> findings(int count, const QString &pattern)
{
    // Numbers start at 1, and both texts take the same one: findings(2, "x %1") gives "Seite 1"
    // with "x 1" and "Seite 2" with "x 2". A count of 0 gives an empty list.
    QList<ValidationMessage> made;
    for (int i = 1; i <= count; ++i)
        made.append({QStringLiteral("Seite %1").arg(i), pattern.arg(i)});
    return made;
}

// The available geometry leaves out what panels and docks reserve, so it is the room a window can
// really use.
QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

void TestValidationResultDialog::findingsAreListedInOrderMessageFirst()
{
    ValidationResultDialog dialog(nullptr, kFindings);
    QCOMPARE(dialog.objectName(), QStringLiteral("ValidationResultDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Validation Results"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    // The table is looked up by its object name, so renaming it in the form makes this null and
    // the next check fails.
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tblMsg"));
    QVERIFY(table);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Warning"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Filename"));
    QCOMPARE(table->rowCount(), kFindings.size());
    // Row n must be finding n, which also shows that the table is not sorted on its own. The
    // tooltips repeat the cell texts in full.
    for (int row = 0; row < kFindings.size(); ++row) {
        QCOMPARE(table->item(row, 0)->text(), kFindings[row].message);
        QCOMPARE(table->item(row, 1)->text(), kFindings[row].file);
        QVERIFY(!(table->item(row, 0)->flags() & Qt::ItemIsEditable));
        QCOMPARE(table->item(row, 0)->toolTip(), kFindings[row].message);
        QCOMPARE(table->item(row, 1)->toolTip(), kFindings[row].file);
    }
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
}

void TestValidationResultDialog::everyFindingIsShownWhole_data()
{
    // The flag column depends on the screen: true is claimed just for lists short enough to fit
    // anywhere, while false leaves both outcomes open and merely makes the later check
    // conditional.
    QTest::addColumn<QList<ValidationMessage>>("shown");
    // Whether every row is in sight without scrolling on any screen the tests run on.
    QTest::addColumn<bool>("allInSight");
    QTest::newRow("three") << kFindings << true;
    QTest::newRow("ten German")
        << findings(10, QStringLiteral("Keine Schriftfamilie angegeben für Text: Grüße aus %1")) << true;
    QTest::newRow("ten pairings")
        << findings(10, QStringLiteral("Entsprechende gegenüberliegende Seite oder Doppelseite nicht gefunden. "
                                       "[ facing-page-left layout-blank ] wird auf Seite %1 zur Einzelseite "
                                       "zurückgesetzt."))
        << false;
    // The repeated part is 18 characters long, so 60 repeats make 1080 characters, 1088 with
    // "Panel 1 " in front. One row has to wrap over several lines and still be in sight without
    // scrolling.
    QTest::newRow("one longer than the screen is wide")
        << findings(1, QStringLiteral("Panel %1 ") + QStringLiteral("überlappt Panel 2 ").repeated(60)) << true;
    QTest::newRow("two hundred")
        << findings(200, QStringLiteral("Keine Schriftfamilie angegeben für Text: Grüße aus %1")) << false;
}

void TestValidationResultDialog::everyFindingIsShownWhole()
{
    QFETCH(QList<ValidationMessage>, shown);
    QFETCH(bool, allInSight);
    ValidationResultDialog dialog(nullptr, shown);
    dialog.setWindowTitle(kProductName);
    dialog.show();
    // Sizes and row heights are settled once the window is on screen; measuring before this would
    // test a layout the user does not see.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Never smaller than the form, never larger than the screen.
    const QString size = QStringLiteral("%1 x %2").arg(dialog.width()).arg(dialog.height());
    QVERIFY2(dialog.width() >= 490 && dialog.height() >= 294, qPrintable(size));
    QVERIFY2(dialog.width() <= screenArea().width() && dialog.height() <= screenArea().height(), qPrintable(size));
    // Each row shows its whole text, nothing reaches out sideways.
    const QStringList cut = ShownTexts::cut(&dialog);
    // At most five of the cut texts are printed, which keeps a failure of the two-hundred row
    // readable.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.mid(0, 5).join(QLatin1Char('\n'))));
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tblMsg"));
    QCOMPARE(table->rowCount(), shown.size());
    QVERIFY(!table->horizontalScrollBar()->isVisible());
    // Rows that need scrolling come only with a window as tall as the screen allows.
    if (allInSight) {
        // The vertical header's length is the sum of the row heights, so the check below allows
        // less than one row of spare room. With ten rows of 28 pixels and a viewport of 300, 20
        // pixels are left over, which passes; 310 would leave 30 and fail.
        QVERIFY(!table->verticalScrollBar()->isVisible());
        // No empty band below the rows beyond what the form's own size leaves.
        if (dialog.height() > 294)
            QVERIFY2(table->viewport()->height() - table->verticalHeader()->length() < table->rowHeight(0),
                     qPrintable(size));
    }
    else if (table->verticalScrollBar()->isVisible())
        QVERIFY2(dialog.height() >= int(screenArea().height() * 0.85), qPrintable(size));
}

void TestValidationResultDialog::longFindingsWrapWhenTheWindowNarrows()
{
    const QList<ValidationMessage> shown =
        findings(4, QStringLiteral("Keine Schriftfamilie angegeben für Text: Grüße aus Hamburg %1"));
    ValidationResultDialog dialog(nullptr, shown);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tblMsg"));
    // Taken at the dialog's opening width, as the height to compare with after wrapping.
    const int oneLine = table->rowHeight(0);
    // The user narrows the window: the rows grow, no finding is cut short.
    dialog.resize(490, dialog.height() * 2);
    // Rows are measured again in the course of event handling, so the check is retried instead of
    // made once right after the resize.
    QTRY_VERIFY(table->rowHeight(0) > oneLine);
    const QStringList cut = ShownTexts::cut(&dialog, false);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestValidationResultDialog::okAcceptsAndEscapeRejects_data()
{
    QTest::addColumn<bool>("pressOk");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << true << int(QDialog::Accepted);
    QTest::newRow("Escape") << false << int(QDialog::Rejected);
}

void TestValidationResultDialog::okAcceptsAndEscapeRejects()
{
    QFETCH(bool, pressOk);
    QFETCH(int, result);
    ValidationResultDialog dialog(nullptr, kFindings);
    dialog.setWindowTitle(kProductName);
    // exec() blocks until the dialog ends, so the input is queued beforehand; the zero timer fires
    // inside exec()'s own event loop, when the dialog can take it.
    QTimer::singleShot(0, &dialog, [&] {
        if (pressOk)
            QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QCOMPARE(dialog.exec(), result);
}

// A QProgressDialog normally cancels on Escape and on a close request. Both are tried here, and
// the dialog must stay visible and uncancelled until hide() is called by the code that owns it.
void TestValidationResultDialog::theBusyDialogIgnoresEscapeAndClose()
{
    NonClosableProgressDialog dialog(nullptr, Qt::WindowSystemMenuHint);
    QCOMPARE(dialog.windowTitle(), kProductName);
    dialog.setCancelButton(nullptr);
    // Equal minimum and maximum turn the bar into a busy indicator without a percentage.
    dialog.setRange(0, 0);
    dialog.setLabelText(QStringLiteral("Validating Book ..."));
    dialog.setModal(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // close() returns false when the widget refuses the close event, so this checks the refusal
    // itself and the later lines its effect.
    QVERIFY(!dialog.close());
    // Gives a hide or cancel that was merely queued the time to happen before the state is
    // checked.
    QTest::qWait(50);
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.wasCanceled());
    // Its owner ends it.
    dialog.hide();
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TestValidationResultDialog)
#include "tst_validationresultdialog.moc"
