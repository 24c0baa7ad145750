#pragma once
// The editor's one top-level window: menus, tool bars, the page tab widget with the welcome
// page or the book's tabs, the console; it routes commands to the book controller and follows
// the book's life cycle.

#include <QDir>
#include <QList>
#include <QMainWindow>

#include <memory>

class BookController;
class ConsoleDock;
class FontManagerDockWidget;
class QAction;

namespace Ui {
class MainWindow;
}
namespace Vellor {
class FixedLayoutBook;
namespace Log {
class RollingFileAppender;
}
}

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static MainWindow *instance();
    ~MainWindow() override;

    BookController *bookController() const { return m_bookController; }
    Vellor::FixedLayoutBook *book() const;
    int viewMode() const { return m_viewMode; }
    QDir logDirectory();
    ConsoleDock *console() const { return m_console; }
    FontManagerDockWidget *fontManager() const { return m_fontManager; }

signals:
    void bookClosed();
    void newEmbededFontAdded(QString localFile);
    void previousPaneRequested();
    void nextPaneRequested();

public slots:
    void hideWelcome();
    void updateMenus();
    void appendConsoleMessage(QString message);
    void showErrorDialog(QString message);
    void showWelcome();
    void showConsole();

protected:
    explicit MainWindow(QWidget *parent = nullptr);

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setUpLogging();
    void logVersion();
    void setUpBookController();
    void setUpConsole();
    void connectActions();
    void setUpTabShortcuts();
    // A fresh font manager for the loaded book, in the right dock area, hidden; it replaces
    // any earlier one.
    void setUpFontManager();
    // Takes the font manager out of the window and the docks list and deletes it later.
    void removeFontManager();
    // Actions whose commands are not part of the editor yet: they stay disabled.
    QList<QAction *> pendingActions() const;

    std::unique_ptr<Ui::MainWindow> ui;
    ConsoleDock *m_console = nullptr;
    FontManagerDockWidget *m_fontManager = nullptr;
    QList<QWidget *> m_docks;
    int m_viewMode = 0;
    std::shared_ptr<Vellor::Log::RollingFileAppender> m_logAppender;
    BookController *m_bookController = nullptr;
};
