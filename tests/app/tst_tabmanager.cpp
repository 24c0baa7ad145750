// The tab manager and its tabs on a real tab widget built like the main window's, with a real
// comic book and its real design view: page hand-over, tab switches by mouse, hiding and
// showing the optional tabs, and the HTML tab's edits reaching the page.

#include "app/shell/SearchToolBar.h"
#include "app/shell/SearchableTextEdit.h"
#include "app/tabs/DesignViewTab.h"
#include "app/tabs/HTMLViewTab.h"
#include "app/tabs/TabManager.h"

#include "tests/support/ComicFixture.h"
#include "tests/support/SettingsSandbox.h"

#include "book/BookType.h"
#include "book/ComicPage.h"
#include "book/QDomUtils.h"
#include "platform/Logger.h"
#include "tests/support/CaptureAppender.h"
#include "web/PluginWidget.h"
#include "web/designviews/DesignView.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Vellor::ComicPage;
using Vellor::Log::CaptureAppender;
using Vellor::Log::Level;
using Vellor::Log::Logger;

namespace {

// The book and the images drawn for its pages share this size, so the fixture's panel grid fits
// the page exactly.
const QSize kPageSize(600, 800);
// An upper limit for loading a page into the design view. The waits end as soon as the view
// reports ready, so a quick load costs none of it.
const int kReadyTimeoutMs = 15000;

// Builds a page the way the manager expects to find it: the layout installs itself on its parent,
// and tests read layout()->count() later, which needs one to exist. The object name is what
// tabPages() reports. The widget has no parent until addTab() takes it.
QWidget *bookPage(const QString &name)
{
    auto *page = new QWidget;
    page->setObjectName(name);
    new QHBoxLayout(page);
    return page;
}

// Takes ownership of the string getEditedHTML() returns, so it is freed here. The pointer is
// dereferenced unchecked, so the page must have HTML to give.
QString editedHtml(Vellor::Page *page)
{
    const std::unique_ptr<QString> html(page->getEditedHTML());
    return *html;
}

} // namespace

// QtTest runs init() and cleanup() around each data row too, so a row gets its own folder, book,
// tab widget and manager. The log appender and the settings sandbox live for the whole run; init()
// empties the log so that messages of an earlier test can't satisfy a check.
class TestTabManager : public QObject
{
    Q_OBJECT

    SettingsSandbox sandbox;
    // Declared before the book so that it outlives it. cleanup() leaves it alone; the next init()
    // replaces it, which removes the old folder once the book is gone.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ComicFixtureBook> book;
    std::unique_ptr<QTabWidget> tabWidget;
    // Borrowed pointers: addTab() gives the three pages to the tab widget, so they dangle from its
    // reset in cleanup() until the next init().
    QWidget *designPage = nullptr;
    QWidget *htmlPage = nullptr;
    QWidget *previewPage = nullptr;
    std::unique_ptr<TabManager> manager;
    std::shared_ptr<CaptureAppender> log;

    // Makes a page with a real image behind it: a drawn panel grid is saved as a PNG, scaled into
    // the book, and the scaling completed before the page is saved. The regions are set before the
    // save and the parse, so a test can expect them in the page's HTML. Returns null when saving
    // fails.
    ComicPage *savedPage(const QString &name, const std::vector<PanelRegion> &regions = {})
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

    // Takes a position in the tab bar, not a TabManager index. With the HTML tab hidden, position
    // 1 is the preview, whose index is 2.
    void clickTab(int position)
    {
        QTabBar *bar = tabWidget->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(position).center());
    }

    // Names the pages by object name, from left to right, so a check covers both which tabs are
    // shown and their order.
    QStringList tabPages() const
    {
        QStringList names;
        for (int i = 0; i < tabWidget->count(); ++i)
            names << tabWidget->widget(i)->objectName();
        return names;
    }

    // The index names a kind of tab, not its place in the bar. The cast is unchecked, so it holds
    // only while the manager keeps an HTMLViewTab under this index.
    HTMLViewTab *htmlTab() const { return static_cast<HTMLViewTab *>(manager->tab(TabManager::HtmlTabIndex)); }
    DesignView *designView() const
    {
        return static_cast<DesignViewTab *>(manager->tab(TabManager::DesignTabIndex))->designView();
    }

    // Must run before the manager is reset, as the manager supplies the list. The guard serves
    // cleanup() after a test that has already deleted its manager. A plugin that is no QWidget
    // casts to null, and deleting null does nothing.
    void deletePlugins()
    {
        if (!manager)
            return;
        for (PluginWidget *plugin : manager->plugins())
            delete dynamic_cast<QWidget *>(plugin);
    }

private slots:
    void initTestCase()
    {
        // The appender is in place before the first init(), so messages logged while a manager is
        // being built are caught as well.
        log = std::make_shared<CaptureAppender>();
        Logger::addAppender(log);
        Logger::setRootLevel(Level::Debug);
    }
    void cleanupTestCase() { Logger::removeAppender(log); }

    void init()
    {
        // Cleared before the manager is built, not after: the test of a new manager looks for a
        // message from its construction.
        log->clear();
        dir = std::make_unique<QTemporaryDir>();
        book = std::make_unique<ComicFixtureBook>(dir->filePath("book"), kPageSize);
        book->writeBookStyleSheets();
        tabWidget = std::make_unique<QTabWidget>();
        designPage = bookPage("designTab");
        htmlPage = bookPage("htmlEditorTab");
        previewPage = bookPage("previewTab");
        tabWidget->addTab(designPage, "Design");
        tabWidget->addTab(htmlPage, "HTML");
        tabWidget->addTab(previewPage, "HTML Preview");
        tabWidget->resize(900, 700);
        tabWidget->show();
        // Mouse clicks on the tab bar need a window that is really on screen. A failure here
        // leaves init() before a manager exists.
        QVERIFY(QTest::qWaitForWindowExposed(tabWidget.get()));
        manager = std::make_unique<TabManager>(tabWidget.get());
        manager->setBookType(Vellor::ComicBookType);
    }

    void cleanup()
    {
        // The order matters: the plugins go while the manager can still list them, the manager
        // goes while the tab widget it puts pages back into still exists, and the book goes last
        // because the views may still refer to its pages.
        deletePlugins();
        manager.reset();
        tabWidget.reset();
        book.reset();
    }

    void newManagerHoldsThreeTabsAndNoPage()
    {
        QVERIFY(log->contains("TabManager", Level::Info, "Page is null"));
        QVERIFY(!manager->currentPage());
        QCOMPARE(manager->currentTabIndex(), int(TabManager::DesignTabIndex));
        QVERIFY(designView());
        QCOMPARE(designView()->parentWidget(), designPage);
        QVERIFY(!manager->plugins().isEmpty());
        // The design tab is in front and the HTML tab has no plugins, so the front tab's list is
        // the manager's whole list.
        QCOMPARE(manager->currentTabPlugins(), manager->plugins());
        QVERIFY(htmlTab()->plugins().isEmpty());
        QVERIFY(!manager->isDirty());
    }

    void selectingTheSamePageTwiceDoesNothingTheSecondTime()
    {
        ComicPage *first = savedPage("p1");
        QVERIFY(manager->changePage(first));
        QCOMPARE(designView()->currentPage(), first);
        // The view has to be ready first, because readiness is the marker here: a reload would
        // take it away.
        QVERIFY(QTest::qWaitFor([this] { return designView()->isReady(); }, kReadyTimeoutMs));

        QVERIFY(!manager->changePage(first));
        // Nothing was reloaded: the view is still ready.
        QVERIFY(designView()->isReady());

        QVERIFY(manager->changePage(first, true));
        // Checked with no return to the event loop in between, so a fast reload can't already have
        // made the view ready again.
        QVERIFY(!designView()->isReady());
        QCOMPARE(designView()->currentPage(), first);
    }

    void tabPositionsMapToTheirTabs_data()
    {
        QTest::addColumn<bool>("html");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QStringList>("pages");
        // The TabManager index expected after a click on position 1, or -1 when only the design
        // tab is left.
        QTest::addColumn<int>("secondTab");
        QTest::newRow("all shown") << true << true << QStringList{"designTab", "htmlEditorTab", "previewTab"} << 1;
        QTest::newRow("HTML hidden") << false << true << QStringList{"designTab", "previewTab"} << 2;
        QTest::newRow("preview hidden") << true << false << QStringList{"designTab", "htmlEditorTab"} << 1;
        QTest::newRow("both hidden") << false << false << QStringList{"designTab"} << -1;
    }

    void tabPositionsMapToTheirTabs()
    {
        QFETCH(bool, html);
        QFETCH(bool, preview);
        QFETCH(QStringList, pages);
        QFETCH(int, secondTab);
        manager->toggleHtmlView(html);
        manager->togglePreview(preview);
        QCOMPARE(tabPages(), pages);
        if (secondTab < 0)
            return;
        // Created after the toggles, so signals from hiding tabs are not counted with the click's.
        QSignalSpy changed(manager.get(), &TabManager::tabsChanged);
        log->clear();
        clickTab(1);
        QCOMPARE(manager->currentTabIndex(), secondTab);
        QCOMPARE(changed.count(), 1);
        // The message gives bar positions, not tab indexes: with the HTML tab hidden it still says
        // 0 to 1, while currentTabIndex() is 2.
        QVERIFY(log->contains("TabManager", Level::Info, "Tab changed from 0 to 1"));
        clickTab(0);
        QCOMPARE(manager->currentTabIndex(), int(TabManager::DesignTabIndex));
    }

    void insertingThePreviewWhileTheHtmlTabIsHiddenPutsItLast()
    {
        manager->toggleHtmlView(false);
        manager->togglePreview(false);
        // Only the design tab is left at position 0, so the preview goes in at 1. Showing the HTML
        // tab afterwards takes position 1 and pushes the preview to 2.
        manager->togglePreview(true);
        QCOMPARE(tabPages(), (QStringList{"designTab", "previewTab"}));
        QCOMPARE(tabWidget->tabText(1), QStringLiteral("HTML Preview"));
        manager->toggleHtmlView(true);
        QCOMPARE(tabPages(), (QStringList{"designTab", "htmlEditorTab", "previewTab"}));
        QCOMPARE(tabWidget->tabText(1), QStringLiteral("HTML"));
        // Showing a shown tab again lists it once.
        manager->toggleHtmlView(true);
        QCOMPARE(tabWidget->count(), 3);
    }

    void aTabShownAgainHasItsFilesIconSharedWithTheLastShowing_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("file");
        QTest::newRow("HTML") << int(TabManager::HtmlTabIndex) << "htmlEditorTab" << ":/icon/icons/text-html.svg";
        QTest::newRow("preview") << int(TabManager::PreviewTabIndex) << "previewTab" << ":/icon/icons/preview.svg";
    }

    void aTabShownAgainHasItsFilesIconSharedWithTheLastShowing()
    {
        QFETCH(int, tab);
        QFETCH(QString, page);
        QFETCH(QString, file);
        const auto toggle = [this, tab](bool show) {
            if (tab == TabManager::HtmlTabIndex)
                manager->toggleHtmlView(show);
            else
                manager->togglePreview(show);
        };
        const auto iconOfPage = [this, &page] {
            for (int i = 0; i < tabWidget->count(); ++i) {
                if (tabWidget->widget(i)->objectName() == page)
                    return tabWidget->tabIcon(i);
            }
            // A page that is not in the bar gives a null icon, which fails the pixel comparison
            // below.
            return QIcon();
        };
        toggle(false);
        toggle(true);
        const QIcon first = iconOfPage();
        const QSize size(32, 32);
        // Compared by pixels, since two icons loaded separately from one file have different cache
        // keys.
        QCOMPARE(first.pixmap(size).toImage(), QIcon(file).pixmap(size).toImage());
        toggle(false);
        toggle(true);
        // Equal keys mean that both showings share one icon's data, so the second did not load the
        // file again.
        QCOMPARE(iconOfPage().cacheKey(), first.cacheKey());
    }

    void deletingTheManagerPutsEveryPageBackInOrder_data()
    {
        QTest::addColumn<bool>("html");
        QTest::addColumn<bool>("preview");
        QTest::newRow("preview hidden") << true << false;
        QTest::newRow("HTML hidden") << false << true;
        QTest::newRow("both hidden") << false << false;
    }

    void deletingTheManagerPutsEveryPageBackInOrder()
    {
        QFETCH(bool, html);
        QFETCH(bool, preview);
        manager->toggleHtmlView(html);
        manager->togglePreview(preview);
        deletePlugins();
        // cleanup() later finds no manager and skips the plugins, which are already gone.
        manager.reset();
        QCOMPARE(tabPages(), (QStringList{"designTab", "htmlEditorTab", "previewTab"}));
        // The pages outlive the manager, so the views it placed in their layouts must have left
        // them.
        QCOMPARE(designPage->layout()->count(), 0);
        QCOMPARE(htmlPage->layout()->count(), 0);
    }

    void htmlTabShowsThePageWithItsPanelAttributeInSingleQuotes()
    {
        ComicPage *page = savedPage("p1", {PanelRegion(10, 10, 40, 30)});
        // The model keeps the attribute in double quotes, where quotes inside the value have to be
        // escaped. The editor shows it in single quotes so that the JSON stays readable.
        QVERIFY(editedHtml(page).contains("data-app-orvn-magnify=\""));
        clickTab(1);
        QCOMPARE(manager->currentTabIndex(), int(TabManager::HtmlTabIndex));
        manager->changePage(page);
        const QString text = htmlTab()->textEdit()->toPlainText();
        QVERIFY(text.contains("data-app-orvn-magnify='{\""));
        QVERIFY(!text.contains("&quot;"));
        QCOMPARE(htmlTab()->textEdit()->name(), page->getFilePath());
        // The shown text is the page's own, so leaving it changes nothing.
        QVERIFY(!manager->isDirty());
        clickTab(0);
        QVERIFY(!book->isModified());
        // Leaving the tab empties the editor but keeps its name, so an empty text here does not
        // mean that no page is set.
        QVERIFY(htmlTab()->textEdit()->toPlainText().isEmpty());
        QCOMPARE(htmlTab()->textEdit()->name(), page->getFilePath());
    }

    void typedEditsMakeTheHtmlTabDirtyAndReachThePageOnLeaving()
    {
        ComicPage *page = savedPage("p1");
        manager->changePage(page);
        clickTab(1);
        SearchableTextEdit *edit = htmlTab()->textEdit();
        QVERIFY(!manager->isDirty());

        QTextCursor cursor = edit->document()->find("</body>");
        QVERIFY(!cursor.isNull());
        // find() returns the tag as a selection. Moving to its start drops the selection, so
        // typing goes in before the tag instead of replacing it.
        cursor.setPosition(cursor.selectionStart());
        edit->setTextCursor(cursor);
        edit->setFocus();
        QTest::keyClicks(edit, "<p>Harbour</p>");
        QVERIFY(manager->isDirty());
        QVERIFY(log->contains("HTMLViewTab", Level::Info, "Page is dirty"));
        // Until the tab is left, the edit lives in the editor alone.
        QVERIFY(!editedHtml(page).contains("Harbour"));

        clickTab(0);
        QVERIFY(editedHtml(page).contains("<p>Harbour</p>"));
        QVERIFY(book->isModified());
        QCOMPARE(designView()->currentPage(), page);
    }

    void hidingTheHtmlTabInFrontCommitsItsEditsFirst()
    {
        ComicPage *page = savedPage("p1");
        manager->changePage(page);
        clickTab(1);
        SearchableTextEdit *edit = htmlTab()->textEdit();
        edit->setPlainText(edit->toPlainText().replace("</body>", "<p>Quay</p></body>"));
        // No click leaves the tab here, so hiding it has to commit the text and bring the design
        // tab forward by itself.
        manager->toggleHtmlView(false);
        QCOMPARE(manager->currentTabIndex(), int(TabManager::DesignTabIndex));
        QCOMPARE(tabPages(), (QStringList{"designTab", "previewTab"}));
        QVERIFY(editedHtml(page).contains("<p>Quay</p>"));
        QVERIFY(book->isModified());
    }

    void lookingAtAPageInEveryTabLeavesTheBookUnmodified()
    {
        ComicPage *page = savedPage("p1", {PanelRegion(5, 5, 50, 40)});
        manager->changePage(page);
        QVERIFY(QTest::qWaitFor([this] { return designView()->isReady(); }, kReadyTimeoutMs));
        clickTab(1);
        QVERIFY(!manager->isDirty());
        clickTab(2);
        clickTab(0);
        // Coming back loads the design view again. Waiting for it lets a change made during that
        // load show up in the check below.
        QVERIFY(QTest::qWaitFor([this] { return designView()->isReady(); }, kReadyTimeoutMs));
        QVERIFY(!book->isModified());
    }

    void aModifiedBookAlwaysTakesTheText()
    {
        ComicPage *page = savedPage("p1");
        // Set before the tab is left, with the text untouched, so the log message is what shows
        // that the modified flag decided the path.
        book->setModified();
        clickTab(1);
        manager->changePage(page);
        log->clear();
        clickTab(0);
        QVERIFY(log->contains("HTMLViewTab", Level::Info, "Book is already marked dirty."));
    }

    void saveAndReloadShowsThePageAsTheModelGivesItBack()
    {
        ComicPage *page = savedPage("p1");
        clickTab(1);
        manager->changePage(page);
        SearchableTextEdit *edit = htmlTab()->textEdit();
        edit->setPlainText(edit->toPlainText().replace("</body>", "<p>Mole</p></body>"));
        manager->saveAndReloadPage();
        // The editor is compared with the model's HTML, not with the text put in, because the
        // model may write the page differently.
        QCOMPARE(edit->toPlainText(), editedHtml(page));
        QVERIFY(edit->toPlainText().contains("<p>Mole</p>"));
        QVERIFY(!manager->isDirty());
    }

    void changingPageCommitsTheEditsOfThePageLeft()
    {
        ComicPage *first = savedPage("p1");
        ComicPage *second = savedPage("p2");
        clickTab(1);
        manager->changePage(first);
        SearchableTextEdit *edit = htmlTab()->textEdit();
        edit->setPlainText(edit->toPlainText().replace("</body>", "<p>Lantern</p></body>"));
        // The commit must come before the manager swaps pages; otherwise the first page's text
        // would be lost or land in the second.
        manager->changePage(second);
        QVERIFY(editedHtml(first).contains("<p>Lantern</p>"));
        QVERIFY(!editedHtml(second).contains("Lantern"));
        QVERIFY(!manager->isDirty());
    }

    void ctrlFSearchesThePageSource()
    {
        ComicPage *page = savedPage("p1");
        clickTab(1);
        manager->changePage(page);
        SearchableTextEdit *edit = htmlTab()->textEdit();
        edit->setFocus();
        // The shortcut and the search field's focus need an active window, not just a visible one.
        QVERIFY(QTest::qWaitForWindowActive(tabWidget.get()));
        QTest::keyClick(edit, Qt::Key_F, Qt::ControlModifier);
        SearchToolBar *bar = htmlTab()->searchBar();
        QVERIFY(bar->isVisible());
        auto *phrase = bar->findChild<QLineEdit *>("searchPhrase");
        QTest::keyClicks(phrase, "img");
        QTest::keyClick(phrase, Qt::Key_Return);
        QCOMPARE(edit->textCursor().selectedText(), QStringLiteral("img"));
        // The text stays editable after the search.
        QVERIFY(!edit->isReadOnly());
    }

    void designTabWithoutAPageIsNotModifiedAndSaysSo()
    {
        // Drops what building the manager logged, so the message below can only come from this
        // query.
        log->clear();
        QVERIFY(!manager->tab(TabManager::DesignTabIndex)->isPageModified());
        QVERIFY(log->contains("DesignViewTab", Level::Info, "No page open."));
    }

    void nullPagesReachNoView()
    {
        ComicPage *page = savedPage("p1");
        manager->changePage(page);
        QVERIFY(QTest::qWaitFor([this] { return designView()->isReady(); }, kReadyTimeoutMs));
        GenericTab *design = manager->tab(TabManager::DesignTabIndex);
        design->savePage(nullptr);
        design->saveAndReloadPage(nullptr);
        // Saving or reloading a null page must leave the shown page loaded. Showing a null page is
        // different: it takes the current page away.
        QVERIFY(designView()->isReady());
        design->showPage(nullptr);
        QVERIFY(!designView()->currentPage());
        QVERIFY(!design->isPageModified());
    }

    void clearingPagesForgetsTheCurrentPage()
    {
        ComicPage *page = savedPage("p1");
        clickTab(1);
        manager->changePage(page);
        manager->clearPages();
        QVERIFY(!manager->currentPage());
        QVERIFY(htmlTab()->textEdit()->toPlainText().isEmpty());
        // Emptying the editor must not count as an edit, or the blank text could later be
        // committed to a page.
        QVERIFY(!manager->isDirty());
    }
};

// Supplies a main() with the QApplication that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestTabManager)
#include "tst_tabmanager.moc"
