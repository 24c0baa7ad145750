/*
 * Checks the book constants against literal values and against Qt itself. Names and lists are
 * compared directly, while the saved window geometry and window states are fed to real widgets,
 * since their bytes say little on their own. For the states, a main window is built with docks and
 * tool bars under the object names that the states refer to, and the resulting layout is then
 * queried. One data-driven test covers the comic and manga states, with a flag choosing the
 * expectations that differ.
 */
#include "book/Constants.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QToolBar>
#include <QtTest>

class TestConstants : public QObject
{
    Q_OBJECT

private slots:
    void derivedNames();
    void lists();
    void defaultGeometry();
    void defaultStates_data();
    void defaultStates();
};

void TestConstants::derivedNames()
{
    QCOMPARE(kStylePrefix, QString("orvn-lx-style-"));
    QCOMPARE(kFontsCssFileName, QString("orvn-lx-style-fonts.css"));
    QCOMPARE(kTemplateCssFileName, QString("orvn-lx-style-template.css"));
    // Built from the meta name constant, so the placeholder must follow if that name changes; the
    // two below are pinned to literal text instead.
    QCOMPARE(kBorderColorPlaceholder, "%%" + kBorderColorMeta + "%%");
    QCOMPARE(kBorderWidthPlaceholder, "%%" + kBorderWidthMeta + "%%");
    QCOMPARE(kDeviceWidthPlaceholder, QString("%%px3-new-device-width%%"));
    QCOMPARE(kLeftMarginPlaceholder, QString("%%px3-left-margin%%"));
}

void TestConstants::lists()
{
    QCOMPARE(kBookLanguageCodes.size(), 33);
    QCOMPARE(kBookLanguageCodes.first(), QString("en"));
    QCOMPARE(kBookLanguageCodes.last(), QString("cy-GB"));
    // removeDuplicates() edits the list and returns how many entries it dropped, so it works on a
    // copy, and 0 means that no code is repeated.
    QStringList codes = kBookLanguageCodes;
    QCOMPARE(codes.removeDuplicates(), 0);
    QCOMPARE(kDeviceModes, QStringList({"Vellor Ember", "Vellor Moonslate"}));
    QCOMPARE(kMangaDeviceModes, QStringList({"Vellor Moonslate"}));
    QCOMPARE(kBookDeviceModes, kDeviceModes);
}

void TestConstants::defaultGeometry()
{
    QCOMPARE(kDefaultWindowGeometry.size(), 46);
    QCOMPARE(kDefaultMangaWindowGeometry, kDefaultWindowGeometry);
    QWidget w;
    // restoreGeometry() returns false for bytes it cannot read as a saved geometry.
    QVERIFY(w.restoreGeometry(kDefaultWindowGeometry));
}

static QDockWidget *addDock(QMainWindow &w, const QString &name)
{
    // The window is the parent and deletes the dock. restoreState() matches docks and tool bars by
    // object name, so the name must be set before restoring.
    auto *d = new QDockWidget(name, &w);
    d->setObjectName(name);
    // Every dock starts on the left, so a right or bottom area found later can only come from the
    // restored state.
    w.addDockWidget(Qt::LeftDockWidgetArea, d);
    return d;
}

static QToolBar *addBar(QMainWindow &w, const QString &name)
{
    auto *t = new QToolBar(name, &w);
    t->setObjectName(name);
    w.addToolBar(t);
    return t;
}

void TestConstants::defaultStates_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<bool>("manga");
    QTest::newRow("comic") << kDefaultWindowState << false;
    QTest::newRow("manga") << kDefaultMangaWindowState << true;
}

void TestConstants::defaultStates()
{
    QFETCH(QByteArray, state);
    QFETCH(bool, manga);

    QMainWindow w;
    w.setCentralWidget(new QWidget);
    const QStringList docks = {"BookManager", "FontManagerDockWidget", "PanelManagerDock",
                               "ImageManager", "PropertiesDock", "dwBottomBar", "ConsoleDock"};
    QHash<QString, QDockWidget *> dock;
    for (const QString &name : docks)
        dock[name] = addDock(w, name);
    QHash<QString, QToolBar *> bar;
    for (const char *name : {"FileToolbar", "ViewToolbar", "PageToolbar", "PanelToolbar",
                                "ComicToolBar", "RichTextToolbar", "MangaToolbar"})
        bar[name] = addBar(w, name);
    w.show();

    // The version passed must equal the one stored in the state, so 0 is accepted and 1 is
    // refused.
    QVERIFY(w.restoreState(state, 0));
    QVERIFY(!w.restoreState(state, 1));

    QCOMPARE(w.dockWidgetArea(dock["BookManager"]), Qt::LeftDockWidgetArea);
    QCOMPARE(w.dockWidgetArea(dock["PanelManagerDock"]), Qt::RightDockWidgetArea);
    QCOMPARE(w.dockWidgetArea(dock["ConsoleDock"]), Qt::BottomDockWidgetArea);
    QVERIFY(!dock["BookManager"]->isHidden());
    QVERIFY(!dock["dwBottomBar"]->isHidden());
    QVERIFY(dock["ConsoleDock"]->isHidden());
    QVERIFY(dock["FontManagerDockWidget"]->isHidden());
    // With manga true the expected isHidden() is false, so the panel dock is shown for manga and
    // hidden for comics.
    QCOMPARE(dock["PanelManagerDock"]->isHidden(), !manga);
    if (manga) // tab groups are reported for shown docks only
        QVERIFY(w.tabifiedDockWidgets(dock["PanelManagerDock"]).contains(dock["ImageManager"]));
    QCOMPARE(w.corner(Qt::TopLeftCorner), Qt::LeftDockWidgetArea);
    QCOMPARE(w.corner(Qt::BottomRightCorner), Qt::RightDockWidgetArea);
    QVERIFY(bar["FileToolbar"]->isHidden());
    QCOMPARE(bar["ViewToolbar"]->isHidden(), !manga);
    if (manga)
        QVERIFY(!bar["MangaToolbar"]->isHidden());
    else
        QVERIFY(!bar["ComicToolBar"]->isHidden());
}

QTEST_MAIN(TestConstants)
#include "tst_constants.moc"
