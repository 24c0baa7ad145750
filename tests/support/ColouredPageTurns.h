#pragma once
// The turn that the tests of the views loading every page anew (the design views, the preview
// tab) make on pages of one colour each (ColouredPages): page 0 shown, then page 1, or on to
// page 2 as page 1 starts loading. Every screen update of the web view meanwhile must show the
// page turned from or the page turned to, never a blank view or a device without its page.

#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QObject;
class QWebView;

namespace Vellor {
class FixedLayoutBook;
class Page;
namespace Log {
class CaptureAppender;
}
} // namespace Vellor

namespace ColouredPageTurns {

// What a test gives of its view.
struct View
{
    QWebView *webView = nullptr;
    // Shows page index as the view's owner shows it.
    std::function<void(int)> turnTo;
    // Page index has loaded in the view, whether or not the screen shows it yet.
    std::function<bool(int)> loaded;
    // The screen shows a picture kept of the view, not the view.
    std::function<bool()> held;
};

// Adds ColouredPages::kPages pages to book, each a scan of scanSize in one colour saved in
// scanFolder and scaled by the book; empty when a step failed.
QList<Vellor::Page *> addPages(Vellor::FixedLayoutBook *book, int bookType, const QString &scanFolder,
                               QSize scanSize);

// Page index is loaded and the screen shows the view.
bool drawn(const View &view, int index);

// Reads the log from its making on: whether a hold gave up on a page at its bound meanwhile.
class HoldWatch
{
public:
    HoldWatch();
    ~HoldWatch();
    HoldWatch(const HoldWatch &) = delete;
    HoldWatch &operator=(const HoldWatch &) = delete;

    // The hold's bound as its log line says it; 0 while no hold gave up.
    int boundGivenUp() const;
    bool gaveUp() const { return boundGivenUp() > 0; }

private:
    std::shared_ptr<Vellor::Log::CaptureAppender> m_log;
};

// Shows page 0 until the screen shows it, then makes the turn and checks every screen update.
// A hold that gave up at its bound (said in the log) fails the turn when the page turned to had
// loaded well within the bound: only a machine too busy to load it in time skips the row. False
// when the test failed or skipped, failures and skips said through QTest.
bool turnAndCheck(QObject *context, const View &view, bool turnedAgainWhileLoading);

} // namespace ColouredPageTurns
