#pragma once
// The editor's one top-level window: menus, tool bars, the page tab widget with the welcome
// page or the book's tabs, the console; it routes commands to the book controller and follows
// the book's life cycle.

#include "PluginPlacement.h"

#include <QDir>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QTranslator>

#include <memory>

class BookController;
class BookManagerDock;
class ConsoleDock;
class FontManagerDockWidget;
class DesignView;
class GenericTab;
class PageTurns;
class QAction;
class QActionGroup;
class SettingsDialog;
class QDockWidget;
class TabManager;

namespace Ui {
class MainWindow;
}
namespace Vellor {
class FixedLayoutBook;
class Page;
namespace Log {
class RollingFileAppender;
}
namespace Update {
class UpdateManager;
}
}

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The one main window, made on first use; null once destroyInstance() has run.
    static MainWindow *instance();
    // Ends the program's window before the application object goes: the book is closed
    // without asking and every worker thread is stopped and waited for.
    static void destroyInstance();
    ~MainWindow() override;

    BookController *bookController() const { return m_bookController; }
    Vellor::FixedLayoutBook *book() const;
    int viewMode() const { return m_viewMode; }
    QDir logDirectory();
    ConsoleDock *console() const { return m_console; }
    // The book set-up's font manager; null while no book is set up.
    FontManagerDockWidget *fontManager() const;
    BookManagerDock *bookManager() const { return m_bookManager; }
    // The open book's tabs; null while no book is set up.
    TabManager *tabManager() const { return m_tabManager; }
    QMenu *createPopupMenu() override;
    // Takes mode (0 portrait, 1 landscape) only for a manga book whose orientation is free;
    // the page list and the tabs are refreshed in every case.
    void setViewMode(int mode);

signals:
    void bookClosed();
    void newEmbededFontAdded(QString localFile);
    void previousPaneRequested();
    void nextPaneRequested();

public slots:
    void hideWelcome();
    void updateMenus();
    void updateComicPageTabs();
    void appendConsoleMessage(QString message);
    void updatePlugInWidgets();
    void setPortraitViewMode();
    void setLandscapeViewMode();
    void clearUI();
    void detectPanesInAllPages();
    void addEmbeddedFont();
    void showAboutDialog();
    void openUserGuideInExternalBrowser();
    void sendFeedback();
    void showErrorDialog(QString message);
    void updateDeviceMode(QAction *action);
    void notYetImplemented();
    void updateLanguage(QAction *action);
    void setUpBookLoad();
    void handleBookClose();
    void showWelcome();
    void showConsole();

protected:
    explicit MainWindow(QWidget *parent = nullptr);

    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

protected:
    bool event(QEvent *event) override;

private:
    // Widens a dock area whose tabs would cut their titles, once the layout has settled.
    void fitDockTabsSoon();
    void setUpLogging();
    void logVersion();
    void setUpBookController();
    void setUpConsole();
    void setUpBookManager();
    void connectActions();
    void setUpTabShortcuts();
    void setUpDeviceModes();
    void setUpTranslation();
    void setUpPreferences();
    void loadTranslation(const QString &code);
    void setUpLanguageMenu();
    // Texts of the form in the current language, then what the form does not know.
    void retranslate();
    void setUpUpdateManager();
    void setUpTabManager();
    // A fresh font manager for the book set-up, hidden in the right dock area.
    void setUpFontManager();
    void placePlugins();
    // While an open reads a book, the design view for its kind is made meanwhile.
    void prepareDesignView(int bookType);
    void dropPreparedDesignView();
    // The layout of the open book's kind; both show the window maximised after.
    void saveLayout();
    void restoreLayout();
    // The page the book's page list has selected; null when none or several are.
    Vellor::Page *selectedPage() const;
    // The design view, when the design tab is in front.
    DesignView *designViewInFront() const;

    std::unique_ptr<Ui::MainWindow> ui;
    ConsoleDock *m_console = nullptr;
    BookManagerDock *m_bookManager = nullptr;
    PageTurns *m_pageTurns = nullptr;
    TabManager *m_tabManager = nullptr;
    // Made while the open read the book; owned until the design tab takes it.
    QPointer<DesignView> m_preparedView;
    int m_preparedType = -1;
    PluginPlacement m_plugins{this};
    QList<QWidget *> m_docks;
    // The icons of the design, HTML and preview tabs.
    QList<QIcon> m_tabIcons;
    // The tab for which plug-ins and menus were last refreshed.
    GenericTab *m_lastTab = nullptr;
    // The font manager of the book set-up, when there is one.
    QPointer<FontManagerDockWidget> m_fontManager;
    int m_viewMode = 0;
    QActionGroup *m_deviceModes = nullptr;
    QMenu *m_languageMenu = nullptr;
    QActionGroup *m_languages = nullptr;
    QTranslator m_translator;
    // Qt's own texts (standard buttons, file dialogs) in the same language.
    QTranslator m_qtTranslator;
    SettingsDialog *m_preferences = nullptr;
    std::shared_ptr<Vellor::Log::RollingFileAppender> m_logAppender;
    BookController *m_bookController = nullptr;
    std::unique_ptr<Vellor::Update::UpdateManager> m_updateManager;
};
