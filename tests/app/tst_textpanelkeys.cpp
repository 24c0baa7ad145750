// Keys typed into a text panel of the real main window's comic view stay in the text, though a
// window shortcut shares them (Ctrl+I adds pages); outside a text the shortcut keeps its key.
// Add Pages cancelled leaves the page as it was: its file, the view's page and its undo steps.

#include "app/docks/BookManagerDock.h"
#include "app/shell/BookController.h"
#include "app/shell/LXApplication.h"
#include "app/shell/MainWindow.h"
#include "app/tabs/TabManager.h"

#include "book/ComicPage.h"
#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "book/LXSettings.h"
#include "helpers/ShellBooks.h"
#include "helpers/ShownPage.h"
#include "tests/support/ComicFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/SettingsSandbox.h"
#include "web/designviews/ComicDesignView.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QWebView>
#include <QtTest>

#include <memory>

using PxTest::ModalAnswerer;
using ShownPage::designView;
using ShownPage::js;

namespace {

const int kSettleTimeoutMs = 20000;
const QString kText = QStringLiteral("$('div.target-mag-text:visible')");

MainWindow *window()
{
    return MainWindow::instance();
}

// A point of an element of the shown page (in fractions of its box), in the window.
QPoint pointOf(const QString &selector, double fx = 0.5, double fy = 0.5)
{
    return designView()->webView()->mapTo(window(), ShownPage::pointOf(selector, fx, fy));
}

void type(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window()->windowHandle(), c.toLatin1());
}

} // namespace

class TestTextPanelKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ctrlIInATextPanelLeavesTheKeysToTheText_data();
    void ctrlIInATextPanelLeavesTheKeysToTheText();
    void cancelledAddPagesLeavesThePageAsItWas();

private:
    // The book open, its first page shown with a new text panel whose text has the caret.
    void openTextPanel();
    QByteArray pageBytes() const { return PackageFixture::readFile(m_pagePath); }

    SettingsSandbox m_sandbox;
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ModalAnswerer> m_answerer;
    QStringList m_dialogs;
    QString m_pagePath;
};

void TestTextPanelKeys::initTestCase()
{
    qputenv("HOME", QFile::encodeName(m_home.path()));
    window()->resize(1280, 900);
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void TestTextPanelKeys::init()
{
    m_sandbox.clear();
    LXSettings::instance()->setDeviceMode(kTabletDeviceName);
    m_dir = std::make_unique<QTemporaryDir>();
    m_dialogs.clear();
}

void TestTextPanelKeys::cleanup()
{
    m_answerer.reset();
    if (window()->book())
        window()->bookController()->closeBook(BookController::DiscardChanges);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_dir.reset();
}

void TestTextPanelKeys::openTextPanel()
{
    const QString folder = m_dir->filePath(QStringLiteral("book"));
    const QString opf = ShellBooks::write(folder, ShellBooks::Kind::Comic, 2);
    QVERIFY(QDir().mkpath(QDir(folder).filePath(QStringLiteral("images"))));
    const QSize size(758, 1024);
    QVERIFY(ComicImages::page(size, ComicImages::grid(size)).save(QDir(folder).filePath(QStringLiteral("images/p.png"))));
    window()->bookController()->openBookAction(opf);
    QTRY_VERIFY_WITH_TIMEOUT(window()->book() && window()->tabManager(), kSettleTimeoutMs);
    Vellor::Page *page = window()->book()->page(0);
    m_pagePath = page->getFilePath();
    window()->tabManager()->changePage(page);
    QTRY_VERIFY_WITH_TIMEOUT(designView()->isReady() && js(QStringLiteral("pageLoaded === true")).toBool(),
                             kSettleTimeoutMs);
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));

    const int panels = js(QStringLiteral("$('div.fs a.app-orvn-magnify').length")).toInt();
    js(QStringLiteral("GView.handleAdd(GView, ops.ADD_TEXT_PANE, {x: 40, y: 40})"));
    QTRY_COMPARE(js(QStringLiteral("$('div.fs a.app-orvn-magnify').length")).toInt(), panels + 1);
    // Its view opens at a double-click, with the caret in its text.
    const QPoint at = pointOf(QStringLiteral("div.fs a.app-orvn-magnify:last"), 0.5, 0.5);
    QTest::mouseMove(window()->windowHandle(), at);
    QTest::mouseDClick(window()->windowHandle(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(js(kText + QStringLiteral(".length === 1")).toBool());
    QTRY_VERIFY(js(kText + QStringLiteral("[0] === document.activeElement")).toBool());
    QCOMPARE(QApplication::focusWidget(), designView()->webView());
    // From here on every dialog is noted and cancelled.
    m_answerer = std::make_unique<ModalAnswerer>();
    for (int i = 0; i < 4; ++i) {
        m_answerer->queue([this](QWidget *dialog) {
            m_dialogs << QString::fromLatin1(dialog->metaObject()->className());
            return ModalAnswerer::reject(dialog);
        });
    }
}

void TestTextPanelKeys::ctrlIInATextPanelLeavesTheKeysToTheText_data()
{
    QTest::addColumn<bool>("inText");
    QTest::addColumn<int>("key");
    // The text once "ciao", the key and " mondo" are typed; empty when the shortcut's dialog came.
    QTest::addColumn<QString>("text");
    QTest::newRow("Ctrl+I, the caret in the text") << true << int(Qt::Key_I) << "ciao mondo";
    // Delete Page shares the key with the text's word deletion.
    QTest::newRow("Ctrl+Backspace, the caret in the text") << true << int(Qt::Key_Backspace) << "mondo";
    QTest::newRow("Ctrl+I, the page focused, no text") << false << int(Qt::Key_I) << QString();
}

void TestTextPanelKeys::ctrlIInATextPanelLeavesTheKeysToTheText()
{
    QFETCH(bool, inText);
    QFETCH(int, key);
    QFETCH(QString, text);
    openTextPanel();
    if (QTest::currentTestFailed())
        return;
    auto *addPages = window()->findChild<BookManagerDock *>()->findChild<QAction *>(QStringLiteral("actionNewPage"));
    QVERIFY(addPages && addPages->isEnabled());
    QCOMPARE(addPages->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
    if (!inText) {
        js(QStringLiteral("document.activeElement.blur()"));
        QVERIFY(!js(kText + QStringLiteral("[0] === document.activeElement")).toBool());
    }
    const int pages = window()->book()->pageCount();
    type(QStringLiteral("ciao"));
    QTest::keyClick(window()->windowHandle(), Qt::Key(key), Qt::ControlModifier);
    type(QStringLiteral(" mondo"));

    if (inText) {
        QCOMPARE(m_dialogs, QStringList());
        QTRY_COMPARE(js(kText + QStringLiteral(".text()")).toString().simplified(), text);
        QCOMPARE(QApplication::focusWidget(), designView()->webView());
    } else {
        QCOMPARE(m_dialogs, QStringList{QStringLiteral("QFileDialog")});
    }
    QCOMPARE(window()->book()->pageCount(), pages);
}

void TestTextPanelKeys::cancelledAddPagesLeavesThePageAsItWas()
{
    openTextPanel();
    if (QTest::currentTestFailed())
        return;
    type(QStringLiteral("ciao"));
    QTRY_COMPARE(js(kText + QStringLiteral(".text()")).toString(), QStringLiteral("ciao"));
    // A mark of this load of the page: a reload takes it away.
    js(QStringLiteral("window.lxTestLoad = 41"));
    const QByteArray before = pageBytes();
    const int undoSteps = js(QStringLiteral("GView._model._eventStackSize")).toInt();
    QVERIFY(undoSteps > 1);
    const QString openPanel = js(kText + QStringLiteral(".closest('[id]').attr('id')")).toString();
    QVERIFY(!openPanel.isEmpty());
    const int pages = window()->book()->pageCount();

    window()->findChild<BookManagerDock *>()->findChild<QAction *>(QStringLiteral("actionNewPage"))->trigger();
    QCOMPARE(m_dialogs, QStringList{QStringLiteral("QFileDialog")});
    // A save or reload that the dialog's end queued has run by now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    QCOMPARE(window()->book()->pageCount(), pages);
    QCOMPARE(pageBytes(), before);
    QCOMPARE(js(QStringLiteral("window.lxTestLoad")).toInt(), 41);
    QCOMPARE(js(QStringLiteral("GView._model._eventStackSize")).toInt(), undoSteps);
    QCOMPARE(js(kText + QStringLiteral(".closest('[id]').attr('id')")).toString(), openPanel);
    QCOMPARE(js(kText + QStringLiteral(".text()")).toString(), QStringLiteral("ciao"));
    QVERIFY(designView()->isModified());
}

int main(int argc, char **argv)
{
    LXApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    TestTextPanelKeys test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_textpanelkeys.moc"
