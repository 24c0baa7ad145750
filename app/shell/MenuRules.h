#pragma once
// Which commands of the main window are enabled, checked or shown for the open book (or for
// no book), and which view mode the book implies.

#include <QList>

class ConsoleDock;
class QWidget;

namespace Ui {
class MainWindow;
}
namespace Vellor {
class FixedLayoutBook;
}

class MenuRules
{
public:
    static void apply(Ui::MainWindow &ui, Vellor::FixedLayoutBook *book, ConsoleDock *console,
                      const QList<QWidget *> &docks);
    // Next and previous panel are shown only for a manga book on the preview tab, swapped in
    // their tool tips for a book read right to left.
    static void applyPanelNavigation(Ui::MainWindow &ui, Vellor::FixedLayoutBook *book, int tabIndex);
    // 0 portrait, 1 landscape; the current mode when no book is open or the book leaves it free.
    static int viewModeFor(Vellor::FixedLayoutBook *book, int currentMode);

private:
    MenuRules() = delete;
};
