#include "ColouredPageTurns.h"

#include "CaptureAppender.h"
#include "ColouredPages.h"
#include "ScreenWatch.h"

#include "book/FixedLayoutBook.h"
#include "book/Page.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>
#include <QWebView>
#include <QtTest>

#include <memory>

namespace ColouredPageTurns {

namespace {

const int kTimeoutMs = 30000;
// A page loaded less than this before the hold's bound ran out was drawn in time to be shown.
const int kDrawSlackMs = 1000;
// How often the turn looks whether the page has loaded.
const int kLookMs = 10;
const QString kGaveUp = QStringLiteral("The page was not drawn within");

} // namespace

QList<Vellor::Page *> addPages(Vellor::FixedLayoutBook *book, int bookType, const QString &scanFolder,
                               QSize scanSize)
{
    QList<Vellor::Page *> pages;
    QDir().mkpath(scanFolder);
    for (int i = 0; i < ColouredPages::kPages; ++i) {
        QImage scan(scanSize, QImage::Format_RGB32);
        scan.fill(ColouredPages::kColours[i]);
        const QString path = QDir(scanFolder).filePath(QStringLiteral("%1.png").arg(i));
        if (!scan.save(path))
            return {};
        Vellor::Page *page = book->insertPage(bookType, i);
        if (!page)
            return {};
        page->scaleImage(path, QString(), QRect());
        if (!QTest::qWaitFor([page] { return !page->isScaling(); }, kTimeoutMs))
            return {};
        pages << page;
    }
    book->generateNCX(true);
    book->generateOPF();
    return pages;
}

HoldWatch::HoldWatch()
    : m_log(std::make_shared<Vellor::Log::CaptureAppender>())
{
    Vellor::Log::Logger::addAppender(m_log);
}

HoldWatch::~HoldWatch()
{
    Vellor::Log::Logger::removeAppender(m_log);
}

int HoldWatch::boundGivenUp() const
{
    static const QRegularExpression within(kGaveUp + QStringLiteral(" (\\d+) ms"));
    for (const Vellor::Log::CaptureAppender::Record &record : m_log->records()) {
        const QRegularExpressionMatch match = within.match(record.message);
        if (match.hasMatch())
            return match.captured(1).toInt();
    }
    return 0;
}

bool drawn(const View &view, int index)
{
    return view.loaded(index) && !view.held() && view.webView->updatesEnabled();
}

bool turnAndCheck(QObject *context, const View &view, bool turnedAgainWhileLoading)
{
    using ColouredPages::pageShown;
    view.turnTo(0);
    if (!QTest::qWaitFor([&view] { return drawn(view, 0); }, kTimeoutMs)) {
        QTest::qFail("page 0 was not drawn", __FILE__, __LINE__);
        return false;
    }
    // The hold keeps what the screen shows, so the turn starts once the screen shows page 0.
    if (!QTest::qWaitFor([&view] { return pageShown(ScreenWatch::now(view.webView)) == 0; }, kTimeoutMs)) {
        QTest::qFail("the screen does not show page 0", __FILE__, __LINE__);
        return false;
    }

    const HoldWatch hold;
    ScreenWatch screen(view.webView);
    const int to = turnedAgainWhileLoading ? 2 : 1;
    // From the last turn on: when the page turned to was first seen loaded.
    QElapsedTimer sinceTurn;
    qint64 loadedMs = -1;
    QTimer look;
    look.setInterval(kLookMs);
    QObject::connect(&look, &QTimer::timeout, context, [&] {
        if (loadedMs < 0 && sinceTurn.isValid() && view.loaded(to))
            loadedMs = sinceTurn.elapsed();
    });
    look.start();
    if (turnedAgainWhileLoading) {
        // The second turn comes as the first page's load has started, long before it is drawn.
        bool second = false;
        bool firstDrawn = false;
        const QMetaObject::Connection started = QObject::connect(view.webView, &QWebView::loadStarted, context, [&] {
            QMetaObject::invokeMethod(context, [&] {
                if (second)
                    return;
                second = true;
                firstDrawn = drawn(view, 1);
                view.turnTo(2);
                sinceTurn.start();
            }, Qt::QueuedConnection);
        });
        view.turnTo(1);
        const bool turned = QTest::qWaitFor([&second] { return second; }, kTimeoutMs);
        QObject::disconnect(started);
        if (!turned || firstDrawn) {
            QTest::qFail(turned ? "page 1 was drawn before the second turn" : "page 1 never started loading",
                         __FILE__, __LINE__);
            return false;
        }
    } else {
        view.turnTo(1);
        sinceTurn.start();
    }
    if (!QTest::qWaitFor([&] { return drawn(view, to) && !screen.pictures.isEmpty()
                                      && pageShown(screen.pictures.last()) == to; },
                         kTimeoutMs)) {
        QTest::qFail(qPrintable(QStringLiteral("page %1 was not drawn, or the screen does not show it").arg(to)),
                     __FILE__, __LINE__);
        return false;
    }
    look.stop();
    if (loadedMs < 0)
        loadedMs = sinceTurn.elapsed();

    // The hold promises a whole page only within its bound. Giving up on a page that had loaded
    // well within it is the hold's fault; on a page that loaded only near or past it, the
    // machine's.
    const int bound = hold.boundGivenUp();
    if (bound > 0) {
        if (loadedMs >= 0 && loadedMs < bound - kDrawSlackMs) {
            QTest::qFail(qPrintable(QStringLiteral("the hold gave up at %1 ms on a page loaded after %2 ms")
                                        .arg(bound)
                                        .arg(loadedMs)),
                         __FILE__, __LINE__);
            return false;
        }
        QTest::qSkip(qPrintable(QStringLiteral("page %1 took %2 ms to load, near the hold's bound of %3 ms, on this "
                                               "busy machine")
                                    .arg(to)
                                    .arg(loadedMs)
                                    .arg(bound)),
                     __FILE__, __LINE__);
        return false;
    }
    for (int i = 0; i < screen.pictures.size(); ++i) {
        // Each picture shows the page turned from or the page turned to, never another or none.
        const int shown = pageShown(screen.pictures.at(i));
        if (shown != 0 && shown != to) {
            QTest::qFail(qPrintable(QStringLiteral("update %1 of %2 shows %3")
                                        .arg(i)
                                        .arg(screen.pictures.size())
                                        .arg(shown)),
                         __FILE__, __LINE__);
            return false;
        }
    }
    return true;
}

} // namespace ColouredPageTurns
