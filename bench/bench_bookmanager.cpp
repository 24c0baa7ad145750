// Times the book manager's page list rebuild of a long book in the thumbnail view against a
// baseline measured in the same run: a plain QTreeWidget filled with the same rows and icons.
// Usage: bench_bookmanager [pages]

#include "app/docks/BookManagerDock.h"
#include "app/docks/FileBrowserTree.h"
#include "app/shell/BookController.h"

#include "book/BookFactory.h"
#include "book/FixedLayoutBook.h"
#include "book/Page.h"
#include "platform/Logger.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// An odd number of runs gives the median a true middle value, here the fourth of seven sorted
// times.
constexpr int kRuns = 7;

// The folder of the file is created on demand, which lets writeBook write into html without making
// that folder itself.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A comic book whose pages all show one real image.
QString writeBook(const QString &folder, int pages)
{
    QImage image(600, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(40, 40, 520, 720), QColor(30, 60, 120));
    painter.end();
    QDir().mkpath(folder + "/images");
    image.save(folder + "/images/p.png");
    // Each page gets a manifest entry and a spine entry joined by the same id: page 3 is item p3
    // with html/p3.html, and the spine refers to p3. The spine sets the reading order, so the
    // entries are added in page order.
    QString manifest;
    QString spine;
    for (int i = 1; i <= pages; ++i) {
        const QString href = QStringLiteral("html/p%1.html").arg(i);
        manifest += QStringLiteral("<item id=\"p%1\" href=\"%2\" media-type=\"application/xhtml+xml\"/>\n").arg(i).arg(href);
        spine += QStringLiteral("<itemref idref=\"p%1\"/>\n").arg(i);
        // The image path climbs out of html with ../ because the pages lie one folder below the
        // package file.
        writeFile(folder + "/" + href,
                  QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                                 "<head><title>p%1</title></head><body><div class=\"fs\"><img src=\"../images/p.png\"/>"
                                 "</div></body></html>\n")
                      .arg(i)
                      .toUtf8());
    }
    // Both lists go in with one two-argument arg call, which replaces %1 and %2 in a single pass.
    // Chained calls would also search the text already inserted for place markers.
    const QString opf = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\">\n"
        "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>Long</dc:title>"
        "<meta name=\"fixed-layout\" content=\"true\"/><meta name=\"orientation-lock\" content=\"none\"/>"
        "<meta name=\"book-type\" content=\"comic\"/><meta name=\"region-mag\" content=\"true\"/></metadata>\n"
        "<manifest>\n%1</manifest>\n<spine>\n%2</spine>\n</package>\n")
                            .arg(manifest, spine);
    writeFile(folder + "/content.opf", opf.toUtf8());
    return folder + "/content.opf";
}

// Takes its values by copy, so sorting leaves the caller's order alone. The list must not be
// empty; an even count would give the upper of the two middle values.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The editor's level unless its debug switch is unlocked.
    Vellor::Log::Logger::setRootLevel(Vellor::Log::Level::Info);
    // Anything below 2, including text that atoi reads as 0, becomes two pages.
    const int pages = argc > 1 ? std::max(2, atoi(argv[1])) : 500;
    QTemporaryDir dir;
    std::unique_ptr<Vellor::FixedLayoutBook> book(
        Vellor::BookFactory::instance()->openBook(writeBook(dir.path() + "/book", pages)));
    // Both timed loops need exactly this many pages: the baseline indexes pages up to this count,
    // and the ratio is only fair when both trees show the same rows.
    if (!book || book->pageCount() != pages) {
        std::fprintf(stderr, "could not open the book\n");
        return 1;
    }
    // The pages make their thumbnails once; the list only shows them.
    for (int i = 0; i < pages; ++i)
        book->page(i)->getPageName();

    BookController controller;
    QMainWindow window;
    auto *dock = new BookManagerDock(&controller, &window);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.show();
    dock->loadBook(book.get());

    std::vector<double> listTimes;
    std::vector<double> baseTimes;
    QElapsedTimer timer;
    // The list and the baseline are timed in turn within each run, so a change in the machine's
    // pace falls on both rather than on one.
    for (int run = 0; run < kRuns; ++run) {
        timer.start();
        dock->updateBookManager(false);
        // Qt puts off layout and painting to the event loop, so the events are processed before
        // the time is read. Otherwise only the filling of the list would be measured.
        QCoreApplication::processEvents();
        listTimes.push_back(timer.nsecsElapsed() / 1e6);

        // Shown like the list, so that both include drawing the rows in view.
        QTreeWidget plain;
        // The plain tree is new in each run and destroyed at its end, so its rows are always built
        // from nothing.
        plain.setColumnCount(3);
        plain.setIconSize(QSize(120, 120));
        // With the size of the dock's tree, the baseline has about as much area to paint.
        plain.resize(dock->tree()->size());
        plain.show();
        QCoreApplication::processEvents();
        // The clock starts only after the empty widget has been shown and its events processed,
        // which keeps the cost of opening a window out of the baseline.
        timer.start();
        // Items made with a parent belong to the tree, which deletes them with itself.
        auto *top = new QTreeWidgetItem(&plain);
        top->setText(0, QStringLiteral("Long"));
        for (int i = 0; i < pages; ++i) {
            auto *row = new QTreeWidgetItem(top);
            row->setText(0, book->page(i)->getPageName());
            row->setIcon(0, QIcon(*book->page(i)->getThumbnail()));
        }
        // A collapsed top item would hide all page rows, and the baseline would then leave out
        // their layout and drawing.
        plain.expandAll();
        QCoreApplication::processEvents();
        baseTimes.push_back(timer.nsecsElapsed() / 1e6);
    }
    // With the median, one run slowed by other work on the machine does not shift the result, as
    // it would shift a mean.
    const double list = median(listTimes);
    const double base = median(baseTimes);
    std::printf("page list rebuild, %d pages, thumbnail view: %.2f ms; plain tree baseline: %.2f ms; ratio %.2f (goal <= 3)\n",
                pages, list, base, list / base);
    // The dock gives up the book before the book is destroyed at the end of main.
    dock->closeBook();
    return 0;
}
