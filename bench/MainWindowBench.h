#pragma once
// What the modes of bench_mainwindow share. The program runs in a HOME of its own (settings,
// log, documents), so the window is the one a new author has: default layout and docks.
// bench_mainwindow.cpp holds the page-turn modes and these helpers; bench_mainwindow_books.cpp,
// when present, the book-wide modes (open, tiff, delete) through runBookMode;
// bench_mainwindow_export.cpp, when present, Export and Build & Preview through runExportMode.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class DesignView;
class MainWindow;
class QTextStream;

namespace MainWindowBench {

// Turns the event loop until done() holds; false after timeoutMs.
bool spin(const std::function<bool()> &done, int timeoutMs = 60000);
// Turns the event loop until quietMs passed in which no turn took long: what a shown page set
// going (thumbnails, page copies) finishes outside the timing.
void settle(int quietMs);
double median(QList<double> values);
// The editor's main window as PX2 shows it, at 1600 x 1000 (the offscreen screen is smaller
// than a desktop's).
MainWindow *showMainWindow();
// Opens the book at opf in the window and waits until its page list is filled and its first
// page shown; false when it did not open.
bool openBook(MainWindow *window, const QString &opf, int timeoutMs = 120000);
// The design view of the window's page tabs, if it has one.
DesignView *designViewOf(MainWindow *window);
// The temporary folder of this run (removed at exit).
QString workFolder();

// The book-wide modes: returns the exit code, or -1 for a mode it does not know.
int runBookMode(const QString &mode, const QStringList &arguments, QTextStream &out);
// The modes runBookMode knows, run in this order when no mode is named.
QStringList bookModes();
// The Export and Build & Preview mode, as runBookMode.
int runExportMode(const QString &mode, const QStringList &arguments, QTextStream &out);
QStringList exportModes();

} // namespace MainWindowBench
