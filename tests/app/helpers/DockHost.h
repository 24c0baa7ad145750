#pragma once
// A book controller and a book manager dock in a window of their own, wired as the main
// window wires them, for the dock's tests.

#include <QMainWindow>

#include <memory>

class BookController;
class BookManagerDock;

class DockHost
{
public:
    // Shows the window; with pageToolbar the dock's page tool bar joins it, and the dock
    // starts hidden as in the editor.
    explicit DockHost(bool pageToolbar = false);
    // Closes an open book without saving.
    ~DockHost();

    BookController *controller() const { return m_controller.get(); }
    BookManagerDock *dock() const { return m_dock; }
    QMainWindow *window() const { return m_window.get(); }

    // Opens the book and waits for it; false when no book came.
    bool open(const QString &opfPath);

private:
    std::unique_ptr<BookController> m_controller;
    std::unique_ptr<QMainWindow> m_window;
    BookManagerDock *m_dock = nullptr;
};
