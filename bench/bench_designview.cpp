// Time from showing a page in a design view to the view being ready, against loading the same
// page's HTML into a plain offscreen web view in the same run:
// - the comic view on a 1200 x 1600 page with 20 panels (ready: the page script reported
//   loading done), shown again and again;
// - the comic view switching between two such pages (page 1 shown, page 2 selected);
// - the same, each round a second after the last, as an author turns pages;
// - the comic view's page shown until every panel's thumbnail in the panel list is drawn and
//   the main thread has nothing left to do (done, not ready);
// - the manga view on a spread in landscape (ready: both frames hold their pages);
// - the children's-book view on a 1200 x 1600 page with 12 text boxes.
// The heap is warm: every measured round follows untimed ones of the same kind.
// Last, the memory pages each kind of round touched for the first time (minor page faults,
// medians): where the system makes those dear, they are most of what varies between runs.
// An argument (comic, paused, thumbnails, switch, manga, kids) runs that part alone, for a profiler.

#include "tests/support/ComicFixture.h"

#include "book/BookMetadata.h"
#include "book/BookType.h"
#include "book/BookUtils.h"
#include "book/ComicPage.h"
#include "book/Constants.h"
#include "book/KidsBookPage.h"
#include "book/LXSettings.h"
#include "book/MangaBook.h"
#include "book/PanelRegion.h"
#include "book/QFileUtils.h"
#include "platform/Logger.h"
#include "web/PluginWidget.h"
#include "web/core/ScriptEngineOptions.h"
#include "web/designviews/ComicDesignView.h"
#include "web/designviews/KidsBookDesignView.h"
#include "web/designviews/MangaDesignView.h"
#include "web/designviews/MangaViewUtils.h"
#include "web/docks/PanelManagerDock.h"
#include "web/docks/PanelManagerTree.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWebFrame>
#include <QWebView>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

const QSize kPageSize(1200, 1600);
const int kColumns = 4;
const int kRows = 5;
const int kRounds = 15;
const int kWarmRounds = 2;
const int kKidsBoxes = 12;
const int kLandscapeMode = 1;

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

// Lets the work that follows a shown page (thumbnails, the target dialog's copy, page copies)
// finish outside the timing: waits for quietMs in which no turn of the event loop took long.
void settle(int quietMs)
{
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < quietMs) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (turn.elapsed() > 5)
            quiet.restart();
    }
}

// Turns of the event loop until three in a row find nothing to do.
void drain()
{
    int idle = 0;
    while (idle < 3) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        idle = turn.nsecsElapsed() < 1000000 ? idle + 1 : 0;
    }
}

PanelManagerTree *panelList(DesignView *view)
{
    for (PluginWidget *plugin : view->plugins()) {
        if (auto *dock = dynamic_cast<PanelManagerDock *>(plugin))
            return dock->panelTree();
    }
    return nullptr;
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

template <typename T>
T median(QList<T> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? T() : values.at(values.size() / 2);
}

struct Times
{
    qint64 plain = -1;
    qint64 design = -1;
    long plainFaults = 0;
    long designFaults = 0;
};

long minorFaults()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

using Round = std::function<bool(int)>;

// Medians of the measured rounds; the first kWarmRounds runs are not counted. The plain and the
// design rounds take turns, so that both see the same load on a shared machine. Each round
// starts once the last has been quiet for quietMs.
Times measure(const Round &plain, const Round &design, int quietMs = 50)
{
    QList<qint64> plainTimes;
    QList<qint64> designTimes;
    QList<long> plainFaults;
    QList<long> designFaults;
    for (int i = 0; i < kWarmRounds + kRounds; ++i) {
        for (int which = 0; which < 2; ++which) {
            settle(quietMs);
            const long faults = minorFaults();
            QElapsedTimer timer;
            timer.start();
            if (!(which == 0 ? plain(i) : design(i)))
                return {};
            if (i >= kWarmRounds) {
                (which == 0 ? plainTimes : designTimes) << timer.nsecsElapsed();
                (which == 0 ? plainFaults : designFaults) << minorFaults() - faults;
            }
        }
    }
    return {median(plainTimes), median(designTimes), median(plainFaults), median(designFaults)};
}

// A plain offscreen web view loading the page's HTML, made anew each round.
Round plainLoad(const QString &html, const QUrl &baseUrl)
{
    return [html, baseUrl](int) {
        QWebView view;
        view.resize(1300, 1000);
        bool loaded = false;
        QObject::connect(&view, &QWebView::loadFinished, [&loaded] { loaded = true; });
        view.setHtml(html, baseUrl);
        return spin([&loaded] { return loaded; });
    };
}

void dropPlugins(DesignView *view)
{
    for (PluginWidget *plugin : view->plugins()) {
        if (auto *widget = dynamic_cast<QWidget *>(plugin); widget && !widget->parent())
            delete widget;
    }
}

Vellor::ComicPage *comicPage(ComicFixtureBook &book, const QString &name, const QString &image)
{
    Vellor::ComicPage *page = book.insertComicPage(name);
    const QList<QRect> rects = panelRects();
    page->scaleImage(image, QString(), QRect());
    page->completeScaling();
    std::vector<PanelRegion> regions;
    for (const QRect &r : rects)
        regions.push_back(PanelRegion(r.x() * 100.0 / kPageSize.width(), r.y() * 100.0 / kPageSize.height(),
                                      r.width() * 100.0 / kPageSize.width(), r.height() * 100.0 / kPageSize.height()));
    page->setRegions(regions);
    if (!page->save())
        return nullptr;
    page->parsePage();
    return page;
}

QString pageHtml(Vellor::Page *page)
{
    std::unique_ptr<QString> html(page->getEditedHTML());
    return html ? *html : QString();
}

QString kidsPageXhtml()
{
    QString boxes;
    for (int i = 0; i < kKidsBoxes; ++i) {
        boxes += QStringLiteral("<div id=\"box%1\" style=\"position: absolute; left: %2px; top: %3px; width: 500px; "
                                "height: 100px\"><a class=\"app-orvn-magnify\" id=\"a%1\" "
                                "data-app-orvn-magnify='{\"sourceId\":\"t%1\",\"targetId\":\"m%1\",\"ordinal\":%4}'>"
                                "<div id=\"t%1\">Once upon a time there was a fox number %1</div></a></div>"
                                "<div id=\"m%1\" style=\"display: none\"></div>")
                     .arg(i)
                     .arg(40 + (i % 2) * 600)
                     .arg(40 + (i / 2) * 250)
                     .arg(i + 1);
    }
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
               "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>Page 1</title>"
               "<link rel=\"stylesheet\" type=\"text/css\" href=\"Page-1.css\" "
               "data-app-orvn-lx-created-style=\"data-app-orvn-lx-created-style\"/></head>"
               "<body><div class=\"fs\"><img src=\"scaled-images/kids.png\" alt=\"\"/>%1</div></body></html>")
        .arg(boxes);
}

struct Result
{
    QString name;
    Times times;
    // What the design view's time runs to.
    QString end = QStringLiteral("ready");
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the editor runs its pages.
    QApplication app(argc, argv);
    Vellor::Utils::ScriptEngineOptions::apply();
    Vellor::Log::Logger::setRootLevel(Vellor::Log::Level::Error);
    QTextStream out(stdout);
    QTemporaryDir dir;
    QList<Result> results;
    QString cutNote;
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    auto wanted = [&only](const char *part) { return only.isEmpty() || only == QLatin1String(part); };

    // Comic: one page shown again and again, then two pages in turn.
    ComicFixtureBook comic(dir.filePath("comic"), kPageSize);
    comic.writeBookStyleSheets();
    // The book's template sheet as the editor writes it: panel views stay hidden until shown.
    QString templateCss = QFileUtils::readTextFile(QStringLiteral(":/css/css/template-style.css"));
    templateCss.replace(kBorderColorPlaceholder, kDefaultBorderColor);
    templateCss.replace(kBorderWidthPlaceholder, kDefaultBorderWidth);
    QFileUtils::writePlainTextFile(comic.templateCssPath(), templateCss);
    const QString image = dir.filePath("page.png");
    ComicImages::page(kPageSize, panelRects()).save(image);
    Vellor::ComicPage *first = comicPage(comic, QStringLiteral("Page-1"), image);
    Vellor::ComicPage *second = comicPage(comic, QStringLiteral("Page-2"), image);
    if (!first || !second) {
        out << "could not save the comic pages\n";
        return 1;
    }
    const Round comicPlain = plainLoad(pageHtml(first), QUrl::fromLocalFile(first->getFilePath()));
    int listed = 0;
    {
        std::unique_ptr<ComicDesignView> view(static_cast<ComicDesignView *>(DesignView::create(0)));
        view->resize(1300, 1000);
        auto show = [&view](Vellor::Page *page) {
            view->clearView();
            view->showPage(page);
            return spin([&view] { return view->isReady(); });
        };
        if (wanted("comic")) {
            results << Result{QStringLiteral("comic design view, page shown"), measure(comicPlain, [&](int) { return show(first); })};
            listed = view->frame()->evaluateJavaScript(QStringLiteral("GView._model._arrayOfEls.length")).toInt();
        }
        if (wanted("paused"))
            results << Result{QStringLiteral("comic design view, page shown a second after the last"),
                              measure(comicPlain, [&](int) { return show(first); }, 1000)};
        if (wanted("thumbnails")) {
            PanelManagerTree *list = panelList(view.get());
            const int panels = panelRects().size();
            results << Result{QStringLiteral("comic design view, thumbnails drawn"), measure(comicPlain, [&](int) {
                                  view->clearView();
                                  view->showPage(first);
                                  if (!spin([&] {
                                          return view->isReady() && list && list->topLevelItemCount() == panels
                                              && list->thumbnailsCurrent();
                                      }))
                                      return false;
                                  drain();
                                  return true;
                              }),
                              QStringLiteral("done")};
            if (list)
                cutNote = QStringLiteral("thumbnails cut from the page image: %1, drawn from the view: %2\n")
                              .arg(list->thumbnailsCut())
                              .arg(list->thumbnailsRendered());
        }
        if (wanted("switch")) {
            show(first);
            results << Result{QStringLiteral("comic design view, page to page"), measure(comicPlain, [&](int i) { return show(i % 2 ? first : second); })};
        }
        dropPlugins(view.get());
    }

    // Manga: a right-to-left spread in landscape.
    MangaViewUtils::setViewModeSource([] { return kLandscapeMode; });
    if (wanted("manga")) {
        const QString folder = dir.filePath("manga");
        Vellor::MangaBook manga(QStringLiteral("Tsuki"), folder);
        BookMetadata metadata = manga.bookMetadata();
        metadata.setWritingMode(BookMetadata::HorizontalRl);
        metadata.setOrientation(BookMetadata::None);
        manga.setBookMetadata(metadata);
        QDir().mkpath(folder + QStringLiteral("-scans"));
        for (int i = 0; i < 3; ++i) {
            const QString scan = QStringLiteral("%1-scans/%2.png").arg(folder).arg(i);
            ComicImages::page(QSize(900, 1412), {}, QColor(40 + 60 * i, 80, 120)).save(scan);
            Vellor::Page *page = manga.insertPage(Vellor::MangaBookType, i);
            page->scaleImage(scan, QString(), QRect());
        }
        if (!spin([&manga] {
                for (int i = 0; i < manga.pageCount(); ++i) {
                    if (manga.page(i)->isScaling())
                        return false;
                }
                return true;
            })) {
            out << "manga pages never scaled\n";
            return 1;
        }
        BookUtils::pairPages(manga.page(1), manga.page(2), BookMetadata::HorizontalRl, true);
        manga.generateNCX(true);
        manga.generateOPF();
        Vellor::Page *spread = manga.page(1);
        const Round mangaPlain = plainLoad(pageHtml(spread), QUrl::fromLocalFile(spread->getFilePath()));
        MangaDesignView view;
        view.resize(1300, 1000);
        auto framesLoaded = [&view] {
            return view.webView()->page()->mainFrame()->evaluateJavaScript(QStringLiteral("hasAllFramesLoaded()"))
                       .toInt()
                == 1;
        };
        results << Result{QStringLiteral("manga design view, spread shown"), measure(mangaPlain, [&](int) {
                              view.clearView();
                              view.showPage(spread);
                              return spin(framesLoaded);
                          })};
        dropPlugins(&view);
    }
    MangaViewUtils::setViewModeSource(nullptr);

    // Children's book: a page of text boxes over a full-page image.
    if (wanted("kids")) {
        ComicFixtureBook kids(dir.filePath("kids"), kPageSize, Vellor::ChildrensBookType);
        QDir().mkpath(kids.htmlDirectory());
        QDir().mkpath(kids.scaledImagesDirectory());
        ComicImages::page(kPageSize, panelRects()).save(kids.scaledImagesDirectory() + QStringLiteral("/kids.png"));
        const QString path = kids.htmlDirectory() + QStringLiteral("/Page-1.xhtml");
        QFileUtils::writePlainTextFile(path, kidsPageXhtml());
        QFileUtils::writePlainTextFile(kids.htmlDirectory() + QStringLiteral("/Page-1.css"),
                                       QStringLiteral("div.fs { position: relative; width: 1200px; height: 1600px; }\n"));
        Vellor::KidsBookPage page(path, &kids);
        const Round kidsPlain = plainLoad(pageHtml(&page), QUrl::fromLocalFile(path));
        std::unique_ptr<KidsBookDesignView> view(static_cast<KidsBookDesignView *>(DesignView::create(1)));
        view->resize(1300, 1000);
        results << Result{QStringLiteral("children's-book design view, page shown"), measure(kidsPlain, [&](int) {
                              view->clearView();
                              view->showPage(&page);
                              return spin([&view] { return view->isReady(); });
                          })};
        dropPlugins(view.get());
    }

    out << QStringLiteral("pages 1200 x 1600, comic with %1 panels (%2 listed by the editor), median of %3 rounds "
                          "after %4 warm-up rounds\n")
               .arg(panelRects().size())
               .arg(listed)
               .arg(kRounds)
               .arg(kWarmRounds);
    bool failed = false;
    for (const Result &r : qAsConst(results)) {
        if (r.times.plain <= 0 || r.times.design <= 0) {
            out << r.name << QStringLiteral(": did not finish\n");
            failed = true;
            continue;
        }
        const double plainMs = r.times.plain / 1e6;
        const double designMs = r.times.design / 1e6;
        out << QStringLiteral("%1: plain view load %2 ms, design view %3 %4 ms, ratio %5x\n")
                   .arg(r.name)
                   .arg(plainMs, 0, 'f', 1)
                   .arg(r.end)
                   .arg(designMs, 0, 'f', 1)
                   .arg(designMs / plainMs, 0, 'f', 2);
    }
    out << cutNote;
    for (const Result &r : qAsConst(results)) {
        if (r.times.plain > 0 && r.times.design > 0)
            out << QStringLiteral("%1: memory pages first touched in a round, plain %2, design %3\n")
                       .arg(r.name)
                       .arg(r.times.plainFaults)
                       .arg(r.times.designFaults);
    }
    out.flush();
    return failed ? 1 : 0;
}
