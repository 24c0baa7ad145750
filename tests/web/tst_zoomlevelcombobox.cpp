/*
 * Drives a real zoom combo box with clicks, keys and focus changes, and checks the text it shows
 * and the numbers it emits. Before each test, init() builds a window holding the box and a plain
 * line edit that gives focus somewhere else to go. Tests that count emissions attach their spy
 * after the setup, because a spy records only what is emitted once it exists.
 */
#include "web/dialogs/ZoomLevelComboBox.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Takes the first argument of each recorded signal, in order of emission, so a comparison checks
// values, order and number of emissions together.
QList<int> emitted(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &call : spy)
        values << call.value(0).toInt();
    return values;
}

} // namespace

// The zoom box as the design views set it up: editable, no selection, nothing inserted.
class TestZoomLevelComboBox : public QObject
{
    Q_OBJECT

    std::unique_ptr<ZoomLevelComboBox> box;
    std::unique_ptr<QLineEdit> elsewhere;
    std::unique_ptr<QWidget> window;

private slots:
    void init()
    {
        window = std::make_unique<QWidget>();
        box.reset(new ZoomLevelComboBox(window.get()));
        elsewhere.reset(new QLineEdit(window.get()));
        // Moved down so that a click on it lands outside the box.
        elsewhere->move(0, 60);
        box->setEditable(true);
        // With no current item, the call to setDefaultZoom() below is a real change of selection.
        box->setCurrentIndex(-1);
        box->setMinimumContentsLength(1);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setDefaultZoom();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        // Children go before their parent. Deleting the window first would delete both of them
        // too, and these pointers would then free them a second time.
        box.reset();
        elsewhere.reset();
        window.reset();
    }

    void constructionEmitsTheFirstPresetAndListsTenPresets()
    {
        ZoomLevelComboBox fresh;
        QSignalSpy spy(&fresh, &ZoomLevelComboBox::zoomLevelChanged);
        // The spy cannot exist before the constructor has run, so the text left by construction is
        // passed to validate() by hand; 10 means that "10%" was current.
        fresh.validate(fresh.currentText());
        QCOMPARE(emitted(spy), QList<int>{10});
        QStringList items;
        for (int i = 0; i < fresh.count(); ++i)
            items << fresh.itemText(i);
        // The order matters as well: other tests select by index, 2 for "50%" and 5 for "150%".
        QCOMPARE(items, QStringList({"10%", "25%", "50%", "75%", "100%", "150%", "200%", "300%", "400%", "500%"}));
    }

    void defaultZoomSelectsOneHundredAndEmitsIt()
    {
        ZoomLevelComboBox fresh;
        fresh.setEditable(true);
        fresh.setCurrentIndex(-1);
        QSignalSpy spy(&fresh, &ZoomLevelComboBox::zoomLevelChanged);
        fresh.setDefaultZoom();
        QCOMPARE(fresh.currentText(), QStringLiteral("100%"));
        QCOMPARE(emitted(spy), QList<int>{100});
        QVERIFY(fresh.lineEdit()->validator());
    }

    // One to three digits, with or without the sign, are read as the number, and zero is kept as
    // 0. The other rows fall back to 100: "1000" is not cut to 100 but rejected for its fourth
    // digit.
    void validateReadsTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zoom");
        QTest::newRow("percent") << "150%" << 150;
        QTest::newRow("number") << "75" << 75;
        QTest::newRow("three digits") << "999" << 999;
        QTest::newRow("zero") << "0%" << 0;
        QTest::newRow("empty") << "" << 100;
        QTest::newRow("only a sign") << "%" << 100;
        QTest::newRow("four digits") << "1000" << 100;
        QTest::newRow("letters") << "abc" << 100;
    }
    void validateReadsTheText()
    {
        QFETCH(QString, text);
        QFETCH(int, zoom);
        QSignalSpy spy(box.get(), &ZoomLevelComboBox::zoomLevelChanged);
        box->validate(text);
        QCOMPARE(emitted(spy), QList<int>{zoom});
    }

    void selectingAPresetEmitsIt()
    {
        QSignalSpy spy(box.get(), &ZoomLevelComboBox::zoomLevelChanged);
        // Selecting changes both the index and the text, yet exactly one emission is expected.
        box->setCurrentIndex(5);
        QCOMPARE(emitted(spy), QList<int>{150});
    }

    void typingEmitsEachPrefixAndLeavingAddsTheSign()
    {
        // Cleared before the spy is made, so the emission for empty text is not counted.
        box->lineEdit()->clear();
        box->setFocus();
        QSignalSpy spy(box.get(), &ZoomLevelComboBox::zoomLevelChanged);
        QTest::keyClicks(box->lineEdit(), "250");
        QCOMPARE(emitted(spy), QList<int>({2, 25, 250}));
        // From here only the emission caused by leaving is counted: "250" becomes "250%", and 250
        // comes once more.
        spy.clear();
        elsewhere->setFocus();
        // Retried, because the focus change may take effect only after events are processed.
        QTRY_COMPARE(box->currentText(), QStringLiteral("250%"));
        QCOMPARE(emitted(spy), QList<int>{250});
        QCOMPARE(box->count(), 10);
    }

    // Each typed value is the start of a preset; the box keeps what was typed.
    void aTypedPrefixOfAPresetIsTakenAsTyped_data()
    {
        // Inline completion would turn "40" into "400%", "15" into "150%" or "7" into "75%".
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pressReturn");
        QTest::newRow("40, then Return") << "40" << true;
        QTest::newRow("40, then elsewhere") << "40" << false;
        QTest::newRow("5") << "5" << true;
        QTest::newRow("15") << "15" << true;
        QTest::newRow("30") << "30" << false;
        QTest::newRow("10") << "10" << true;
        QTest::newRow("7") << "7" << false;
    }
    void aTypedPrefixOfAPresetIsTakenAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(bool, pressReturn);
        QTest::mouseDClick(box->lineEdit(), Qt::LeftButton);
        QTRY_VERIFY(box->lineEdit()->hasFocus());
        // Selects the whole "100%" so that the first key replaces it instead of adding to it.
        box->lineEdit()->selectAll();
        QSignalSpy spy(box.get(), &ZoomLevelComboBox::zoomLevelChanged);
        QTest::keyClicks(box->lineEdit(), typed);
        QCOMPARE(box->currentText(), typed);
        // With nothing recorded, value() yields 0 and the comparison fails, where last() would be
        // called on an empty list.
        QCOMPARE(emitted(spy).value(emitted(spy).size() - 1), typed.toInt());
        // Return adds the sign at once; without it the text stays bare until the click elsewhere
        // below.
        if (pressReturn) {
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
            QCOMPARE(box->currentText(), typed + "%");
        } else {
            QCOMPARE(box->currentText(), typed);
        }
        QTest::mouseClick(elsewhere.get(), Qt::LeftButton);
        QTRY_COMPARE(box->currentText(), typed + "%");
        QVERIFY(!emitted(spy).isEmpty());
        QCOMPARE(emitted(spy).last(), typed.toInt());
        // A completed preset would show up here as ten times the typed value, such as 400 after
        // "40". The 100 emitted in init() came before the spy and cannot disturb the "10" row.
        QVERIFY(!emitted(spy).contains(typed.toInt() * 10));
        QCOMPARE(box->count(), 10);
    }

    // The box shows it has lost the keys: no selection left in it, and a complete value is not
    // emitted again.
    void leavingTheBoxTakesAwayItsSelection()
    {
        box->setCurrentIndex(5);
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        box->lineEdit()->selectAll();
        QVERIFY(box->lineEdit()->hasSelectedText());
        QSignalSpy spy(box.get(), &ZoomLevelComboBox::zoomLevelChanged);
        QTest::mouseClick(elsewhere.get(), Qt::LeftButton);
        QTRY_VERIFY(!box->hasFocus());
        QVERIFY(!box->lineEdit()->hasSelectedText());
        QCOMPARE(box->currentText(), QStringLiteral("150%"));
        // The text already had its sign, so leaving changes nothing; compare the typed "250"
        // above, which is emitted again when the sign is added.
        QCOMPARE(emitted(spy), QList<int>());
    }

    void emptyTextEmitsOneHundredAndLeavingShowsIt()
    {
        box->setFocus();
        QSignalSpy spy(box.get(), &ZoomLevelComboBox::zoomLevelChanged);
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
        // The text stays empty while the box has focus, although 100 is already emitted; "100%"
        // appears only on leaving.
        QCOMPARE(box->currentText(), QString());
        QCOMPARE(emitted(spy), QList<int>{100});
        elsewhere->setFocus();
        QTRY_COMPARE(box->currentText(), QStringLiteral("100%"));
    }

    void inputRefusesAFourthDigitAndOtherCharacters()
    {
        box->lineEdit()->clear();
        box->setFocus();
        // Key by key: "12" is taken, "a" refused, "3" and "%" give "123%", then "4", "x" and the
        // second "%" are refused.
        QTest::keyClicks(box->lineEdit(), "12a3%4x%");
        QCOMPARE(box->currentText(), QStringLiteral("123%"));
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), "1234");
        QCOMPARE(box->currentText(), QStringLiteral("123"));
    }

    // Return shows the value as the presets are written at once, not only when the box is left.
    void returnShowsTheTypedValueAsAPercentage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("zoom");
        QTest::newRow("a preset without its sign") << "100" << "100%" << 100;
        QTest::newRow("another number") << "42" << "42%" << 42;
        QTest::newRow("with the sign") << "150%" << "150%" << 150;
        QTest::newRow("nothing") << "" << "100%" << 100;
    }
    void returnShowsTheTypedValueAsAPercentage()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, zoom);
        // Starts from "50%", which no row expects, so a leftover text cannot pass for the result.
        box->setCurrentIndex(2);
        box->setFocus();
        QTRY_VERIFY(box->lineEdit()->hasFocus());
        box->lineEdit()->selectAll();
        QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
        // Made after the deletion, so in the "nothing" row, which types no key, the 100 must come
        // from Return itself.
        QSignalSpy spy(box.get(), &ZoomLevelComboBox::zoomLevelChanged);
        QTest::keyClicks(box->lineEdit(), typed);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QCOMPARE(box->currentText(), shown);
        QCOMPARE(box->lineEdit()->text(), shown);
        QVERIFY(box->lineEdit()->hasFocus());
        // Checked first because last() must not be called on an empty list.
        QVERIFY(!emitted(spy).isEmpty());
        QCOMPARE(emitted(spy).last(), zoom);
        QCOMPARE(box->count(), 10);
    }

    void aTypedValueIsNotAddedToThePresets()
    {
        box->lineEdit()->clear();
        box->setFocus();
        QTest::keyClicks(box->lineEdit(), "42");
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        // The count would also reveal an entry added as "42%", which the exact search for "42"
        // misses.
        QCOMPARE(box->count(), 10);
        QCOMPARE(box->findText("42"), -1);
    }
};

// Supplies main() with the application object that widgets need; the moc include follows because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestZoomLevelComboBox)
#include "tst_zoomlevelcombobox.moc"
