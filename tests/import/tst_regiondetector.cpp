/*
 * Checks the panel detection against two references: the rectangles that were drawn, and
 * literalDetect, a slow second implementation that spells out the same steps. Most tests draw a
 * page, store it through save() under a new name and run detect() on that file. The boxes are
 * compared with the drawing within a few pixels and, in several tests, exactly with the literal
 * result after onPage has cut it to the page. Other tests call the functions in Steps directly. A
 * deliberate change to the detector's constants or order of steps has to be made in the literal
 * version too.
 */
#include "import/core/RegionDetector.h"
#include "import/core/RegionDetectorSteps.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <deque>
#include <random>
#include <thread>

using RegionDetection::DetectedRegion;
using RegionDetection::RegionDetector;
namespace Steps = RegionDetection::Steps;

namespace {

// The detection written out step by step the slow, literal way: a full colour working image,
// a queue-driven fill visiting neighbours in their fixed order, single morphology iterations.
cv::Mat literalFill(const cv::Mat &grey, double level)
{
    const int w = grey.cols, h = grey.rows;
    cv::Mat mask(h, w, CV_8UC1, cv::Scalar(0));
    std::deque<cv::Point> queue;
    // The fill starts in the top right corner, which is marked without being compared with the
    // level.
    mask.at<uchar>(0, w - 1) = 255;
    queue.push_back(cv::Point(w - 1, 0));
    // Down, down-left, left, up-left and up: no move leads to the right. An area that can be
    // entered only from its left side therefore stays unfilled, as gutterOpenOnlyToTheLeft shows.
    const cv::Point moves[] = {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}};
    while (!queue.empty()) {
        const cv::Point p = queue.front();
        queue.pop_front();
        for (const cv::Point &d : moves) {
            const cv::Point n = p + d;
            if (n.x < 0 || n.y < 0 || n.x >= w || n.y >= h)
                continue;
            if (mask.at<uchar>(n) != 0)
                continue;
            // The bound is strict: with a level of 255 a grey of 226 is filled and 225 is not.
            if (!(std::fabs(grey.at<uchar>(n) - level) < 30))
                continue;
            // Pixels are marked when they are queued and not when they are taken out, so none
            // enters the queue twice.
            mask.at<uchar>(n) = 255;
            queue.push_back(n);
        }
    }
    return mask;
}

std::vector<DetectedRegion> literalDetect(const QString &path, int left, int right, int top, int bottom,
                                          const QColor &bg)
{
    cv::Mat loaded = cv::imread(path.toStdString(), cv::IMREAD_COLOR | cv::IMREAD_IGNORE_ORIENTATION);
    if (loaded.empty())
        return {};
    // Margins that use up the image leave no region; this has to be known before the crop, since
    // cv::Rect with such a size would make OpenCV throw.
    const int cw = loaded.cols - left - right, ch = loaded.rows - top - bottom;
    if (cw <= 0 || ch <= 0)
        return {};
    cv::Mat crop = loaded(cv::Rect(left, top, cw, ch)).clone();
    // The working image is 10 columns wider than the crop. This stripe in the background colour
    // gives the fill a start even where panels reach the right edge. OpenCV stores the channels as
    // blue, green, red.
    cv::Mat work(ch, cw + 10, CV_8UC3, cv::Scalar(bg.blue(), bg.green(), bg.red()));
    crop.copyTo(work(cv::Rect(0, 0, cw, ch)));
    cv::Mat grey;
    cv::cvtColor(work, grey, cv::COLOR_BGR2GRAY);
    const int w = grey.cols, h = grey.rows;
    double sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = w - 5; x < w; ++x)
            sum += grey.at<uchar>(y, x);
    cv::Mat mask = literalFill(grey, sum / (5.0 * h));
    const cv::Mat element = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3), cv::Point(1, 1));
    cv::Mat scratch;
    // Five dilations followed by five erosions close gaps in the background mask: specks up to 10
    // pixels across that the background surrounds disappear, while larger shapes get their outline
    // back.
    for (int i = 0; i < 5; ++i) {
        cv::dilate(mask, scratch, element, cv::Point(1, 1), 1, cv::BORDER_REPLICATE);
        // The copy keeps source and target apart, so the next pass reads a finished image and does
        // not work in place.
        mask = scratch.clone();
    }
    for (int i = 0; i < 5; ++i) {
        cv::erode(mask, scratch, element, cv::Point(1, 1), 1, cv::BORDER_REPLICATE);
        mask = scratch.clone();
    }
    // The frame makes the outer edge count as background, so that a panel touching the edge still
    // becomes a closed hole with a contour of its own.
    cv::line(mask, {0, 0}, {w - 1, 0}, 255, 3, cv::LINE_8, 0);
    cv::line(mask, {w - 1, 0}, {w - 1, h - 1}, 255, 3, cv::LINE_8, 0);
    cv::line(mask, {w - 1, h - 1}, {0, h - 1}, 255, 3, cv::LINE_8, 0);
    cv::line(mask, {0, 0}, {0, h - 1}, 255, 3, cv::LINE_8, 0);
    std::vector<std::vector<cv::Point>> contours;
    // The list holds outer borders and holes alike, without nesting; panels are the holes in the
    // background mask.
    cv::findContours(mask, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
    // The contour along the image's own edge encloses (w - 1) * (h - 1), which is more than this
    // limit, so the page itself is never reported as a panel.
    const int maxArea = (w - 3) * (h - 3);
    // The factor is 1/64: a region has to cover more than a sixty-fourth of maxArea.
    const double minArea = maxArea * 0.015625;
    std::vector<DetectedRegion> out;
    for (const auto &c : contours) {
        std::vector<cv::Point> approx;
        cv::approxPolyDP(c, approx, 0.02 * cv::arcLength(c, true), true);
        const double area = std::fabs(cv::contourArea(approx));
        if (minArea < area && area < maxArea) {
            const cv::Rect b = cv::boundingRect(approx);
            // The left and top edges move in by 5 pixels while the right and bottom ones stay,
            // since x + 5 and width - 5 have the same sum as before. The margins lead back to
            // coordinates of the loaded image, and the index counts accepted regions only.
            out.push_back({b.x + 5 + left, b.y + 5 + top, b.width - 5, b.height - 5, int(out.size())});
        }
    }
    return out;
}

// The literal steps' boxes as the detector gives them: ended at the page's edge, where the
// contour of a panel touching it runs one pixel beyond, and numbered again.
std::vector<DetectedRegion> onPage(const std::vector<DetectedRegion> &regions, const QRect &page)
{
    std::vector<DetectedRegion> inside;
    for (DetectedRegion r : regions) {
        // For a page 200 pixels wide, a box from 7 with width 194 ends at 201, one past the page;
        // the intersection makes the width 193.
        const QRect box = QRect(r.x, r.y, r.width, r.height) & page;
        if (box.isEmpty())
            continue;
        // The index is given after empty boxes have been dropped, so the numbers stay without
        // gaps.
        r = {box.x(), box.y(), box.width(), box.height(), int(inside.size())};
        inside.push_back(r);
    }
    return inside;
}

QString str(const std::vector<DetectedRegion> &regions)
{
    QStringList parts;
    for (const auto &r : regions)
        parts << QString("#%1(%2,%3 %4x%5)").arg(r.index).arg(r.x).arg(r.y).arg(r.width).arg(r.height);
    return parts.join(' ');
}

bool sameRegions(const std::vector<DetectedRegion> &a, const std::vector<DetectedRegion> &b)
{
    // The text holds the index and all four numbers of every box in list order, so two lists with
    // the same boxes in a different order are not equal.
    return str(a) == str(b);
}

// Panels are filled rectangles or outlined ones (interior left in the page colour).
struct Panel
{
    // The outer bounds of what is drawn, also for an outlined panel.
    QRect rect;
    QColor fill;
    bool outlineOnly;
};

QImage page(QSize size, const QColor &background, const QVector<Panel> &panels)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(background);
    QPainter p(&img);
    for (const Panel &panel : panels) {
        if (panel.outlineOnly) {
            p.setPen(QPen(panel.fill, 4));
            p.setBrush(Qt::NoBrush);
            // The pen is 4 wide and centred on its path, so moving the path in by 2 keeps the
            // whole line inside the panel's rectangle.
            p.drawRect(panel.rect.adjusted(2, 2, -2, -2));
        } else {
            p.fillRect(panel.rect, panel.fill);
        }
    }
    return img;
}

bool near(const DetectedRegion &r, const QRect &expected, int tolerance)
{
    // Compares the four edges rather than position and size. A panel at x = 30 is found at 34,
    // from its contour at 29 plus 5; one at the page edge is found at 7, as the frame line takes
    // columns 0 to 2. The tolerance of 7 used by the callers comes from there.
    return std::abs(r.x - expected.x()) <= tolerance && std::abs(r.y - expected.y()) <= tolerance &&
           std::abs(r.x + r.width - (expected.x() + expected.width())) <= tolerance &&
           std::abs(r.y + r.height - (expected.y() + expected.height())) <= tolerance;
}

} // namespace

// The test tables can carry these types in a column only once they are declared to Qt's type
// system.
Q_DECLARE_METATYPE(QVector<Panel>)
Q_DECLARE_METATYPE(QVector<QRect>)

class TestRegionDetector : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Numbers the files, so that each saved image keeps its own and paths from earlier calls stay
    // valid.
    int m_count = 0;

    QString save(const QImage &img, const char *format = "PNG")
    {
        const QString path = m_dir.filePath(QString("page%1.%2").arg(++m_count).arg(QString(format).toLower()));
        // A fixture that cannot be written ends the whole run, since a missing file would look
        // like an empty detection.
        if (!img.save(path, format))
            qFatal("cannot save fixture");
        return path;
    }

    // The detection's steps without the page-frame rule.
    std::vector<DetectedRegion> stepByStep(const QString &path, int left = 0, int right = 0, int top = 0,
                                           int bottom = 0)
    {
        // Nothing is checked here, unlike in literalDetect: the caller has to pass a readable
        // image and margins that leave part of it. The background is fixed to white.
        const cv::Mat loaded = cv::imread(path.toStdString(), cv::IMREAD_COLOR);
        cv::Mat grey = Steps::greyWorkingImage(
            loaded(cv::Rect(left, top, loaded.cols - left - right, loaded.rows - top - bottom)), 255, 255, 255);
        cv::Mat mask = Steps::floodFillBackground(grey, Steps::backgroundLevel(grey));
        return Steps::regionsFromMask(mask, left, top);
    }

    std::vector<DetectedRegion> detect(const QString &path, const QColor &bg = Qt::white, int left = 0,
                                       int right = 0, int top = 0, int bottom = 0)
    {
        RegionDetector detector;
        // setMargins takes the right margin before the left, while this helper takes left first.
        // Passing them through in the same order would swap the two.
        detector.setMargins(right, left, top, bottom);
        return detector.detect(path.toStdString(), bg.red(), bg.green(), bg.blue());
    }

private slots:
    void syntheticPages_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QVector<Panel>>("panels");
        QTest::addColumn<int>("margin");

        const QSize a4(620, 877);
        QTest::newRow("white, outlined grid with gutters")
            << a4 << QColor(Qt::white)
            << QVector<Panel>{{QRect(30, 30, 270, 250), Qt::black, true},
                              {QRect(320, 30, 270, 250), Qt::black, true},
                              {QRect(30, 300, 560, 260), Qt::black, true},
                              {QRect(30, 580, 170, 267), Qt::black, true},
                              {QRect(220, 580, 370, 267), Qt::black, true}}
            << 0;
        QTest::newRow("white, filled panels of several colours")
            << a4 << QColor(Qt::white)
            << QVector<Panel>{{QRect(40, 40, 540, 300), QColor(20, 20, 120), false},
                              {QRect(40, 360, 260, 477), QColor(200, 40, 40), false},
                              {QRect(320, 360, 260, 477), QColor(90, 90, 90), false}}
            << 0;
        QTest::newRow("coloured background")
            << a4 << QColor(250, 220, 150)
            << QVector<Panel>{{QRect(25, 25, 570, 400), QColor(30, 60, 30), false},
                              {QRect(25, 450, 570, 400), QColor(60, 30, 30), true}}
            << 0;
        QTest::newRow("dark background, light panels")
            << a4 << QColor(Qt::black)
            << QVector<Panel>{{QRect(20, 20, 280, 400), QColor(240, 240, 240), false},
                              {QRect(320, 20, 280, 400), QColor(Qt::white), true},
                              {QRect(20, 450, 580, 400), QColor(180, 180, 180), false}}
            << 0;
        // The three panels lie against the corners and edges, so their contours exist only because
        // of the frame drawn round the mask.
        QTest::newRow("panels touching the page edge")
            << QSize(400, 500) << QColor(Qt::white)
            << QVector<Panel>{{QRect(0, 0, 400, 240), Qt::black, false},
                              {QRect(0, 260, 190, 240), Qt::black, false},
                              {QRect(210, 260, 190, 240), Qt::black, true}}
            << 0;
        QTest::newRow("panels touching the edge of the margins")
            << QSize(500, 400) << QColor(Qt::white)
            << QVector<Panel>{{QRect(10, 10, 480, 180), QColor(30, 30, 90), false},
                              {QRect(10, 210, 230, 180), Qt::black, true},
                              {QRect(260, 210, 230, 180), QColor(90, 30, 30), false}}
            << 10;
        // The outline is 4 pixels wide, so margins of 12 remove it and the two filled panels
        // inside remain.
        QTest::newRow("margins cut off a border frame")
            << QSize(500, 600) << QColor(Qt::white)
            << QVector<Panel>{{QRect(0, 0, 500, 600), Qt::black, true},
                              {QRect(40, 40, 420, 250), QColor(0, 0, 80), false},
                              {QRect(40, 310, 420, 250), QColor(0, 80, 0), false}}
            << 12;
    }

    void syntheticPages()
    {
        QFETCH(QSize, size);
        QFETCH(QColor, background);
        QFETCH(QVector<Panel>, panels);
        QFETCH(int, margin);

        const QString path = save(page(size, background, panels));
        const auto regions = detect(path, background, margin, margin, margin, margin);
        // Regions are given in coordinates of the full image, so the allowed area is the page less
        // its margins and not a rectangle starting at 0.
        const QRect cropped = QRect(QPoint(0, 0), size).adjusted(margin, margin, -margin, -margin);
        QVERIFY2(sameRegions(regions, onPage(literalDetect(path, margin, margin, margin, margin, background), cropped)),
                 qPrintable(str(regions)));
        for (const DetectedRegion &r : regions)
            QVERIFY2(cropped.contains(QRect(r.x, r.y, r.width, r.height)), qPrintable(str(regions)));

        // Every drawn panel (the frame aside) comes back once, close to where it was drawn.
        QVector<Panel> expected;
        // A panel as large as the page serves as the frame of the drawing and is not expected
        // back.
        for (const Panel &p : panels)
            if (p.rect != QRect(QPoint(0, 0), size))
                expected << p;
        // With equal counts and every panel found below, no region is left over that was not
        // drawn.
        QCOMPARE(int(regions.size()), expected.size());
        for (const Panel &p : expected) {
            const bool found = std::any_of(regions.begin(), regions.end(),
                                           [&](const DetectedRegion &r) { return near(r, p.rect, 7); });
            QVERIFY2(found, qPrintable(QString("panel %1,%2 %3x%4 not in %5")
                                           .arg(p.rect.x()).arg(p.rect.y()).arg(p.rect.width())
                                           .arg(p.rect.height()).arg(str(regions))));
        }
        for (size_t i = 0; i < regions.size(); ++i)
            QCOMPARE(regions[i].index, int(i));
    }

    void boxArithmetic()
    {
        // A filled panel whose surrounding contour has the bounding box (10, 10, 200 x 100) in the
        // working image; the left and top margins shift it into the loaded image.
        QImage img(300, 200, QImage::Format_RGB32);
        img.fill(Qt::white);
        // The margins of 20 and 30 put the black area at (11, 11) in the crop. Its contour runs on
        // the white pixels around it, from 10 to 209 across and from 10 to 109 down. The box is
        // then x = 10 + 5 + 20 = 35, y = 10 + 5 + 30 = 45, width 195 and height 95.
        QPainter(&img).fillRect(QRect(20 + 11, 30 + 11, 198, 98), Qt::black);
        const QString path = save(img);
        auto regions = detect(path, Qt::white, 20, 0, 30, 0);
        QCOMPARE(str(regions), QString("#0(35,45 195x95)"));

        // Without margins the contour starts at (30, 40), and adding 5 gives the same box: margins
        // must not shift a result.
        regions = detect(path);
        QCOMPARE(str(regions), QString("#0(35,45 195x95)"));
    }

    void wholePageDiffersFromBackground()
    {
        // Only the stripe is background: the crop becomes one hole inside the frame, whose
        // lines of thickness 3 cover the three outermost rows and columns.
        QImage img(200, 150, QImage::Format_RGB32);
        img.fill(QColor(60, 60, 60));
        const QString path = save(img);
        // The hole's contour runs from column 2 to 200, where the stripe begins, and from row 2 to
        // 147: 199 x 146 pixels. Adding 5 to the start and taking 5 off the size gives 7, 7 and
        // 194 x 141.
        QCOMPARE(str(stepByStep(path)), QString("#0(7,7 194x141)"));
        // The crop is 190 x 141, so the contour measures 189 x 137 and the box 184 x 132, starting
        // at 2 + 5 + 7 = 14 and 2 + 5 + 9 = 16.
        QCOMPARE(str(stepByStep(path, 7, 3, 9, 0)), QString("#0(14,16 184x132)"));

        // That hole is the page's frame, with nothing but the page's inside within it.
        const auto regions = detect(path);
        // The detector looks inside the frame once more and returns what it finds there, so the
        // box has to start strictly further in than the frame's own 7, 7.
        QCOMPARE(int(regions.size()), 1);
        QVERIFY2(QRect(7, 7, 194, 141).contains(QRect(regions[0].x, regions[0].y, regions[0].width,
                                                      regions[0].height)) &&
                     regions[0].x > 7 && regions[0].y > 7,
                 qPrintable(str(regions)));
    }

    void pageFrames_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QVector<Panel>>("drawn");
        QTest::addColumn<QVector<QRect>>("panels");

        // Panels whose own lines run along the image's edge, gutters open at the top and bottom.
        const QVector<QRect> strip{QRect(0, 0, 190, 200), QRect(205, 0, 190, 200), QRect(410, 0, 190, 200)};
        QVector<Panel> drawn;
        for (const QRect &r : strip)
            drawn << Panel{r, Qt::black, true};
        QTest::newRow("strip framed at the image edge") << QSize(600, 200) << drawn << strip;

        const QVector<QRect> inside{QRect(30, 30, 260, 180), QRect(310, 30, 260, 180), QRect(30, 230, 540, 250)};
        const QSize bordered(600, 510);
        // An inset of 0 puts the frame on the image's edge and 10 leaves background round it; both
        // have to give the same three panels and no frame.
        for (int inset : {0, 10}) {
            drawn = {Panel{QRect(QPoint(inset, inset), bordered - QSize(2 * inset, 2 * inset)), Qt::black, true}};
            // The condition outlines the panel that is 540 wide and fills the two that are 260
            // wide, so both kinds occur inside the frame.
            for (const QRect &r : inside)
                drawn << Panel{r, QColor(0, 0, 90), r.width() > 300};
            QTest::newRow(qPrintable(QString("page drawn in a closed frame %1 px in").arg(inset)))
                << bordered << drawn << inside;
        }

        // A scan's dark border, open on the right where the scan cut it off.
        drawn = {Panel{QRect(0, 0, 600, 14), QColor(40, 40, 40), false},
                 Panel{QRect(0, 0, 14, 510), QColor(40, 40, 40), false},
                 Panel{QRect(0, 496, 600, 14), QColor(40, 40, 40), false}};
        for (const QRect &r : inside)
            drawn << Panel{r, Qt::black, true};
        QTest::newRow("scanned border round the panels") << bordered << drawn << inside;

        // The panel covers two thirds of the page and holds no other, so it must come back as a
        // panel and not be dropped as a frame.
        QTest::newRow("one large panel and no frame")
            << QSize(500, 600) << QVector<Panel>{{QRect(50, 50, 400, 500), Qt::black, true}}
            << QVector<QRect>{QRect(50, 50, 400, 500)};

        // An L-shaped panel reaching near every edge, and a panel in its corner that sticks out of it.
        const QRect corner(410, 420, 190, 180);
        // The two black rectangles form the L, whose bounding box ends at 585 while the corner
        // panel runs to 600, so the box does not contain it. The gap between them is 15 pixels,
        // wide enough to survive the closing of gaps up to 10.
        QTest::newRow("large panel that does not hold the others")
            << QSize(600, 600)
            << QVector<Panel>{{QRect(15, 15, 570, 390), Qt::black, false},
                              {QRect(15, 15, 380, 570), Qt::black, false},
                              {corner, Qt::black, true}}
            << QVector<QRect>{corner, QRect(15, 15, 570, 570)};

        QTest::newRow("unframed grid")
            << QSize(600, 600)
            << QVector<Panel>{{QRect(20, 20, 270, 270), Qt::black, true},
                              {QRect(310, 20, 270, 270), Qt::black, true},
                              {QRect(20, 310, 270, 270), Qt::black, true},
                              {QRect(310, 310, 270, 270), Qt::black, true}}
            << QVector<QRect>{QRect(20, 20, 270, 270), QRect(310, 20, 270, 270), QRect(20, 310, 270, 270),
                              QRect(310, 310, 270, 270)};
    }

    void pageFrames()
    {
        QFETCH(QSize, size);
        QFETCH(QVector<Panel>, drawn);
        QFETCH(QVector<QRect>, panels);

        const QString path = save(page(size, Qt::white, drawn));
        const auto regions = detect(path);
        QVERIFY2(int(regions.size()) == panels.size(), qPrintable(str(regions)));
        for (const QRect &p : panels) {
            const bool found = std::any_of(regions.begin(), regions.end(),
                                           [&](const DetectedRegion &r) { return near(r, p, 7); });
            QVERIFY2(found, qPrintable(QString("panel %1,%2 %3x%4 not in %5")
                                           .arg(p.x()).arg(p.y()).arg(p.width()).arg(p.height()).arg(str(regions))));
        }
        for (size_t i = 0; i < regions.size(); ++i)
            QCOMPARE(regions[i].index, int(i));

        // A page whose detection finds no frame keeps exactly the regions it had.
        const auto reference = literalDetect(path, 0, 0, 0, 0, Qt::white);
        // The literal steps know no frame rule, so their result can be compared exactly only where
        // that rule finds nothing to replace.
        if (Steps::pageFrames(reference, cv::Rect(0, 0, size.width(), size.height())).empty()) {
            QVERIFY2(sameRegions(regions, onPage(reference, QRect(QPoint(0, 0), size))), qPrintable(str(reference)));
            return;
        }
        // What is found inside a frame lies on the page.
        for (const DetectedRegion &r : regions)
            QVERIFY2(QRect(QPoint(0, 0), size).contains(QRect(r.x, r.y, r.width, r.height)), qPrintable(str(regions)));
    }

    void pageAllBackground()
    {
        QImage img(300, 300, QImage::Format_RGB32);
        // The difference to white is 15, below the limit of 30, so the fill covers the page and
        // the outer contour left over is too large to count.
        img.fill(QColor(240, 240, 240)); // within the tolerance of white
        QVERIFY(detect(save(img)).empty());
    }

    void minimumArea_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("count");
        // 100 x 100: maxArea = 107 * 97 = 10379, minArea = 162.17. The approximated contour around
        // a filled square of side 12 has the area 145, of side 13 the area 170.
        QTest::newRow("area 145 is too small") << 12 << 0;
        QTest::newRow("area 170 counts") << 13 << 1;
    }

    void minimumArea()
    {
        QFETCH(int, side);
        QFETCH(int, count);
        QImage img(100, 100, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter(&img).fillRect(QRect(40, 40, side, side), Qt::black);
        QCOMPARE(int(detect(save(img)).size()), count);
    }

    void gutterOpenOnlyToTheLeft()
    {
        // Two panels reaching the right edge, a gutter between them that is closed at the right:
        // the fill would have to move right to enter it, so it joins the panels into one box.
        auto make = [](bool closed) {
            QImage img(400, 420, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            p.fillRect(QRect(30, 30, 370, 160), Qt::black);
            p.fillRect(QRect(30, 230, 370, 160), Qt::black);
            // The bar runs from row 150 to 269 and so closes the gutter, rows 190 to 229, at its
            // right end. The fill still reaches the white strip on the left by way of the top, but
            // cannot turn right into the gutter.
            if (closed)
                p.fillRect(QRect(390, 150, 10, 120), Qt::black);
            return img;
        };
        const auto open = detect(save(make(false)));
        QCOMPARE(int(open.size()), 2);
        const auto closed = detect(save(make(true)));
        QCOMPARE(int(closed.size()), 1);
        // The joined box runs from row 30 to the end of the second panel at 230 + 160 = 390, hence
        // the height of 360.
        QVERIFY2(near(closed[0], QRect(30, 30, 370, 360), 6), qPrintable(str(closed)));
    }

    void marginsLeavingNothing_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        // 60 + 40 is exactly the width of 100, so a crop of width 0 has to count as nothing, just
        // like the negative one in the next row.
        QTest::newRow("width used up") << 60 << 40 << 0 << 0;
        QTest::newRow("width exceeded") << 100 << 1 << 0 << 0;
        QTest::newRow("height used up") << 0 << 0 << 30 << 50;
        // The two margins add up to 4,000,000,000, more than an int can hold, so the detector must
        // not form this sum in int arithmetic.
        QTest::newRow("huge") << 0 << 0 << 2000000000 << 2000000000;
    }

    void marginsLeavingNothing()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(int, top);
        QFETCH(int, bottom);
        QImage img(100, 80, QImage::Format_RGB32);
        // Black on a white background would give a region if any part of the image were still
        // examined.
        img.fill(Qt::black);
        QVERIFY(detect(save(img), Qt::white, left, right, top, bottom).empty());
    }

    void negativeMarginsCountAsZero()
    {
        QImage img = page(QSize(300, 300), Qt::white, {{QRect(20, 20, 260, 120), Qt::black, false},
                                                       {QRect(20, 160, 260, 120), Qt::black, true}});
        const QString path = save(img);
        const auto plain = detect(path);
        QCOMPARE(int(plain.size()), 2);
        // The last margin is the smallest int, written as a difference because 2147483648 does not
        // fit an int. Its sign cannot be turned round without overflow, so it has to be set to
        // zero and not negated.
        QVERIFY(sameRegions(detect(path, Qt::white, -5, -100, -1, -2147483647 - 1), plain));
    }

    void unreadableImages()
    {
        QVERIFY(detect(m_dir.filePath("missing.png")).empty());
        QFile notImage(m_dir.filePath("text.png"));
        QVERIFY(notImage.open(QIODevice::WriteOnly));
        notImage.write("this is not an image");
        notImage.close();
        QVERIFY(detect(notImage.fileName()).empty());
    }

    void tinyImages_data()
    {
        QTest::addColumn<QSize>("size");
        // The working image is 11 x 1 here, so maxArea is 8 * -2 = -16 and no contour can pass.
        // The same holds for the other rows less than 3 pixels high; one column of 80 gives 8 * 77
        // = 616.
        QTest::newRow("1 x 1") << QSize(1, 1);
        QTest::newRow("one row") << QSize(80, 1);
        QTest::newRow("one column") << QSize(1, 80);
        QTest::newRow("two rows") << QSize(80, 2);
    }

    void tinyImages()
    {
        QFETCH(QSize, size);
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::black);
        const QString path = save(img);
        const auto regions = detect(path);
        QVERIFY2(sameRegions(regions, onPage(literalDetect(path, 0, 0, 0, 0, Qt::white), QRect(QPoint(0, 0), size))),
                 qPrintable(str(regions)));
    }

    void otherFormatsAndGreyImages()
    {
        QImage img = page(QSize(300, 400), Qt::white, {{QRect(20, 20, 260, 170), Qt::black, false},
                                                       {QRect(20, 210, 260, 170), Qt::black, true}});
        const auto fromPng = detect(save(img));
        QCOMPARE(int(fromPng.size()), 2);
        // Black and white survive the conversion to grey unchanged, so the boxes must be
        // identical. JPEG may alter pixels near the edges, so below only the number of panels is
        // compared.
        QVERIFY(sameRegions(detect(save(img.convertToFormat(QImage::Format_Grayscale8))), fromPng));
        QCOMPARE(int(detect(save(img, "JPG")).size()), 2);
        QCOMPARE(int(detect(save(img, "BMP")).size()), 2);
    }

    void fillMatchesTheQueueFill_data()
    {
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("spread");
        // Odd seeds use a spread of 40, where 60 of 80 grey values pass the test against the
        // level, and even ones 90, where 60 of 180 do: one fill spreads widely, the other is soon
        // stopped.
        for (int seed = 1; seed <= 6; ++seed)
            QTest::newRow(qPrintable(QString("noise %1").arg(seed))) << seed << (seed % 2 ? 40 : 90);
    }

    void fillMatchesTheQueueFill()
    {
        QFETCH(int, seed);
        QFETCH(int, spread);
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> dist(128 - spread, 127 + spread);
        // Widths around and past the fill's internal strips of 64 columns.
        cv::Mat grey(57 + seed * 13, 40 + seed * 23, CV_8UC1);
        for (int y = 0; y < grey.rows; ++y)
            for (int x = 0; x < grey.cols; ++x)
                grey.at<uchar>(y, x) = uchar(dist(rng));
        // Halfway between two grey values, so the accepted range is symmetric: 98 to 157, each end
        // 29.5 away.
        const double level = 127.5;
        // Gets a copy, so that the literal fill afterwards reads the same pixels whatever this one
        // does with its input.
        const cv::Mat fast = Steps::floodFillBackground(grey.clone(), level);
        const cv::Mat slow = literalFill(grey, level);
        QCOMPARE(cv::countNonZero(fast != slow), 0);
        // If just the seed were marked, the two masks would agree without the fill having been
        // tested.
        QVERIFY(cv::countNonZero(slow) > 1);
    }

    void seedIsMarkedWithoutTest()
    {
        cv::Mat grey(4, 4, CV_8UC1, cv::Scalar(0));
        // Every pixel differs from the level by 200, so the fill ends at once and leaves only its
        // seed, in row 0 and column 3.
        const cv::Mat mask = Steps::floodFillBackground(grey, 200);
        QCOMPARE(mask.at<uchar>(0, 3), uchar(255));
        QCOMPARE(cv::countNonZero(mask), 1);
    }

    void detectionsInParallelThreads()
    {
        QStringList paths;
        std::vector<std::vector<DetectedRegion>> expected;
        for (int i = 0; i < 6; ++i) {
            QVector<Panel> panels;
            // The pages hold 1, 2, 3, 1, 2 and 3 panels, so a result that ends up at the wrong
            // page is likely to show in its number of regions.
            for (int k = 0; k <= i % 3; ++k)
                panels << Panel{QRect(20, 20 + k * 130, 360, 110), Qt::black, bool(k % 2)};
            paths << save(page(QSize(400, 420), Qt::white, panels));
            expected.push_back(detect(paths.last()));
            QCOMPARE(int(expected.back().size()), i % 3 + 1);
        }
        // Four threads at once, each detecting every page.
        std::vector<std::vector<QString>> results(4);
        std::vector<std::thread> threads;
        for (size_t t = 0; t < results.size(); ++t) {
            // The index t is captured by value because the loop changes it while the threads run.
            // The rest is captured by reference and outlives them thanks to the joins below.
            threads.emplace_back([&, t] {
                for (const QString &path : paths) {
                    // Each detection has a detector of its own, so the test covers state shared
                    // between detectors and not one detector used by several threads.
                    RegionDetector detector;
                    results[t].push_back(str(detector.detect(path.toStdString(), 255, 255, 255)));
                }
            });
        }
        for (auto &thread : threads)
            thread.join();
        for (const auto &perThread : results)
            for (int i = 0; i < paths.size(); ++i)
                QCOMPARE(perThread[size_t(i)], str(expected[size_t(i)]));
    }
};

QTEST_GUILESS_MAIN(TestRegionDetector)
#include "tst_regiondetector.moc"
