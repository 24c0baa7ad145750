// The page validator on real page files in its offscreen view, with the real scripts: texts
// without a font family, in several user-interface languages, and pages that do not load.

#include "tests/support/CaptureAppender.h"
#include "tests/support/ComicFixture.h"

#include "helpers/BuildFixture.h"
#include "tests/support/SettingsSandbox.h"

#include "app/validation/FixedLayoutPageValidator.h"

#include "book/BookMetadata.h"
#include "book/BookType.h"
#include "book/ComicBook.h"
#include "book/ComicPage.h"
#include "book/RegionDetectionThread.h"
#include "book/LocalizationUtils.h"
#include "book/Page.h"
#include "platform/Logger.h"

#include <QDir>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using Vellor::Validator::FixedLayoutPageValidator;
using namespace BuildFixture;

namespace {

QByteArray pageFile(const QString &css, const QString &body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title>"
                          "<style type=\"text/css\">%1</style></head><body>%2</body></html>\n")
        .arg(css, body)
        .toUtf8();
}

// One panel as the editor writes it: container, anchor with its ordinal, view panel with an image.
QString panel(int n, int ordinal, const QRect &box, const QRect &view = QRect(0, 0, 200, 150))
{
    return QStringLiteral("<div id=\"reg-%1\" style=\"left:%3px;top:%4px;width:%5px;height:%6px\">"
                          "<a id=\"a-%1\" class=\"app-orvn-magnify\" data-app-orvn-magnify="
                          "'{\"targetId\":\"t-%1\",\"sourceId\":\"a-%1\",\"ordinal\":%2}'>"
                          "<div class=\"target-mag-lb\"> </div>"
                          "<div id=\"v-%1\" class=\"target-mag\" style=\"left:%7px;top:%8px;width:%9px;height:%10px\">"
                          "<img class=\"target-mag\" src=\"x.png\"/></div></a></div>")
        .arg(n).arg(ordinal)
        .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
        .arg(view.x()).arg(view.y()).arg(view.width()).arg(view.height());
}

// One panel as the editor's design view stores it: the container and its anchor, then the
// view panel in a holder of its own; every box placed by a rule of the page's sheet.
QString storedPanel(int n, int ordinal)
{
    return QStringLiteral("<div id=\"reg-%1\">"
                          "<a class=\"app-orvn-magnify\" data-app-orvn-magnify='{\"targetId\": "
                          "\"reg-%1-magTargetParent\", \"ordinal\": %2}'></a></div>")
        .arg(n).arg(ordinal);
}

QString storedView(int n)
{
    return QStringLiteral("<div id=\"reg-%1-magTargetParent\" class=\"target-mag-parent\">"
                          "<div class=\"target-mag-lb\"></div>"
                          "<div id=\"reg-%1-magTarget\" class=\"target-mag\"><img src=\"x.png\"/></div></div>")
        .arg(n);
}

// The sheet of a page of the editor: the frame at the wizard's display size, hidden views.
QString storedSheet(const QString &rules)
{
    return QStringLiteral("body { font-family: serif; margin: 0; } "
                          "div.fs { position: relative; width: 758px; height: 1024px; } "
                          "div.fs > div, div.target-mag { position: absolute; } "
                          "div.target-mag-parent { display: none; } ")
        + rules;
}

QStringList messagesOf(const QList<ValidationMessage> &findings)
{
    QStringList messages;
    for (const ValidationMessage &m : findings)
        messages << m.message;
    return messages;
}

} // namespace

class TestPageValidator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void textsWithoutFontFamilyAreFound_data();
    void textsWithoutFontFamilyAreFound();
    void findingsAreInTheUserInterfaceLanguage_data();
    void findingsAreInTheUserInterfaceLanguage();
    void panelsTheEditorMarksAsOverlappingAreFindings_data();
    void panelsTheEditorMarksAsOverlappingAreFindings();
    void aPanelIsFoundOutsideThePageOnlyWhenItsBoxIs_data();
    void aPanelIsFoundOutsideThePageOnlyWhenItsBoxIs();
    void aViewThatDoesNotFitNamesItsOwnPanel_data();
    void aViewThatDoesNotFitNamesItsOwnPanel();
    void detectedPanelsLieInsideThePage_data();
    void detectedPanelsLieInsideThePage();
    void prefixedElementsOfAnXhtmlPageAreFoundAsTheirNames_data();
    void prefixedElementsOfAnXhtmlPageAreFoundAsTheirNames();
    void aPageWhoseScriptUsesJQuerysNamesIsValidatedAlike_data();
    void aPageWhoseScriptUsesJQuerysNamesIsValidatedAlike();
    void oneValidatorChecksPagesInTurn();
    void aPageThatDoesNotLoadIsAFinding();
    void aNullPageGivesNothing();
    void aPageNamingTheEntitySetsItPullsInIsValidatedAsItsXml_data();
    void aPageNamingTheEntitySetsItPullsInIsValidatedAsItsXml();

private:
    Vellor::Page *writePage(const QString &name, const QByteArray &bytes);

    SettingsSandbox m_sandbox;
    QTemporaryDir m_dir;
    std::unique_ptr<Vellor::ComicBook> m_book;
    std::shared_ptr<Vellor::Log::CaptureAppender> m_capture;
    int m_pages = 0;
};

void TestPageValidator::initTestCase()
{
    m_book = std::make_unique<Vellor::ComicBook>(QStringLiteral("Pages"), m_dir.filePath(QStringLiteral("Pages")));
    m_capture = std::make_shared<Vellor::Log::CaptureAppender>();
    Vellor::Log::Logger::addAppender(m_capture);
}

void TestPageValidator::init()
{
    LocalizationUtils::setLocale(QStringLiteral("en"));
    m_capture->clear();
}

void TestPageValidator::cleanupTestCase()
{
    Vellor::Log::Logger::removeAppender(m_capture);
}

Vellor::Page *TestPageValidator::writePage(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(m_book->htmlDirectory()).filePath(QStringLiteral("page-%1.xhtml").arg(++m_pages));
    writeBytes(path, bytes);
    return m_book->addPage(path, name);
}

void TestPageValidator::aPageNamingTheEntitySetsItPullsInIsValidatedAsItsXml_data()
{
    const QString lat1 = "<!ENTITY % HTMLlat1 PUBLIC \"-//W3C//ENTITIES Latin 1 for XHTML//EN\" "
                         "\"http://www.w3.org/TR/xhtml1/DTD/xhtml-lat1.ent\">";
    const QString symbol = "<!ENTITY % HTMLsymbol PUBLIC \"-//W3C//ENTITIES Symbols for XHTML//EN\" "
                           "\"http://www.w3.org/TR/xhtml1/DTD/xhtml-symbol.ent\">";
    QTest::addColumn<QString>("doctype");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("written");
    QTest::newRow("Latin 1") << "<!DOCTYPE html [" + lat1 + " %HTMLlat1;]>" << "Caf&eacute;&nbsp;fin"
                             << QString::fromUtf8("Caf\u00e9\u00a0fin");
    QTest::newRow("two sets and a declaration of its own")
        << "<!DOCTYPE html [<!ENTITY who \"Z&oacute;e\">" + lat1 + "%HTMLlat1;" + symbol + "%HTMLsymbol;]>"
        << "&who;&hellip;" << QString::fromUtf8("Z\u00f3e\u2026");
}

// Such a page is validated as the same page with its characters written: the validator's
// reader, too, takes neither its head for its body nor its subset for text.
void TestPageValidator::aPageNamingTheEntitySetsItPullsInIsValidatedAsItsXml()
{
    QFETCH(QString, doctype);
    QFETCH(QString, names);
    QFETCH(QString, written);
    const QString head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n%1\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                         "<head><title>t</title><style type=\"text/css\">h1 { font-family: serif; }</style></head>"
                         "<body><h1>Title</h1><p>%2</p></body></html>\n";
    FixedLayoutPageValidator validator;
    const QStringList control = messagesOf(validator.validate(writePage("Control", head.arg("", written).toUtf8())));
    QCOMPARE(control, QStringList{"No font family specified for text: " + written});
    const QStringList found = messagesOf(validator.validate(writePage("Named", head.arg(doctype, names).toUtf8())));
    QCOMPARE(found, control);
}

void TestPageValidator::textsWithoutFontFamilyAreFound_data()
{
    QTest::addColumn<QString>("css");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("findings");
    const QString prefix = QStringLiteral("No font family specified for text: ");
    QTest::newRow("body rule sets the font") << "body { font-family: Georgia; }" << "<p>Hello world</p>"
                                             << QStringList();
    QTest::newRow("inherit does not count") << "p { font-family: inherit; }" << "<p>Hello world</p>"
                                            << QStringList{prefix + "Hello worl"};
    QTest::newRow("inherit under a font") << "div { font-family: Georgia; } p { font-family: inherit; }"
                                          << "<div><p>Hello world</p></div>" << QStringList();
    QTest::newRow("short text whole") << "" << "Hello" << QStringList{prefix + "Hello"};
    QTest::newRow("long text cut to ten") << "" << "Hello world, this is a page"
                                          << QStringList{prefix + "Hello worl"};
    QTest::newRow("two texts under one element") << "" << "<p>first<br/>second</p>"
                                                 << QStringList{prefix + "first", prefix + "second"};
    QTest::newRow("style attribute does not count") << "" << "<p style=\"font-family: Georgia\">styled</p>"
                                                    << QStringList{prefix + "styled"};
    QTest::newRow("blank text passes") << "" << "<p>   </p>" << QStringList();
    // The text of style sheets and scripts is no page text, also inside an SVG picture.
    const QString svgStyle = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
        "<style type=\"text/css\">.ps00 {stroke:none;fill:#221F1F; }</style>"
        "<rect class=\"ps00\" width=\"10\" height=\"10\"/></svg>");
    QTest::newRow("style in the body") << "p { font-family: Georgia; }"
                                       << "<style type=\"text/css\">.ps00 {stroke:none;}</style><p>Hello</p>"
                                       << QStringList();
    QTest::newRow("style in an SVG picture") << "p { font-family: Georgia; }" << svgStyle + "<p>Hello</p>"
                                             << QStringList();
    QTest::newRow("script in the body") << "p { font-family: Georgia; }"
                                        << "<script type=\"text/javascript\">var shown = 1;</script><p>Hello</p>"
                                        << QStringList();
    QTest::newRow("unstyled text beside a style still found")
        << "" << "<style type=\"text/css\">.ps00 {stroke:none;}</style>" + svgStyle + "<p>loose text</p>"
        << QStringList{prefix + "loose text"};
    QTest::newRow("accented and CJK text kept") << "" << "<p>Ça déborde</p><p>日本語の長いテキストです</p>"
                                                << QStringList{prefix + "Ça déborde", prefix + "日本語の長いテキスト"};
}

void TestPageValidator::textsWithoutFontFamilyAreFound()
{
    QFETCH(QString, css);
    QFETCH(QString, body);
    QFETCH(QStringList, findings);
    Vellor::Page *page = writePage(QStringLiteral("Cover"), pageFile(css, body));
    FixedLayoutPageValidator validator;
    const QList<ValidationMessage> result = validator.validate(page);
    QCOMPARE(messagesOf(result), findings);
    for (const ValidationMessage &m : result)
        QCOMPARE(m.file, QStringLiteral("Cover"));
    for (const QString &f : findings)
        QVERIFY(m_capture->contains(QStringLiteral("Validator.FixedLayoutPageValidator"), Vellor::Log::Level::Info,
                                    QStringLiteral("Page validation result message: Cover: ") + f));
}

void TestPageValidator::findingsAreInTheUserInterfaceLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("finding");
    // The first ten characters of the trimmed text, the blank after "aus" included.
    QTest::newRow("de") << "de" << QStringLiteral("Keine Schriftfamilie angegeben für Text: Grüße aus ");
    QTest::newRow("ja") << "ja" << QStringLiteral("テキストにフォントファミリーが指定されていません: Grüße aus ");
    QTest::newRow("ru") << "ru" << QStringLiteral("Для текста не указано семейство шрифтов: Grüße aus ");
}

void TestPageValidator::findingsAreInTheUserInterfaceLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, finding);
    LocalizationUtils::setLocale(locale);
    QCOMPARE(LocalizationUtils::locale(), locale);
    Vellor::Page *page = writePage(QStringLiteral("Seite"), pageFile(QString(), QStringLiteral("<p>Grüße aus Köln</p>")));
    FixedLayoutPageValidator validator;
    QCOMPARE(messagesOf(validator.validate(page)), QStringList{finding});
}

void TestPageValidator::panelsTheEditorMarksAsOverlappingAreFindings_data()
{
    QTest::addColumn<QString>("panels");
    QTest::addColumn<QStringList>("findings");
    const QRect top(20, 20, 560, 360);
    const QRect bottom(20, 410, 560, 360);
    QTest::newRow("panels apart") << panel(1, 1, top) + panel(2, 2, bottom) << QStringList();
    QTest::newRow("one panel over another")
        << panel(1, 1, top) + panel(2, 2, QRect(300, 200, 280, 300)) << QStringList{"Panel #1 overlaps panel #2"};
    QTest::newRow("ordinals name the panels")
        << panel(1, 3, top) + panel(2, 1, bottom) + panel(3, 2, QRect(40, 300, 100, 300))
        << QStringList{"Panel #3 overlaps panel #2", "Panel #1 overlaps panel #2"};
    QTest::newRow("a panel past the page's edge")
        << panel(1, 1, top) + panel(2, 2, QRect(20, 410, 600, 360)) << QStringList{"Panel #2 reaches outside the page"};
    QTest::newRow("a view larger than the screen")
        << panel(1, 1, top, QRect(0, 0, 1000, 400)) + panel(2, 2, bottom)
        << QStringList{"The view of panel #1 does not fit the screen"};
}

void TestPageValidator::panelsTheEditorMarksAsOverlappingAreFindings()
{
    QFETCH(QString, panels);
    QFETCH(QStringList, findings);
    const QString css = QStringLiteral("body { font-family: serif; margin: 0; } "
                                       "div.fs { position: relative; width: 600px; height: 800px; } "
                                       "div.fs > div, div.target-mag { position: absolute; }");
    Vellor::Page *page = writePage(QStringLiteral("Trois"),
                                   pageFile(css, QStringLiteral("<div class=\"fs\">%1</div>").arg(panels)));
    FixedLayoutPageValidator validator;
    const QList<ValidationMessage> result = validator.validate(page);
    QCOMPARE(messagesOf(result), findings);
    for (const ValidationMessage &m : result) {
        QCOMPARE(m.file, QStringLiteral("Trois"));
        QVERIFY(m_capture->contains(QStringLiteral("Validator.FixedLayoutPageValidator"), Vellor::Log::Level::Info,
                                    QStringLiteral("Page validation result message: Trois: ") + m.message));
    }
}

void TestPageValidator::aPanelIsFoundOutsideThePageOnlyWhenItsBoxIs_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("outside");
    // The panel's outline is drawn inside its box: a box that ends at the page's edge is on it.
    QTest::newRow("new panel in the top right corner") << "left: 75%; width: 25%; top: 0%; height: 25%" << false;
    QTest::newRow("dragged to the page's bottom") << "left: 10%; width: 30%; top: 30.34%; height: 69.65%"
                                                  << false;
    QTest::newRow("ending at 99.99% both ways") << "left: 50.01%; width: 49.98%; top: 60%; height: 39.99%"
                                                << false;
    QTest::newRow("the whole page") << "left: 0%; width: 100%; top: 0%; height: 100%" << false;
    QTest::newRow("detected, three pixels short of the edges")
        << "width: 60.5937%; height: 69.9707%; left: 39.0172%; top: 29.7363%; " << false;
    QTest::newRow("a pixel past the right edge") << "left: 75%; width: 25.2%; top: 10%; height: 20%" << true;
    QTest::newRow("past the bottom edge") << "left: 10%; width: 30%; top: 30.34%; height: 69.8%" << true;
    QTest::newRow("a pixel before the left edge") << "left: -0.2%; width: 30%; top: 10%; height: 20%" << true;
    QTest::newRow("above the top edge") << "left: 10%; width: 30%; top: -1%; height: 20%" << true;
}

void TestPageValidator::aPanelIsFoundOutsideThePageOnlyWhenItsBoxIs()
{
    QFETCH(QString, box);
    QFETCH(bool, outside);
    const QString rules =
        QStringLiteral("#reg-1 { %1 } #reg-1-magTarget { left: 0%; top: 0%; width: 50%; height: 50%; }").arg(box);
    const QString body = QStringLiteral("<div class=\"fs\">%1%2</div>").arg(storedPanel(1, 1), storedView(1));
    Vellor::Page *page = writePage(QStringLiteral("Edge"), pageFile(storedSheet(rules), body));
    FixedLayoutPageValidator validator;
    QCOMPARE(messagesOf(validator.validate(page)),
             outside ? QStringList{"Panel #1 reaches outside the page"} : QStringList());
}

void TestPageValidator::aViewThatDoesNotFitNamesItsOwnPanel_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QList<int>>("ordinals");
    QTest::addColumn<QStringList>("findings");
    const QString panels = QStringLiteral("#reg-1 { left: 5%; top: 5%; width: 40%; height: 20%; } "
                                          "#reg-2 { left: 55%; top: 5%; width: 40%; height: 20%; } "
                                          "#reg-3 { left: 5%; top: 55%; width: 40%; height: 20%; } ");
    const QString views = QStringLiteral("#reg-1-magTarget { left: 0%; top: 0%; width: 60%; height: 30%; } "
                                         "#reg-2-magTarget { left: 40%; top: 0%; width: 60%; height: 30%; } "
                                         "#reg-3-magTarget { left: 0%; top: 50%; width: 60%; height: 30%; } ");
    // Set by the editor's own adjustment after a drag.
    const QString secondOff = QStringLiteral("#reg-2-magTarget { left: -0.12%; } ");
    QTest::newRow("only panel 2's view off the screen")
        << panels + views + secondOff << QList<int>{1, 2, 3}
        << QStringList{"The view of panel #2 does not fit the screen"};
    QTest::newRow("named by its ordinal")
        << panels + views + secondOff << QList<int>{2, 3, 1}
        << QStringList{"The view of panel #3 does not fit the screen"};
    QTest::newRow("the last panel's view too large")
        << panels + views + QStringLiteral("#reg-3-magTarget { height: 1600px; } ") << QList<int>{1, 2, 3}
        << QStringList{"The view of panel #3 does not fit the screen"};
    QTest::newRow("two views off the screen")
        << panels + views + secondOff + QStringLiteral("#reg-3-magTarget { top: -2px; } ") << QList<int>{1, 2, 3}
        << QStringList{"The view of panel #2 does not fit the screen", "The view of panel #3 does not fit the screen"};
    QTest::newRow("every view on the screen") << panels + views << QList<int>{1, 2, 3} << QStringList();
}

void TestPageValidator::aViewThatDoesNotFitNamesItsOwnPanel()
{
    QFETCH(QString, rules);
    QFETCH(QList<int>, ordinals);
    QFETCH(QStringList, findings);
    QString body = QStringLiteral("<div class=\"fs\">");
    for (int n = 1; n <= ordinals.size(); ++n)
        body += storedPanel(n, ordinals[n - 1]);
    for (int n = 1; n <= ordinals.size(); ++n)
        body += storedView(n);
    body += QStringLiteral("</div>");
    Vellor::Page *page = writePage(QStringLiteral("Views"), pageFile(storedSheet(rules), body));
    FixedLayoutPageValidator validator;
    QCOMPARE(messagesOf(validator.validate(page)), findings);
}

void TestPageValidator::detectedPanelsLieInsideThePage_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QList<QRect>>("panels");
    // Page shapes of real comics in a book of the wizard's 758 x 1024: panels that touch the
    // image's edges, where detection finds boxes that reach them.
    QTest::newRow("tall page, last panel in the corner")
        << QSize(994, 1528)
        << QList<QRect>{QRect(44, 41, 428, 424), QRect(491, 39, 457, 425), QRect(44, 487, 290, 425),
                        QRect(44, 932, 290, 551), QRect(354, 486, 640, 1042)};
    QTest::newRow("strip of panels the image's height")
        << QSize(700, 264) << QList<QRect>{QRect(4, 4, 220, 260), QRect(464, 4, 236, 260)};
    QTest::newRow("strip of panels flush with every edge")
        << QSize(1406, 564) << QList<QRect>{QRect(0, 0, 390, 564), QRect(804, 0, 292, 564), QRect(1115, 0, 291, 564)};
    QTest::newRow("square page, right column and bottom row at the edge")
        << QSize(600, 607)
        << QList<QRect>{QRect(7, 7, 280, 186), QRect(323, 7, 277, 186), QRect(7, 206, 339, 189),
                        QRect(353, 206, 247, 189), QRect(7, 408, 202, 199), QRect(217, 408, 192, 199),
                        QRect(417, 408, 183, 199)};
}

void TestPageValidator::detectedPanelsLieInsideThePage()
{
    QFETCH(QSize, image);
    QFETCH(QList<QRect>, panels);
    QTemporaryDir dir;
    Vellor::ComicBook book(QStringLiteral("Detected"), dir.filePath(QStringLiteral("Detected")));
    BookMetadata metadata = book.bookMetadata();
    metadata.setOriginalWidth(758);
    metadata.setOriginalHeight(1024);
    book.setBookMetadata(metadata);
    const QString scan = dir.filePath(QStringLiteral("scan.png"));
    QVERIFY(ComicImages::page(image, panels).save(scan));
    auto *page = qobject_cast<Vellor::ComicPage *>(book.insertPage(Vellor::ComicBookType, 0));
    QVERIFY(page);
    page->scaleImage(scan, QString(), QRect());
    QTRY_VERIFY_WITH_TIMEOUT(!page->isScaling(), 30000);
    QTRY_VERIFY(book.isSaveEnabled());
    Vellor::RegionDetectionThread run(page);
    run.start();
    QVERIFY(run.wait(60000));
    QVERIFY(run.succeeded());
    QCOMPARE(int(page->getRegions().size()), panels.size());
    // What a Build does before it validates.
    book.generateNCX(true);
    book.generateOPF();
    QVERIFY(!book.isModified());

    // Stored inside the page, on disk.
    const QString stored = QString::fromUtf8(bytesOf(page->getFilePath()));
    QRegularExpressionMatchIterator containers =
        QRegularExpression(QStringLiteral("<div[^>]* id=\"reg-\\d+\"[^>]*>")).globalMatch(stored);
    int count = 0;
    while (containers.hasNext()) {
        const QString tag = containers.next().captured(0);
        const auto value = [&](const QString &name) {
            return QRegularExpression("[\"; ]" + name + ": ([-0-9.e+]+)%").match(tag).captured(1).toDouble();
        };
        QVERIFY2(value("left") >= 0 && value("top") >= 0 && value("left") + value("width") <= 100
                     && value("top") + value("height") <= 100,
                 qPrintable(tag));
        ++count;
    }
    QCOMPARE(count, panels.size());

    FixedLayoutPageValidator validator;
    const QStringList findings = messagesOf(validator.validate(page));
    QVERIFY2(findings.filter(QStringLiteral("reaches outside the page")).isEmpty(), qPrintable(findings.join('\n')));
}

void TestPageValidator::prefixedElementsOfAnXhtmlPageAreFoundAsTheirNames_data()
{
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QStringList>("findings");
    const QString overlap = QStringLiteral("Panel #1 overlaps panel #2");
    const QString tooLarge = QStringLiteral("The view of panel #1 does not fit the screen");
    QTest::newRow("unprefixed") << "a" << "div" << QStringList{overlap, tooLarge};
    QTest::newRow("prefixed anchors") << "h:a" << "div" << QStringList{overlap, tooLarge};
    QTest::newRow("prefixed boxes and views") << "a" << "h:div" << QStringList{overlap, tooLarge};
    QTest::newRow("both prefixed") << "h:a" << "h:div" << QStringList{overlap, tooLarge};
}

// An XHTML page may name its elements with a prefix bound to the XHTML namespace: they are
// the page's anchors and views all the same, as the editor's page scripts find them.
void TestPageValidator::prefixedElementsOfAnXhtmlPageAreFoundAsTheirNames()
{
    QFETCH(QString, anchor);
    QFETCH(QString, holder);
    QFETCH(QStringList, findings);
    const QString css = QStringLiteral("body { margin: 0; font-family: serif; } "
                                       "div.fs { position: relative; width: 600px; height: 800px; } "
                                       "div.fs > div, div.target-mag { position: absolute; }");
    QString panels = panel(1, 1, QRect(20, 20, 560, 360), QRect(0, 0, 1000, 400)) + panel(2, 2, QRect(300, 200, 280, 300));
    panels.replace(QStringLiteral("<a "), "<" + anchor + " ").replace(QStringLiteral("</a>"), "</" + anchor + ">");
    panels.replace(QRegularExpression(QStringLiteral("<div id=\"v-")), "<" + holder + " id=\"v-");
    panels.replace(QRegularExpression(QStringLiteral("(<img class=\"target-mag\" src=\"x.png\"/>)</div>")),
                   "\\1</" + holder + ">");
    QByteArray page = pageFile(css, QStringLiteral("<div class=\"fs\">%1</div>").arg(panels));
    page.replace("<html xmlns=\"http://www.w3.org/1999/xhtml\">",
                 "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:h=\"http://www.w3.org/1999/xhtml\">");
    FixedLayoutPageValidator validator;
    QCOMPARE(messagesOf(validator.validate(writePage(QStringLiteral("Prefixed"), page))), findings);
}

void TestPageValidator::aPageWhoseScriptUsesJQuerysNamesIsValidatedAlike_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("no script") << QString();
    QTest::newRow("a variable $") << "var $ = 5;";
    QTest::newRow("a function jQuery") << "function jQuery() { return 1; }";
    QTest::newRow("a property $") << "window.$ = 'mine';";
    QTest::newRow("both names read") << "var kept = typeof $ + typeof jQuery;";
    // A page's script may replace what a script of its own would use.
    QTest::newRow("its own eval") << "window.eval = function () { return 0; };";
    QTest::newRow("arrays without forEach") << "Array.prototype.forEach = undefined;";
    QTest::newRow("arrays without some") << "Array.prototype.some = undefined;";
    QTest::newRow("properties not defined") << "Object.defineProperty = function (o) { return o; };";
}

// Naming a panel whose view does not fit takes jQuery: a page's own use of its names changes
// nothing found, and every finding is there.
void TestPageValidator::aPageWhoseScriptUsesJQuerysNamesIsValidatedAlike()
{
    QFETCH(QString, script);
    const QString css = QStringLiteral("body { margin: 0; } p { font-family: serif; } "
                                       "div.fs { position: relative; width: 600px; height: 800px; } "
                                       "div.fs > div, div.target-mag { position: absolute; }");
    const QString own = script.isEmpty() ? QString()
                                         : QStringLiteral("<script type=\"text/javascript\">%1</script>").arg(script);
    const QRect top(20, 20, 560, 360);
    Vellor::Page *page = writePage(
        QStringLiteral("Own"),
        pageFile(css, own + QStringLiteral("<p>Text</p><div class=\"fs\">%1</div>")
                                .arg(panel(1, 1, top, QRect(0, 0, 1000, 400)) + panel(2, 2, QRect(300, 200, 280, 300)))));
    FixedLayoutPageValidator validator;
    QCOMPARE(messagesOf(validator.validate(page)),
             (QStringList{"Panel #1 overlaps panel #2", "The view of panel #1 does not fit the screen"}));
}

void TestPageValidator::oneValidatorChecksPagesInTurn()
{
    const QString prefix = QStringLiteral("No font family specified for text: ");
    QList<Vellor::Page *> pages{writePage(QStringLiteral("A"), pageFile(QString(), QStringLiteral("alpha"))),
                                writePage(QStringLiteral("B"), pageFile(QStringLiteral("body{font-family:serif}"),
                                                                        QStringLiteral("beta"))),
                                writePage(QStringLiteral("C"), pageFile(QString(), QStringLiteral("gamma")))};
    FixedLayoutPageValidator validator;
    QCOMPARE(validator.validate(pages[0]), QList<ValidationMessage>({{"A", prefix + "alpha"}}));
    QCOMPARE(validator.validate(pages[1]), QList<ValidationMessage>{});
    QCOMPARE(validator.validate(pages[2]), QList<ValidationMessage>({{"C", prefix + "gamma"}}));
    // The same page again is loaded afresh.
    QCOMPARE(validator.validate(pages[0]), QList<ValidationMessage>({{"A", prefix + "alpha"}}));
    QVERIFY(!m_capture->containsText(QStringLiteral("failed to install")));
}

void TestPageValidator::aPageThatDoesNotLoadIsAFinding()
{
    Vellor::Page *page = writePage(QStringLiteral("Gone"), pageFile(QString(), QStringLiteral("text")));
    QFile::remove(page->getFilePath());
    FixedLayoutPageValidator validator;
    const QList<ValidationMessage> findings = validator.validate(page);
    QCOMPARE(findings.size(), 1);
    QCOMPARE(findings.first().file, QStringLiteral("Gone"));
    QCOMPARE(findings.first().message, QStringLiteral("The page could not be loaded for validation"));
}

void TestPageValidator::aNullPageGivesNothing()
{
    FixedLayoutPageValidator validator;
    QCOMPARE(validator.validate(nullptr), QList<ValidationMessage>{});
    QVERIFY(m_capture->contains(QStringLiteral("Validator.FixedLayoutPageValidator"), Vellor::Log::Level::Error,
                                QStringLiteral("can not validate null page")));
}

QTEST_MAIN(TestPageValidator)
#include "tst_pagevalidator.moc"
