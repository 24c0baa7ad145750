// The preview script in a real offscreen page: double-clicking a panel shows its magnified
// region and double-clicking the region hides it; the lookups refuse other elements.

#include "tests/support/ModalAnswerer.h"
#include "tests/support/ScriptPage.h"

#include <QtTest>

namespace {

// Runs the preview script against a small comic page written out here, in three tests that each
// load a fresh page through loadPreview. The anchor inside panel-1 carries JSON whose targetId is
// mag-1, the region that starts hidden, and that link ties the clicked panel to the region shown.
// Clicks are made inside the page by jQuery, and results are read back as values of evaluated
// expressions.
const QString kComicPage = QStringLiteral(
    "<html><head><title>p</title><style>div.target-mag-parent { display: none; }</style></head><body>"
    "<div class=\"fs\">"
    "<div id=\"panel-1\"><a class=\"app-orvn-magnify\" "
    "data-app-orvn-magnify='{\"targetId\":\"mag-1\",\"ordinal\":1,\"sourceId\":\"reg-1\"}'></a></div>"
    "<div id=\"mag-1\" class=\"target-mag-parent\"><div id=\"reg-1\">magnified</div></div>"
    "<p id=\"plain\">text</p>"
    "</div></body></html>");

// As the preview tab does: the page has loaded, then the preview script runs in it.
bool loadPreview(PxTest::ScriptPage &page)
{
    if (!page.load(kComicPage, {QStringLiteral(":/js/js/common.js")}))
        return false;
    QFile script(QStringLiteral(":/js/js/previewer.js"));
    if (!script.open(QIODevice::ReadOnly))
        return false;
    // The appended null becomes the value of the evaluation, so whatever the script's last
    // statement yields is not handed back.
    page.eval(QString::fromUtf8(script.readAll()) + QStringLiteral(" null;"));
    // A script that does not parse defines nothing, so the type of one of its functions tells
    // whether it ran.
    return page.eval(QStringLiteral("typeof initComicBook")).toString() == QLatin1String("function");
}

void doubleClick(PxTest::ScriptPage &page, const QString &id)
{
    // jQuery calls the handlers before dblclick() returns, so a caller may check their effect at
    // once.
    page.eval(QStringLiteral("$('#%1').dblclick(); null;").arg(id));
}

} // namespace

class TestPreviewScripts : public QObject
{
    Q_OBJECT

private slots:
    void doubleClickingAPanelShowsItsRegion();
    void previewStylesAreLinked();
    void lookupsRefuseElementsWithoutTheMagnifyClass();
};

void TestPreviewScripts::doubleClickingAPanelShowsItsRegion()
{
    PxTest::ScriptPage page;
    QVERIFY(loadPreview(page));
    QCOMPARE(page.eval(QStringLiteral("$('#mag-1').hasClass('displayblock')")).toBool(), false);
    doubleClick(page, QStringLiteral("panel-1"));
    QCOMPARE(page.eval(QStringLiteral("$('#mag-1').hasClass('displayblock')")).toBool(), true);
    // Waited for, while the class is checked at once: the page's own style only hides the region,
    // so the rule that shows it may take effect later.
    QVERIFY(page.waitFor(QStringLiteral("$('#mag-1').css('display') == 'block'")));
    // Hiding starts from the region itself, not from the panel.
    doubleClick(page, QStringLiteral("mag-1"));
    QCOMPARE(page.eval(QStringLiteral("$('#mag-1').hasClass('displayblock')")).toBool(), false);
    QCOMPARE(page.eval(QStringLiteral("$('#mag-1').css('display')")).toString(), QStringLiteral("none"));
}

void TestPreviewScripts::previewStylesAreLinked()
{
    PxTest::ScriptPage page;
    QVERIFY(loadPreview(page));
    // Exactly one link: a style sheet linked twice fails as well as a missing one.
    QCOMPARE(page.eval(QStringLiteral("$('head link[href=\"qrc:/css/css/common.css\"]').length")).toInt(), 1);
    QCOMPARE(page.eval(QStringLiteral("$('head link[href=\"qrc:/css/css/previewer.css\"]').length")).toInt(), 1);
    // A link in the head does not mean its style sheet has loaded, so the computed style is waited
    // for.
    QVERIFY(page.waitFor(QStringLiteral("$('html').css('-webkit-user-select') == 'none'")));
    QCOMPARE(page.eval(QStringLiteral("getActiveAreaData($('a.app-orvn-magnify')).targetId")).toString(),
             QStringLiteral("mag-1"));
    QCOMPARE(page.eval(QStringLiteral("getActiveAreaContainer($('a.app-orvn-magnify')).attr('id')")).toString(),
             QStringLiteral("panel-1"));
}

void TestPreviewScripts::lookupsRefuseElementsWithoutTheMagnifyClass()
{
    PxTest::ScriptPage page;
    QVERIFY(loadPreview(page));
    PxTest::ModalAnswerer answerer;
    // One answer for each refusal below, queued beforehand because a message box raised by the
    // script keeps eval from returning until it is answered.
    answerer.queueAccept();
    answerer.queueAccept();
    // The strict comparison is made in the page, where null and undefined still differ.
    QVERIFY(page.eval(QStringLiteral("getActiveAreaData($('#plain')) === null")).toBool());
    QVERIFY(page.eval(QStringLiteral("getActiveAreaContainer($('#plain')) === null")).toBool());
    QCOMPARE(answerer.texts(),
             QStringList({QStringLiteral("getActiveAreaData() - unexpected element, element (id=\"plain\") did not "
                                         "have class app-orvn-magnify specified"),
                          QStringLiteral("getActiveAreaContainer() - unexpected element, element (id=\"plain\") did "
                                         "not have class app-orvn-magnify specified")}));
}

QTEST_MAIN(TestPreviewScripts)
#include "tst_previewscripts.moc"
