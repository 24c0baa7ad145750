// The panel view target dialog on the saved page of a real book: the framed rectangle, its
// drag and resize limits, OK and Cancel.

#include "tests/support/ComicFixture.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/CaptureAppender.h"
#include "tests/support/ModalAnswerer.h"

#include "book/ComicPage.h"
#include "book/Constants.h"
#include "platform/Logger.h"
#include "web/core/LXQWebView.h"
#include "web/dialogs/TargetDefinitionDialog.h"

#include <QEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>

#include <functional>
#include <memory>

using PxTest::ModalAnswerer;
using Vellor::ComicPage;
using Vellor::Log::CaptureAppender;
using Vellor::Log::Level;
using Vellor::Log::Logger;

namespace {

// Drives the target dialog offscreen through its embedded web page, using real mouse events and
// scripts evaluated in the page. A test that needs a page builds a book in a temporary directory,
// hands its saved page to the dialog and waits until the dialog's script is ready. The modal call
// blocks, so what happens inside the dialog is queued beforehand as a callback that inspects or
// drags the rectangle and then accepts or rejects. Afterwards the test reads the rectChanged
// signal. Dialog, book and directory are dropped after each test, while the log capture lasts for
// the whole run.
const QSize kPageSize(600, 800);
// The selector is pasted into scripts inside single quotes, so it must contain none itself.
const QString kRectangle = QStringLiteral(".data-app-orvn-lx-target-definition");

} // namespace

class TestTargetDefinitionDialog : public QObject
{
    Q_OBJECT

    SettingsSandbox sandbox;
    // Shared by all tests and emptied before each one; the same pointer is needed later to remove
    // it from the logger.
    std::shared_ptr<CaptureAppender> capture;
    std::unique_ptr<QTemporaryDir> dir;
    // Stays null in tests that load no page; savedPage() fills it and so keeps the returned page's
    // book alive.
    std::unique_ptr<ComicFixtureBook> book;
    std::unique_ptr<TargetDefinitionDialog> dialog;

    // Returns null when the page can't be saved. It needs the directory made by init().
    ComicPage *savedPage()
    {
        book = std::make_unique<ComicFixtureBook>(dir->filePath("book"), kPageSize);
        book->writeBookStyleSheets();
        ComicPage *page = book->insertComicPage("Page-1");
        const QString image = dir->filePath("page.png");
        ComicImages::page(kPageSize, ComicImages::grid(kPageSize)).save(image);
        // Scaling is completed before the region is set and the page saved, so the saved page
        // already has its image.
        page->scaleImage(image, QString(), QRect());
        page->completeScaling();
        page->setRegions({PanelRegion(10, 10, 30, 30)});
        if (!page->save())
            return nullptr;
        page->parsePage();
        return page;
    }

    // Runs in the dialog's main frame. A script that throws gives an invalid QVariant, which reads
    // as 0, false or an empty map instead of stopping the test.
    static QVariant eval(TargetDefinitionDialog *d, const QString &script)
    {
        return d->webView()->page()->mainFrame()->evaluateJavaScript(script);
    }

    // Loads the page and waits for the dialog's script to have set up its style sheets.
    bool loadPage()
    {
        ComicPage *page = savedPage();
        if (!page)
            return false;
        dialog->setPage(page);
        // The order of the two conditions matters: typeof is harmless while targetDefinition is
        // still undeclared, and && keeps $ from being touched until then. A timeout returns false,
        // which the callers turn into a failure.
        return QTest::qWaitFor([this] { return eval(dialog.get(), "typeof targetDefinition === 'object' && "
                                                                 "$('#common-css').length === 1").toBool(); },
                               10000);
    }

    // Following Qt's convention, a move names no button of its own, while a press or release names
    // the left one. The buttons argument is the state after the event: left for a press, none for
    // a release.
    void send(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }

    // Moves in ten steps instead of one jump, so the page sees a continuous drag. From (177, 152)
    // to (577, 652) each step adds (40, 50), and the tenth lands exactly on the end point, where
    // the button is released.
    void drag(QWidget *w, QPoint from, QPoint to)
    {
        send(w, QEvent::MouseMove, from, Qt::NoButton);
        send(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int i = 1; i <= 10; ++i)
            send(w, QEvent::MouseMove, from + (to - from) * i / 10, Qt::LeftButton);
        send(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
        // Lets pending events run before the caller reads the result.
        QTest::qWait(20);
    }

    // The result is in viewport coordinates, which the mouse events sent to the web view also use.
    // If nothing matches the selector the script throws and the point comes out as (0, 0).
    static QPoint centreOf(TargetDefinitionDialog *d, const QString &selector)
    {
        const QVariantMap r = eval(d, QString("(function(){var r=$('%1')[0].getBoundingClientRect();"
                                              "return {x:r.left+r.width/2,y:r.top+r.height/2};})()")
                                          .arg(selector))
                                  .toMap();
        return QPoint(qRound(r.value("x").toDouble()), qRound(r.value("y").toDouble()));
    }

private slots:
    void initTestCase()
    {
        capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
    }
    void cleanupTestCase() { Logger::removeAppender(capture); }
    void init()
    {
        sandbox.clear();
        dir = std::make_unique<QTemporaryDir>();
        dialog = std::make_unique<TargetDefinitionDialog>();
        dialog->resize(800, 700);
        // Cleared last, so messages logged while the dialog is constructed don't count for the
        // test.
        capture->clear();
    }
    void cleanup()
    {
        // The dialog goes first because it was given a page of the book; the directory goes last
        // because the book lives in it.
        dialog.reset();
        book.reset();
        dir.reset();
    }

    void theFormAsGiven()
    {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Panel View"));
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        // Without the inspector switch, right-clicking opens no menu.
        QCOMPARE(dialog->webView()->contextMenuPolicy(), Qt::CustomContextMenu);
        // Replaces the title first, so the final comparison can only pass if the language change
        // sets it again.
        dialog->setWindowTitle(kProductName);
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(dialog.get(), &change);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Panel View"));
    }

    void thePageIsShownWithoutItsOwnScriptsAndWithTheDialogsScript()
    {
        QVERIFY(loadPage());
        QWebFrame *frame = dialog->webView()->page()->mainFrame();
        QVERIFY(!frame->findFirstElement("div.fs").isNull());
        QCOMPARE(eval(dialog.get(), "typeof GView").toString(), QStringLiteral("undefined"));
        QStringList scripts;
        // Keeps just the file name after the last slash; the comparison below also fixes the
        // loading order, with jQuery ahead of the scripts that build on it.
        for (const QWebElement &s : frame->findAllElements("script"))
            scripts << s.attribute("src").section('/', -1);
        QCOMPARE(scripts, QStringList({"jquery.min.js", "jquery-ui.min.js", "custom-values.js", "messages.js",
                                       "lx-draggable.js", "lx-toolbar.js", "common.js", "jquery.json-2.3.js",
                                       "target-definition.js"}));
        QCOMPARE(eval(dialog.get(), "$('#jquery-css').attr('href')").toString(), QStringLiteral("qrc:/css/css/jquery-ui.css"));
        // The page's images are not dragged out of it.
        QCOMPARE(eval(dialog.get(), "(function(){var i=$('img')[0]; if(!i) return true;"
                                    "var e=document.createEvent('Event'); e.initEvent('dragstart',true,true);"
                                    "return i.dispatchEvent(e);})()").toBool(),
                 false);
    }

    void okWithoutMovingGivesBackTheRectangle()
    {
        QVERIFY(loadPage());
        QSignalSpy changed(dialog.get(), &TargetDefinitionDialog::rectChanged);
        ModalAnswerer answerer;
        QVariantMap shown;
        answerer.queue([&shown](QWidget *w) {
            auto *d = qobject_cast<TargetDefinitionDialog *>(w);
            if (!d)
                return false;
            // Measured while the dialog is still open.
            shown = eval(d, QString("(function(){var e=$('%1'); var p=e.position();"
                                    "return {x:p.left,y:p.top,border:e.css('border-top-color'),"
                                    "style:e.css('border-top-style'),width:e.css('border-top-width'),"
                                    "parent:e.parent().hasClass('fs'),count:e.length};})()")
                                .arg(kRectangle))
                        .toMap();
            return ModalAnswerer::accept(d);
        });
        dialog->setRectAndExec("120px", "40px", "300px", "200px");
        QCOMPARE(answerer.answered(), 1);
        QCOMPARE(shown.value("x").toInt(), 120);
        QCOMPARE(shown.value("y").toInt(), 40);
        QCOMPARE(shown.value("border").toString(), QStringLiteral("rgb(255, 240, 0)"));
        QCOMPARE(shown.value("style").toString(), QStringLiteral("solid"));
        QCOMPARE(shown.value("width").toString(), QStringLiteral("2px"));
        QVERIFY(shown.value("parent").toBool());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toInt(), 120);
        QCOMPARE(changed.first().at(1).toInt(), 40);
        // Width and height come back without the border: 300 and 200, although the frame adds 2
        // pixels on each side.
        QCOMPARE(changed.first().at(2).toInt(), 300);
        QCOMPARE(changed.first().at(3).toInt(), 200);
    }

    void cancelGivesNothingAndTheNextOpeningStartsAfresh()
    {
        QVERIFY(loadPage());
        QSignalSpy changed(dialog.get(), &TargetDefinitionDialog::rectChanged);
        ModalAnswerer answerer;
        answerer.queueReject();
        dialog->setRectAndExec("10px", "10px", "50px", "50px");
        QCOMPARE(answerer.answered(), 1);
        QCOMPARE(changed.count(), 0);
        // Starts at -1 so that a callback that never ran can't pass for a count.
        int count = -1;
        answerer.queue([&count](QWidget *w) {
            auto *d = qobject_cast<TargetDefinitionDialog *>(w);
            if (!d)
                return false;
            count = eval(d, QString("$('%1').length").arg(kRectangle)).toInt();
            return ModalAnswerer::reject(d);
        });
        dialog->setRectAndExec("20px", "20px", "50px", "50px");
        // A rectangle left over from the cancelled opening would make this 2.
        QCOMPARE(count, 1);
    }

    void theRectangleStaysInsideThePageAndResizesByItsCorners()
    {
        QVERIFY(loadPage());
        QSignalSpy changed(dialog.get(), &TargetDefinitionDialog::rectChanged);
        ModalAnswerer answerer;
        QStringList handles;
        answerer.queue([this, &handles](QWidget *w) {
            auto *d = qobject_cast<TargetDefinitionDialog *>(w);
            if (!d)
                return false;
            // The \b makes the match take the whole direction: for "ui-resizable-ne" the
            // alternative "n" fails because "e" follows, and "ne" is taken.
            handles = eval(d, QString("$('%1').children('.ui-resizable-handle').map(function(){"
                                      "return this.className.match(/ui-resizable-(n|e|s|w|ne|nw|se|sw)\\b/)[1];}).get()")
                                  .arg(kRectangle))
                          .toStringList();
            eval(d, "window.scrollTo(0, 0)");
            const QPoint from = centreOf(d, kRectangle);
            drag(d->webView(), from, from + QPoint(400, 500));
            return ModalAnswerer::accept(d);
        });
        dialog->setRectAndExec("100px", "100px", "150px", "100px");
        QCOMPARE(answerer.answered(), 1);
        // Sorted because the order of the handles in the page doesn't matter.
        handles.sort();
        QCOMPARE(handles, QStringList({"ne", "nw", "se", "sw"}));
        QCOMPARE(changed.count(), 1);
        const int x = changed.first().at(0).toInt();
        const int y = changed.first().at(1).toInt();
        // Moved as far as the page lets it: the outer box ends at the page's edge.
        QVERIFY2(x > 100 && x + 150 + 4 <= kPageSize.width(), qPrintable(QString::number(x)));
        QVERIFY2(y > 100 && y + 100 + 4 <= kPageSize.height(), qPrintable(QString::number(y)));
        // A free move would put the left edge at 100 + 400 = 500 and the outer right edge at 654,
        // past 600, so it must stop at 446. Downwards, 100 + 500 + 104 = 704 still fits in 800,
        // hence only a range is checked for y.
        QCOMPARE(x + 150 + 4, kPageSize.width());
    }

    void openingBeforeAnyPageLogsAndShowsNothing()
    {
        ModalAnswerer answerer;
        QSignalSpy changed(dialog.get(), &TargetDefinitionDialog::rectChanged);
        dialog->setRectAndExec("120px", "40px", "300px", "200px");
        // Gives a dialog or signal that arrives late the chance to show up before the checks for
        // none.
        QTest::qWait(50);
        QCOMPARE(answerer.answered(), 0);
        QVERIFY(capture->contains("DesignView.DefineTarget", Level::Error, "Error in setting the coordinates for rectangle"));
        QCOMPARE(changed.count(), 0);
    }
};

// Supplies the QApplication that widgets need. The moc output is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestTargetDefinitionDialog)
#include "tst_targetdefinitiondialog.moc"
