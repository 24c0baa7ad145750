/*
 * Opens the style sheet editor from a ComicDesignView that shows a freshly written comic page, and
 * checks what it lists, what saving hands back and when it stays shut. Each test starts from
 * init(), which builds a book in a temporary folder, saves one page with a picture and a panel
 * region, and waits until the view reports ready. The dialog belongs to the view and deletes
 * itself on closing, so tests watch it through a QPointer. Its widgets are reached by object name,
 * and JavaScript run in its web frame takes the place of typing.
 */
#include "tests/support/ComicFixture.h"
#include "tests/support/SettingsSandbox.h"

#include "book/BookType.h"
#include "book/ComicPage.h"
#include "book/Constants.h"
#include "book/LXSettings.h"
#include "web/PluginWidget.h"
#include "web/designviews/ComicDesignView.h"
#include "web/dialogs/CSSEditingDialog.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebFrame>
#include <QWebView>

#include <memory>

namespace {

const int kReadyTimeoutMs = 15000;
const QSize kPageSize(600, 800);

} // namespace

// The CSS editor opened from a comic design view on a real page of a real book.
class TestDesignViewCssEditor : public QObject
{
    Q_OBJECT

    SettingsSandbox sandbox;
    // Declared before the book and the view, so the folder is destroyed after them even when
    // cleanup() has not run.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ComicFixtureBook> book;
    std::unique_ptr<ComicDesignView> view;
    // Not deleted here. cleanup() leaves it set, so use it only between init() and cleanup().
    Vellor::ComicPage *page = nullptr;

    bool waitForReady()
    {
        return QTest::qWaitFor([this] { return view->isReady(); }, kReadyTimeoutMs);
    }
    static bool waitForEditor(CSSEditingDialog *dialog)
    {
        QWebFrame *frame = dialog->findChild<QWebView *>(QStringLiteral("wvEditor"))->page()->mainFrame();
        return QTest::qWaitFor(
            [frame] {
                // typeof comes first because naming an undeclared LXCSSEdit would throw; the
                // script object can also exist before its editor does.
                return frame->evaluateJavaScript(
                    QStringLiteral("typeof LXCSSEdit !== 'undefined' && LXCSSEdit.editor !== null")).toBool();
            },
            kReadyTimeoutMs);
    }

private slots:
    void init()
    {
        sandbox.clear();
        LXSettings::instance()->setDeviceMode(kTabletDeviceName);
        dir = std::make_unique<QTemporaryDir>();
        book = std::make_unique<ComicFixtureBook>(dir->filePath(QStringLiteral("book")), kPageSize);
        book->writeBookStyleSheets();
        page = book->insertComicPage(QStringLiteral("Page-1"));
        const QString image = dir->filePath(QStringLiteral("Page-1.png"));
        ComicImages::page(kPageSize, ComicImages::grid(kPageSize)).save(image);
        page->scaleImage(image, QString(), QRect());
        page->completeScaling();
        page->setRegions({PanelRegion{10, 10, 40, 30}});
        QVERIFY(page->save());
        page->parsePage();
        // The cast is unchecked and relies on create() making a ComicDesignView for this book
        // type.
        view.reset(static_cast<ComicDesignView *>(DesignView::create(Vellor::ComicBookType)));
        view->clearView();
        view->showPage(page);
        QVERIFY(waitForReady());
    }
    void cleanup()
    {
        // Plug-ins without a parent are not deleted with the view, so they go first, while the
        // view can still list them.
        for (PluginWidget *plugin : view->plugins()) {
            if (auto *widget = dynamic_cast<QWidget *>(plugin); widget && !widget->parent())
                delete widget;
        }
        view.reset();
        book.reset();
        dir.reset();
    }

    void editCssOpensTheEditorOnTheShownPage()
    {
        QAction *editCss = view->findChild<QAction *>(QStringLiteral("actionEditCSS"));
        QVERIFY(editCss && editCss->isEnabled());
        const QStringList linked = view->getStyleSheetPaths();
        QVERIFY(!linked.isEmpty());
        editCss->trigger();

        QPointer<CSSEditingDialog> dialog = view->findChild<CSSEditingDialog *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        auto *files = dialog->findChild<QComboBox *>(QStringLiteral("cbCSSFiles"));
        QStringList names;
        for (int i = 0; i < files->count(); ++i)
            names << files->itemText(i);
        QCOMPARE(names, QStringList{QStringLiteral("Page Specific CSS")} + linked);
        QCOMPARE(dialog->cssInfo().cssText(), *page->getPageLevelCSS());
        // Relative links resolve against the page's folder.
        for (int i = 1; i < files->count(); ++i)
            QVERIFY2(QFileInfo(dialog->entry(i).path()).isAbsolute(), qPrintable(dialog->entry(i).path()));
        dialog->close();
        // Closing only schedules the deletion, so the pointer turns null once events have run.
        QTRY_VERIFY(!dialog);
    }

    void saveAllHandsThePageCssBackAndReloadsThePage()
    {
        QSignalSpy relayed(view.get(), &DesignView::pageSpecificCSSModified);
        CSSEditingDialog *dialog = view->showCSSEditingDialog();
        QVERIFY(dialog);
        QVERIFY(waitForEditor(dialog));
        QWebFrame *editor = dialog->findChild<QWebView *>(QStringLiteral("wvEditor"))->page()->mainFrame();
        const QString edited = *page->getPageLevelCSS() + QStringLiteral("\n.fs { outline: 1px solid red; }");
        // A raw line break would end the quoted JavaScript string, so each one is passed as a
        // backslash and an n.
        editor->evaluateJavaScript(QStringLiteral("LXCSSEdit.editor.setValue(%1)")
                                       .arg(QStringLiteral("'") + QString(edited).replace('\n', "\\n") + "'"));

        QPointer<CSSEditingDialog> guard(dialog);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pbSaveAll")), Qt::LeftButton);
        // Counted without waiting: the view relays the signal while the click is still being
        // handled.
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(relayed.at(0).at(0).toString(), edited);
        // Accepted: the view saved and reloaded the page.
        QVERIFY(waitForReady());
        QTRY_VERIFY(!guard);
    }

    // init() has already shown a page, so the page is taken away again before the editor is asked
    // for.
    void withoutAPageNothingOpens()
    {
        view->setPage(nullptr);
        QVERIFY(!view->showCSSEditingDialog());
        QVERIFY(!view->findChild<CSSEditingDialog *>());
    }
};

QTEST_MAIN(TestDesignViewCssEditor)
#include "tst_designviewcsseditor.moc"
