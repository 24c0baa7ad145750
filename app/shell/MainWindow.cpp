/*
 * Builds the main window and ties its menus, docks and tabs to the book controller, whose signals
 * drive most of what happens here. Loading a book swaps the welcome tab for the page tabs, creates
 * a TabManager and a font manager for that book and places the plug-ins; closing it undoes this in
 * clearUI. Page selections in the book manager reach the tabs through PageTurns and
 * updateComicPageTabs. Several slots listen to the same signal and rely on Qt calling them in the
 * order they were connected, so the order of the set-up steps matters.
 */
#include "MainWindow.h"

#include "ui_MainWindow.h"

#include "ApplicationLog.h"
#include "BookController.h"
#include "MenuRules.h"
#include "PageTurns.h"
#include "WindowCommands.h"
#include "UiLanguage.h"
#include "WindowLayout.h"

#include "app/dialogs/AboutDialog.h"
#include "app/dialogs/SettingsDialog.h"
#include "app/docks/BookManagerDock.h"
#include "app/docks/ConsoleDock.h"
#include "app/docks/FileBrowserTree.h"
#include "app/docks/PageToolbar.h"
#include "app/tabs/DesignViewTab.h"
#include "app/tabs/GenericTab.h"
#include "app/tabs/TabManager.h"

#include "book/Constants.h"
#include "book/BookMetadata.h"
#include "book/BookType.h"
#include "book/FixedLayoutBook.h"
#include "book/LXSettings.h"
#include "book/LocalizationUtils.h"
#include "book/Page.h"
#include "web/PluginWidget.h"
#include "web/designviews/DesignView.h"
#include "web/designviews/MangaViewUtils.h"
#include "platform/Logger.h"
#include "platform/image/IconCache.h"
#include "update/UpdateManager.h"
#include "web/docks/FontManagerDockWidget.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QCoreApplication>
#include <QDockWidget>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>
#include <QWebSettings>
#include <QToolBar>

namespace {

const QList<QKeySequence> kTabShortcuts{QKeySequence(QStringLiteral("Ctrl+1")), QKeySequence(QStringLiteral("Ctrl+2")),
                                        QKeySequence(QStringLiteral("Ctrl+3"))};

PX_LOGGER("MainWindow")

} // namespace

namespace {

MainWindow *theWindow = nullptr;
// Keeps instance() from building a second window when something asks for it after shutdown.
bool windowDestroyed = false;

} // namespace

MainWindow *MainWindow::instance()
{
    // The pointer is set only after the constructor returns, so nothing the constructor runs may
    // call instance(): it would start building another window.
    if (!theWindow && !windowDestroyed)
        theWindow = new MainWindow(nullptr);
    return theWindow;
}

void MainWindow::destroyInstance()
{
    // Set before the window goes, so that a late call to instance() gets null instead of a new
    // window.
    windowDestroyed = true;
    // Ended other than by closing the window (a signal, the session): the tabs let go of the
    // book's pages before the book goes.
    if (theWindow && theWindow->m_bookController && theWindow->m_bookController->book())
        theWindow->m_bookController->closeBook(BookController::DiscardChanges);
    delete theWindow;
    theWindow = nullptr;
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    // Logging comes first, so that the messages of the steps below reach the log.
    setUpLogging();
    logVersion();
    logger()->info(QStringLiteral("Setting up UI"));
    ui->setupUi(this);
    ui->tbFileAction->setObjectName(QStringLiteral("FileToolbar"));
    ui->tbViewAction->setObjectName(QStringLiteral("ViewToolbar"));
    // The buttons act exactly like the menu entries.
    connect(ui->welcomeTab, &WelcomeScreen::openBook, ui->actionOpen, [this] { emit ui->actionOpen->triggered(); });
    connect(ui->welcomeTab, &WelcomeScreen::newBook, ui->actionNewComic,
            [this] { emit ui->actionNewComic->triggered(); });
    setUpTranslation();
    // The side docks own all four corners: they take the full height, and the console at the
    // bottom fits between them.
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    // The console, the book manager and the actions connect to the controller, so it must exist
    // before them.
    setUpBookController();
    setUpLanguageMenu();
    setUpConsole();
    setUpBookManager();
    connectActions();
    setUpTabShortcuts();
    // Handed over as a function, not a value: whoever asks gets the mode of that moment, also
    // after setViewMode or updateMenus changed it.
    MangaViewUtils::setViewModeSource([this] { return m_viewMode; });
    retranslate();
    // The form's tab icons, kept for every book's tabs: each one read anew costs an SVG parse.
    for (QWidget *tab : {ui->designTab, ui->htmlEditorTab, ui->previewTab})
        m_tabIcons.append(ui->pageTabWidget->tabIcon(ui->pageTabWidget->indexOf(tab)));
    showWelcome();
    setStatusBar(nullptr);
    setUpUpdateManager();
    setUpPreferences();
    logger()->info(QStringLiteral("Completed setting up UI"));
}

MainWindow::~MainWindow()
{
    // The update workers first: nothing they report to may be gone while they still run.
    m_updateManager.reset();
    // A prepared view that no tab adopted belongs to this window alone and has to be deleted here.
    dropPreparedDesignView();
    ui.reset();
    // Created without a parent, so Qt does not delete it with the window.
    delete m_bookController;
    logger()->info(QStringLiteral("Application terminated"));
    // Removed only after the last line is logged, and before this window lets go of the appender.
    Vellor::Log::Logger::removeAppender(m_logAppender);
    m_logAppender.reset();
    delete m_console;
}

Vellor::FixedLayoutBook *MainWindow::book() const
{
    // Null also before the controller exists, so callers need one check for both cases.
    return m_bookController ? m_bookController->book() : nullptr;
}

QDir MainWindow::logDirectory()
{
    return ApplicationLog::logDirectory();
}

void MainWindow::setUpLogging()
{
    m_logAppender = ApplicationLog::setUp();
}

void MainWindow::logVersion()
{
    logger()->info(ApplicationLog::versionLine());
}

void MainWindow::setUpBookController()
{
    m_bookController = new BookController;
    // clearUI comes first of the bookClosed slots: it takes down the tab manager before
    // updateMenus reads the state and showWelcome empties the tab widget.
    connect(m_bookController, &BookController::bookClosed, this, &MainWindow::clearUI);
    connect(m_bookController, &BookController::bookClosed, this, &MainWindow::updateMenus);
    connect(m_bookController, &BookController::showErrorDialog, this, &MainWindow::showErrorDialog);
    connect(m_bookController, &BookController::valuesChanged, this, &MainWindow::updateMenus);
    connect(m_bookController, &BookController::bookClosing, this, &MainWindow::handleBookClose);
    connect(m_bookController, &BookController::consoleMessage, this, &MainWindow::appendConsoleMessage);
    // hideWelcome puts the three page tabs back before setUpBookLoad hands the tab widget to a new
    // TabManager.
    connect(m_bookController, &BookController::bookLoaded, this, &MainWindow::hideWelcome);
    // Set up before the page list fills, so the tabs follow its first selection.
    connect(m_bookController, &BookController::bookLoaded, this, &MainWindow::setUpBookLoad);
    connect(m_bookController, &BookController::bookTypeRead, this, &MainWindow::prepareDesignView);
    // While a book is opened, bookLoaded comes before bookOpenEnded. A view that placePlugins
    // adopted is therefore no longer held here, and only an unused one is deleted: the open
    // failed, was given up or had another type.
    connect(m_bookController, &BookController::bookOpenEnded, this, &MainWindow::dropPreparedDesignView);
    connect(m_bookController, &BookController::bookLoaded, this, &MainWindow::updateMenus);
    connect(m_bookController, &BookController::bookClosed, this, &MainWindow::showWelcome);
}

void MainWindow::setUpConsole()
{
    if (m_console)
        return;
    m_console = new ConsoleDock(this);
    addDockWidget(Qt::BottomDockWidgetArea, m_console);
    connect(ui->actionConsole, &QAction::triggered, m_console, &QDockWidget::setVisible);
    // The action follows the dock when it is closed by its own button. setChecked emits toggled
    // but not triggered, so the two connections do not call each other in a circle.
    connect(m_console->toggleViewAction(), &QAction::toggled, ui->actionConsole, &QAction::setChecked);
    m_console->hide();
    connect(m_bookController, &BookController::forceShowConsole, this, &MainWindow::showConsole);
    connect(m_bookController, &BookController::bookOpening, m_console, &ConsoleDock::clear);
}

void MainWindow::setUpBookManager()
{
    m_bookManager = new BookManagerDock(m_bookController, this);
    addDockWidget(Qt::LeftDockWidgetArea, m_bookManager);
    // Closable only: the user can neither move the dock nor float it.
    m_bookManager->setFeatures(QDockWidget::DockWidgetClosable);
    m_bookManager->hide();
    addToolBar(m_bookManager->pageToolbar());
    m_bookManager->pageToolbar()->hide();
    // Connected after the controller's own set-up, so loadBook runs once the tab manager exists
    // and can follow the first page selected.
    connect(m_bookController, &BookController::bookLoaded, m_bookManager, &BookManagerDock::loadBook);
    connect(m_bookController, &BookController::bookClosed, m_bookManager, &BookManagerDock::closeBook);
    connect(ui->actionBookManager, &QAction::triggered, m_bookManager, &QDockWidget::setVisible);
    connect(m_bookManager->toggleViewAction(), &QAction::toggled, ui->actionBookManager, &QAction::setChecked);
    connect(m_bookManager, &BookManagerDock::menuChanged, this, &MainWindow::updateMenus);
    connect(m_bookManager, &BookManagerDock::pagesAdded, this, &MainWindow::updateMenus);
    connect(m_bookManager, &BookManagerDock::pagesAdded, m_bookManager, &BookManagerDock::displayAddNewPageForBookLoad);
    connect(m_bookManager, &BookManagerDock::showLandscapeMode, this, &MainWindow::setLandscapeViewMode);
    connect(m_bookManager, &BookManagerDock::consoleMessage, this, &MainWindow::appendConsoleMessage);
    connect(m_bookManager, &BookManagerDock::forceShowConsole, this, &MainWindow::showConsole);
    connect(m_bookManager, &BookManagerDock::showLandscapeMode, this, &MainWindow::setLandscapeViewMode);
    connect(m_bookManager, &BookManagerDock::bookSaved, m_bookController, [this] { m_bookController->saveBook(); });
    connect(ui->actionPaneDetectionSetting, &QAction::triggered, m_bookManager,
            &BookManagerDock::editComicBookPaneDetectionSettings);
    PageTurns::Hooks hooks;
    hooks.follow = [this](bool abandoned) {
        // The page given up while loading is selected again: it is loaded anew.
        Vellor::Page *page = selectedPage();
        // Without the second argument this would ask for the page the tab manager already holds;
        // true asks for it to be loaded again.
        if (abandoned && page && m_tabManager && m_tabManager->currentPage() == page)
            m_tabManager->changePage(page, true);
        updateComicPageTabs();
    };
    hooks.loading = [this] {
        // True only with the design tab in front and a page still loading in it. With the HTML or
        // preview tab in front the answer is false, so a page turn does not wait for a view nobody
        // sees.
        DesignView *view = designViewInFront();
        return view && view->currentPage() && !view->isReady();
    };
    hooks.abandon = [this] {
        if (DesignView *view = designViewInFront())
            view->stopLoading();
    };
    m_pageTurns = new PageTurns(m_bookManager->tree(), hooks, this);
    m_bookManager->tree()->setViewLoading(hooks.loading);
    connect(m_bookManager, &BookManagerDock::itemSelectionChanged, this, [this] {
        // When take() returns true, the tabs are not updated here; that is left to the follow hook
        // above.
        if (!m_pageTurns->take())
            updateComicPageTabs();
    });
}

void MainWindow::connectActions()
{
    connect(ui->actionNewComic, &QAction::triggered, m_bookController, &BookController::newBook);
    // The lambdas leave out the checked flag that triggered carries, so that the controller's
    // methods run with their default arguments.
    connect(ui->actionOpen, &QAction::triggered, m_bookController, [this] { m_bookController->openBookAction(); });
    connect(ui->actionSave, &QAction::triggered, m_bookController, [this] { m_bookController->saveBook(); });
    connect(ui->actionAsTZ7, &QAction::triggered, m_bookController, &BookController::exportAction);
    connect(ui->actionCloseBook, &QAction::triggered, m_bookController, [this] { m_bookController->closeBook(); });
    connect(ui->actionExit, &QAction::triggered, this, &QWidget::close);
    setUpDeviceModes();
    connect(ui->actionDetectAllPages, &QAction::triggered, this, &MainWindow::detectPanesInAllPages);
    connect(ui->actionAboutPanelora, &QAction::triggered, this, &MainWindow::showAboutDialog);
    connect(ui->actionPX3_Tutorial, &QAction::triggered, this, &MainWindow::openUserGuideInExternalBrowser);
    connect(ui->actionSend_Feedback, &QAction::triggered, this, &MainWindow::sendFeedback);
    connect(ui->actionViewLandscape, &QAction::triggered, this, &MainWindow::setLandscapeViewMode);
    connect(ui->actionViewPortrait, &QAction::triggered, this, &MainWindow::setPortraitViewMode);
    connect(ui->actionAddEmbeddedFont, &QAction::triggered, this, &MainWindow::addEmbeddedFont);
    connect(ui->actionBuildAndPreviewTZ7, &QAction::triggered, m_bookController, &BookController::previewAction);
    // The welcome screen's button has no rule of its own: it copies the enabled state whenever the
    // action changes.
    connect(ui->actionNewComic, &QAction::changed, this,
            [this] { ui->welcomeTab->setNewBookEnabled(ui->actionNewComic->isEnabled()); });
}

void MainWindow::setUpTabShortcuts()
{
    for (int index = 0; index < kTabShortcuts.size(); ++index) {
        auto *shortcut = new QShortcut(kTabShortcuts[index], ui->pageTabWidget);
        // Works wherever the focus is in the program, also in a floating dock or another of its
        // windows.
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, ui->pageTabWidget, [this, index] {
            // The welcome screen is a single tab: there Ctrl+2 has index 1, which is not below the
            // count of 1, and does nothing.
            if (index < ui->pageTabWidget->count())
                ui->pageTabWidget->setCurrentIndex(index);
        });
    }
}

FontManagerDockWidget *MainWindow::fontManager() const
{
    return m_fontManager;
}

// Called at the end of setUpTabManager, because the dock connects to the tab manager. One dock is
// made per book and clearUI discards it; until then m_docks lists it for the menu rules.
void MainWindow::setUpFontManager()
{
    auto *fontManager = new FontManagerDockWidget(nullptr);
    m_fontManager = fontManager;
    addDockWidget(Qt::RightDockWidgetArea, fontManager);
    m_docks.append(fontManager);
    connect(m_bookController, &BookController::bookClosed, fontManager, &FontManagerDockWidget::clearFontManager);
    connect(fontManager, &FontManagerDockWidget::fontManagerLoaded, m_tabManager, &TabManager::saveAndReloadPage);
    connect(this, &MainWindow::newEmbededFontAdded, fontManager, &FontManagerDockWidget::addNewFont);
    connect(fontManager, &FontManagerDockWidget::consoleMessage, this, &MainWindow::appendConsoleMessage);
    fontManager->hide();
}

// Rebuilds the View menu from the popup that createPopupMenu makes, then applies the rules for the
// current book. Called after each change that may alter the docks, the tabs or the book, so it
// must also work with no book open.
void MainWindow::updateMenus()
{
    // The submenus taken over from the last popup go with their entries.
    qDeleteAll(ui->menuView->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly));
    // Deletes the entries this menu owns, such as the separators taken over last time. The toggle
    // actions of docks and tool bars belong to those widgets and are only taken out.
    ui->menuView->clear();
    std::unique_ptr<QMenu> popup(createPopupMenu());
    if (popup) {
        for (QAction *action : popup->actions()) {
            // The entries outlive the popup: its own separators and submenus belong to it.
            if (action->parent() == popup.get())
                action->setParent(ui->menuView);
            // The window flags are passed along because setParent without them would make the
            // submenu a plain child widget instead of a popup.
            if (QMenu *submenu = action->menu(); submenu && submenu->parent() == popup.get())
                submenu->setParent(ui->menuView, submenu->windowFlags());
            ui->menuView->addAction(action);
        }
    }
    MenuRules::apply(*ui, book(), m_console, m_docks);
    // The old mode goes in as well, so that the rules can keep it or replace it for the book now
    // open.
    m_viewMode = MenuRules::viewModeFor(book(), m_viewMode);
    // Read after the rules have run, so the whole menu follows the state they leave its action in.
    ui->menuComics->setEnabled(ui->actionPaneDetectionSetting->isEnabled());
}

void MainWindow::hideWelcome()
{
    // clear() takes the pages out without deleting them, which is why the form's own tabs can be
    // put in again for each book. A missing icon gives an empty one through value().
    ui->pageTabWidget->clear();
    ui->pageTabWidget->insertTab(0, ui->designTab, m_tabIcons.value(0), tr("Design"));
    ui->pageTabWidget->insertTab(1, ui->htmlEditorTab, m_tabIcons.value(1), tr("HTML"));
    ui->pageTabWidget->insertTab(2, ui->previewTab, m_tabIcons.value(2), tr("HTML Preview"));
}

void MainWindow::setUpBookLoad()
{
    if (book()) {
        // placePlugins needs the manager and returns at once without it, so the order of these two
        // counts.
        setUpTabManager();
        placePlugins();
        if (m_fontManager)
            m_fontManager->setContextBook(book());
        // Hidden on each load: a message that should stay in view must ask for the console after
        // bookLoaded, as newBook does for a failed cover.
        if (m_console)
            m_console->hide();
    }
    // Forgetting the last tab makes the next updateComicPageTabs refresh the plug-ins and menus.
    m_lastTab = nullptr;
}

void MainWindow::setUpTabManager()
{
    // A book is set up once; a second announcement must not leave a second manager behind.
    if (m_tabManager)
        return;
    m_tabManager = new TabManager(ui->pageTabWidget);
    // The controller holds the same pointer; clearUI sets it to null there when the manager is
    // deleted.
    m_bookController->setTabManager(m_tabManager);
    connect(m_tabManager, &TabManager::tabsChanged, this, &MainWindow::updatePlugInWidgets);
    connect(m_tabManager, &TabManager::tabsChanged, this, &MainWindow::updateMenus);
    connect(m_bookManager, &BookManagerDock::pageChanged, m_tabManager,
            [this](Vellor::Page *page) { m_tabManager->changePage(page); });
    connect(ui->actionNextPane, &QAction::triggered, m_tabManager, &TabManager::nextPaneRequested);
    connect(ui->actionPreviousPane, &QAction::triggered, m_tabManager, &TabManager::previousPaneRequested);
    connect(ui->actionHtml_View, &QAction::triggered, m_tabManager, &TabManager::toggleHtmlView);
    connect(ui->actionPreview, &QAction::triggered, m_tabManager, &TabManager::togglePreview);
    // The connections above report only later changes, so the state the user left the two actions
    // in is handed to the new manager here.
    m_tabManager->toggleHtmlView(ui->actionHtml_View->isChecked());
    m_tabManager->togglePreview(ui->actionPreview->isChecked());
    setUpFontManager();
}

void MainWindow::placePlugins()
{
    if (!book() || !m_tabManager)
        return;
    m_plugins.dropCurrentDocks();
    logger()->debug(QStringLiteral("Setting up tab manager"));
    const int bookType = book()->bookMetadata().bookType();
    auto *designTab = static_cast<DesignViewTab *>(m_tabManager->tab(TabManager::DesignTabIndex));
    // The view made during the open is used only if the type still matches. The pointer is cleared
    // after adoption so that dropPreparedDesignView cannot delete a view the tab now shows.
    if (m_preparedView && m_preparedType == bookType) {
        designTab->adoptView(m_preparedView);
        m_preparedView = nullptr;
    }
    m_tabManager->setBookType(bookType);
    // Asked for after setBookType, so the connections go to the view this book really uses.
    if (DesignView *design = designTab->designView()) {
        connect(design, &DesignView::detectPanesInAllPagesRequested, this, &MainWindow::detectPanesInAllPages);
        connect(design, &DesignView::viewModeRequested, this, &MainWindow::setViewMode);
    }
    const QList<PluginWidget *> plugins = m_tabManager->plugins();
    // Placed before restoreLayout, so that the stored layout finds the docks and tool bars it
    // describes; their visibility is remembered only after it has been applied.
    m_plugins.place(plugins);
    restoreLayout();
    PluginPlacement::rememberVisibility(plugins);
    // So that the first tab switch hides them, also for a book whose pages were never listed.
    m_plugins.setCurrent(m_tabManager->currentTabPlugins());
}

void MainWindow::prepareDesignView(int bookType)
{
    // A book already set up keeps its view; the open will not replace it.
    if (m_tabManager)
        return;
    // A view left from an earlier announcement is deleted first, so at most one is held.
    dropPreparedDesignView();
    m_preparedView = DesignView::create(bookType);
    m_preparedType = bookType;
}

void MainWindow::dropPreparedDesignView()
{
    delete m_preparedView;
    m_preparedView = nullptr;
    // Together with the null view this marks that nothing is prepared. Calling this again is
    // harmless, since deleting null does nothing.
    m_preparedType = -1;
}

void MainWindow::saveLayout()
{
    if (!book())
        return;
    // The layout is the one the plug-ins' own tab shows: closing with the HTML or preview tab in
    // front must not store the design view's tool bars and docks as closed.
    const QList<PluginWidget *> parked =
        m_tabManager ? m_plugins.parked(m_tabManager->plugins()) : QList<PluginWidget *>();
    for (PluginWidget *plugin : parked)
        plugin->setVisible(true);
    // Stored by book type, so the book must still be open: this runs on bookClosing and at the
    // start of closeEvent, not after the close.
    WindowLayout::save(this, book()->bookMetadata().bookType());
    // The same plug-ins are hidden again, so the tab in front looks as it did before the save.
    for (PluginWidget *plugin : parked)
        plugin->setVisible(false);
    showMaximized();
}

void MainWindow::restoreLayout()
{
    if (!book())
        return;
    WindowLayout::restore(this, book()->bookMetadata().bookType());
    showMaximized();
    fitDockTabsSoon();
}

void MainWindow::handleBookClose()
{
    saveLayout();
}

bool MainWindow::event(QEvent *event)
{
    // A dock shown, hidden or tabbed makes the layout ask again.
    if (event->type() == QEvent::LayoutRequest)
        fitDockTabsSoon();
    return QMainWindow::event(event);
}

void MainWindow::fitDockTabsSoon()
{
    // The tab bars take their size with the next layout pass.
    QTimer::singleShot(0, this, [this] { WindowLayout::fitDockTabs(this); });
}

void MainWindow::updatePlugInWidgets()
{
    // Also reached with no tab manager; the navigation rules then get -1 as the tab index.
    if (m_tabManager)
        m_plugins.showOnly(m_tabManager->currentTabPlugins());
    fitDockTabsSoon();
    MenuRules::applyPanelNavigation(*ui, book(), m_tabManager ? m_tabManager->currentTabIndex() : -1);
}

Vellor::Page *MainWindow::selectedPage() const
{
    return m_bookManager ? m_bookManager->selectedPage() : nullptr;
}

DesignView *MainWindow::designViewInFront() const
{
    // Null whenever another tab is in front, so the page-turn hooks act only on a view the user
    // can see.
    if (!m_tabManager || m_tabManager->currentTabIndex() != TabManager::DesignTabIndex)
        return nullptr;
    auto *tab = static_cast<DesignViewTab *>(m_tabManager->tab(TabManager::DesignTabIndex));
    return tab ? tab->designView() : nullptr;
}

void MainWindow::updateComicPageTabs()
{
    // A selection can arrive while a book is being set up or taken down, when there are no pages
    // or no manager to pass it to.
    if (!book() || book()->pageCount() == 0 || !m_tabManager)
        return;
    GenericTab *tab = m_tabManager->currentTab();
    Vellor::Page *page = selectedPage();
    // Compared before the page changes. Going from one page to the next in the same tab gives
    // false, and only the page is changed; the first selection after a load, a switch of tab or an
    // empty selection gives true and renews plug-ins and menus too.
    const bool refresh = !page || !m_lastTab || tab != m_lastTab;
    m_tabManager->changePage(page);
    if (refresh) {
        updatePlugInWidgets();
        updateMenus();
        m_lastTab = tab;
    }
    // With nothing selected the tab is forgotten, so the next page selected counts as a first one.
    if (!page)
        m_lastTab = nullptr;
}

void MainWindow::clearUI()
{
    // Taking the tabs down under an open book would leave it without views, so nothing happens
    // while there is one.
    if (book())
        return;
    // A page turn still waiting would otherwise call back for pages that are gone.
    if (m_pageTurns)
        m_pageTurns->cancel();
    if (m_tabManager) {
        // The plug-ins are removed first, while the manager can still list them; then it lets go
        // of the pages, and only then is it deleted.
        m_plugins.removeAll(m_tabManager->plugins());
        m_tabManager->clearPages();
        delete m_tabManager;
    }
    if (m_fontManager) {
        removeDockWidget(m_fontManager);
        PluginPlacement::discard(m_fontManager);
        m_docks.removeOne(m_fontManager);
    }
    m_fontManager = nullptr;
    m_plugins.forgetCurrent();
    m_tabManager = nullptr;
    // The controller would otherwise keep a pointer to the deleted manager.
    m_bookController->setTabManager(nullptr);
    if (m_console)
        m_console->clear();
    m_lastTab = nullptr;
}

// Overrides QMainWindow's popup and also feeds the View menu in updateMenus. The caller owns the
// returned menu. A dock or tool bar without a plug-in is listed at all times, one with a plug-in
// only if its type belongs to the current tab.
QMenu *MainWindow::createPopupMenu()
{
    auto *menu = new QMenu(this);
    const QList<QDockWidget *> docks = findChildren<QDockWidget *>();
    for (QDockWidget *dock : docks) {
        // findChildren searches the whole tree, so docks nested inside other widgets are skipped
        // here.
        if (dock->parentWidget() != this)
            continue;
        PluginWidget *plugin = PluginPlacement::pluginOf(dock);
        if (!plugin || m_plugins.isCurrentType(plugin->pluginType()))
            menu->addAction(dock->toggleViewAction());
    }
    if (!docks.isEmpty())
        menu->addSeparator();
    menu->addAction(ui->actionHtml_View);
    menu->addAction(ui->actionPreview);
    menu->addSeparator();
    QMenu *toolBars = menu->addMenu(tr("Toolbars"));
    for (QToolBar *toolBar : findChildren<QToolBar *>()) {
        if (toolBar->parentWidget() != this)
            continue;
        PluginWidget *plugin = PluginPlacement::pluginOf(toolBar);
        if (!plugin || m_plugins.isCurrentType(plugin->pluginType()))
            toolBars->addAction(toolBar->toggleViewAction());
    }
    return menu;
}

void MainWindow::showWelcome()
{
    // Only empties the tab widget: the page tabs survive and hideWelcome inserts them again.
    ui->pageTabWidget->clear();
    ui->pageTabWidget->insertTab(0, ui->welcomeTab, Vellor::IconCache::icon(QStringLiteral(":/icon/icons/empty.png")),
                                 tr("Welcome"));
}

void MainWindow::appendConsoleMessage(QString message)
{
    // The controller is connected before the console is made, so a message may come with no
    // console to take it.
    if (m_console)
        m_console->appendConsoleMessage(message);
}

void MainWindow::showConsole()
{
    if (m_console)
        m_console->show();
}

void MainWindow::setUpPreferences()
{
    m_preferences = new SettingsDialog(this);
    connect(ui->actionPreferences, &QAction::triggered, m_preferences, &QDialog::exec);
}

void MainWindow::setUpTranslation()
{
    loadTranslation(LocalizationUtils::locale());
    // Qt searches the translator installed last first, so the program's own texts win over Qt's
    // where both have one.
    QCoreApplication::installTranslator(&m_qtTranslator);
    QCoreApplication::installTranslator(&m_translator);
}

void MainWindow::loadTranslation(const QString &code)
{
    logger()->info(QStringLiteral("Locale changed to %1").arg(code));
    // Nothing loaded leaves the source texts.
    m_translator.load(UiLanguage::translationPath(code));
    // A missing translation of Qt's texts is only logged; the program's own texts are translated
    // all the same.
    if (!UiLanguage::loadQtTranslation(m_qtTranslator, code))
        logger()->info(QStringLiteral("No translation of Qt's own texts for %1").arg(code));
}

void MainWindow::setUpLanguageMenu()
{
    m_languageMenu = new QMenu(this);
    m_languageMenu->setObjectName(QStringLiteral("menuLanguage"));
    m_languageMenu->setTitle(tr("Language"));
    m_languages = new QActionGroup(this);
    m_languages->setExclusive(true);
    const QString current = LocalizationUtils::locale();
    connect(m_languages, &QActionGroup::triggered, this, &MainWindow::updateLanguage);
    const QList<UiLanguage::Entry> languages = UiLanguage::installed();
    // With no translation installed the menu is still shown but cannot be opened.
    if (languages.isEmpty())
        m_languageMenu->setEnabled(false);
    for (const UiLanguage::Entry &language : languages) {
        auto *entry = new QAction(tr("%1").arg(language.name), this);
        entry->setCheckable(true);
        // updateLanguage reads the code back from here, so the visible name plays no part in
        // choosing the translation.
        entry->setData(language.code);
        m_languageMenu->addAction(entry);
        m_languages->addAction(entry);
        logger()->info(QStringLiteral("Added language %1").arg(language.name));
        // setChecked does not emit triggered, so marking the current language does not run
        // updateLanguage.
        entry->setChecked(language.code == current);
    }
    ui->menuUtilities->addMenu(m_languageMenu);
}

void MainWindow::updateLanguage(QAction *action)
{
    const QString code = action->data().toString();
    LocalizationUtils::setLocale(code);
    loadTranslation(code);
    retranslate();
    // The menu is built in code, not in the form, so retranslateUi does not reach its title.
    m_languageMenu->setTitle(tr("Language"));
}

void MainWindow::retranslate()
{
    ui->retranslateUi(this);
    // retranslateUi has just put the form's texts back, so the texts holding the product name must
    // be set after it.
    setWindowTitle(kProductName);
    ui->actionAboutPanelora->setText(tr("About %1").arg(kProductName));
    // The View menu has texts made in code, such as the Toolbars submenu, and is built anew to
    // translate them.
    updateMenus();
    // The form's tool tips of the panel steps are the left-to-right ones.
    MenuRules::applyPanelNavigation(*ui, book(), m_tabManager ? m_tabManager->currentTabIndex() : -1);
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange) {
        loadTranslation(QLocale::system().name());
        retranslate();
    } else if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Translated dock titles differ in width, so the dock tabs are fitted again.
        fitDockTabsSoon();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::setUpDeviceModes()
{
    m_deviceModes = new QActionGroup(this);
    m_deviceModes->setExclusive(true);
    connect(m_deviceModes, &QActionGroup::triggered, this, &MainWindow::updateDeviceMode);
    m_deviceModes->addAction(ui->actionVellor_Ember);
    m_deviceModes->addAction(ui->actionVellor_Pebble);
    ui->menuDevice_Mode->addActions(m_deviceModes->actions());
    const QString stored = LXSettings::instance()->deviceMode();
    for (QAction *mode : m_deviceModes->actions()) {
        // The setting holds the action's text, so the stored mode is found by comparing texts; if
        // none matches, no entry is checked. Checking one here does not emit triggered and so does
        // not write the setting back.
        if (mode->text() == stored) {
            mode->setChecked(true);
            break;
        }
    }
}

void MainWindow::updateDeviceMode(QAction *action)
{
    LXSettings::instance()->setDeviceMode(action->text());
    // The open page is saved before it is loaded again, so edits survive the change of device.
    if (m_tabManager)
        m_tabManager->saveAndReloadPage();
}

void MainWindow::setViewMode(int mode)
{
    // The mode is taken over only for a manga book whose orientation is None. For other books
    // m_viewMode stays as it was, though the page list and the tabs are refreshed either way.
    if (book() && book()->bookMetadata().orientation() == BookMetadata::None
        && book()->bookType() == Vellor::MangaBookType)
        m_viewMode = mode;
    if (m_bookManager)
        m_bookManager->updateBookManager(false);
    updateComicPageTabs();
}

void MainWindow::setPortraitViewMode()
{
    // Mode 0 is portrait and 1 is landscape, here and wherever m_viewMode is read.
    setViewMode(0);
}

void MainWindow::setLandscapeViewMode()
{
    setViewMode(1);
}

void MainWindow::detectPanesInAllPages()
{
    WindowCommands::detectPanesInAllPages(book(), m_tabManager);
}

void MainWindow::addEmbeddedFont()
{
    const QStringList fonts = WindowCommands::addEmbeddedFonts(this, book());
    // With no font added there is nothing to announce, and the page is not reloaded.
    if (fonts.isEmpty())
        return;
    for (const QString &font : fonts)
        emit newEmbededFontAdded(font);
    // WebKit keeps fonts and style sheets in memory; emptied before the reload, so the page is
    // drawn with the new font.
    QWebSettings::clearMemoryCaches();
    if (m_tabManager)
        m_tabManager->saveAndReloadPage();
}

void MainWindow::showAboutDialog()
{
    AboutDialog dialog(nullptr);
    dialog.setModal(true);
    dialog.exec();
}

void MainWindow::openUserGuideInExternalBrowser()
{
    WindowCommands::openUserGuide(this, LocalizationUtils::locale());
}

void MainWindow::sendFeedback()
{
    QDesktopServices::openUrl(WindowCommands::feedbackUrl(ApplicationLog::logFilePath()));
}

void MainWindow::notYetImplemented()
{
    QMessageBox box;
    box.setWindowTitle(kProductName);
    box.setText(tr("This feature is yet to be implemented"));
    box.exec();
}

void MainWindow::showErrorDialog(QString message)
{
    QMessageBox box;
    box.setWindowTitle(kProductName);
    box.setText(message);
    box.exec();
}

void MainWindow::showEvent(QShowEvent *event)
{
    // Posted, not sent: the repaint comes from the event loop, after this show event has been
    // handled.
    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest));
    QMainWindow::showEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    logger()->info(QStringLiteral("Shutting down"));
    // Before closeBook, because the layout is stored under the type of a book that is still open.
    saveLayout();
    if (!m_bookController->closeBook(BookController::AskUser, true)) {
        // The user kept the book open, so the window stays and the update manager is not told of
        // an end.
        event->ignore();
        return;
    }
    // Blocks until the update workers end, then offers a finished download once more.
    if (m_updateManager)
        m_updateManager->programClosed();
    event->accept();
    QMainWindow::closeEvent(event);
}

void MainWindow::setUpUpdateManager()
{
    m_updateManager = std::make_unique<Vellor::Update::UpdateManager>();
    // Installing goes through the normal close, so the user is asked about unsaved changes first
    // and can still refuse.
    connect(m_updateManager.get(), &Vellor::Update::UpdateManager::installRequested, this, &QWidget::close);
    // The first turn of the event loop: the window is up before a stored download is offered.
    QTimer::singleShot(0, m_updateManager.get(), &Vellor::Update::UpdateManager::init);
}
