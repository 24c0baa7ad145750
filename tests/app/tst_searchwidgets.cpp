// The search bar and the searchable text edit: walking the matches with one wrap, Ctrl+F and
// Escape in the bar's parent only, blank phrases.

#include "app/shell/SearchToolBar.h"
#include "app/shell/SearchableTextEdit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

// Checks the searchable text edit and the search bar separately; no test here connects one to the
// other. The text tests call search() on a fresh edit and read the outcome from its text cursor,
// where a match is the selection and the next search carries on from it. The bar tests send real
// key and mouse events and find the inner widgets by object name, so renaming "searchPhrase" or
// "searchButton" breaks them. Both bar tests first wait for their window to be shown, and the
// Ctrl+F test also needs it active.
class TestSearchWidgets : public QObject
{
    Q_OBJECT

private slots:
    void repeatedSearchWalksTheMatchesAndWrapsOnce();
    void aSecondMatchInsideTheSameWordIsSkipped();
    void phraseIsSearchedWithItsSpaces();
    void searchKeepsTheReadOnlyState_data();
    void searchKeepsTheReadOnlyState();
    void missingPhraseFindsNothingAndStartsAtTheTopAgain();
    void ctrlFShowsTheBarOnlyInsideItsParent();
    void returnAndButtonAnnounceThePhraseButNotABlankOne();
};

void TestSearchWidgets::repeatedSearchWalksTheMatchesAndWrapsOnce()
{
    SearchableTextEdit edit;
    edit.setPlainText("cat dog\nCat bird\ncat");
    QList<int> starts;
    // Four searches over three matches, so that the last one has to wrap. The line breaks count as
    // characters, which puts the matches at 0, 8 and 17.
    for (int i = 0; i < 4; ++i) {
        QVERIFY(edit.search("cat"));
        starts << edit.textCursor().selectionStart();
    }
    // Not case-sensitive; the fourth search wraps to the first match.
    QCOMPARE(starts, (QList<int>{0, 8, 17, 0}));
    QCOMPARE(edit.textCursor().selectedText(), QStringLiteral("cat"));
}

void TestSearchWidgets::aSecondMatchInsideTheSameWordIsSkipped()
{
    SearchableTextEdit edit;
    edit.setPlainText("abab abab");
    QVERIFY(edit.search("ab"));
    QCOMPARE(edit.textCursor().selectionStart(), 0);
    // The next "ab" is at 2, inside the first word, but the search must go on to the second word
    // at 5.
    QVERIFY(edit.search("ab"));
    QCOMPARE(edit.textCursor().selectionStart(), 5);
}

void TestSearchWidgets::phraseIsSearchedWithItsSpaces()
{
    SearchableTextEdit edit;
    edit.setPlainText("xcat cat");
    // Trimmed, the phrase would match inside "xcat" first.
    QVERIFY(edit.search(" cat"));
    QCOMPARE(edit.textCursor().selectionStart(), 4);
}

// Qt Test runs this first, then calls searchKeepsTheReadOnlyState once per row.
void TestSearchWidgets::searchKeepsTheReadOnlyState_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("read-only stays read-only") << true;
    QTest::newRow("editable stays editable") << false;
}

void TestSearchWidgets::searchKeepsTheReadOnlyState()
{
    QFETCH(bool, readOnly);
    SearchableTextEdit edit;
    edit.setPlainText("one two");
    edit.setReadOnly(readOnly);
    QVERIFY(edit.search("two"));
    QCOMPARE(edit.isReadOnly(), readOnly);
    QCOMPARE(edit.toPlainText(), QStringLiteral("one two"));
}

// The failed search must drop the old selection and move the cursor to 0. The last search then
// finds the "alpha" at 0; continuing from the first match would have given 11.
void TestSearchWidgets::missingPhraseFindsNothingAndStartsAtTheTopAgain()
{
    SearchableTextEdit edit;
    edit.setPlainText("alpha beta alpha");
    QVERIFY(edit.search("alpha"));
    QVERIFY(!edit.search("gamma"));
    QCOMPARE(edit.textCursor().position(), 0);
    QVERIFY(!edit.textCursor().hasSelection());
    QVERIFY(edit.search("alpha"));
    QCOMPARE(edit.textCursor().selectionStart(), 0);
}

void TestSearchWidgets::ctrlFShowsTheBarOnlyInsideItsParent()
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *holder = new QWidget;
    auto *holderLayout = new QVBoxLayout(holder);
    auto *edit = new SearchableTextEdit;
    holderLayout->addWidget(edit);
    auto *other = new QLineEdit;
    layout->addWidget(holder);
    layout->addWidget(other);
    auto *bar = new SearchToolBar(holder);
    holderLayout->setMenuBar(bar);
    bar->hide();
    window.show();
    // Keyboard focus needs an active window; without it the focusWidget() check below could fail
    // for an unrelated reason.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // This field is in the same window but outside holder, the bar's parent, so the shortcut must
    // do nothing here.
    other->setFocus();
    QTest::keyClick(other, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(!bar->isVisible());

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar->isVisible());
    auto *phrase = bar->findChild<QLineEdit *>("searchPhrase");
    // Showing the bar also moves the focus into the phrase field, ready for typing.
    QCOMPARE(QApplication::focusWidget(), phrase);
    QCOMPARE(phrase->placeholderText(), QStringLiteral("Enter Keyword"));

    QTest::keyClick(phrase, Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
}

void TestSearchWidgets::returnAndButtonAnnounceThePhraseButNotABlankOne()
{
    QWidget holder;
    new QVBoxLayout(&holder);
    SearchToolBar *bar = new SearchToolBar(&holder);
    holder.show();
    bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    QSignalSpy searched(bar, &SearchToolBar::wordSearched);
    auto *phrase = bar->findChild<QLineEdit *>("searchPhrase");
    auto *button = bar->findChild<QPushButton *>("searchButton");
    QCOMPARE(button->text(), QStringLiteral("Search"));

    QTest::keyClicks(phrase, "   ");
    QTest::keyClick(phrase, Qt::Key_Return);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(searched.count(), 0);

    // Removes the three blanks typed above, which would otherwise become part of the announced
    // phrase.
    phrase->clear();
    QTest::keyClicks(phrase, " panel ");
    QTest::keyClick(phrase, Qt::Key_Return);
    QTest::mouseClick(button, Qt::LeftButton);
    // One signal comes from Return and one from the button. Both carry the phrase with its outer
    // spaces, so the blank check must not trim what is sent.
    QCOMPARE(searched.count(), 2);
    QCOMPARE(searched.at(0).at(0).toString(), QStringLiteral(" panel "));
    QCOMPARE(searched.at(1).at(0).toString(), QStringLiteral(" panel "));
}

QTEST_MAIN(TestSearchWidgets)
#include "tst_searchwidgets.moc"
