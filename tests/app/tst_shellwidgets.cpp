// The console dock and the welcome screen as widgets: what they show and what they emit.

#include "tests/support/CaptureAppender.h"

#include "app/docks/ConsoleDock.h"
#include "app/shell/WelcomeScreen.h"

#include "platform/Logger.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

using Vellor::Log::CaptureAppender;
using Vellor::Log::Level;
using Vellor::Log::Logger;

// Checks two widgets from the outside: the console's text through its QTextEdit's document, its
// scrolling through the vertical scroll bar, and the welcome screen's buttons through signal
// spies. Each test builds its own parentless widget, so none depends on what another left in a
// console. Functions ending in _data fill a table, and Qt Test runs the function of the same name
// once per row. The scrolling tests show the dock at a fixed size and then poll, because layout
// and scrolling may settle only once events are processed.
class TestShellWidgets : public QObject
{
    Q_OBJECT

private slots:
    void consoleAppendsOneParagraphPerMessageAndLogsIt();
    void consoleRendersUnescapedMarkup_data();
    void consoleRendersUnescapedMarkup();
    void consoleClearEmptiesIt();
    void consoleShowsItsNewestLine_data();
    void consoleShowsItsNewestLine();
    void consoleStaysWhereTheAuthorScrolledUp();
    void consoleIsReadOnlyAndOnlyClosable();
    void welcomeButtonsEmitOnlyTheirOwnSignal_data();
    void welcomeButtonsEmitOnlyTheirOwnSignal();
};

void TestShellWidgets::consoleAppendsOneParagraphPerMessageAndLogsIt()
{
    // Registered before the first message so that it sees both. The test keeps its own shared
    // pointer, so the captured entries can still be read after the appender is removed.
    auto log = std::make_shared<CaptureAppender>();
    Logger::addAppender(log);
    Logger::setRootLevel(Level::Debug);
    ConsoleDock console(nullptr);
    console.appendConsoleMessage("first line");
    console.appendConsoleMessage("second line");
    Logger::removeAppender(log);

    QTextDocument *document = console.textView()->document();
    // A new QTextDocument already holds one empty block. Two blocks after two messages therefore
    // means the first message filled that block instead of leaving a blank line above itself.
    QCOMPARE(document->blockCount(), 2);
    QCOMPARE(document->firstBlock().text(), QStringLiteral("first line"));
    QCOMPARE(document->lastBlock().text(), QStringLiteral("second line"));
    QVERIFY(log->contains("Console", Level::Debug, "first line"));
    QVERIFY(log->contains("Console", Level::Debug, "second line"));
}

void TestShellWidgets::consoleRendersUnescapedMarkup_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // Tags are taken as markup and vanish from the plain text, so a sender that wants a literal
    // "<b>" has to escape it, as the next row does.
    QTest::newRow("markup") << "a <b>bold</b> word" << "a bold word";
    QTest::newRow("escaped by the sender") << "a &lt;b&gt; tag" << "a <b> tag";
}

void TestShellWidgets::consoleRendersUnescapedMarkup()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    ConsoleDock console(nullptr);
    console.appendConsoleMessage(message);
    QCOMPARE(console.textView()->toPlainText(), shown);
}

void TestShellWidgets::consoleClearEmptiesIt()
{
    ConsoleDock console(nullptr);
    console.appendConsoleMessage("something");
    console.clear();
    // An empty document still has one block, so emptiness is judged by the text and not by the
    // block count.
    QCOMPARE(console.textView()->toPlainText(), QString());
}

namespace {

QString consoleLine(int n)
{
    // The number makes each message unique, so a comparison tells exactly which one is at the
    // edge. The length gives word wrap something to do when the dock is narrowed.
    return QStringLiteral("message %1: the converter reports a long line about the page it built").arg(n);
}

// The text of the line at the bottom edge of the console's viewport.
QString bottomLine(ConsoleDock &console)
{
    QTextEdit *view = console.textView();
    // The point is in viewport coordinates, 4 pixels in from the left and bottom edges. Taking the
    // whole block means a wrapped message compares in full even if only its last visual line lies
    // there.
    return view->cursorForPosition(QPoint(4, view->viewport()->height() - 4)).block().text();
}

} // namespace

void TestShellWidgets::consoleShowsItsNewestLine_data()
{
    QTest::addColumn<bool>("hiddenWhileFilled");
    QTest::addColumn<bool>("narrowedAfter");
    QTest::newRow("shown while messages arrive") << false << false;
    QTest::newRow("filled while hidden, then shown") << true << false;
    QTest::newRow("narrowed after the messages") << false << true;
}

void TestShellWidgets::consoleShowsItsNewestLine()
{
    QFETCH(bool, hiddenWhileFilled);
    QFETCH(bool, narrowedAfter);
    ConsoleDock console(nullptr);
    console.resize(600, 200);
    if (!hiddenWhileFilled) {
        console.show();
        QVERIFY(QTest::qWaitForWindowExposed(&console));
    }
    // Sixty lines are far more than a dock 200 pixels high can show, so the scroll bar gets a
    // range.
    for (int n = 1; n <= 60; ++n)
        console.appendConsoleMessage(consoleLine(n));
    if (hiddenWhileFilled) {
        console.show();
        QVERIFY(QTest::qWaitForWindowExposed(&console));
    }
    // A narrower view wraps the lines again and makes the text taller, so a position that was the
    // end before the resize need not be the end after it.
    if (narrowedAfter)
        console.resize(250, 200);
    QScrollBar *bar = console.textView()->verticalScrollBar();
    // Without a range the next comparison would hold trivially as 0 == 0, so the range is awaited
    // first.
    QTRY_VERIFY(bar->maximum() > 0);
    QTRY_COMPARE(bar->value(), bar->maximum());
    QTRY_COMPARE(bottomLine(console), consoleLine(60));
}

void TestShellWidgets::consoleStaysWhereTheAuthorScrolledUp()
{
    ConsoleDock console(nullptr);
    console.resize(600, 200);
    console.show();
    QVERIFY(QTest::qWaitForWindowExposed(&console));
    for (int n = 1; n <= 60; ++n)
        console.appendConsoleMessage(consoleLine(n));
    QScrollBar *bar = console.textView()->verticalScrollBar();
    QTRY_COMPARE(bar->value(), bar->maximum());
    // triggerAction() also emits actionTriggered, as a user's scrolling does, which a plain
    // setValue() would not.
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(bar->value(), 0);
    console.appendConsoleMessage(consoleLine(61));
    // Appending and resizing are both occasions on which a console that follows its end would
    // scroll; after the two the bar must still be at 0.
    console.resize(500, 200);
    QTRY_COMPARE(console.textView()->document()->lastBlock().text(), consoleLine(61));
    QCOMPARE(bar->value(), 0);

    // Back at the end, it follows again.
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    console.appendConsoleMessage(consoleLine(62));
    QTRY_COMPARE(bottomLine(console), consoleLine(62));
}

void TestShellWidgets::consoleIsReadOnlyAndOnlyClosable()
{
    ConsoleDock console(nullptr);
    QCOMPARE(console.objectName(), QStringLiteral("ConsoleDock"));
    QCOMPARE(console.windowTitle(), QStringLiteral("Console"));
    // Compared for equality, so a dock that could also be moved or floated fails.
    QCOMPARE(console.features(), QDockWidget::DockWidgetClosable);
    QVERIFY(console.textView()->isReadOnly());
    QCOMPARE(console.textView()->objectName(), QStringLiteral("txtConsole"));
}

void TestShellWidgets::welcomeButtonsEmitOnlyTheirOwnSignal_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("open");
    QTest::newRow("open") << "tbOpen" << "Open an existing Book" << true;
    QTest::newRow("new") << "tbNew" << "Create a New Book" << false;
}

void TestShellWidgets::welcomeButtonsEmitOnlyTheirOwnSignal()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(bool, open);
    WelcomeScreen welcome(nullptr);
    welcome.show();
    QVERIFY(QTest::qWaitForWindowExposed(&welcome));
    QSignalSpy opened(&welcome, &WelcomeScreen::openBook);
    QSignalSpy created(&welcome, &WelcomeScreen::newBook);
    auto *tool = welcome.findChild<QToolButton *>(button);
    // The lookup goes by object name and gives null if the button is renamed; stopping here avoids
    // using that null below.
    QVERIFY(tool);
    QCOMPARE(tool->text(), text);
    QTest::mouseClick(tool, Qt::LeftButton);
    // Both counters are checked for each button: the "open" row expects 1 and 0, the "new" row 0
    // and 1, so a button that emits both signals fails.
    QCOMPARE(opened.count(), open ? 1 : 0);
    QCOMPARE(created.count(), open ? 0 : 1);
}

QTEST_MAIN(TestShellWidgets)
#include "tst_shellwidgets.moc"
