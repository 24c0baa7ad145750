// The console dock and the welcome screen as widgets: what they show and what they emit.

#include "tests/support/CaptureAppender.h"

#include "app/docks/ConsoleDock.h"
#include "app/shell/WelcomeScreen.h"

#include "platform/Logger.h"

#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

using Vellor::Log::CaptureAppender;
using Vellor::Log::Level;
using Vellor::Log::Logger;

class TestShellWidgets : public QObject
{
    Q_OBJECT

private slots:
    void consoleAppendsOneParagraphPerMessageAndLogsIt();
    void consoleRendersUnescapedMarkup_data();
    void consoleRendersUnescapedMarkup();
    void consoleClearEmptiesIt();
    void consoleIsReadOnlyAndOnlyClosable();
    void welcomeButtonsEmitOnlyTheirOwnSignal_data();
    void welcomeButtonsEmitOnlyTheirOwnSignal();
};

void TestShellWidgets::consoleAppendsOneParagraphPerMessageAndLogsIt()
{
    auto log = std::make_shared<CaptureAppender>();
    Logger::addAppender(log);
    Logger::setRootLevel(Level::Debug);
    ConsoleDock console(nullptr);
    console.appendConsoleMessage("first line");
    console.appendConsoleMessage("second line");
    Logger::removeAppender(log);

    QTextDocument *document = console.textView()->document();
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
    QCOMPARE(console.textView()->toPlainText(), QString());
}

void TestShellWidgets::consoleIsReadOnlyAndOnlyClosable()
{
    ConsoleDock console(nullptr);
    QCOMPARE(console.objectName(), QStringLiteral("ConsoleDock"));
    QCOMPARE(console.windowTitle(), QStringLiteral("Console"));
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
    QVERIFY(tool);
    QCOMPARE(tool->text(), text);
    QTest::mouseClick(tool, Qt::LeftButton);
    QCOMPARE(opened.count(), open ? 1 : 0);
    QCOMPARE(created.count(), open ? 0 : 1);
}

QTEST_MAIN(TestShellWidgets)
#include "tst_shellwidgets.moc"
