#pragma once
// The main window with a book of tinted pages (TintedComic) open and its Panel Manager shown,
// for the tests that turn pages with the keys of the page list. A test class derives from it
// and calls showWindow, openBook and closeBook from its initTestCase, init and cleanup.

#include "tests/support/SettingsSandbox.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class ComicDesignView;
class FileBrowserTree;
class MainWindow;
class PanelManagerTree;

namespace Vellor {
class Page;
}

class PageTurnWindow : public QObject
{
protected:
    static MainWindow *window();
    FileBrowserTree *list() const;
    ComicDesignView *view() const;
    PanelManagerTree *panels() const;
    Vellor::Page *page(int index) const;
    int indexOf(Vellor::Page *page) const;
    // The page in the view, ready, its panels listed with their thumbnails, the screen updated.
    bool complete(Vellor::Page *page) const;
    void showPanelManager();
    void pressDown();
    // Presses the key that many times, faster than pages load: the second while the first's
    // page is loading, the rest at once after it.
    void pressFast(int keys, Qt::Key key = Qt::Key_Down);

    // The window shown, with a home folder of the test's own.
    void showWindow();
    // A new book written in a new folder and opened, its first page complete and selected, the
    // list holding the focus.
    void openBook();
    // Closes the book without saving.
    void closeBook();

    SettingsSandbox m_sandbox;
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_bookFolder;
    QString m_opf;
};
