/*
 * Calls each bridge object as page scripts do, from script evaluated in a real offscreen page, and
 * checks what arrives on the C++ side. Most tests expose a bridge under its script name, load an
 * empty page, spy on the bridge's signals and then evaluate a line of script. Others go the other
 * way, from a C++ signal to a script listener. Panel data and relative paths are tested without a
 * page.
 */
#include "tests/support/ModalAnswerer.h"
#include "tests/support/ScriptPage.h"
#include "web/bridges/ComicPageJSB.h"
#include "web/bridges/PanelData.h"

#include <QDataStream>
#include "web/bridges/PanelManagerBridge.h"
#include "web/bridges/PropertiesBridge.h"
#include "web/bridges/RichtextBridge.h"
#include "web/dialogs/MagFactorDialog.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using PxTest::ModalAnswerer;
using PxTest::ScriptPage;

// The bridges as the page scripts reach them: exposed in a real offscreen page and called
// from evaluated script.
class TestBridges : public QObject
{
    Q_OBJECT

    const QString emptyPage = QStringLiteral("<html><head></head><body></body></html>");

private slots:
    void logSendsAllButInfoToTheConsole_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("shown");
        QTest::newRow("info") << "info" << false;
        // The type is compared with its case: only the exact "info" is dropped, and unknown types
        // are shown.
        QTest::newRow("Info is another type") << "Info" << true;
        QTest::newRow("warn") << "warn" << true;
        QTest::newRow("error") << "error" << true;
        QTest::newRow("anything") << "debug" << true;
    }
    void logSendsAllButInfoToTheConsole()
    {
        QFETCH(QString, type);
        QFETCH(bool, shown);
        ScriptPage page;
        ComicPageJSB bridge;
        page.addBridge("bridge", &bridge);
        QVERIFY(page.load(emptyPage));
        QSignalSpy console(&bridge, &ComicPageJSB::emitConsoleMessage);
        page.eval(QStringLiteral("bridge.log('Panel 3 is outside the page', '%1');").arg(type));
        QCOMPARE(console.count(), shown ? 1 : 0);
        if (shown)
            QCOMPARE(console.first().first().toString(), QStringLiteral("Panel 3 is outside the page"));
    }

    void loadingDoneReachesTheView()
    {
        ScriptPage page;
        ComicPageJSB bridge;
        page.addBridge("bridge", &bridge);
        QSignalSpy done(&bridge, &ComicPageJSB::loadingDone);
        QVERIFY(page.load(emptyPage));
        // The script throws, yet its finally block still reports the end of loading. This is how a
        // page whose start-up fails can keep the view from waiting for ever.
        page.eval("try { throw new Error('start-up failed'); } finally { bridge.emitLoadingDone(); }");
        QCOMPARE(done.count(), 1);
    }

    void scriptSignalsArriveWithTheirArguments()
    {
        ScriptPage page;
        ComicPageJSB bridge;
        page.addBridge("bridge", &bridge);
        QVERIFY(page.load(emptyPage));
        QSignalSpy selection(&bridge, &ComicPageJSB::itemSelectionChanged);
        QSignalSpy zoom(&bridge, &ComicPageJSB::defineZoom);
        QSignalSpy disable(&bridge, &ComicPageJSB::disableEl);
        // A signal of the bridge can be called from script like a method. The object literal
        // arrives as a variant map, so its members are read by name.
        page.eval("bridge.itemSelectionChanged('orvn-lx-id-1', true, {left: 10, top: 20, width: 30, height: 40});"
                  "bridge.defineZoom('120px', '40px', '300px', '200px');"
                  "bridge.disableEl(4, true);");
        QCOMPARE(selection.count(), 1);
        QCOMPARE(selection.first().at(0).toString(), QStringLiteral("orvn-lx-id-1"));
        QCOMPARE(selection.first().at(1).toBool(), true);
        QCOMPARE(selection.first().at(2).toMap().value("height").toInt(), 40);
        QCOMPARE(zoom.first().at(3).toString(), QStringLiteral("200px"));
        QCOMPARE(disable.first(), QList<QVariant>({4, true}));
    }

    void nativeSignalsReachScriptListeners()
    {
        ScriptPage page;
        ComicPageJSB bridge;
        page.addBridge("bridge", &bridge);
        QVERIFY(page.load(emptyPage));
        // The listener runs during the emit, so both entries are in the list, in order, by the
        // time it is read.
        page.eval("window.got = []; bridge.JSHandler.connect(function (id, state) { got.push(id + ':' + state); });");
        emit bridge.JSHandler(3, true);
        emit bridge.JSHandler(1, false);
        QCOMPARE(page.json("got"), QStringLiteral("[\"3:true\",\"1:false\"]"));
    }

    void magnificationFactorFromTheDialog_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("factor");
        // The result is the level divided by 100: 250 gives 2.5, and an untouched 125 gives 1.25.
        // A cancelled dialog gives -1, which no level could produce.
        QTest::newRow("cancel") << 150 << "" << false << -1.0;
        QTest::newRow("preset 250") << 150 << "btn250" << true << 2.5;
        QTest::newRow("as opened") << 125 << "" << true << 1.25;
    }
    void magnificationFactorFromTheDialog()
    {
        QFETCH(int, preset);
        QFETCH(QString, button);
        QFETCH(bool, ok);
        QFETCH(double, factor);
        ScriptPage page;
        ComicPageJSB bridge;
        page.addBridge("bridge", &bridge);
        QVERIFY(page.load(emptyPage));
        ModalAnswerer answerer;
        int shownLevel = 0;
        // The answer has to be queued before the script runs. The dialog opens inside the script's
        // call, and eval doesn't return until it is closed.
        answerer.queue([&](QWidget *dialog) {
            auto *mag = qobject_cast<MagFactorDialog *>(dialog);
            if (!mag)
                return false;
            shownLevel = mag->findChild<QSpinBox *>("spinBoxMagnificationLevel")->value();
            if (!button.isEmpty())
                mag->findChild<QPushButton *>(button)->click();
            return ok ? ModalAnswerer::accept(mag) : ModalAnswerer::reject(mag);
        });
        // Called from inside the page script, as the editor's script does.
        const QVariant result = page.eval(QStringLiteral("bridge.getMagnificationFactor(%1);").arg(preset));
        QCOMPARE(answerer.answered(), 1);
        QCOMPARE(shownLevel, preset);
        QCOMPARE(result.toDouble(), factor);
    }

    void panelManagerBridgeStartsAtZeroAndTakesTheBoundsFromThePage()
    {
        ScriptPage page;
        PanelManagerBridge bridge;
        page.addBridge("panelManagerBridge", &bridge);
        QVERIFY(page.load(emptyPage));
        QCOMPARE(page.eval("[panelManagerBridge.x, panelManagerBridge.y, panelManagerBridge.width, "
                           "panelManagerBridge.height].join(',')").toString(),
                 QStringLiteral("0,0,0,0"));
        // Assigning to a property in script goes through to the C++ object, where the getters
        // below read it back.
        page.eval("panelManagerBridge.x = 80; panelManagerBridge.y = 4; panelManagerBridge.width = 600;"
                  "panelManagerBridge.height = 800;");
        QCOMPARE(bridge.x(), 80);
        QCOMPARE(bridge.y(), 4);
        QCOMPARE(bridge.width(), 600);
        QCOMPARE(bridge.height(), 800);
    }

    void panelManagerBridgeOverloadsAndDefaultArgument()
    {
        ScriptPage page;
        PanelManagerBridge bridge;
        page.addBridge("panelManagerBridge", &bridge);
        QVERIFY(page.load(emptyPage));
        // The signal has two forms, so each spy has to name the argument types it means. The
        // number of arguments in the script call picks the form: seven for p1, six for p2, and
        // neither call reaches both.
        QSignalSpy six(&bridge, QOverload<QString, bool, int, int, int, int>::of(&PanelManagerBridge::addPanel));
        QSignalSpy seven(&bridge,
                         QOverload<QString, bool, int, int, int, int, int>::of(&PanelManagerBridge::addPanel));
        QSignalSpy remove(&bridge, &PanelManagerBridge::removePanelRequest);
        QSignalSpy ordinals(&bridge, &PanelManagerBridge::updateOrdinals);
        page.eval("panelManagerBridge.addPanel('p1', false, 1, 2, 3, 4, 2);"
                  "panelManagerBridge.addPanel('p2', true, 5, 6, 7, 8);"
                  "panelManagerBridge.removePanelRequest();"
                  "panelManagerBridge.removePanelRequest('p1');"
                  "panelManagerBridge.updateOrdinals({p1: 2, p2: 1});");
        QCOMPARE(seven.count(), 1);
        QCOMPARE(seven.first().last().toInt(), 2);
        QCOMPARE(six.count(), 1);
        QCOMPARE(six.first().first().toString(), QStringLiteral("p2"));
        QCOMPARE(remove.count(), 2);
        // A call without an argument delivers an empty id, which receivers can tell from the
        // request for one named panel.
        QVERIFY(remove.at(0).first().toString().isEmpty());
        QCOMPARE(remove.at(1).first().toString(), QStringLiteral("p1"));
        QCOMPARE(ordinals.first().first().toMap().value("p1").toInt(), 2);
    }

    void triggerActionReachesTheScriptHandler()
    {
        ScriptPage page;
        PanelManagerBridge bridge;
        page.addBridge("panelManagerBridge", &bridge);
        QVERIFY(page.load(emptyPage));
        page.eval("window.actions = []; panelManagerBridge.actionTriggered.connect(function (name) { actions.push(name); });");
        bridge.triggerAction("setMagFactor");
        QCOMPARE(page.json("actions"), QStringLiteral("[\"setMagFactor\"]"));
    }

    void panelDataDefaultsAndRoundTripThroughAVariant()
    {
        // A QVariant holding a custom type can only be streamed once the type and its stream
        // operators are registered, so this comes first.
        PanelData::registerMetaType();
        const PanelData empty;
        QVERIFY(empty.sourceId().isEmpty());
        QVERIFY(empty.rect().isNull());
        // QRect stores corners, and its width is right - left + 1. The corners (0,0) and (-1,-1)
        // therefore make an empty rectangle of 0 by 0, not a negative one.
        QCOMPARE(empty.rect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
        QVERIFY(empty.withContent());

        const PanelData panel("orvn-lx-id-2", QRect(10, 20, 30, 40), false);
        // The right edge is the last column inside: 10 + 30 - 1 = 39. The bottom is likewise 20 +
        // 40 - 1 = 59.
        QCOMPARE(panel.rect().right(), 39);
        QCOMPARE(panel.rect().bottom(), 59);
        const QVariant stored = QVariant::fromValue(panel);
        QCOMPARE(QMetaType::typeName(stored.userType()), "PanelData");
        const PanelData back = stored.value<PanelData>();
        QCOMPARE(back.sourceId(), panel.sourceId());
        QCOMPARE(back.rect(), panel.rect());
        QCOMPARE(back.withContent(), false);

        // As a dragged row carries it: through a data stream.
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << stored;
        QDataStream in(bytes);
        QVariant streamed;
        in >> streamed;
        QCOMPARE(streamed.value<PanelData>().sourceId(), panel.sourceId());
        QCOMPARE(streamed.value<PanelData>().rect(), panel.rect());
        QCOMPARE(streamed.value<PanelData>().withContent(), false);
    }

    void relativizedPathOfAnImageFromAStyleSheet()
    {
        RichtextBridge bridge;
        const QString css = QUrl::fromLocalFile("/books/b/html/page-1.css").toString();
        // The image is given percent-encoded and the result keeps that form, so the blank stays
        // %20 and can be used in a style sheet as it is. The path is relative to the folder of the
        // sheet.
        const QString image = QUrl::fromLocalFile("/books/b/html/scaled-images/a b.png").toEncoded();
        QCOMPARE(bridge.getRelativizedPath(css, image), QStringLiteral("scaled-images/a%20b.png"));
    }

    void propertiesBridgeCarriesTheElementReport()
    {
        ScriptPage page;
        PropertiesBridge bridge;
        page.addBridge("propertyBridge", &bridge);
        QVERIFY(page.load(emptyPage));
        QSignalSpy report(&bridge, &PropertiesBridge::elementChanged);
        // Script keys arrive as strings, and an array of strings arrives as a list that converts
        // to a QStringList.
        page.eval("propertyBridge.elementChanged({'1': ['frame'], '2': {color: 'red'}});");
        QCOMPARE(report.first().first().toMap().value("1").toStringList(), QStringList{"frame"});
    }
};

// Dialogs and web pages are widgets here, so the tests need the full application object and not
// just the core one.
QTEST_MAIN(TestBridges)
#include "tst_bridges.moc"
