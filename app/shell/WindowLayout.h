#pragma once
// The main window's layout (geometry and the arrangement of docks and tool bars) kept per
// book kind in the settings group "Layout", with a checksum that makes a stored layout count
// only when its geometry and state belong together.

#include <QByteArray>

class QMainWindow;

class WindowLayout
{
public:
    // Nothing is written for no book or a book kind without a layout of its own.
    static void save(QMainWindow *window, int bookType);
    // The stored layout of the kind, or its default when anything of it is missing or damaged.
    static void restore(QMainWindow *window, int bookType);
    // Widens a dock area whose tabbed docks would show their titles cut short.
    static void fitDockTabs(QMainWindow *window);
    // The CRC-16 over the geometry followed by the state.
    static int hash(const QByteArray &geometry, const QByteArray &state);

private:
    WindowLayout() = delete;
};
