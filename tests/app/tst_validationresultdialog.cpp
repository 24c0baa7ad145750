// The validation results dialog and the busy dialog that only its owner can close, driven
// with real key and close events.

#include "app/validation/NonClosableProgressDialog.h"
#include "app/validation/ValidationResultDialog.h"

#include "book/Constants.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

class TestValidationResultDialog : public QObject
{
    Q_OBJECT

private slots:
    void findingsAreListedInOrderMessageFirst();
    void okAcceptsAndEscapeRejects_data();
    void okAcceptsAndEscapeRejects();
    void theBusyDialogIgnoresEscapeAndClose();
};

namespace {

const QList<ValidationMessage> kFindings{
    {QStringLiteral("Cover"), QStringLiteral("No font family specified for text: Hello")},
    {QStringLiteral("頁 2"), QStringLiteral("Corresponding Facing or Double Page not found. Reverting [ facing-page-left ] to single page.")},
    {QStringLiteral("Cover"), QStringLiteral("Validation timed out")}};

} // namespace

void TestValidationResultDialog::findingsAreListedInOrderMessageFirst()
{
    ValidationResultDialog dialog(nullptr, kFindings);
    QCOMPARE(dialog.objectName(), QStringLiteral("ValidationResultDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Validation Results"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tblMsg"));
    QVERIFY(table);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Warning"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Filename"));
    QCOMPARE(table->rowCount(), kFindings.size());
    for (int row = 0; row < kFindings.size(); ++row) {
        QCOMPARE(table->item(row, 0)->text(), kFindings[row].message);
        QCOMPARE(table->item(row, 1)->text(), kFindings[row].file);
        QVERIFY(!(table->item(row, 0)->flags() & Qt::ItemIsEditable));
    }
    QCOMPARE(table->columnWidth(0), 300);
    QCOMPARE(table->columnWidth(1), 150);
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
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
    QTimer::singleShot(0, &dialog, [&] {
        if (pressOk)
            QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QCOMPARE(dialog.exec(), result);
}

void TestValidationResultDialog::theBusyDialogIgnoresEscapeAndClose()
{
    NonClosableProgressDialog dialog(nullptr, Qt::WindowSystemMenuHint);
    QCOMPARE(dialog.windowTitle(), kProductName);
    dialog.setCancelButton(nullptr);
    dialog.setRange(0, 0);
    dialog.setLabelText(QStringLiteral("Validating Book ..."));
    dialog.setModal(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.close());
    QTest::qWait(50);
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.wasCanceled());
    // Its owner ends it.
    dialog.hide();
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TestValidationResultDialog)
#include "tst_validationresultdialog.moc"
