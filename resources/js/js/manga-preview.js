// The manga preview as an interactive device: a double click zooms into the quarter of the
// page that was clicked, another returns to the whole page, and the native side's nextPane()
// and previousPane() walk through the quarters in reading order. Uses manga-template.js.

var isZoomed = false;
var currentPage = 1;
var currentPanelString = "start";
var PANEL_ZOOM = 1.666;

function progression(panels, pages) {
    var entries = [];
    for (var i = 0; i < panels.length; ++i)
        entries.push({panel: panels[i], page: pages ? pages[i] : 1});
    return entries;
}

var PANEL_PROG = {
    'horizontal-lr': progression(["start", "tl", "tr", "bl", "br", "start"]),
    'horizontal-rl': progression(["start", "tr", "tl", "br", "bl", "start"]),
    'vertical-lr': progression(["start", "tl", "bl", "tr", "br", "start"]),
    'vertical-rl': progression(["start", "tr", "br", "tl", "bl", "start"])
};
var SINGLE_PAGE_PANEL_PROG = progression(["start", "tl-tr", "bl-br", "start"]);
var TWO_PAGE_PANEL_PROG = progression(["start", "tl-tr", "bl-br", "tl-tr", "bl-br", "start"], [1, 1, 1, 2, 2, 1]);

function setClick(evt, page, win) {
    var target = win && win.document ? win.document : window;
    target.addEventListener('dblclick', function(e) {
        emitEvent(e.clientX, e.clientY, page);
    }, false);
}

function emitEvent(x, y, page) {
    var frm = frameHoldingPage(page);
    if (!frm || !frm.style.height)
        return;
    var halfWidth = parseFloat(frm.style.width) / 2;
    var halfHeight = parseFloat(frm.style.height) / 2;
    var quarter = (y <= halfHeight ? 't' : 'b') + (x <= halfWidth ? 'l' : 'r');
    if (!isZoomed)
        enterPanelView(page, quarter);
    else
        exitPanelView();
}

function enterPanelView(page, panelString) {
    currentPage = page;
    currentPanelString = panelString;
    showVirtualPanelIcon();
    if (panelString == "st") {
        exitPanelView();
        return;
    }
    transitToVirtualPanel(1, '', page, panelString, 1, 2, PANEL_ZOOM);
    var frames = document.getElementsByTagName('iframe');
    for (var i = 0; i < frames.length; ++i) {
        frames[i].style.left = '';
        frames[i].style.top = '';
        frames[i].style.right = '';
        frames[i].style.bottom = '';
    }
    isZoomed = true;
}

function exitPanelView() {
    currentPage = 1;
    currentPanelString = '';
    gotoStandardView();
    var canvas = document.getElementById('myCanvas');
    if (canvas)
        canvas.getContext('2d').clearRect(0, 0, 30, 30);
    isZoomed = false;
}

function panelOrder() {
    if (totalPageCount == 1)
        return deviceW < deviceH ? (PANEL_PROG[writingMode] || PANEL_PROG['horizontal-lr']) : SINGLE_PAGE_PANEL_PROG;
    return TWO_PAGE_PANEL_PROG;
}

function navigatePane(forward) {
    var order = panelOrder();
    var target = null;
    if (forward) {
        for (var i = 0; i < order.length - 1 && !target; ++i) {
            if (order[i].panel.indexOf(currentPanelString) >= 0 && order[i].page == currentPage)
                target = order[i + 1];
        }
    } else {
        for (var j = order.length - 1; j > 0 && !target; --j) {
            if (order[j].panel.indexOf(currentPanelString) >= 0 && order[j].page == currentPage)
                target = order[j - 1];
        }
    }
    if (target)
        enterPanelView(target.page, target.panel.substr(0, 2));
}

function nextPane() {
    navigatePane(true);
}

function previousPane() {
    navigatePane(false);
}

function showVirtualPanelIcon() {
    var div = document.getElementById('canvasDiv');
    var canvas = document.getElementById('myCanvas');
    if (!div || !canvas)
        return;
    div.style.left = (deviceW + 25) + 'px';
    div.style.top = (deviceH + 25) + 'px';
    var ctx = canvas.getContext('2d');
    ctx.fillStyle = '#FFF';
    ctx.fillRect(0, 0, 30, 30);
    ctx.strokeStyle = '#000';
    ctx.strokeRect(0, 0, 30, 30);
    ctx.strokeRect(1, 1, 28, 28);
    ctx.fillStyle = '#000';
    var panel = currentPanelString;
    var top = panel == 'tl' || panel == 'tr';
    if (totalPageCount == 2) {
        var leftColumn = (currentPage == 1) == (ltr == 1);
        ctx.fillRect(leftColumn ? 0 : 15, top ? 0 : 15, 15, 15);
    } else if (deviceW < deviceH) {
        if (panel == 'tl')
            ctx.fillRect(0, 0, 15, 15);
        else if (panel == 'tr')
            ctx.fillRect(15, 0, 15, 15);
        else if (panel == 'bl')
            ctx.fillRect(0, 15, 15, 15);
        else
            ctx.fillRect(15, 15, 15, 15);
    } else {
        ctx.fillRect(3, top ? 0 : 15, 24, 15);
    }
}
