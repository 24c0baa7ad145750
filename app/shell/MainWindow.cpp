#include "MainWindow.h"

#include "ui_MainWindow.h"

#include "ApplicationLog.h"
#include "BookController.h"
#include "MenuRules.h"

#include "docks/ConsoleDock.h"

#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "platform/Logger.h"
#include "web/docks/FontManagerDockWidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>
#include <QShortcut>

namespace {

const QList<QKeySequence> kTabShortcuts{QKeySequence(QStringLiteral("Ctrl+1")), QKeySequence(QStringLiteral("Ctrl+2")),
                                        QKeySequence(QStringLiteral("Ctrl+3"))};

Vellor::Log::Logger *logger()
{
    return Vellor::Log::Logger::logger(QStringLiteral("MainWindow"));
}

} // namespace

MainWindow *MainWindow::instance()
{
    static MainWindow *window = new MainWindow(nullptr);
    return window;
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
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
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    setUpBookController();
    setUpConsole();
    connectActions();
    setUpTabShortcuts();
    setWindowTitle(kProductName);
    ui->actionAboutPanelora->setText(tr("About %1").arg(kProductName));
    updateMenus();
    showWelcome();
    setStatusBar(nullptr);
    logger()->info(QStringLiteral("Completed setting up UI"));
}

MainWindow::~MainWindow()
{
    ui.reset();
    delete m_bookController;
    logger()->info(QStringLiteral("Application terminated"));
    Vellor::Log::Logger::removeAppender(m_logAppender);
    m_logAppender.reset();
    delete m_console;
}

Vellor::FixedLayoutBook *MainWindow::book() const
{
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
    connect(m_bookController, &BookController::bookClosed, this, &MainWindow::removeFontManager);
    connect(m_bookController, &BookController::bookClosed, this, &MainWindow::updateMenus);
    connect(m_bookController, &BookController::showErrorDialog, this, &MainWindow::showErrorDialog);
    connect(m_bookController, &BookController::valuesChanged, this, &MainWindow::updateMenus);
    connect(m_bookController, &BookController::consoleMessage, this, &MainWindow::appendConsoleMessage);
    connect(m_bookController, &BookController::bookLoaded, this, &MainWindow::hideWelcome);
    connect(m_bookController, &BookController::bookLoaded, this, [this] {
        setUpFontManager();
        m_fontManager->setContextBook(book());
    });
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
    connect(m_console->toggleViewAction(), &QAction::toggled, ui->actionConsole, &QAction::setChecked);
    m_console->hide();
    connect(m_bookController, &BookController::forceShowConsole, this, &MainWindow::showConsole);
}

void MainWindow::connectActions()
{
    connect(ui->actionOpen, &QAction::triggered, m_bookController, [this] { m_bookController->openBookAction(); });
    connect(ui->actionSave, &QAction::triggered, m_bookController, [this] { m_bookController->saveBook(); });
    connect(ui->actionCloseBook, &QAction::triggered, m_bookController, [this] { m_bookController->closeBook(); });
    connect(ui->actionExit, &QAction::triggered, this, &QWidget::close);
    connect(ui->actionNewComic, &QAction::changed, this,
            [this] { ui->welcomeTab->setNewBookEnabled(ui->actionNewComic->isEnabled()); });
}

void MainWindow::setUpTabShortcuts()
{
    for (int index = 0; index < kTabShortcuts.size(); ++index) {
        auto *shortcut = new QShortcut(kTabShortcuts[index], ui->pageTabWidget);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, ui->pageTabWidget, [this, index] {
            if (index < ui->pageTabWidget->count())
                ui->pageTabWidget->setCurrentIndex(index);
        });
    }
}

void MainWindow::setUpFontManager()
{
    removeFontManager();
    m_fontManager = new FontManagerDockWidget(nullptr);
    addDockWidget(Qt::RightDockWidgetArea, m_fontManager);
    m_docks.append(m_fontManager);
    connect(m_bookController, &BookController::bookClosed, m_fontManager, &FontManagerDockWidget::clearFontManager);
    connect(this, &MainWindow::newEmbededFontAdded, m_fontManager, &FontManagerDockWidget::addNewFont);
    connect(m_fontManager, &FontManagerDockWidget::consoleMessage, this, &MainWindow::appendConsoleMessage);
    m_fontManager->hide();
}

void MainWindow::removeFontManager()
{
    if (!m_fontManager)
        return;
    removeDockWidget(m_fontManager);
    m_docks.removeAll(m_fontManager);
    m_fontManager->deleteLater();
    m_fontManager = nullptr;
}

QList<QAction *> MainWindow::pendingActions() const
{
    return {ui->actionNewComic,          ui->actionAsTZ7,         ui->actionBuildAndPreviewTZ7,
            ui->actionBookManager,       ui->actionHtml_View,     ui->actionPreview,
            ui->actionViewPortrait,      ui->actionViewLandscape, ui->actionPreviousPane,
            ui->actionNextPane,          ui->actionPaneDetectionSetting, ui->actionDetectAllPages,
            ui->actionAddEmbeddedFont,   ui->actionVellor_Ember,  ui->actionVellor_Pebble,
            ui->actionPreferences,       ui->actionPX3_Tutorial,  ui->actionAboutPanelora,
            ui->actionSend_Feedback};
}

void MainWindow::updateMenus()
{
    ui->menuView->clear();
    std::unique_ptr<QMenu> popup(createPopupMenu());
    if (popup) {
        for (QAction *action : popup->actions()) {
            // The entries outlive the popup: its own separators and submenus belong to it.
            if (action->parent() == popup.get())
                action->setParent(ui->menuView);
            ui->menuView->addAction(action);
        }
    }
    MenuRules::apply(*ui, book(), m_console, m_docks);
    m_viewMode = MenuRules::viewModeFor(book(), m_viewMode);
    for (QAction *action : pendingActions())
        action->setEnabled(false);
    ui->menuComics->setEnabled(ui->actionPaneDetectionSetting->isEnabled());
}

void MainWindow::hideWelcome()
{
    ui->pageTabWidget->clear();
    ui->pageTabWidget->insertTab(0, ui->designTab, QIcon(QStringLiteral(":/icon/icons/designview.svg")), tr("Design"));
    ui->pageTabWidget->insertTab(1, ui->htmlEditorTab, QIcon(QStringLiteral(":/icon/icons/text-html.svg")), tr("HTML"));
    ui->pageTabWidget->insertTab(2, ui->previewTab, QIcon(QStringLiteral(":/icon/icons/preview.svg")),
                                 tr("HTML Preview"));
    if (m_console)
        m_console->clear();
}

void MainWindow::showWelcome()
{
    ui->pageTabWidget->clear();
    ui->pageTabWidget->insertTab(0, ui->welcomeTab, QIcon(QStringLiteral(":/icon/icons/empty.png")), tr("Welcome"));
}

void MainWindow::appendConsoleMessage(QString message)
{
    if (m_console)
        m_console->appendConsoleMessage(message);
}

void MainWindow::showConsole()
{
    if (m_console)
        m_console->show();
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
    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest));
    QMainWindow::showEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    logger()->info(QStringLiteral("Shutting down"));
    if (!m_bookController->closeBook(BookController::AskUser, true)) {
        event->ignore();
        return;
    }
    event->accept();
    QMainWindow::closeEvent(event);
}
