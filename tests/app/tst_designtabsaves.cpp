// What the design tab stores into pages that are shown and left: comic pages of the editor and
// of other tools on a real tab widget with the real design view and its page scripts, with the
// page files read back from disk afterwards.

#include "app/shell/SearchableTextEdit.h"
#include "app/tabs/DesignViewTab.h"
#include "app/tabs/HTMLViewTab.h"
#include "app/tabs/TabManager.h"

#include "tests/support/ComicFixture.h"
#include "tests/support/SettingsSandbox.h"

#include "book/BookType.h"
#include "book/ComicPage.h"
#include "book/Constants.h"
#include "book/LXSettings.h"
#include "book/QFileUtils.h"
#include "web/PluginWidget.h"
#include "web/designviews/ComicDesignView.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

#include <memory>

using Vellor::ComicPage;

namespace {

const QSize kPageSize(600, 800);
const int kSettleTimeoutMs = 15000;
const double kTolerancePercent = 0.1;
const QString kPageSheetLink =
    QStringLiteral("data-app-orvn-lx-created-style=\"data-app-orvn-lx-created-style\"");

QWidget *bookPage(const QString &name)
{
    auto *page = new QWidget;
    page->setObjectName(name);
    new QHBoxLayout(page);
    return page;
}

QString jsString(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// What a script finds in a page file as a reader opens it.
QVariant readOnDisk(const QString &file, const QString &script)
{
    QWebPage reader;
    reader.setViewportSize(kPageSize);
    bool done = false;
    QObject::connect(&reader, &QWebPage::loadFinished, [&done] { done = true; });
    reader.mainFrame()->load(QUrl::fromLocalFile(file));
    if (!QTest::qWaitFor([&done] { return done; }, kSettleTimeoutMs))
        return {};
    return reader.mainFrame()->evaluateJavaScript(script);
}

// The texts of the text panels of a page file.
QStringList textsOnDisk(const QString &file)
{
    return readOnDisk(file, QStringLiteral(
        "(function(){var out=[]; var t=document.querySelectorAll('div.fs .target-mag-text');"
        "for(var i=0;i<t.length;++i) out.push(t[i].textContent); return out;})()")).toStringList();
}

// The geometry each panel box of a page file declares, in its own style or in a rule: by
// selector ("#reg-1", "#reg-1-magTarget", "#reg-1-magTarget img"), the four values.
QMap<QString, QString> geometryOnDisk(const QString &file)
{
    const QVariantMap map = readOnDisk(file, QStringLiteral(
        "(function(){var out={}; var names=['top','left','width','height'];"
        "function declared(el){var rules=window.getMatchedCSSRules(el,'')||[]; var text=[];"
        " for(var n=0;n<names.length;++n){var v=el.style.getPropertyValue(names[n]);"
        "  for(var r=rules.length-1;!v&&r>=0;--r) v=rules[r].style.getPropertyValue(names[n]);"
        "  text.push(names[n]+': '+v);} return text.join('; ');}"
        "var els=document.querySelectorAll('div.fs [id]');"
        "for(var i=0;i<els.length;++i){var id=els[i].id;"
        " if(!/^reg-\\d+(-magTarget)?$/.test(id)) continue;"
        " out['#'+id]=declared(els[i]);"
        " var img=els[i].querySelector('img'); if(/-magTarget$/.test(id)&&img) out['#'+id+' img']=declared(img);}"
        "return out;})()")).toMap();
    QMap<QString, QString> geometry;
    for (auto it = map.begin(); it != map.end(); ++it)
        geometry.insert(it.key(), it.value().toString());
    return geometry;
}

// The panels of a page file as a reader lays them out, in percent of its frame, in ordinal
// order. The frame gets the page size: a page without its sheet has no height of its own.
QList<QRectF> panelsOnDisk(const QString &file)
{
    const QVariantList list = readOnDisk(file, QStringLiteral(
        "(function(){var fs=document.querySelector('div.fs');"
        "if(fs.getBoundingClientRect().height===0) fs.style.height='%1px';"
        "var f=fs.getBoundingClientRect(); var out=[];"
        "var anchors=document.querySelectorAll('div.fs a.app-orvn-magnify');"
        "for(var i=0;i<anchors.length;++i){var a=anchors[i];"
        " var ordinal=JSON.parse(a.getAttribute('data-app-orvn-magnify')).ordinal;"
        " var r=a.parentNode.getBoundingClientRect();"
        " out.push({o:ordinal,x:(r.left-f.left)*100/f.width,y:(r.top-f.top)*100/f.height,"
        "  w:r.width*100/f.width,h:r.height*100/f.height});}"
        "out.sort(function(a,b){return a.o-b.o;}); return out;})()").arg(kPageSize.height())).toList();
    QList<QRectF> panels;
    for (const QVariant &v : list) {
        const QVariantMap m = v.toMap();
        panels << QRectF(m["x"].toDouble(), m["y"].toDouble(), m["w"].toDouble(), m["h"].toDouble());
    }
    return panels;
}

QString describe(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestDesignTabSaves : public QObject
{
    Q_OBJECT

    SettingsSandbox sandbox;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ComicFixtureBook> book;
    std::unique_ptr<QTabWidget> tabWidget;
    std::unique_ptr<TabManager> manager;

    // A page as the model writes it: panels in inline styles, the page sheet linked.
    ComicPage *savedPage(const QString &name, const std::vector<PanelRegion> &regions)
    {
        ComicPage *page = book->insertComicPage(name);
        const QString image = dir->filePath(name + ".png");
        ComicImages::page(kPageSize, ComicImages::grid(kPageSize)).save(image);
        page->scaleImage(image, QString(), QRect());
        page->completeScaling();
        page->setRegions(regions);
        if (!page->save())
            return nullptr;
        page->parsePage();
        return page;
    }

    // The same page as another tool or a hand would leave it: no page-level style sheet.
    ComicPage *pageWithoutSheet(const QString &name, const std::vector<PanelRegion> &regions)
    {
        ComicPage *made = savedPage(name, regions);
        if (!made)
            return nullptr;
        const QString file = made->getFilePath();
        book->forget(made);
        delete made;
        QString text = QFileUtils::readTextFile(file);
        const int link = text.indexOf(kPageSheetLink);
        const int start = text.lastIndexOf(QLatin1Char('<'), link);
        const int end = text.indexOf(QLatin1Char('>'), link);
        if (link < 0 || start < 0 || end < 0)
            return nullptr;
        text.remove(start, end - start + 1);
        QFile::remove(QDir(book->htmlDirectory()).filePath(kStylePrefix + name + ".css"));
        if (!QFileUtils::writePlainTextFile(file, text))
            return nullptr;
        return qobject_cast<ComicPage *>(book->addPage(file, name));
    }

    ComicPage *reopened(ComicPage *page)
    {
        // The views let go of the page before it goes.
        manager->clearPages();
        const QString file = page->getFilePath();
        const QString name = page->getPageName();
        book->forget(page);
        delete page;
        auto *again = qobject_cast<ComicPage *>(book->addPage(file, name));
        again->parsePage();
        return again;
    }

    ComicDesignView *designView() const
    {
        return static_cast<ComicDesignView *>(
            static_cast<DesignViewTab *>(manager->tab(TabManager::DesignTabIndex))->designView());
    }
    HTMLViewTab *htmlTab() const { return static_cast<HTMLViewTab *>(manager->tab(TabManager::HtmlTabIndex)); }

    QVariant js(const QString &script) { return designView()->frame()->evaluateJavaScript(script); }

    // Shown in the design tab until its scripts have settled, as a user sees it.
    bool showSettled(ComicPage *page)
    {
        manager->changePage(page);
        return QTest::qWaitFor([this] { return designView()->isReady() && js("pageLoaded === true").toBool(); },
                               kSettleTimeoutMs);
    }

    void clickTab(int position)
    {
        QTabBar *bar = tabWidget->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(position).center());
    }

    // The page's text in the HTML tab, for a test to change.
    QString htmlTabText(ComicPage *page)
    {
        clickTab(TabManager::HtmlTabIndex);
        manager->changePage(page);
        return htmlTab()->textEdit()->toPlainText();
    }

    // The changed text shown in the design tab (a panel moved there when editPanels is set)
    // and back in the HTML tab; then the page saved: its file's text.
    QString savedThroughTheDesignTab(ComicPage *page, const QString &text, bool editPanels)
    {
        htmlTab()->textEdit()->setPlainText(text);
        clickTab(TabManager::DesignTabIndex);
        [&] {
            QVERIFY(QTest::qWaitFor([this] { return designView()->isReady() && js("pageLoaded === true").toBool(); },
                                    kSettleTimeoutMs));
            if (editPanels) {
                js("document.getElementById('reg-1').style.top = '40px';");
                QVERIFY(manager->isDirty());
            }
            clickTab(TabManager::HtmlTabIndex);
            QVERIFY(page->save());
        }();
        return QFileUtils::readTextFile(page->getFilePath());
    }

    // The editor's real template sheet: it places the frame and the panels.
    void writeTemplateSheet()
    {
        QString css = QFileUtils::readTextFile(QStringLiteral(":/css/css/template-style.css"));
        css.replace(kBorderColorPlaceholder, QStringLiteral("#000000"));
        css.replace(kBorderWidthPlaceholder, QStringLiteral("2"));
        QVERIFY(QFileUtils::writePlainTextFile(book->templateCssPath(), css));
    }

    static std::vector<PanelRegion> threePanels()
    {
        return {PanelRegion(5, 3.75, 43.33, 42.5), PanelRegion(51.67, 3.75, 43.33, 42.5),
                PanelRegion(5, 52.5, 90, 42.5)};
    }

    // What the model wrote, in percent of the frame: the region snapped to the page's pixels.
    static QRectF snapped(const PanelRegion &r)
    {
        auto snap = [](double percent, int pixels) {
            return (std::floor(pixels * percent / 100 + 0.5) + 0.5) * 100 / pixels;
        };
        return QRectF(snap(r.x(), kPageSize.width()), snap(r.y(), kPageSize.height()),
                      snap(r.width(), kPageSize.width()), snap(r.height(), kPageSize.height()));
    }

    // A page as the editor leaves it: three image panels and a text panel, added and typed in
    // the design tab and saved; the page opened again.
    ComicPage *pageWithTextPanel(const QString &name, const QString &text)
    {
        ComicPage *page = savedPage(name, threePanels());
        if (!page || !showSettled(page))
            return nullptr;
        js("GView.handleAdd(GView, ops.ADD_TEXT_PANE, {x: 300, y: 400});");
        js(QStringLiteral("$('div.fs .target-mag-text').last().text(%1);").arg(jsString(text)));
        manager->saveAndReloadPage();
        if (!page->save())
            return nullptr;
        // The book closed and opened again, as a user ends a session and starts the next one.
        manager->clearPages();
        const QString file = page->getFilePath();
        const QString pageName = page->getPageName();
        m_other = nullptr;
        book = std::make_unique<ComicFixtureBook>(dir->filePath("book"), kPageSize);
        auto *again = qobject_cast<ComicPage *>(book->addPage(file, pageName));
        again->parsePage();
        return again;
    }

    // The page left for another one and the book saved, as a user ends a session.
    void leaveAndSave(ComicPage *page)
    {
        if (!m_other)
            m_other = savedPage("other", {});
        QVERIFY(m_other);
        manager->changePage(m_other);
        if (page->needsSave())
            QVERIFY(page->save());
        manager->clearPages();
    }

    // Both files of a page: its text and its own sheet.
    QByteArray filesOf(ComicPage *page)
    {
        const QString sheet = QDir(book->htmlDirectory()).filePath(kStylePrefix + page->getPageName() + ".css");
        return QFileUtils::readFile(page->getFilePath()) + "\n/* sheet */\n" + QFileUtils::readFile(sheet);
    }

    ComicPage *m_other = nullptr;

private slots:
    void init()
    {
        sandbox.clear();
        LXSettings::instance()->setDeviceMode(kTabletDeviceName);
        dir = std::make_unique<QTemporaryDir>();
        book = std::make_unique<ComicFixtureBook>(dir->filePath("book"), kPageSize);
        book->writeBookStyleSheets();
        writeTemplateSheet();
        tabWidget = std::make_unique<QTabWidget>();
        tabWidget->addTab(bookPage("designTab"), "Design");
        tabWidget->addTab(bookPage("htmlEditorTab"), "HTML");
        tabWidget->addTab(bookPage("previewTab"), "HTML Preview");
        tabWidget->resize(900, 700);
        tabWidget->show();
        QVERIFY(QTest::qWaitForWindowExposed(tabWidget.get()));
        manager = std::make_unique<TabManager>(tabWidget.get());
        manager->setBookType(Vellor::ComicBookType);
    }

    void cleanup()
    {
        m_other = nullptr;
        if (manager) {
            for (PluginWidget *plugin : manager->plugins())
                delete dynamic_cast<QWidget *>(plugin);
        }
        manager.reset();
        tabWidget.reset();
        book.reset();
        dir.reset();
    }

    void pagesWithoutASheetShownAndSavedKeepTheirPanels()
    {
        QList<ComicPage *> pages;
        for (const QString &name : {"p1", "p2"}) {
            ComicPage *page = pageWithoutSheet(name, threePanels());
            QVERIFY(page);
            QVERIFY(!page->getPageLevelCSS());
            pages << page;
        }
        QMap<QString, QByteArray> before;
        for (ComicPage *page : pages) {
            QVERIFY(showSettled(page));
            // Measured against the page image, not against a frame without height.
            QCOMPARE(js("$('div.fs').height()").toInt(), kPageSize.height());
            QVERIFY2(!js("GView.generateCSS()").toString().contains("height: 0%"),
                     qPrintable(js("GView.generateCSS()").toString()));
            QVERIFY(!manager->isDirty());
            before[page->getFilePath()] = QFileUtils::readFile(page->getFilePath());
        }
        // Closing with Save: the shown page is saved and reloaded, then every page that needs it.
        manager->saveAndReloadPage();
        for (ComicPage *page : pages) {
            if (page->needsSave())
                QVERIFY(page->save());
        }
        QVERIFY(!book->isModified());
        for (ComicPage *page : pages) {
            const QString file = page->getFilePath();
            QCOMPARE(QFileUtils::readFile(file), before[file]);
            const QList<QRectF> panels = panelsOnDisk(file);
            QCOMPARE(panels.size(), int(threePanels().size()));
            for (int i = 0; i < panels.size(); ++i) {
                const QRectF expected = snapped(threePanels()[size_t(i)]);
                const QRectF &got = panels[i];
                QVERIFY2(qAbs(got.x() - expected.x()) <= kTolerancePercent
                             && qAbs(got.y() - expected.y()) <= kTolerancePercent
                             && qAbs(got.width() - expected.width()) <= kTolerancePercent
                             && qAbs(got.height() - expected.height()) <= kTolerancePercent,
                         qPrintable(QStringLiteral("%1 panel %2: %3, expected %4")
                                        .arg(file).arg(i + 1).arg(describe(got), describe(expected))));
            }
        }
    }

    void movingOnePanelLeavesTheOthersWhereTheyWere_data()
    {
        QTest::addColumn<bool>("pageSheet");
        QTest::newRow("panels in inline styles") << false;
        QTest::newRow("panels in the page sheet") << true;
    }
    void movingOnePanelLeavesTheOthersWhereTheyWere()
    {
        QFETCH(bool, pageSheet);
        ComicPage *page = pageSheet ? savedPage("p1", threePanels()) : pageWithoutSheet("p1", threePanels());
        QVERIFY(page);
        if (pageSheet) {
            // Saved once by the design view, so that the panels stand in the page's sheet.
            QVERIFY(showSettled(page));
            js("document.getElementById('reg-3').style.top = '420px';");
            manager->saveAndReloadPage();
            QVERIFY(page->save());
            page = reopened(page);
        }
        QVERIFY(showSettled(page));
        const QList<QRectF> before = panelsOnDisk(page->getFilePath());
        QCOMPARE(before.size(), 3);
        js("(function(){var p=$('div.fs > div').has('a.app-orvn-magnify').eq(1)[0];"
           "p.style.left = ($(p).position().left + 12) + 'px';})()");
        QVERIFY(manager->isDirty());
        manager->saveAndReloadPage();
        QVERIFY(page->save());
        const QList<QRectF> after = panelsOnDisk(page->getFilePath());
        QCOMPARE(after.size(), 3);
        QVERIFY2(after[1].x() - before[1].x() > 1.5, qPrintable(describe(before[1]) + " " + describe(after[1])));
        for (int i : {0, 2}) {
            const QRectF &got = after[i];
            const QRectF &expected = before[i];
            QVERIFY2(qAbs(got.x() - expected.x()) <= kTolerancePercent
                         && qAbs(got.y() - expected.y()) <= kTolerancePercent
                         && qAbs(got.width() - expected.width()) <= kTolerancePercent
                         && qAbs(got.height() - expected.height()) <= kTolerancePercent,
                     qPrintable(QStringLiteral("panel %1: %2, before %3").arg(i + 1).arg(describe(got), describe(expected))));
        }
    }

    void aPageOfTheEditorShownAgainAsksNothing()
    {
        ComicPage *page = savedPage("p1", threePanels());
        QVERIFY(page);
        QVERIFY(page->getPageLevelCSS());
        QVERIFY(showSettled(page));
        QVERIFY(!manager->isDirty());
        QVERIFY(!book->isModified());

        // Edited and saved by the design view, then opened and shown again.
        js("document.getElementById('reg-2').style.left = '330px';");
        QVERIFY(manager->isDirty());
        manager->saveAndReloadPage();
        QVERIFY(page->save());
        QVERIFY(QFileUtils::readTextFile(page->getFilePath()).contains(kPageSheetLink));
        page = reopened(page);
        QVERIFY(showSettled(page));
        QVERIFY(!manager->isDirty());
        ComicPage *other = savedPage("p2", threePanels());
        QVERIFY(other);
        manager->changePage(other);
        QVERIFY(!page->needsSave());
    }

    void textOutsideThePanelFrameSurvivesTheDesignTab_data()
    {
        QTest::addColumn<bool>("editPanels");
        QTest::newRow("page only shown") << false;
        QTest::newRow("a panel moved") << true;
    }
    void textOutsideThePanelFrameSurvivesTheDesignTab()
    {
        QFETCH(bool, editPanels);
        ComicPage *page = savedPage("p1", threePanels());
        QVERIFY(page);
        QString text = htmlTabText(page).replace("</body>", "<p class=\"credit\">Drawn by Ana</p></body>");
        // And inside the panel frame, after its panels.
        text.insert(text.lastIndexOf("</div>", text.indexOf("<p class=\"credit\">")), "<p class=\"caption\">At dawn</p>");
        const QString saved = savedThroughTheDesignTab(page, text, editPanels);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(saved.contains("<p class=\"credit\">Drawn by Ana</p>"), qPrintable(saved));
        const int frame = saved.indexOf("<div class=\"fs\">");
        const int caption = saved.indexOf("<p class=\"caption\">At dawn</p>");
        QVERIFY2(frame >= 0 && caption > frame && caption < saved.indexOf("<p class=\"credit\">"), qPrintable(saved));
        QCOMPARE(saved.count("app-orvn-magnify\""), 3);
        QVERIFY(!saved.contains("context-menu"));
    }

    // What the design view cannot write back, deeper in the image's block or in a panel, is
    // named in the console when the edited page is stored; a page only shown keeps it all.
    void contentInsideTheRewrittenBlocksIsNamedWhenDropped_data()
    {
        QTest::addColumn<bool>("extras");
        QTest::addColumn<bool>("editPanels");
        QTest::newRow("page only shown") << true << false;
        QTest::newRow("a panel moved") << true << true;
        QTest::newRow("nothing to drop, a panel moved") << false << true;
    }
    void contentInsideTheRewrittenBlocksIsNamedWhenDropped()
    {
        QFETCH(bool, extras);
        QFETCH(bool, editPanels);
        ComicPage *page = savedPage("p1", threePanels());
        QVERIFY(page);
        QString text = htmlTabText(page);
        auto insertAfter = [&text, extras](const QString &pattern, const QString &content) {
            if (!extras)
                return;
            const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
            QVERIFY2(match.hasMatch(), qPrintable(pattern + "\n" + text));
            text.insert(match.capturedEnd(), content);
        };
        insertAfter("<img[^>]*singlePage[^>]*>", "<p class=\"inked\">Inked by Bo</p>");
        insertAfter("id=\"reg-1-magTarget\"[^>]*>", "<img src=\"stamp.png\" alt=\"\"/>");
        insertAfter("id=\"reg-2\"[^>]*>\\s*<a [^>]*>\\s*<div class=\"target-mag-lb\">", "<span>Note in reg-2</span>");
        insertAfter("id=\"reg-3\"[^>]*>\\s*<a [^>]*>[\\s\\S]*?</a>", "<span>Note in reg-3</span>");
        QSignalSpy console(page, &Vellor::Page::emitConsoleMessage);
        const QString saved = savedThroughTheDesignTab(page, text, editPanels);
        QVERIFY(!QTest::currentTestFailed());
        QStringList dropped;
        for (const QList<QVariant> &message : console) {
            if (message.value(0).toString().contains("Content dropped when the page was saved: "))
                dropped << message.value(0).toString();
        }
        const QStringList notes = extras ? QStringList{"Inked by Bo", "stamp.png", "Note in reg-2", "Note in reg-3"}
                                         : QStringList();
        QVERIFY2(dropped.size() == (editPanels ? notes.size() : 0), qPrintable(dropped.join('\n')));
        for (const QString &note : notes) {
            QVERIFY2(saved.contains(note) != editPanels, qPrintable(note));
            QCOMPARE(dropped.filter(note).size(), editPanels ? 1 : 0);
        }
        QCOMPARE(saved.count("app-orvn-magnify\""), 3);
    }

    void aPageDrawnAsInlineSvgKeepsItsImage()
    {
        const QString image = QDir(book->htmlDirectory()).filePath("img-3.jpg");
        QVERIFY(ComicImages::page(kPageSize, ComicImages::grid(kPageSize)).save(image));
        const QString file = QDir(book->htmlDirectory()).filePath("pageNum-10.xhtml");
        QVERIFY(QFileUtils::writePlainTextFile(
            file, QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\">"
                      "<head><title>Sous le vent</title><meta charset=\"utf-8\"/></head>"
                      "<body><div class=\"page\" epub:type=\"bodymatter\">"
                      "<svg xmlns:xlink=\"http://www.w3.org/1999/xlink\" xmlns=\"http://www.w3.org/2000/svg\" "
                      "width=\"600px\" height=\"800px\" viewBox=\"0 0 300 400\" version=\"1.1\"><g id=\"surface1\">"
                      "<g transform=\"matrix(0.5,0,0,0.5,0,0)\"><image width=\"600\" height=\"800\" "
                      "xlink:href=\"img-3.jpg\"/></g></g></svg></div></body></html>\n")));
        auto *page = qobject_cast<ComicPage *>(book->addPage(file, "pageNum-10"));
        page->parsePage();
        QCOMPARE(QFileInfo(page->getImagePath()).fileName(), QStringLiteral("img-3.jpg"));
        QVERIFY(showSettled(page));
        QCOMPARE(js("GView._model._imgFileName").toString(), QStringLiteral("img-3.jpg"));
        QVERIFY(!manager->isDirty());
        clickTab(TabManager::HtmlTabIndex);
        if (page->needsSave())
            QVERIFY(page->save());
        const QString saved = QFileUtils::readTextFile(file);
        QVERIFY2(saved.contains("xlink:href=\"img-3.jpg\""), qPrintable(saved));
        QVERIFY(!book->isModified());
    }

    // Shown, left, saved and closed without an edit: the files stay byte for byte, also after
    // a reopen, and nothing asks whether to save.
    void anUntouchedPageWithTextPanelsStaysAsItWas_data()
    {
        QTest::addColumn<bool>("withText");
        QTest::newRow("image panels") << false;
        QTest::newRow("image and text panels") << true;
    }
    void anUntouchedPageWithTextPanelsStaysAsItWas()
    {
        QFETCH(bool, withText);
        ComicPage *page = withText ? pageWithTextPanel("p1", "Harbour lights") : savedPage("p1", threePanels());
        QVERIFY(page);
        if (withText)
            QCOMPARE(textsOnDisk(page->getFilePath()), QStringList{"Harbour lights"});
        const QByteArray before = filesOf(page);
        for (int round = 0; round < 2; ++round) {
            QVERIFY(showSettled(page));
            QVERIFY(!manager->isDirty());
            // Generating the page again and again changes nothing on the live page.
            const QString css = js("GView.generateCSS()").toString();
            QCOMPARE(js("GView.generateCSS()").toString(), css);
            QVERIFY2(!css.contains("height: 0%"), qPrintable(css));
            QVERIFY(!manager->isDirty());
            leaveAndSave(page);
            QVERIFY(!QTest::currentTestFailed());
            QVERIFY(!book->isModified());
            QCOMPARE(filesOf(page), before);
            page = reopened(page);
        }
    }

    // Each of these edits reaches the file, however small.
    void everyTextEditIsStored_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("letters") << "the cat" << "the bat";
        QTest::newRow("a space") << "t he cat" << "the cat";
        QTest::newRow("a slash") << "Harbour lights" << "Harbour/lights";
        QTest::newRow("a quote") << "lights" << "\"lights\"";
        QTest::newRow("an apostrophe") << "its lights" << "it's lights";
    }
    void everyTextEditIsStored()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        ComicPage *page = pageWithTextPanel("p1", before);
        QVERIFY(page);
        QCOMPARE(textsOnDisk(page->getFilePath()), QStringList{before});
        QVERIFY(showSettled(page));
        js(QStringLiteral("$('div.fs .target-mag-text').last().text(%1);").arg(jsString(after)));
        QVERIFY(manager->isDirty());
        leaveAndSave(page);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(textsOnDisk(page->getFilePath()), QStringList{after});
    }

    // The HTML tab stores an edit of a quote or a slash as any other.
    void aSmallEditInTheHtmlTabIsStored_data()
    {
        QTest::addColumn<QString>("after");
        QTest::newRow("a slash") << "Harbour lights/";
        QTest::newRow("a quote") << "Harbour \"lights\"";
        QTest::newRow("an apostrophe") << "Harbour lights'";
    }
    void aSmallEditInTheHtmlTabIsStored()
    {
        QFETCH(QString, after);
        ComicPage *page = pageWithTextPanel("p1", "Harbour lights");
        QVERIFY(page);
        QString text = htmlTabText(page);
        QVERIFY(!manager->isDirty());
        QVERIFY2(text.contains("Harbour lights"), qPrintable(text));
        text.replace("Harbour lights", QString(after).replace("\"", "&quot;"));
        htmlTab()->textEdit()->setPlainText(text);
        QVERIFY(manager->isDirty());
        leaveAndSave(page);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(textsOnDisk(page->getFilePath()), QStringList{after});
    }

    // The page takes no input before it is ready: an edit made right then is an edit.
    void anEditAsSoonAsThePageIsReadyIsStored()
    {
        ComicPage *page = pageWithTextPanel("p1", "the cat");
        QVERIFY(page);
        manager->changePage(page);
        QVERIFY(QTest::qWaitFor([this] { return designView()->isReady(); }, kSettleTimeoutMs));
        js("$('div.fs .target-mag-text').last().text('the dog');");
        leaveAndSave(page);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(textsOnDisk(page->getFilePath()), QStringList{"the dog"});
    }

    // Only the moved panel is measured again; every other box keeps the values it was stored
    // with, to the digit.
    void movingOnePanelKeepsTheStoredGeometryOfTheOthers_data()
    {
        QTest::addColumn<bool>("pageSheet");
        QTest::newRow("stored in inline styles") << false;
        QTest::newRow("stored in the page sheet") << true;
    }
    void movingOnePanelKeepsTheStoredGeometryOfTheOthers()
    {
        QFETCH(bool, pageSheet);
        ComicPage *page = pageSheet ? pageWithTextPanel("p1", "Harbour lights") : pageWithoutSheet("p1", threePanels());
        QVERIFY(page);
        const QMap<QString, QString> before = geometryOnDisk(page->getFilePath());
        QVERIFY2(before.contains("#reg-3-magTarget img"), qPrintable(QStringList(before.keys()).join(", ")));
        QVERIFY(showSettled(page));
        js("(function(){var p=document.getElementById('reg-2');"
           "p.style.left = ($(p).position().left + 12) + 'px';})()");
        QVERIFY(manager->isDirty());
        leaveAndSave(page);
        QVERIFY(!QTest::currentTestFailed());
        const QMap<QString, QString> after = geometryOnDisk(page->getFilePath());
        QCOMPARE(after.keys(), before.keys());
        QVERIFY(after["#reg-2"] != before["#reg-2"]);
        for (auto it = before.begin(); it != before.end(); ++it) {
            if (it.key() != "#reg-2")
                QVERIFY2(after[it.key()] == it.value(),
                         qPrintable(it.key() + ": " + after[it.key()] + ", stored " + it.value()));
        }
    }

    // Text in an image panel's view (a page of another tool) does not make it a text panel: it
    // keeps its image, the text is named as dropped, and no editor markup reaches the file.
    void anImagePanelWithTextInItsViewStaysAnImagePanel()
    {
        ComicPage *page = savedPage("p1", threePanels());
        QVERIFY(page);
        QString text = htmlTabText(page);
        const QRegularExpressionMatch match = QRegularExpression("id=\"reg-1-magTarget\"[^>]*>").match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        text.insert(match.capturedEnd(), "<p>Stray words</p>");
        QSignalSpy console(page, &Vellor::Page::emitConsoleMessage);
        QString saved = savedThroughTheDesignTab(page, text, true);
        QVERIFY(!QTest::currentTestFailed());
        page = reopened(page);
        clickTab(TabManager::DesignTabIndex);
        QVERIFY(showSettled(page));
        js("document.getElementById('reg-3').style.top = '430px';");
        QVERIFY(manager->isDirty());
        leaveAndSave(page);
        QVERIFY(!QTest::currentTestFailed());
        saved = QFileUtils::readTextFile(page->getFilePath());
        for (const char *mark : {"ui-draggable", "ui-resizable", "drag-", "draggable", "orvn-lx-id-rtbar",
                                    "target-mag-text", "Stray words", "contenteditable"})
            QVERIFY2(!saved.contains(mark), qPrintable(QString::fromLatin1(mark) + "\n" + saved));
        QCOMPARE(saved.count("id=\"reg-1-magTarget\""), 1);
        QCOMPARE(saved.count("class=\"target-mag\""), 3 * 2);
        QCOMPARE(readOnDisk(page->getFilePath(), "document.querySelectorAll('#reg-1-magTarget > img.target-mag').length")
                     .toInt(), 1);
        QStringList dropped;
        for (const QList<QVariant> &message : console) {
            if (message.value(0).toString().contains("Content dropped when the page was saved: "))
                dropped << message.value(0).toString();
        }
        QCOMPARE(dropped.filter("Stray words").size(), 1);
    }

    // Saving a page again and again writes the same bytes as the first save.
    void tenSavesWriteWhatOneSaveWrites()
    {
        ComicPage *page = pageWithTextPanel("p1", "Harbour lights");
        QVERIFY(page);
        QByteArray first;
        for (int i = 0; i < 10; ++i) {
            QVERIFY(showSettled(page));
            // Stored whether changed or not: the generator's own output, saved.
            page->setPageLevelCSS(designView()->generateCSS());
            page->setEditedHTML(designView()->generateHTML());
            manager->clearPages();
            QVERIFY(page->save());
            if (i == 0)
                first = filesOf(page);
            else
                QCOMPARE(filesOf(page), first);
            page = reopened(page);
        }
    }

    // A panel moved, then pages turned faster than they load, back to the edited page: the
    // move is stored once, the pages only passed through keep every byte.
    void anEditThenPagesTurnedFastStoresTheEditOnly()
    {
        ComicPage *page = savedPage("p1", threePanels());
        ComicPage *second = savedPage("p2", threePanels());
        ComicPage *third = savedPage("p3", threePanels());
        QVERIFY(page && second && third);
        const QByteArray secondBefore = filesOf(second);
        const QByteArray thirdBefore = filesOf(third);
        QVERIFY(showSettled(page));
        const QList<QRectF> before = panelsOnDisk(page->getFilePath());
        js("(function(){var p=$('div.fs > div').has('a.app-orvn-magnify').eq(1)[0];"
           "p.style.left = ($(p).position().left + 12) + 'px';})()");
        QVERIFY(manager->isDirty());
        for (ComicPage *turn : {second, third, second, third, page, second})
            manager->changePage(turn);
        QVERIFY(QTest::qWaitFor([this] { return designView()->isReady(); }, kSettleTimeoutMs));
        QVERIFY(!manager->isDirty());
        QVERIFY(!second->needsSave());
        QVERIFY(!third->needsSave());
        QVERIFY(page->needsSave());
        QVERIFY(page->save());
        manager->clearPages();
        QCOMPARE(filesOf(second), secondBefore);
        QCOMPARE(filesOf(third), thirdBefore);
        const QList<QRectF> after = panelsOnDisk(page->getFilePath());
        QCOMPARE(after.size(), 3);
        QVERIFY2(after[1].x() - before[1].x() > 1.5, qPrintable(describe(before[1]) + " " + describe(after[1])));
    }
};

QTEST_MAIN(TestDesignTabSaves)
#include "tst_designtabsaves.moc"
