// The preview of a comic or children's-book page: double-clicking a panel or a text pop-up
// shows its magnified region, as the device does. Uses common.js; calls nothing native.

function getActiveAreaContainer(el) {
    if (!el || el.length === 0)
        return undefined;
    if (!el.hasClass("app-orvn-magnify")) {
        alert("getActiveAreaContainer() - unexpected element, element (id=\"" + el.attr("id")
              + "\") did not have class app-orvn-magnify specified");
        return null;
    }
    return el.parent();
}

function getActiveAreaData(el) {
    if (!el || el.length === 0)
        return undefined;
    if (!el.hasClass("app-orvn-magnify")) {
        alert("getActiveAreaData() - unexpected element, element (id=\"" + el.attr("id")
              + "\") did not have class app-orvn-magnify specified");
        return null;
    }
    try {
        return JSON.parse(el.attr("data-app-orvn-magnify"));
    } catch (e) {
        return null;
    }
}

function initPreviewRegionMagnifier() {
    $(".app-orvn-magnify").each(function () {
        injectRegionMagnifier(this, "magnifyRegion", "shrinkRegion");
    });
}

function initPreviewStyles() {
    createLinkTag("qrc:/css/css/common.css");
    createLinkTag("qrc:/css/css/previewer.css");
}

function initComicBook() {
    $(".fs a.app-orvn-magnify").each(function () {
        var anchor = $(this);
        var container = getActiveAreaContainer(anchor);
        var data = getActiveAreaData(anchor);
        if (!container || !data || isEmpty(data.targetId))
            return;
        var target = $(document.getElementById(data.targetId));
        container.dblclick(function () {
            target.addClass("displayblock");
        });
        $("div.target-mag-parent").dblclick(function () {
            $(this).removeClass("displayblock");
        });
    });
}

initPreviewRegionMagnifier();
initPreviewStyles();
initComicBook();
