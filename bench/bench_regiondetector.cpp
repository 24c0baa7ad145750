// Times panel detection on a full A4 page at 300 dpi against decoding the same file alone,
// on an open page and on the same page inside a frame line at the image's edge (detected twice:
// the frame, then its inside). Goal: ratio 2.0 or less. Usage: bench_regiondetector [repetitions]

#include "import/core/RegionDetector.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// Seeding anew on each call makes the open and the framed page share the same panels and lines, so
// the frame is the only difference between the two measurements.
QImage makePage(bool framed)
{
    QImage img(2480, 3508, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> shade(0, 255);
    const int margin = 120, gutter = 60;
    const int rows = 4, cols = 2;
    // Whole cells fill the page between the margins: (2480 - 240 - 60) / 2 = 1090 wide and (3508 -
    // 240 - 180) / 4 = 772 high, so the second column runs from x = 1270 to 2360, 120 short of the
    // right edge.
    const int cellW = (img.width() - 2 * margin - (cols - 1) * gutter) / cols;
    const int cellH = (img.height() - 2 * margin - (rows - 1) * gutter) / rows;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const QRect cell(margin + c * (cellW + gutter), margin + r * (cellH + gutter), cellW, cellH);
            p.setPen(QPen(Qt::black, 8));
            p.setBrush(QColor(shade(rng), shade(rng), shade(rng)));
            p.drawRect(cell);
            // Some drawing inside, so that decoding is not trivially cheap.
            for (int k = 0; k < 60; ++k) {
                p.setPen(QPen(QColor(shade(rng), shade(rng), shade(rng)), 1 + k % 9));
                p.drawLine(cell.x() + int(rng() % unsigned(cellW)), cell.y() + int(rng() % unsigned(cellH)),
                           cell.x() + int(rng() % unsigned(cellW)), cell.y() + int(rng() % unsigned(cellH)));
            }
        }
    }
    if (framed) {
        p.setPen(QPen(Qt::black, 16));
        p.setBrush(Qt::NoBrush);
        // A 16-pixel pen reaches 8 pixels to each side of its path, so insetting the rectangle by
        // 8 puts the frame's outer side on the image's edge with no white around it.
        p.drawRect(img.rect().adjusted(8, 8, -8, -8));
    }
    return img;
}

// Sorts its own copy and takes the middle value; for an even count that is the upper of the two,
// e.g. the third of four. The list must not be empty, which the minimum of one repetition in main
// ensures.
double medianMs(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // An argument that is not a number gives 0 from atoi and is raised to 1.
    const int reps = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    QTemporaryDir dir;
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("PX_BENCH_KEEP"));
    double worst = 0;
    for (bool framed : {false, true}) {
        const QImage page = makePage(framed);
        for (const char *format : {"PNG", "JPG"}) {
            const QString path = dir.filePath(QString("page%1.%2").arg(framed).arg(QString(format).toLower()));
            if (!page.save(path, format)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
            const std::string file = path.toStdString();
            std::vector<double> decode, detect;
            size_t found = 0;
            for (int i = 0; i < reps; ++i) {
                QElapsedTimer t;
                t.start();
                // Decoding alone is the baseline. The clock is read before the check for an empty
                // image, so only the decoding is counted.
                const cv::Mat m = cv::imread(file, cv::IMREAD_COLOR | cv::IMREAD_IGNORE_ORIENTATION);
                decode.push_back(t.nsecsElapsed() / 1e6);
                if (m.empty())
                    return 1;
                RegionDetection::RegionDetector detector;
                // Restarted after the detector is built, so its construction is not counted.
                // detect() is given the path, not the decoded image.
                t.restart();
                found = detector.detect(file, 255, 255, 255).size();
                detect.push_back(t.nsecsElapsed() / 1e6);
            }
            const double ratio = medianMs(detect) / medianMs(decode);
            worst = std::max(worst, ratio);
            std::printf("%s %s 2480x3508: decode %.1f ms, detect %.1f ms (%zu panels), ratio %.2f\n",
                        framed ? "framed" : "open", format, medianMs(decode), medianMs(detect), found, ratio);
        }
    }
    if (!dir.autoRemove())
        std::printf("pages kept in %s\n", qPrintable(dir.path()));
    std::printf("worst ratio %.2f (goal 2.0 or less): %s\n", worst, worst <= 2.0 ? "met" : "NOT met");
    // A missed goal is only printed; the exit code is 1 just when a page can't be written or
    // decoded.
    return 0;
}
