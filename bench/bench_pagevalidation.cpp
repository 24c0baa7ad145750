// Times the validation of every page of a book of real-size scans (RealScanBook, 1600 x 2400
// JPEG pages with six panels) for each page count given (100 and 400 when none is): the page
// validator over every page, and the book validator (image check and page validation) as a Build
// runs it, against a bare web view that loads each page once from memory and runs no script, the
// floor of any validation that loads the page. Rounds alternate; medians; the load average.
// Usage: bench_pagevalidation [pages ...] [--rounds N]

#include "app/validation/FixedLayoutBookValidator.h"
#include "app/validation/FixedLayoutPageValidator.h"
#include "bench/RealScanBook.h"
#include "book/BookFactory.h"
#include "book/FixedLayoutBook.h"
#include "book/LocalizationUtils.h"
#include "book/Page.h"
#include "web/core/ScriptEngineOptions.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double elapsedMs(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// Each page set from memory into a plain view, as the validator reads it, with no image
// loaded and no script run: what the page's engine alone spends to parse, style and lay it out.
double bareLoads(Vellor::FixedLayoutBook &book)
{
    QWebView view;
    view.page()->settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    QWebFrame *frame = view.page()->mainFrame();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < book.pageCount(); ++i) {
        Vellor::Page *page = book.page(i);
        const QString path = QFileInfo(page->getFilePath()).absoluteFilePath();
        bool ended = false;
        QEventLoop loop;
        const auto connection = QObject::connect(&view, &QWebView::loadFinished, &loop, [&] {
            ended = true;
            loop.quit();
        });
        frame->setContent(page->pageFileForView(),
                          QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name(),
                          QUrl::fromLocalFile(path));
        if (!ended)
            loop.exec();
        QObject::disconnect(connection);
    }
    return elapsedMs(t);
}

double pageValidation(Vellor::FixedLayoutBook &book, int *findings)
{
    QElapsedTimer t;
    t.start();
    Vellor::Validator::FixedLayoutPageValidator validator;
    int found = 0;
    for (int i = 0; i < book.pageCount(); ++i)
        found += validator.validate(book.page(i)).size();
    *findings = found;
    return elapsedMs(t);
}

double bookValidation(Vellor::FixedLayoutBook &book, int *findings)
{
    QElapsedTimer t;
    t.start();
    Vellor::Validator::FixedLayoutBookValidator validator(&book);
    *findings = validator.validate().size();
    return elapsedMs(t);
}

// A copy of the cached book of `pages` pages, opened as the editor opens one: the factory on a
// worker thread, the pages parsed on this one.
std::unique_ptr<Vellor::FixedLayoutBook> openCopy(int pages, int bookType, const QString &folder)
{
    const QString opf = RealScanBook::copyBook(pages, folder, bookType);
    if (opf.isEmpty()) {
        std::fprintf(stderr, "the book of %d pages could not be made\n", pages);
        return nullptr;
    }
    Vellor::FixedLayoutBook *opened = nullptr;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        opened = Vellor::BookFactory::instance()->openBook(opf);
        if (opened)
            opened->moveToThread(qApp->thread());
    }));
    worker->start();
    worker->wait();
    std::unique_ptr<Vellor::FixedLayoutBook> book(opened);
    if (!book || book->pageCount() != pages) {
        std::fprintf(stderr, "the book did not open with %d pages\n", pages);
        return nullptr;
    }
    for (int i = 0; i < book->pageCount(); ++i)
        book->page(i)->parsePage();
    return book;
}

bool run(int pages, int rounds)
{
    QTemporaryDir dir;
    std::unique_ptr<Vellor::FixedLayoutBook> book = openCopy(pages, 0, dir.filePath(QStringLiteral("comic")));
    // The same scans as a manga book, whose validation is the image check and the pairing check
    // (no page is paired): the image check alone.
    std::unique_ptr<Vellor::FixedLayoutBook> manga = openCopy(pages, 2, dir.filePath(QStringLiteral("manga")));
    if (!book || !manga)
        return false;

    // A first pass of each warms the heap and the file cache.
    int pageFindings = 0;
    int bookFindings = 0;
    int imageFindings = 0;
    bareLoads(*book);
    pageValidation(*book, &pageFindings);
    bookValidation(*book, &bookFindings);
    bookValidation(*manga, &imageFindings);

    std::vector<double> bare, validated, whole, images;
    for (int round = 0; round < rounds; ++round) {
        bare.push_back(bareLoads(*book) / pages);
        validated.push_back(pageValidation(*book, &pageFindings) / pages);
        whole.push_back(bookValidation(*book, &bookFindings) / pages);
        images.push_back(bookValidation(*manga, &imageFindings) / pages);
        std::printf("%d pages, round %d: bare load %.2f ms/page, page validation %.2f ms/page, book validation "
                    "%.2f ms/page, image check %.2f ms/page (load %s)\n",
                    pages, round + 1, bare.back(), validated.back(), whole.back(), images.back(),
                    qPrintable(loadAverage()));
        std::fflush(stdout);
    }
    const double bareMs = median(bare);
    const double pageMs = median(validated);
    const double bookMs = median(whole);
    std::printf("%d pages (median of %d): page validation %.2f ms/page, %.2fx the bare load (%.2f ms/page); "
                "image check %.2f ms/page; book validation (both) %.2f ms/page, %.2fx the bare load; "
                "%d/%d/%d findings; load %s\n\n",
                pages, rounds, pageMs, pageMs / bareMs, bareMs, median(images), bookMs, bookMs / bareMs,
                pageFindings, bookFindings, imageFindings, qPrintable(loadAverage()));
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.filePath(QStringLiteral("config")));
    QApplication app(argc, argv);
    // As the editor starts: the engine's options (its compiler off) before any page.
    Vellor::Utils::ScriptEngineOptions::apply();
    LocalizationUtils::setLocale(QStringLiteral("en"));

    QList<int> counts;
    int rounds = 5;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--rounds") && i + 1 < args.size())
            rounds = std::max(1, args[++i].toInt());
        else if (args[i].toInt() > 0)
            counts << args[i].toInt();
    }
    if (counts.isEmpty())
        counts = {100, 400};
    for (int pages : counts)
        if (!run(pages, rounds))
            return 1;
    return 0;
}
