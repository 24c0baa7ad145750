/*
 * Compares the CSS, JSON and DOM text made for comic panels with exact expected strings. A panel
 * is given in percent of the page; its edges are snapped to pixels and written back as percentages
 * of six significant digits, so most expected styles rest on the rules that the number and
 * snapping rows pin down. Those styles are then checked inside the elements that carry them. The
 * tests share no state, but a change to rounding or number format will make many of them fail
 * together.
 */
#include "book/PanelMarkup.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>

// Lets a PanelRegion travel in a QVariant, which the data columns and QFETCH of this type need.
Q_DECLARE_METATYPE(PanelRegion)

class TestPanelMarkup : public QObject
{
    Q_OBJECT
private slots:
    // Six significant digits with trailing zeros dropped; exponents appear below 1e-4 and from a
    // million up, so code that reads a style back has to accept them.
    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << 600.0 << "600";
        QTest::newRow("six digits") << 10.083333333 << "10.0833";
        QTest::newRow("trailing zeros dropped") << 20.0625 << "20.0625";
        QTest::newRow("small") << 0.0833333333 << "0.0833333";
        QTest::newRow("negative") << -33.518518518 << "-33.5185";
        QTest::newRow("below 1e-4") << 0.00001 << "1e-05";
        QTest::newRow("million") << 1000000.0 << "1e+06";
        QTest::newRow("no grouping") << 123456.0 << "123456";
    }
    void numbers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(PanelMarkup::formatNumber(value), text);
    }

    // A percentage is rounded to a whole pixel and moved to that pixel's middle: 10% of 600 is 60,
    // and 60.5 / 600 gives 10.0833%. A half rounds up first: 2.5 pixels become 3, then 3.5 / 600
    // gives 0.583333%. So 100% comes out slightly above 100.
    void snap_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("snapped");
        QTest::newRow("10 of 600") << 10.0 << 600 << "10.0833";
        QTest::newRow("0 of 800") << 0.0 << 800 << "0.0625";
        QTest::newRow("100 of 600") << 100.0 << 600 << "100.083";
        QTest::newRow("half pixel rounds up") << 2.5 / 6.0 << 600 << "0.583333";
        QTest::newRow("no resolution keeps the percentage") << 12.5 << 0 << "12.5";
    }
    void snap()
    {
        QFETCH(double, percent);
        QFETCH(int, pixels);
        QFETCH(QString, snapped);
        QCOMPARE(PanelMarkup::formatNumber(PanelMarkup::snapToPixel(percent, pixels)), snapped);
    }

    // The target is the panel enlarged by the factor about its own centre: a panel at 10% and 30%
    // wide becomes 45% wide, starting at 25 - 22.5 = 2.5%, snapped to 2.58333%. The image's
    // offsets are percentages of the target's size: 10% of 900 pixels is 90, and -90.5 / 270 gives
    // -33.5185%.
    void styles_data()
    {
        QTest::addColumn<PanelRegion>("region");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("regionStyle");
        QTest::addColumn<QString>("targetStyle");
        QTest::addColumn<QString>("imageStyle");
        QTest::newRow("centred target")
            << PanelRegion(10, 20, 30, 40) << QSize(600, 800)
            << "width: 30.0833%; height: 40.0625%; left: 10.0833%; top: 20.0625%; "
            << "left: 2.58333%; top: 10.0625%; width: 45.0833%; height: 60.0625%; "
            << "position: absolute; left: -33.5185%; top: -50.1042%; width: 900px; height: 1200px; ";
        // Centring would start the target at 25 - 37.5 = -12.5%, so it is held at 0, which snaps
        // to half a pixel.
        QTest::newRow("clamped at the corner")
            << PanelRegion(0, 0, 50, 25) << QSize(600, 800)
            << "width: 50.0833%; height: 25.0625%; left: 0.0833333%; top: 0.0625%; "
            << "left: 0.0833333%; top: 0.0625%; width: 75.0833%; height: 37.5625%; "
            << "position: absolute; left: 0.111111%; top: 0.166667%; width: 900px; height: 1200px; ";
        // 80% times 1.5 would be 120% of the page, so the factor falls to 100 / 80 = 1.25. The
        // height becomes 25% and the image 750 x 1280, keeping its proportions.
        QTest::newRow("factor reduced to fit")
            << PanelRegion(60, 70, 80, 20) << QSize(600, 1024)
            << "width: 80.0833%; height: 20.0684%; left: 60.0833%; top: 70.0684%; "
            << "left: 0.0833333%; top: 67.5293%; width: 100.083%; height: 25.0488%; "
            << "position: absolute; left: -75.0833%; top: -350.195%; width: 750px; height: 1280px; ";
    }
    void styles()
    {
        QFETCH(PanelRegion, region);
        QFETCH(QSize, size);
        QFETCH(QString, regionStyle);
        QFETCH(QString, targetStyle);
        QFETCH(QString, imageStyle);
        PanelMarkup::Geometry geometry{size, size, 1.5};
        QCOMPARE(PanelMarkup::regionStyle(region, size), regionStyle);
        // The prefixes show that targetStyles appends to the strings it is given and does not
        // clear them.
        QString target = "T:";
        QString image = "I:";
        PanelMarkup::targetStyles(region, geometry, &target, &image);
        QCOMPARE(target, "T:" + targetStyle);
        QCOMPARE(image, "I:" + imageStyle);
    }

    void storedStyleKeepsAPanelInsideThePage_data()
    {
        QTest::addColumn<PanelRegion>("region");
        QTest::addColumn<QSize>("pageSize");
        QTest::addColumn<QSize>("displaySize");
        QTest::addColumn<bool>("nearTheEdge");
        QTest::newRow("inside: snapped only") << PanelRegion(10, 20, 30, 40) << QSize(600, 800) << QSize(600, 800) << false;
        // Snapping alone would overrun: left is 360.5 pixels, the width of 240.5 rounds to 241,
        // and the border adds 2, which makes 603.5 on a page of 600.
        QTest::newRow("flush right and bottom") << PanelRegion(60, 70, 40, 30) << QSize(600, 800) << QSize(600, 800) << true;
        // The shapes detection gives on real pages: a tall page and wide strips in a 758 x 1024 book.
        QTest::newRow("tall page, last panel at the corner")
            << PanelRegion(35.6137, 31.8063, 64.3863, 68.1937) << QSize(758, 1024) << QSize(666, 1024) << true;
        QTest::newRow("strip, panels the page's height")
            << PanelRegion(66.2857, 1.51515, 33.7143, 98.4848) << QSize(758, 1024) << QSize(758, 285) << true;
        QTest::newRow("square page, bottom row") << PanelRegion(1.16667, 67.2158, 33.6667, 32.4547) << QSize(758, 1024)
                                                 << QSize(758, 766) << true;
        QTest::newRow("the whole page") << PanelRegion(0, 0, 100, 100) << QSize(1072, 1448) << QSize(1072, 1448) << true;
        // Still counts as near the edge: 400.5 + 400 + 2 is 802.5 on a page of 800, once rounding
        // and border are added.
        QTest::newRow("a pixel short of the edge") << PanelRegion(50, 50, 49.9, 49.9) << QSize(800, 800) << QSize(800, 800)
                                                   << true;
    }
    void storedStyleKeepsAPanelInsideThePage()
    {
        QFETCH(PanelRegion, region);
        QFETCH(QSize, pageSize);
        QFETCH(QSize, displaySize);
        QFETCH(bool, nearTheEdge);
        const QString style = PanelMarkup::regionStyle(region, PanelMarkup::Geometry{pageSize, displaySize, 1.5});
        // Reads one percentage back out of the style. The name has to start a declaration, so it
        // cannot match the tail of a longer property name. A missing value gives NaN, which fails
        // the comparisons below instead of passing as 0.
        const auto value = [&](const QString &name) {
            const QRegularExpressionMatch m =
                QRegularExpression("(^|; )" + name + ": ([-0-9.e+]+)%").match(style);
            return m.hasMatch() ? m.captured(2).toDouble() : qQNaN();
        };
        // The percentages are taken of the size at which the image is shown, which is smaller than
        // the book's page in some rows.
        const double left = value("left") * displaySize.width() / 100;
        const double top = value("top") * displaySize.height() / 100;
        const double width = value("width") * displaySize.width() / 100;
        const double height = value("height") * displaySize.height() / 100;
        QVERIFY2(left >= 0 && top >= 0 && width > 0 && height > 0, qPrintable(style));
        // As the editor checks a panel: its box, its size rounded to whole pixels, and its 2-pixel
        // border within the page.
        QVERIFY2(left + std::round(width) + 2 <= displaySize.width(), qPrintable(style));
        QVERIFY2(top + std::round(height) + 2 <= displaySize.height(), qPrintable(style));
        // Edges away from the page's edge stay where snapping puts them.
        const QString snapped = PanelMarkup::regionStyle(region, pageSize);
        // From the third declaration on, the style holds left and top. Those have to match plain
        // snapping on the page size, so a panel is fitted by shrinking its width and height, never
        // by moving it.
        QCOMPARE(style.section("; ", 2), snapped.section("; ", 2));
        QCOMPARE(style == snapped, !nearTheEdge);
    }

    // With no pixels to snap to, the percentages are written as given. Dividing by a size of 0
    // would put inf or nan into the style.
    void panelOfABookWithoutResolutionStaysFinite()
    {
        const QString style = PanelMarkup::regionStyle(PanelRegion(10, 20, 30, 40), QSize(0, 0));
        QCOMPARE(style, QStringLiteral("width: 30%; height: 40%; left: 10%; top: 20%; "));
        QString target, image;
        PanelMarkup::targetStyles(PanelRegion(10, 20, 30, 40), {QSize(0, 0), QSize(0, 0), 1.5}, &target, &image);
        QVERIFY2(!(target + image).contains("inf") && !(target + image).contains("nan"), qPrintable(target + image));
    }

    // The target would be 0.05% times 1.5 of 600 pixels, or 0.45, which rounds to 0. The image's
    // offsets are divided by the target's size, so that 0 must not be used as it is.
    void sliverPanelStaysFinite()
    {
        QString target, image;
        PanelMarkup::targetStyles(PanelRegion(10, 10, 0.05, 0.05), {QSize(600, 800), QSize(600, 800), 1.5},
                                  &target, &image);
        QVERIFY2(!image.contains("inf") && !image.contains("nan"), qPrintable(image));
    }

    // sourceId and targetId have to equal the ids that regionElements checks on the anchor and on
    // the text holder. The comparison is of text, so the order of the keys counts too.
    void magnifyData()
    {
        QCOMPARE(PanelMarkup::magnifyData(3),
                 QStringLiteral("{\"targetId\":\"mag-reg-3-txt\",\"sourceId\":\"reg-3-txt\",\"ordinal\":3}"));
        QCOMPARE(PanelMarkup::magnifyData(12),
                 QStringLiteral("{\"targetId\":\"mag-reg-12-txt\",\"sourceId\":\"reg-12-txt\",\"ordinal\":12}"));
    }

    // The container holds an anchor with two children, the light box and then the view panel with
    // the image. The text holder is not inside it but beside it in the frame, tied to it only by
    // the ids.
    void regionElements()
    {
        QDomDocument doc;
        PanelMarkup::Geometry geometry{QSize(600, 800), QSize(600, 800), 1.5};
        // The image address is passed in already percent-encoded and has to come out unchanged;
        // encoding it again would turn %20 into %2520.
        QDomElement container = PanelMarkup::regionContainer(doc, PanelRegion(10, 20, 30, 40), 2,
                                                             "scaled-images/p%201.png", geometry);
        QDomElement holder = PanelMarkup::regionTextHolder(doc, 2);
        QDomElement frame = doc.createElement("div");
        frame.setAttribute("class", "fs");
        frame.appendChild(container);
        frame.appendChild(holder);
        doc.appendChild(frame);

        QCOMPARE(container.attribute("id"), QStringLiteral("reg-2"));
        QCOMPARE(container.attribute("style"),
                 QStringLiteral("width: 30.0833%; height: 40.0625%; left: 10.0833%; top: 20.0625%; "));
        QDomElement anchor = container.firstChildElement();
        QCOMPARE(anchor.tagName(), QStringLiteral("a"));
        QCOMPARE(anchor.attribute("id"), QStringLiteral("reg-2-txt"));
        QCOMPARE(anchor.attribute("class"), QStringLiteral("app-orvn-magnify"));
        QCOMPARE(anchor.attribute("data-app-orvn-magnify"), PanelMarkup::magnifyData(2));
        QCOMPARE(anchor.childNodes().count(), 2);
        QDomElement lightBox = anchor.firstChildElement();
        QCOMPARE(lightBox.attribute("class"), QStringLiteral("target-mag-lb"));
        // The space gives the element a child, so QDom writes an end tag. An HTML parser takes a
        // self-closed div as an open one and would put what follows inside it.
        QCOMPARE(lightBox.text(), QStringLiteral(" "));
        QDomElement viewPanel = lightBox.nextSiblingElement();
        QCOMPARE(viewPanel.attribute("id"), QStringLiteral("reg-2-magTarget"));
        QCOMPARE(viewPanel.attribute("class"), QStringLiteral("target-mag"));
        QDomElement image = viewPanel.firstChildElement();
        QCOMPARE(image.tagName(), QStringLiteral("img"));
        QCOMPARE(image.attribute("src"), QStringLiteral("scaled-images/p%201.png"));
        QCOMPARE(image.attribute("class"), QStringLiteral("target-mag"));
        QVERIFY(image.attribute("style").endsWith("width: 900px; height: 1200px; "));
        QCOMPARE(holder.attribute("id"), QStringLiteral("mag-reg-2-txt"));
        QCOMPARE(holder.attribute("class"), QStringLiteral("target-mag-parent"));

        // The light box and the holder are written with start and end tags.
        const QString xml = doc.toString(-1);
        QVERIFY2(xml.contains("<div class=\"target-mag-lb\"> </div>"), qPrintable(xml));
        // QDom does not promise an order of attributes, so either of the two may come last.
        QVERIFY2(xml.contains("class=\"target-mag-parent\"></div>")
                     || xml.contains("id=\"mag-reg-2-txt\"></div>"), qPrintable(xml));
        QVERIFY(!xml.contains("target-mag-parent\"/>"));
    }

    // The margins centre the image on the page: (758 - 600) / 2 gives 79 at each side. In the
    // second case 3 spare pixels give margins of 1, and 1 spare pixel gives 0.
    void defaultPageCss()
    {
        QCOMPARE(PanelMarkup::defaultPageLevelCss(QSize(600, 1024), QSize(758, 1024)),
                 QStringLiteral("div.fs {margin-top: 0px;margin-bottom: 0px;margin-left: 79px;"
                                "margin-right: 79px;width: 600px;height: 1024px; }"
                                "img.singlePage {width: 600px;height: 1024px; }"));
        // Odd differences drop the half pixel.
        QCOMPARE(PanelMarkup::defaultPageLevelCss(QSize(599, 1021), QSize(600, 1024)),
                 QStringLiteral("div.fs {margin-top: 1px;margin-bottom: 1px;margin-left: 0px;"
                                "margin-right: 0px;width: 599px;height: 1021px; }"
                                "img.singlePage {width: 599px;height: 1021px; }"));
    }
};

QTEST_APPLESS_MAIN(TestPanelMarkup)
#include "tst_panelmarkup.moc"
