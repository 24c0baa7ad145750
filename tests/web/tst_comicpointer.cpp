// The comic design view under the author's pointer and keys: the real view in a window with
// its tool bar, a page of a real book, and mouse and key events sent through the window as
// the platform delivers them (a press of the right button brings its context menu event, a
// press gives the focus as the widget's focus policy says), at several zoom levels.

#include "tests/support/ComicFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/PagePointer.h"
#include "tests/support/SettingsSandbox.h"

#include "book/ComicPage.h"
#include "book/Constants.h"
#include "book/LXSettings.h"
#include "web/PluginWidget.h"
#include "web/designviews/ComicDesignView.h"
#include "web/dialogs/MagFactorDialog.h"
#include "web/dialogs/ZoomLevelComboBox.h"
#include "web/toolbars/ToolBarPlugin.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWebFrame>
#include <QWebView>

#include <memory>

using PxTest::ModalAnswerer;
using Vellor::ComicPage;

namespace {

const int kReadyTimeoutMs = 15000;
const QSize kPageSize(600, 800);
const QString kVisibleMenu = PagePointer::kVisibleMenu;

} // namespace

class TestComicPointer : public QObject
{
    Q_OBJECT

    SettingsSandbox sandbox;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ComicFixtureBook> book;
    std::unique_ptr<QMainWindow> window;
    ComicDesignView *view = nullptr;
    std::unique_ptr<PagePointer> pointer;
    // Class names of the dialogs that opened, each answered with Cancel.
    QStringList dialogs;
    std::unique_ptr<ModalAnswerer> answerer;

    QVariant js(const QString &script) { return pointer->js(script); }
    QWindow *handle() { return window->windowHandle(); }
    int count(const QString &selector) { return pointer->count(selector); }
    int panelCount() { return js("document.querySelectorAll('div.fs a.app-orvn-magnify').length").toInt(); }
    QPoint pointOf(const QString &selector, QPointF fraction = {0.5, 0.5}, QPointF inView = {0.5, 0.5})
    {
        return pointer->pointOf(selector, fraction, inView);
    }

    ComicPage *savedPage(const QString &name, const std::vector<PanelRegion> &regions)
    {
        ComicPage *page = book->insertComicPage(name);
        const QString image = dir->filePath(name + ".png");
        ComicImages::page(kPageSize, ComicImages::grid(kPageSize)).save(image);
        page->scaleImage(image, QString(), QRect());
        page->completeScaling();
        page->setRegions(regions);
        if (!page->save())
            return nullptr;
        page->parsePage();
        return page;
    }

    // Two panels at the top of the page, the lower half empty; the view in a window with the
    // comic tool bar, as the main window places them.
    void openPage(const std::vector<PanelRegion> &regions = {PanelRegion(5, 5, 40, 30), PanelRegion(55, 5, 40, 30)})
    {
        ComicPage *page = savedPage("Page-1", regions);
        QVERIFY(page);
        window = std::make_unique<QMainWindow>();
        view = static_cast<ComicDesignView *>(DesignView::create(Vellor::ComicBookType));
        window->setCentralWidget(view);
        window->addToolBar(view->comicToolBar());
        view->comicToolBar()->show();
        QVERIFY(PagePointer::showActive(window.get()));
        pointer = std::make_unique<PagePointer>(window.get(), view->webView(), [this] { return view->frame(); });
        view->showPage(page);
        QVERIFY(QTest::qWaitFor([this] { return view->isReady(); }, kReadyTimeoutMs));
        QTRY_VERIFY_WITH_TIMEOUT(js("pageLoaded === true").toBool(), kReadyTimeoutMs);
        QCOMPARE(panelCount(), int(regions.size()));
    }

    // The box of an element in pixels of the page's "div.fs" block: left, top, width, height.
    QRectF boxOf(const QString &selector)
    {
        const QVariantList box = js(QStringLiteral("(function(){var e=$(%1)[0]; if(!e) return [];"
                                                   "var r=e.getBoundingClientRect(), f=$('div.fs')[0].getBoundingClientRect();"
                                                   "return [r.left-f.left, r.top-f.top, r.width, r.height];})()")
                                        .arg(PagePointer::quoted(selector)))
                                     .toList();
        if (box.size() != 4)
            return {};
        return QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble());
    }

    void rightPress(QPoint at)
    {
        QTest::mouseMove(handle(), at);
        QTest::mousePress(handle(), Qt::RightButton, {}, at);
    }

private slots:
    void init()
    {
        sandbox.clear();
        LXSettings::instance()->setDeviceMode(kTabletDeviceName);
        dir = std::make_unique<QTemporaryDir>();
        book = std::make_unique<ComicFixtureBook>(dir->filePath("book"), kPageSize);
        book->writeBookStyleSheets();
        // The book's own panel rules, in which a panel's anchor covers the panel.
        QFile source(":/css/css/template-style.css");
        QFile sheet(book->templateCssPath());
        QVERIFY(source.open(QIODevice::ReadOnly) && sheet.open(QIODevice::WriteOnly));
        sheet.write(QString::fromUtf8(source.readAll())
                        .replace("%%lx-border-width%%", "2")
                        .replace("%%lx-border-color%%", "#000000")
                        .toUtf8());
        dialogs.clear();
        answerer = std::make_unique<ModalAnswerer>();
        for (int i = 0; i < 8; ++i) {
            answerer->queue([this](QWidget *dialog) {
                dialogs << dialog->metaObject()->className();
                return ModalAnswerer::reject(dialog);
            });
        }
    }

    void cleanup()
    {
        answerer.reset();
        if (view) {
            for (PluginWidget *plugin : view->plugins()) {
                if (auto *w = dynamic_cast<QWidget *>(plugin); w && !w->parent())
                    delete w;
            }
        }
        pointer.reset();
        window.reset();
        view = nullptr;
        book.reset();
        dir.reset();
    }

    void aRightClickOpensTheMenuAndChoosesNothing_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("release");
        QTest::addColumn<QStringList>("later");
        QTest::addColumn<QString>("dialog");
        const QString magnification = MagFactorDialog::staticMetaObject.className();
        // The view asks before it detects the panels of a page that has some.
        const QString question = QMessageBox::staticMetaObject.className();
        for (int zoom : {50, 75, 100, 150}) {
            for (const QString release : {"where pressed", "over the first entry"}) {
                QTest::addRow("%d%%, on a panel, released %s", zoom, qPrintable(release))
                    << zoom << "#reg-2" << release << QStringList{"Set Zoom Level"} << magnification;
                QTest::addRow("%d%%, on an empty place, released %s", zoom, qPrintable(release))
                    << zoom << "div.fs" << release << QStringList{"Detect Panels", "In This Page"} << question;
            }
        }
    }

    // The press opens the menu under the pointer; its release, where it was pressed or after
    // the pointer went onto an entry, chooses nothing. A click on an entry later does.
    void aRightClickOpensTheMenuAndChoosesNothing()
    {
        QFETCH(int, zoom);
        QFETCH(QString, place);
        QFETCH(QString, release);
        QFETCH(QStringList, later);
        QFETCH(QString, dialog);
        openPage();
        QVERIFY(pointer->pickZoom(view->zoomBox(), zoom));
        const QPoint at = pointOf(place, place == "div.fs" ? QPointF(0.5, 0.75) : QPointF(0.5, 0.5));
        QVERIFY(!at.isNull());
        // Where the menu's corner falls against the pointer depends on the pixel pressed: a
        // block of pixels meets every phase of the zoom's pixels against the page's.
        QList<QPoint> presses{at};
        if (release == "where pressed") {
            for (int dy = 0; dy < 3; ++dy) {
                for (int dx = 0; dx < 3; ++dx) {
                    if (dx || dy)
                        presses << at + QPoint(dx, dy);
                }
            }
        }
        for (const QPoint &pressed : presses) {
            if (count(kVisibleMenu) > 0) {
                QTest::keyClick(handle(), Qt::Key_Escape);
                QTRY_COMPARE(count(kVisibleMenu), 0);
            }
            rightPress(pressed);
            QTRY_VERIFY(pointer->menuShown());

            QPoint up = pressed;
            if (release == "over the first entry") {
                up = pointOf(kVisibleMenu + " > li.context-menu-item:first");
                QTest::mouseMove(handle(), up);
            }
            QTest::mouseRelease(handle(), Qt::RightButton, {}, up);
            // Anything the release chose would have run inside it: its dialog is open by now.
            QCOMPARE(dialogs, QStringList());
            QVERIFY(pointer->menuShown());
            QCOMPARE(panelCount(), 2);
        }
        QVERIFY(pointer->chooseEntry(later));
        QTRY_COMPARE(dialogs, QStringList{dialog});
    }

    void aNewPanelCoversThePlaceRightClicked_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QPointF>("onPage");
        QTest::addColumn<QPointF>("inView");
        const QPointF middle(0.5, 0.75);
        const QPointF centre(0.5, 0.5);
        for (const QString choice : {"New Vellor Panel", "New Text Panel"}) {
            QTest::addRow("%s at 75%%", qPrintable(choice)) << 75 << choice << middle << centre;
            QTest::addRow("%s at 150%%", qPrintable(choice)) << 150 << choice << QPointF(0.3, 0.8) << centre;
            // The menu is moved up and left into sight; the panel stays at the right-click.
            QTest::addRow("%s at 150%%, menu moved into sight", qPrintable(choice))
                << 150 << choice << QPointF(0.95, 0.9) << QPointF(0.95, 0.95);
        }
    }

    void aNewPanelCoversThePlaceRightClicked()
    {
        QFETCH(int, zoom);
        QFETCH(QString, choice);
        QFETCH(QPointF, onPage);
        QFETCH(QPointF, inView);
        openPage();
        QVERIFY(pointer->pickZoom(view->zoomBox(), zoom));
        const QPoint at = pointOf("div.fs", onPage, inView);
        QVERIFY(!at.isNull());
        const QPointF clicked = pointer->pagePoint(at);
        rightPress(at);
        QTest::mouseRelease(handle(), Qt::RightButton, {}, at);
        QTRY_VERIFY(pointer->menuShown());
        const QVariantList menu = js(QStringLiteral("(function(){var o=$('%1').offset(); return [o.left, o.top];})()")
                                         .arg(kVisibleMenu)).toList();
        if (inView != QPointF(0.5, 0.5))
            QVERIFY2(menu.value(0).toDouble() < clicked.x() && menu.value(1).toDouble() < clicked.y(),
                     "the menu opened at the pointer: the row tests nothing of its own");
        QVERIFY(pointer->chooseEntry({choice}));
        QTRY_COMPARE(panelCount(), 3);
        const QVariantList box = js("(function(){var s=$('div.fs a.app-orvn-magnify').last().parent()[0];"
                                    "var r=s.getBoundingClientRect(), f=$('div.fs')[0].getBoundingClientRect();"
                                    "return [r.left-f.left, r.top-f.top, r.width, r.height];})()").toList();
        const QRectF panel(box.value(0).toDouble(), box.value(1).toDouble(), box.value(2).toDouble(),
                           box.value(3).toDouble());
        QVERIFY2(panel.contains(clicked), qPrintable(QStringLiteral("panel %1,%2 %3x%4, right-click %5,%6")
                                                         .arg(panel.x()).arg(panel.y()).arg(panel.width())
                                                         .arg(panel.height()).arg(clicked.x()).arg(clicked.y())));
        QCOMPARE(dialogs, QStringList());
    }

    void deleteAfterTheZoomBoxRemovesTheClickedPanel_data()
    {
        QTest::addColumn<QString>("use");
        QTest::newRow("a zoom typed") << "typed";
        QTest::newRow("a zoom picked from the list") << "picked";
    }

    // The box keeps the keys until the author clicks in the page: then the page has them, and
    // the box shows no cursor or selection of its own.
    void deleteAfterTheZoomBoxRemovesTheClickedPanel()
    {
        QFETCH(QString, use);
        openPage();
        ZoomLevelComboBox *box = view->zoomBox();
        QLineEdit *edit = box->lineEdit();
        const QPoint inBox = edit->mapTo(window.get(), edit->rect().center());
        QTest::mouseClick(handle(), Qt::LeftButton, {}, inBox);
        QTRY_VERIFY(edit->hasFocus());
        if (use == "typed") {
            QTest::keyClick(handle(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(handle(), Qt::Key_7);
            QTest::keyClick(handle(), Qt::Key_5);
            QTest::keyClick(handle(), Qt::Key_Return);
            QCOMPARE(view->webView()->zoomFactor(), 0.75);
        } else {
            QTest::keyClick(handle(), Qt::Key_F4);
            QTRY_VERIFY(box->view()->isVisible());
            QTest::keyClick(box->view()->window()->windowHandle(), Qt::Key_Down);
            QTest::keyClick(box->view()->window()->windowHandle(), Qt::Key_Return);
            QTRY_VERIFY(!box->view()->isVisible());
            QVERIFY(view->webView()->zoomFactor() != 1.0);
        }
        QTest::keyClick(handle(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(edit->hasSelectedText());

        const QPoint onPanel = pointOf("#reg-2", {0.5, 0.6});
        QTest::mouseMove(handle(), onPanel);
        QTest::mouseClick(handle(), Qt::LeftButton, {}, onPanel);
        QCOMPARE(QApplication::focusWidget(), view->webView());
        QVERIFY(!edit->hasSelectedText());
        QTRY_VERIFY(js("$('#reg-2').hasClass(CustomClasses.currentPanel)").toBool());

        answerer.reset(new ModalAnswerer);
        answerer->queue([this](QWidget *dialog) {
            dialogs << dialog->windowTitle();
            return ModalAnswerer::accept(dialog);
        });
        QTest::keyClick(handle(), Qt::Key_Delete);
        QTRY_COMPARE(panelCount(), 1);
        QCOMPARE(dialogs, QStringList{"Delete Panel"});
        QCOMPARE(js("document.getElementById('reg-2') === null && document.getElementById('reg-1') !== null").toBool(),
                 true);
    }

    void aGripOfTheSelectedPanelResizesItInANeighboursStrip_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("neighbour");
        QTest::addColumn<QString>("strip");
        for (int zoom : {100, 150}) {
            QTest::addRow("the panel below, %d%%", zoom) << zoom << "below" << "drag-n";
            QTest::addRow("the panel at the right, %d%%", zoom) << zoom << "right" << "drag-w";
        }
    }

    // The selected panel's bottom-right grip reaches into the edge strip of the panel next to
    // it: a drag from there resizes the selected panel and leaves the other where it was.
    void aGripOfTheSelectedPanelResizesItInANeighboursStrip()
    {
        QFETCH(int, zoom);
        QFETCH(QString, neighbour);
        QFETCH(QString, strip);
        openPage({PanelRegion(5, 5, 40, 30),
                  neighbour == "below" ? PanelRegion(5, 34, 40, 30) : PanelRegion(44, 5, 40, 30)});
        if (QTest::currentTestFailed())
            return;
        QVERIFY(pointer->pickZoom(view->zoomBox(), zoom));
        const QPoint inside = pointOf("#reg-1", {0.5, 0.5});
        QTest::mouseMove(handle(), inside);
        QTest::mouseClick(handle(), Qt::LeftButton, {}, inside);
        QTRY_VERIFY(js("$('#reg-1').hasClass(CustomClasses.currentPanel)").toBool());
        const QString grip = "#reg-1 > .ui-resizable-se";
        QCOMPARE(count(grip), 1);
        const QString stripOfOther = QStringLiteral("#reg-2 > div.%1%2").arg(js("orvnPrefix").toString(), strip);
        QCOMPARE(count(stripOfOther), 1);
        const QRectF gripBox = boxOf(grip);
        const QRectF shared = gripBox.intersected(boxOf(stripOfOther));
        // The panels overlap a little, as panels moved by hand often do.
        QVERIFY2(shared.width() >= 1 && shared.height() >= 1, "the grip lies in no strip: the row tests nothing");
        const QRectF before = boxOf("#reg-1");
        const QRectF other = boxOf("#reg-2");

        // The pointer at the middle of the part the grip and the strip share.
        const QPointF fraction((shared.center().x() - gripBox.left()) / gripBox.width(),
                               (shared.center().y() - gripBox.top()) / gripBox.height());
        QPoint at = pointOf(grip, fraction);
        QVERIFY(!at.isNull());
        QTest::mouseMove(handle(), at);
        QTest::mousePress(handle(), Qt::LeftButton, {}, at);
        const QPoint step(6, 4);
        for (int i = 0; i < 8; ++i) {
            at += step;
            QTest::mouseMove(handle(), at);
        }
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, at);

        const QRectF after = boxOf("#reg-1");
        const QPointF grown = QPointF(step * 8) / (zoom / 100.0);
        QVERIFY2(qAbs(after.width() - before.width() - grown.x()) < 3
                     && qAbs(after.height() - before.height() - grown.y()) < 3,
                 qPrintable(QStringLiteral("%1x%2 became %3x%4").arg(before.width()).arg(before.height())
                                .arg(after.width()).arg(after.height())));
        QVERIFY(qAbs(after.left() - before.left()) < 1 && qAbs(after.top() - before.top()) < 1);
        QCOMPARE(boxOf("#reg-2"), other);
        QCOMPARE(dialogs, QStringList());
    }

    // In a text panel's text Delete deletes text; the panel stays and nobody is asked.
    void deleteInAPanelsTextDeletesText()
    {
        openPage();
        const QPoint at = pointOf("div.fs", {0.5, 0.75});
        rightPress(at);
        QTest::mouseRelease(handle(), Qt::RightButton, {}, at);
        QTRY_VERIFY(pointer->menuShown());
        QVERIFY(pointer->chooseEntry({"New Text Panel"}));
        QTRY_COMPARE(panelCount(), 3);
        // Its text is typed in its panel view, which a double-click shows with the text focused.
        QTest::mouseDClick(handle(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(js("$('#reg-3-magTarget').parent().hasClass('displayblock')").toBool());
        const QString text = "$('#reg-3-magTarget .target-mag-text')";
        QTRY_VERIFY(js(text + "[0] === document.activeElement").toBool());
        for (Qt::Key key : {Qt::Key_A, Qt::Key_B, Qt::Key_C})
            QTest::keyClick(handle(), key);
        QTRY_COMPARE(js(text + ".text()").toString(), QStringLiteral("abc"));
        QTest::keyClick(handle(), Qt::Key_Home);
        QTest::keyClick(handle(), Qt::Key_Delete);
        QTRY_COMPARE(js(text + ".text()").toString(), QStringLiteral("bc"));
        QCOMPARE(panelCount(), 3);
        QCOMPARE(dialogs, QStringList());
    }
};

QTEST_MAIN(TestComicPointer)
#include "tst_comicpointer.moc"
