/*
 * Keeps one window layout per book kind in the settings and widens docks whose tab titles are cut
 * short. Saving and restoring look up their keys in the same table, and the checksum written with
 * a layout covers exactly the bytes checked when it is read back. The tab fitting works on the
 * live window only and writes no settings.
 */
#include "WindowLayout.h"

#include "book/BookType.h"
#include "book/Constants.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QStyle>
#include <QTabBar>
#include <QSettings>

namespace {

const QString kLayoutGroup = QStringLiteral("Layout");
// Stored inside the saved state. restoreState refuses a state saved under another number, so
// saving and restoring must pass the same one.
constexpr int kStateVersion = 0;

struct LayoutKeys
{
    QString geometry;
    QString state;
    QString hash;
    QByteArray defaultGeometry;
    QByteArray defaultState;
};

// Returns false and leaves keys as they were for a type without a layout, so callers must stop
// there. Comic and children's books share default bytes but not keys.
bool keysFor(int bookType, LayoutKeys &keys)
{
    switch (bookType) {
    case Vellor::ComicBookType:
        keys = {kComicGeometryKey, kComicStateKey, kComicLayoutHashKey, kDefaultWindowGeometry, kDefaultWindowState};
        return true;
    case Vellor::ChildrensBookType:
        keys = {kKidsGeometryKey, kKidsStateKey, kKidsLayoutHashKey, kDefaultWindowGeometry, kDefaultWindowState};
        return true;
    case Vellor::MangaBookType:
        keys = {kMangaGeometryKey, kMangaStateKey, kMangaLayoutHashKey, kDefaultMangaWindowGeometry,
                kDefaultMangaWindowState};
        return true;
    default:
        return false;
    }
}

} // namespace

int WindowLayout::hash(const QByteArray &geometry, const QByteArray &state)
{
    const QByteArray both = geometry + state;
    return qChecksum(both.constData(), uint(both.size()));
}

void WindowLayout::save(QMainWindow *window, int bookType)
{
    LayoutKeys keys;
    if (!keysFor(bookType, keys))
        return;
    const QByteArray geometry = window->saveGeometry();
    const QByteArray state = window->saveState(kStateVersion);
    QSettings settings;
    settings.beginGroup(kLayoutGroup);
    settings.setValue(keys.geometry, geometry);
    settings.setValue(keys.state, state);
    settings.setValue(keys.hash, hash(geometry, state));
    settings.endGroup();
}

void WindowLayout::restore(QMainWindow *window, int bookType)
{
    LayoutKeys keys;
    if (!keysFor(bookType, keys))
        return;
    QSettings settings;
    settings.beginGroup(kLayoutGroup);
    QByteArray state = settings.value(keys.state, keys.defaultState).toByteArray();
    QByteArray geometry = settings.value(keys.geometry, keys.defaultGeometry).toByteArray();
    bool isNumber = false;
    int stored = settings.value(keys.hash).toInt(&isNumber);
    if (!isNumber)
        stored = 0;
    settings.endGroup();
    // A missing entry was read as its default, so a stored state beside a default geometry fails
    // here too. Both are then replaced together, never just one.
    if (hash(geometry, state) != stored) {
        geometry = keys.defaultGeometry;
        state = keys.defaultState;
    }
    // Geometry first, so that the docks are arranged in a window that already has its size.
    window->restoreGeometry(geometry);
    window->restoreState(state, kStateVersion);
}

void WindowLayout::fitDockTabs(QMainWindow *window)
{
    const QList<QDockWidget *> docks = window->findChildren<QDockWidget *>();
    // Qt makes the bars of tabbed docks direct children of the main window; tab bars deeper inside
    // are passed over.
    for (QTabBar *bar : window->findChildren<QTabBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!bar->isVisible() || bar->count() < 2)
            continue;
        int needed = 0;
        QDockWidget *tabbed = nullptr;
        for (int i = 0; i < bar->count(); ++i) {
            // The title, the tab's padding on both sides and room for its frame.
            needed += bar->fontMetrics().horizontalAdvance(bar->tabText(i))
                      + 2 * bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar) + 8;
            for (QDockWidget *dock : docks) {
                if (!tabbed && !dock->isFloating() && dock->windowTitle() == bar->tabText(i))
                    tabbed = dock;
            }
        }
        // With titles needing 300 pixels, a bar of 240 and a dock of 250, the width asked for is
        // 250 + 300 - 240 = 310.
        if (!tabbed || bar->width() >= needed)
            continue;
        // Once per width asked for: where the window has no more room the area stays as it is.
        const int width = tabbed->width() + needed - bar->width();
        if (tabbed->property("pxTabFitWidth").toInt() == width)
            continue;
        tabbed->setProperty("pxTabFitWidth", width);
        window->resizeDocks({tabbed}, {width}, Qt::Horizontal);
    }
}
