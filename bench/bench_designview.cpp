// Time from showing a comic page in the design view to the view being ready (page script
// reported loading done), for a 1200 x 1600 page with 20 panels, against loading the same
// page's HTML into a plain offscreen web view in the same run.

#include "tests/support/ComicFixture.h"

#include "book/ComicPage.h"
#include "book/LXSettings.h"
#include "book/PanelRegion.h"
#include "platform/Logger.h"
#include "web/PluginWidget.h"
#include "web/designviews/ComicDesignView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWebFrame>
#include <QWebView>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const QSize kPageSize(1200, 1600);
const int kColumns = 4;
const int kRows = 5;
const int kRounds = 7;

template <typename Done>
bool spin(Done done)
{
    QElapsedTimer limit;
    limit.start();
    while (!done()) {
        if (limit.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

QList<QRect> panelRects()
{
    QList<QRect> rects;
    const int gutter = 20;
    const int w = (kPageSize.width() - (kColumns + 1) * gutter) / kColumns;
    const int h = (kPageSize.height() - (kRows + 1) * gutter) / kRows;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            rects << QRect(gutter + c * (w + gutter), gutter + r * (h + gutter), w, h);
    return rects;
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Vellor::Log::Logger::setRootLevel(Vellor::Log::Level::Error);
    QTextStream out(stdout);
    QTemporaryDir dir;

    ComicFixtureBook book(dir.filePath("book"), kPageSize);
    book.writeBookStyleSheets();
    Vellor::ComicPage *page = book.insertComicPage(QStringLiteral("Page-1"));
    const QList<QRect> rects = panelRects();
    const QString image = dir.filePath("page.png");
    ComicImages::page(kPageSize, rects).save(image);
    page->scaleImage(image, QString(), QRect());
    page->completeScaling();
    std::vector<PanelRegion> regions;
    for (const QRect &r : rects)
        regions.push_back(PanelRegion(r.x() * 100.0 / kPageSize.width(), r.y() * 100.0 / kPageSize.height(),
                                      r.width() * 100.0 / kPageSize.width(), r.height() * 100.0 / kPageSize.height()));
    page->setRegions(regions);
    if (!page->save()) {
        out << "could not save the page\n";
        return 1;
    }
    page->parsePage();
    std::unique_ptr<QString> pageHtml(page->getEditedHTML());
    const QUrl pageUrl = QUrl::fromLocalFile(page->getFilePath());

    // Baseline: the page's own HTML in a plain view.
    QList<qint64> plain;
    for (int i = 0; i < kRounds; ++i) {
        QWebView view;
        view.resize(1300, 1000);
        bool loaded = false;
        QObject::connect(&view, &QWebView::loadFinished, [&loaded] { loaded = true; });
        QElapsedTimer timer;
        timer.start();
        view.setHtml(*pageHtml, pageUrl);
        if (!spin([&loaded] { return loaded; })) {
            out << "plain view never loaded\n";
            return 1;
        }
        plain << timer.nsecsElapsed();
    }

    std::unique_ptr<ComicDesignView> view(static_cast<ComicDesignView *>(DesignView::create(0)));
    view->resize(1300, 1000);
    QList<qint64> design;
    for (int i = 0; i < kRounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        view->clearView();
        view->showPage(page);
        if (!spin([&view] { return view->isReady(); })) {
            out << "design view never became ready\n";
            return 1;
        }
        design << timer.nsecsElapsed();
    }
    const int listed = view->frame()->evaluateJavaScript(QStringLiteral("GView._model._arrayOfEls.length")).toInt();
    for (PluginWidget *plugin : view->plugins()) {
        if (auto *widget = dynamic_cast<QWidget *>(plugin); widget && !widget->parent())
            delete widget;
    }
    view.reset();

    const double baseMs = median(plain) / 1e6;
    const double designMs = median(design) / 1e6;
    out << QStringLiteral("page 1200 x 1600 with %1 panels (%2 listed by the editor), median of %3 rounds\n")
               .arg(rects.size())
               .arg(listed)
               .arg(kRounds);
    out << QStringLiteral("plain offscreen view load: %1 ms\n").arg(baseMs, 0, 'f', 1);
    out << QStringLiteral("design view show to ready: %1 ms\n").arg(designMs, 0, 'f', 1);
    out << QStringLiteral("ratio: %1x\n").arg(designMs / baseMs, 0, 'f', 2);
    return 0;
}
