// The reader device simulation: one page, or two facing pages side by side, fitted into the
// device screen, with the device's virtual panels, zoom and pan. The native side evaluates
// calls in this page; nothing here calls native code. State lives in these globals and in
// the attributes of the two frames.

var INVALID_PAGE_VALUE = -1;
var COMIC = 'comic';
var CHILDREN = 'children';
var MANGA = 'manga';
var LOADED = 'loaded';
var LOADING = 'loading';
var CENTER = "center";
var PAGE_SPREAD_LEFT = "page-spread-left";
var PAGE_SPREAD_RIGHT = "page-spread-right";
var FACING_PAGE_LEFT = "facing-page-left";
var FACING_PAGE_RIGHT = "facing-page-right";
// The skin's border around the screen.
var SKIN_WIDTH = 80;
var MAX_ZOOM = 3.0;

var currentFrame = "frameTavorn-1";
var deviceW = 0;
var deviceH = 0;
var ltr = 1;
var orientationLock = 'unlocked';
var READABLE_FONT_SIZE = 30;
var curBasePage = INVALID_PAGE_VALUE;
var curPairedPage = INVALID_PAGE_VALUE;
var oriContentWidth = 0;
var oriContentHeight = 0;
var firstPagePath = '';
var secondPagePath = '';
var writingMode = 'horizontal-lr';
var totalPageCount = 1;

function allFrames() {
    return document.getElementsByTagName('iframe');
}

function frameById(fId) {
    return document.getElementById(fId);
}

function frameDocument(frm) {
    try {
        return frm ? frm.contentDocument : null;
    } catch (e) {
        return null;
    }
}

function frameBody(frm) {
    var doc = frameDocument(frm);
    return doc ? doc.body : null;
}

function attrNumber(el, name, fallback) {
    var v = el ? parseFloat(el.getAttribute(name)) : NaN;
    return isNaN(v) ? fallback : v;
}

function frameHoldingPage(pageNum) {
    if (pageNum == INVALID_PAGE_VALUE)
        return null;
    var frames = allFrames();
    for (var i = 0; i < frames.length; ++i) {
        if (parseInt(frames[i].getAttribute('page'), 10) == pageNum)
            return frames[i];
    }
    return null;
}

function templateLoaded() {
    console.log("LOG: In Template Loaded Function");
    var frames = allFrames();
    for (var i = 0; i < frames.length; ++i) {
        frames[i].addEventListener('load', loaded, false);
        frames[i].setAttribute('data-frameStatus', 'hidden');
        frames[i].setAttribute('page', INVALID_PAGE_VALUE);
    }
}
window.addEventListener('load', templateLoaded, false);

function setWritingMode(wMode) {
    writingMode = wMode;
}

function getPagePathDetails(firstPage, secondPage) {
    firstPagePath = firstPage;
    secondPagePath = secondPage;
    totalPageCount = firstPage == secondPage ? 1 : 2;
}

function getSourceHTML(n) {
    return n == 1 ? firstPagePath : secondPagePath;
}

function setContentResolution(width, height) {
    oriContentWidth = width;
    oriContentHeight = height;
}

function setOrientation(deviceWidth, deviceHeight) {
    deviceW = deviceWidth;
    deviceH = deviceHeight;
}

function isSinglePage() {
    return !(deviceW > deviceH && orientationLock != 'landscape' && curPairedPage != INVALID_PAGE_VALUE);
}

function clearFrameAttributes(frm) {
    if (!frm)
        return;
    var names = ['data-panelFitZoom', 'data-panelLeft', 'data-panelTop', 'data-panelWidth', 'data-panelHeight',
                 'data-scrollWidth', 'data-scrollHeight', 'data-panelTargetId', 'data-panelType',
                 'data-originalWidth', 'data-originalHeight'];
    for (var i = 0; i < names.length; ++i)
        frm.removeAttribute(names[i]);
}

function clearPanelAttributes(frm) {
    var names = ['data-panelFitZoom', 'data-panelLeft', 'data-panelTop', 'data-panelWidth', 'data-panelHeight',
                 'data-scrollWidth', 'data-scrollHeight', 'data-panelTargetId', 'data-panelType'];
    for (var i = 0; i < names.length; ++i)
        frm.removeAttribute(names[i]);
}

function isInPanelView(frm) {
    return frm && frm.hasAttribute('data-panelType');
}

function getAvailableFrame() {
    var frames = allFrames();
    for (var i = 0; i < frames.length; ++i) {
        var page = parseInt(frames[i].getAttribute('page'), 10);
        if (page == INVALID_PAGE_VALUE)
            return frames[i];
        if (frames[i].getAttribute('data-frameStatus') == 'hidden' && page != curBasePage - 1 && page != curBasePage
            && page != curBasePage + 1)
            return frames[i];
    }
    return null;
}

// Starts loading page into a free frame; the frame, or null when none is free.
function startLoad(pageNum, pageProperty) {
    var frm = getAvailableFrame();
    if (!frm)
        return null;
    clearFrameAttributes(frm);
    frm.setAttribute('data-pageLoadStatus', LOADING);
    frm.setAttribute('page', pageNum);
    frm.setAttribute('data-pageProperty', pageProperty);
    frm.setAttribute('data-frameStatus', 'shown');
    frm.src = getSourceHTML(pageNum);
    console.log("PAGE LOADING INITIATED AND PENDING COMPLETE");
    return frm;
}

function loadPage(basePage, basePageProperty, deviceWidth, deviceHeight, isLtr, lock) {
    deviceW = deviceWidth;
    deviceH = deviceHeight;
    orientationLock = lock;
    ltr = isLtr;
    var previous = frameHoldingPage(curBasePage);
    if (previous)
        previous.setAttribute('data-frameStatus', 'hidden');
    curBasePage = basePage;
    curPairedPage = INVALID_PAGE_VALUE;
    var frm = frameHoldingPage(basePage);
    if (!frm) {
        frm = startLoad(basePage, basePageProperty);
        if (!frm)
            return;
        currentFrame = frm.id;
        makeFullPage(frm, false);
        return;
    }
    console.log("PAGE ALREADY LOADED");
    currentFrame = frm.id;
    frm.setAttribute('data-frameStatus', 'shown');
    makeFullPage(frm, frm.getAttribute('data-pageLoadStatus') == LOADED);
}

function loadTwoPages(basePage, pairedPage, basePageProperty, pairedPageProperty, deviceWidth, deviceHeight, isLtr,
                      lock) {
    console.log("loadTwoPages " + basePage + " " + pairedPage + " " + basePageProperty + " " + pairedPageProperty + " "
                + deviceWidth + " " + deviceHeight + " " + isLtr + " " + lock);
    var oldBase = frameHoldingPage(curBasePage);
    var oldPaired = frameHoldingPage(curPairedPage);
    if (oldBase)
        oldBase.setAttribute('data-frameStatus', 'hidden');
    if (oldPaired)
        oldPaired.setAttribute('data-frameStatus', 'hidden');
    deviceW = deviceWidth;
    deviceH = deviceHeight;
    orientationLock = lock;
    ltr = isLtr;
    curBasePage = basePage;
    curPairedPage = pairedPage;
    var pages = [[basePage, basePageProperty], [pairedPage, pairedPageProperty]];
    for (var i = 0; i < pages.length; ++i) {
        var frm = frameHoldingPage(pages[i][0]);
        if (!frm)
            frm = startLoad(pages[i][0], pages[i][1]);
        if (!frm)
            return;
        frm.setAttribute('page', pages[i][0]);
        frm.setAttribute('data-pageProperty', pages[i][1]);
        frm.setAttribute('data-frameStatus', 'shown');
        clearPanelAttributes(frm);
        if (i == 0)
            currentFrame = frm.id;
        if (frm.getAttribute('data-pageLoadStatus') == LOADED)
            fitLoadedContent(frm.id, deviceW / 2, deviceH);
    }
    if (hasAllFramesLoaded())
        layOutTwoPagesOnSkin();
}

function bgLoad(page, pageProperty) {
    if ((deviceW > deviceH && orientationLock != 'landscape') || frameHoldingPage(page))
        return 1;
    var frm = startLoad(page, pageProperty);
    if (frm)
        frm.setAttribute('data-frameStatus', 'hidden');
    return 0;
}

function makeFullPage(frm, shouldFitContent) {
    showFrame(frm);
    if (shouldFitContent)
        fitLoadedContent(frm.id, deviceW, deviceH);
}

function showFrame(frm) {
    var frames = allFrames();
    for (var i = 0; i < frames.length; ++i) {
        if (frames[i] === frm)
            continue;
        frames[i].style.width = '0px';
        frames[i].style.height = '0px';
        frames[i].setAttribute('data-frameStatus', 'hidden');
    }
    frm.style.position = 'absolute';
    frm.style.left = '0px';
    frm.style.top = '0px';
    frm.style.display = 'inline';
    frm.setAttribute('data-frameStatus', 'shown');
}

function showPage(pageNum) {
    var frm = frameHoldingPage(pageNum);
    if (!frm)
        return;
    currentFrame = frm.id;
    makeFullPage(frm, !isInPanelView(frm));
}

function showTwoPages(basePage, pairedPage) {
    console.log("LOG: show two pages called.");
    var base = frameHoldingPage(basePage);
    if (!base)
        return;
    if (isInPanelView(base)) {
        showFrame(base);
        return;
    }
    showAndPositionTwoPages(base, frameHoldingPage(pairedPage), ltr, true);
}

function showAndPositionTwoPages(frm1, frm2, isLtr, shouldFitContent) {
    if (!frm2 || parseInt(frm2.getAttribute('page'), 10) == INVALID_PAGE_VALUE) {
        makeFullPage(frm1, shouldFitContent);
        return;
    }
    var frames = allFrames();
    for (var i = 0; i < frames.length; ++i) {
        if (frames[i] !== frm1 && frames[i] !== frm2) {
            frames[i].setAttribute('data-frameStatus', 'hidden');
            frames[i].style.left = deviceW + 'px';
        }
    }
    var property = frm1.getAttribute('data-pageProperty') || '';
    var left;
    var right;
    if (property.indexOf(PAGE_SPREAD_LEFT) >= 0 || property.indexOf(FACING_PAGE_LEFT) >= 0) {
        left = frm1;
        right = frm2;
    } else if (property.indexOf(PAGE_SPREAD_RIGHT) >= 0 || property.indexOf(FACING_PAGE_RIGHT) >= 0) {
        left = frm2;
        right = frm1;
    } else {
        var lowerFirst = parseInt(frm1.getAttribute('page'), 10) < parseInt(frm2.getAttribute('page'), 10);
        var lower = lowerFirst ? frm1 : frm2;
        var higher = lowerFirst ? frm2 : frm1;
        left = isLtr == 1 ? lower : higher;
        right = isLtr == 1 ? higher : lower;
    }
    var placed = [[left, 'left', 0], [right, 'right', parseInt(deviceW / 2, 10)]];
    for (var j = 0; j < placed.length; ++j) {
        var frm = placed[j][0];
        frm.style.position = 'absolute';
        frm.style.left = placed[j][2] + 'px';
        frm.style.top = '0px';
        frm.style.display = 'inline';
        frm.setAttribute('side', placed[j][1]);
        frm.setAttribute('data-frameStatus', 'shown');
        if (shouldFitContent)
            fitLoadedContent(frm.id, deviceW / 2, deviceH);
    }
}

// Both pages side by side on the screen inside the skin.
function layOutTwoPagesOnSkin() {
    var base = frameHoldingPage(curBasePage);
    var paired = frameHoldingPage(curPairedPage);
    if (!base)
        return;
    showTwoPages(curBasePage, curPairedPage);
    if (!paired || isInPanelView(base))
        return;
    var frames = [base, paired];
    for (var i = 0; i < frames.length; ++i) {
        frames[i].style.top = '';
        frames[i].style.left = frames[i].getAttribute('side') == 'right' ? (deviceW / 2 + SKIN_WIDTH) + 'px' : '';
    }
}

function loaded(event) {
    var frm = event.target;
    var doc = frameDocument(frm);
    if (!frm.getAttribute('src') || !doc || !doc.body || doc.URL == 'about:blank')
        return;
    console.log(frm.id);
    if (isSinglePage())
        fitLoadedContent(frm.id, deviceW, deviceH);
    else
        fitLoadedContent(frm.id, deviceW / 2, deviceH);
    var style = doc.createElement('style');
    style.type = 'text/css';
    style.appendChild(doc.createTextNode("img { margin: 0px !important; padding: 0px !important; }"));
    if (doc.head)
        doc.head.appendChild(style);
    frm.setAttribute('data-pageLoadStatus', LOADED);
    if (!isSinglePage()) {
        // Either frame may finish last; the pair is laid out once both have.
        if (hasAllFramesLoaded())
            layOutTwoPagesOnSkin();
        return;
    }
    if (frm.getAttribute('data-frameStatus') == 'shown') {
        frm.style.left = '';
        frm.style.top = '';
    }
}

function prepareBodyStyle(body) {
    // A panel view hid the overflow; measured that way the page would have no size.
    body.style.overflow = '';
    body.style.margin = '0px';
    body.style.border = '0px';
    body.style.cssFloat = 'none';
}

function fitLoadedContent(fId, deviceWidth, deviceHeight) {
    var frm = frameById(fId);
    var body = frameBody(frm);
    if (!body)
        return;
    var scroll = document.getElementById('divScroll');
    scroll.style.overflow = 'hidden';
    scroll.scrollLeft = 0;
    scroll.scrollTop = 0;
    prepareBodyStyle(body);
    frm.style.width = '';
    frm.style.height = '';
    body.parentNode.style.overflow = 'hidden';
    var images = body.getElementsByTagName('img');
    for (var i = 0; i < images.length; ++i) {
        images[i].style.width = '';
        images[i].style.height = '';
        images[i].style.margin = '';
        images[i].style.textAlign = 'left';
        for (var p = images[i].parentNode; p && p !== body; p = p.parentNode)
            p.style.textAlign = 'left';
    }
    var originalWidth;
    var originalHeight;
    if (!frm.hasAttribute('data-originalWidth') && !frm.hasAttribute('data-originalHeight')) {
        body.style.zoom = 1.0;
        if (oriContentWidth != 0 && oriContentHeight != 0) {
            originalWidth = oriContentWidth;
            originalHeight = oriContentHeight;
        } else {
            originalWidth = body.scrollWidth || body.parentNode.scrollWidth;
            originalHeight = body.scrollHeight || body.parentNode.scrollHeight;
        }
    } else {
        originalWidth = attrNumber(frm, 'data-originalWidth', 0);
        originalHeight = attrNumber(frm, 'data-originalHeight', 0);
    }
    if (originalWidth <= 0 || originalHeight <= 0)
        return;
    var fitZoom = Math.min(deviceWidth / originalWidth, deviceHeight / originalHeight);
    console.log("fit zoom " + fitZoom);
    frm.setAttribute('data-fitZoom', fitZoom);
    body.style.zoom = fitZoom;
    var align = CENTER;
    if (!isSinglePage() && frm.getAttribute('data-pageProperty'))
        align = frm.getAttribute('data-pageProperty');
    alignContent(frm, originalWidth, originalHeight, deviceWidth, deviceHeight, align);
    frm.style.width = deviceWidth + 'px';
    frm.style.height = deviceHeight + 'px';
    frm.setAttribute('data-originalWidth', originalWidth);
    frm.setAttribute('data-originalHeight', originalHeight);
}

function alignContent(frm, originalWidth, originalHeight, deviceWidth, deviceHeight, alignType) {
    console.log("alignContent " + originalWidth + " " + originalHeight + " " + deviceWidth + " " + deviceHeight + " "
                + alignType);
    var body = frameBody(frm);
    if (!body)
        return;
    var zoom = parseFloat(body.style.zoom) || 1;
    var left = 0;
    var top = 0;
    if (originalWidth * zoom < deviceWidth)
        left = Math.floor((deviceWidth - originalWidth * zoom) / (2 * zoom));
    if (originalHeight * zoom < deviceHeight)
        top = Math.floor((deviceHeight - originalHeight * zoom) / (2 * zoom));
    if (alignType && alignType.indexOf(PAGE_SPREAD_LEFT) >= 0) {
        body.style.cssFloat = 'right';
        body.style.setProperty('margin-left', '0px', 'important');
        body.style.setProperty('margin-top', top + 'px', 'important');
    } else if (alignType && alignType.indexOf(PAGE_SPREAD_RIGHT) >= 0) {
        body.style.cssFloat = 'none';
        body.style.setProperty('margin-left', '0px', 'important');
        body.style.setProperty('margin-top', top + 'px', 'important');
    } else {
        body.style.cssFloat = 'none';
        body.style.setProperty('margin-left', left + 'px', 'important');
        body.style.setProperty('margin-top', top + 'px', 'important');
    }
}

function isPageZoomed() {
    var frm = frameById(currentFrame);
    var body = frameBody(frm);
    if (!body)
        return 0;
    var zoom = parseFloat(body.style.zoom) || 1;
    var reference = isInPanelView(frm) ? attrNumber(frm, 'data-panelFitZoom', 1) : attrNumber(frm, 'data-fitZoom', 1);
    // The style keeps fewer digits than the attribute.
    return Math.abs(zoom - reference) < 1e-3 ? 0 : 1;
}

function hasAllFramesLoaded() {
    var frames = allFrames();
    var any = false;
    for (var i = 0; i < frames.length; ++i) {
        var status = frames[i].getAttribute('data-pageLoadStatus');
        if (status == LOADING)
            return 0;
        if (status == LOADED)
            any = true;
    }
    return any ? 1 : 0;
}

function getFrameAtLocation(x, y) {
    var frames = allFrames();
    for (var i = 0; i < frames.length; ++i) {
        if (frames[i].getAttribute('data-frameStatus') != 'shown')
            continue;
        var r = frames[i].getBoundingClientRect();
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return frames[i].id;
    }
    return '';
}

function getPageInFrame(fId) {
    var frm = frameById(fId);
    return frm ? parseInt(frm.getAttribute('page'), 10) : INVALID_PAGE_VALUE;
}

function frameWindow(fId) {
    var frm = frameById(fId);
    return frm ? frm.contentWindow : null;
}

function getScrollTop(fId) {
    var win = frameWindow(fId);
    return win ? parseInt(win.pageYOffset, 10) : 0;
}

function getScrollLeft(fId) {
    var win = frameWindow(fId);
    return win ? parseInt(win.pageXOffset, 10) : 0;
}

function getOffsetTop(fId) {
    var frm = frameById(fId);
    return frm ? parseInt(frm.offsetTop, 10) : 0;
}

function getOffsetLeft(fId) {
    var frm = frameById(fId);
    return frm ? parseInt(frm.offsetLeft, 10) : 0;
}

function getDeltaX() {
    return attrNumber(frameById(currentFrame), 'data-deltaX', 0);
}

function getDeltaY() {
    return attrNumber(frameById(currentFrame), 'data-deltaY', 0);
}

function getScrollClientWidth() {
    return document.getElementById('divScroll').clientWidth;
}

function getScrollClientHeight() {
    return document.getElementById('divScroll').clientHeight;
}

function getPanelTop() {
    return attrNumber(frameById(currentFrame), 'data-panelTop', 0);
}

function getPanelLeft() {
    return attrNumber(frameById(currentFrame), 'data-panelLeft', 0);
}

function getPanelWidth() {
    return attrNumber(frameById(currentFrame), 'data-panelWidth', -1);
}

function getPanelHeight() {
    return attrNumber(frameById(currentFrame), 'data-panelHeight', -1);
}

function currentDocString() {
    var body = frameBody(frameById(currentFrame));
    return body ? body.innerHTML : '';
}

// Virtual panels: a quarter (or in landscape a half) of the page at ratio times its fit zoom.
function virtualPanel(fId, ratio, rightSide, bottomSide) {
    var frm = frameById(fId);
    var body = frameBody(frm);
    if (!body)
        return;
    var zoom = attrNumber(frm, 'data-fitZoom', 1) * ratio;
    body.style.zoom = zoom;
    body.style.overflow = 'hidden';
    var doc = frameDocument(frm);
    var scrollLeft = rightSide ? doc.documentElement.scrollWidth - doc.documentElement.clientWidth : 0;
    var scrollTop = bottomSide ? deviceH : 0;
    frm.contentWindow.scrollTo(scrollLeft, scrollTop);
    var originalWidth = attrNumber(frm, 'data-originalWidth', 0);
    var originalHeight = attrNumber(frm, 'data-originalHeight', 0);
    var wholeWidth = !rightSide && deviceW > deviceH && orientationLock != 'landscape';
    frm.setAttribute('data-panelFitZoom', zoom);
    frm.setAttribute('data-panelLeft', frm.contentWindow.pageXOffset);
    frm.setAttribute('data-panelTop', frm.contentWindow.pageYOffset);
    frm.setAttribute('data-panelHeight', originalHeight * zoom / ratio);
    frm.setAttribute('data-panelWidth', wholeWidth ? originalWidth * zoom : originalWidth * zoom / ratio);
}

function topLeft(fId, ratio) {
    virtualPanel(fId, ratio, false, false);
}

function topRight(fId, ratio) {
    virtualPanel(fId, ratio, true, false);
}

function bottomLeft(fId, ratio) {
    virtualPanel(fId, ratio, false, true);
}

function bottomRight(fId, ratio) {
    virtualPanel(fId, ratio, true, true);
}

function applyVirtualPanel(fId, panel, ratio) {
    if (panel == 'tl' || panel == 'top')
        topLeft(fId, ratio);
    else if (panel == 'tr')
        topRight(fId, ratio);
    else if (panel == 'bl' || panel == 'bottom')
        bottomLeft(fId, ratio);
    else if (panel == 'br')
        bottomRight(fId, ratio);
}

function gotoVirtualPanel(pageNum, panel, ratio) {
    clearFrameAttributes(frameById(currentFrame));
    var frm = frameHoldingPage(pageNum);
    if (!frm)
        return;
    currentFrame = frm.id;
    if (isSinglePage())
        makeFullPage(frm, true);
    else
        showAndPositionTwoPages(frameHoldingPage(curBasePage), frameHoldingPage(curPairedPage), ltr, true);
    applyVirtualPanel(frm.id, panel, ratio);
    if (!isSinglePage()) {
        frm.style.width = deviceW + 'px';
        frm.style.height = deviceH + 'px';
        var frames = allFrames();
        for (var i = 0; i < frames.length; ++i) {
            if (frames[i] !== frm) {
                frames[i].style.width = '0px';
                frames[i].style.height = '0px';
            }
        }
    }
    alignContent(frm, attrNumber(frm, 'data-originalWidth', 0), attrNumber(frm, 'data-originalHeight', 0), deviceW,
                 deviceH, CENTER);
    frm.setAttribute('data-panelType', MANGA);
}

// The scroll position of a panel's corner in frame frm.
function panelCorner(frm, panel) {
    var doc = frameDocument(frm);
    var right = doc ? doc.documentElement.scrollWidth - doc.documentElement.clientWidth : 0;
    var bottom = doc ? doc.documentElement.scrollHeight - doc.documentElement.clientHeight : 0;
    var rightSide = frm.getAttribute('side') == 'right';
    if (panel == 'tr' || (panel == 'top' && rightSide))
        return [right, 0];
    if (panel == 'bl' || (panel == 'bottom' && !rightSide))
        return [0, bottom];
    if (panel == 'br' || (panel == 'bottom' && rightSide))
        return [right, bottom];
    return [0, 0];
}

function transitToVirtualPanel(dstPage, dstPanel, srcPage, srcPanel, frame, totalFrames, zoomRatio) {
    if (frame == 1)
        gotoVirtualPanel(srcPage, srcPanel, zoomRatio);
    var dst = frameHoldingPage(dstPage);
    if (!dst)
        return 0;
    var cached = [dst.getAttribute('transition-dstPage'), dst.getAttribute('transition-dstPanel'),
                  dst.getAttribute('transition-srcPage'), dst.getAttribute('transition-srcPanel'),
                  dst.getAttribute('transition-totalFrames')];
    var args = ['' + dstPage, '' + dstPanel, '' + srcPage, '' + srcPanel, '' + totalFrames];
    var stale = frame == 1;
    for (var i = 0; i < args.length; ++i)
        stale = stale || cached[i] !== args[i];
    if (stale) {
        var target = panelCorner(dst, dstPanel);
        var source = panelCorner(dst, srcPanel);
        dst.setAttribute('transition-dstPage', args[0]);
        dst.setAttribute('transition-dstPanel', args[1]);
        dst.setAttribute('transition-srcPage', args[2]);
        dst.setAttribute('transition-srcPanel', args[3]);
        dst.setAttribute('transition-totalFrames', args[4]);
        dst.setAttribute('transition-distanceX', target[0] - source[0]);
        dst.setAttribute('transition-distanceY', target[1] - source[1]);
    }
    var distanceX = attrNumber(dst, 'transition-distanceX', 0);
    var distanceY = attrNumber(dst, 'transition-distanceY', 0);
    if (frame < totalFrames) {
        var step = Math.pow(2, frame);
        panViewAllowOverwrite(distanceX / step, distanceY / step, 1);
        return 0;
    }
    var body = frameBody(dst);
    if (!body)
        return 0;
    var panelZoom = attrNumber(dst, 'data-panelFitZoom', attrNumber(dst, 'data-fitZoom', 1));
    var changed = Math.abs((parseFloat(body.style.zoom) || 1) - panelZoom) > 1e-6;
    if (changed)
        body.style.zoom = panelZoom;
    var before = [dst.contentWindow.pageXOffset, dst.contentWindow.pageYOffset];
    applyVirtualPanel(dst.id, dstPanel, panelZoom / attrNumber(dst, 'data-fitZoom', 1));
    dst.setAttribute('data-deltaX', dst.contentWindow.pageXOffset - before[0]);
    dst.setAttribute('data-deltaY', dst.contentWindow.pageYOffset - before[1]);
    if (changed)
        alignContent(dst, attrNumber(dst, 'data-originalWidth', 0), attrNumber(dst, 'data-originalHeight', 0), deviceW,
                     deviceH, CENTER);
    return changed ? 1 : 0;
}

function gotoStandardView() {
    if (isSinglePage()) {
        var frm = frameById(currentFrame);
        if (!frm)
            return;
        clearFrameAttributes(frm);
        makeFullPage(frm, true);
        frm.style.left = '';
        frm.style.top = '';
        return;
    }
    var frames = allFrames();
    for (var i = 0; i < frames.length; ++i)
        clearFrameAttributes(frames[i]);
    layOutTwoPagesOnSkin();
}

// Scrolls so that point (x, y) of the view keeps its place while the zoom changes.
function keepPointWhileZooming(win, x, y, oldZoom, newZoom) {
    var factor = newZoom / oldZoom;
    win.scrollTo((win.pageXOffset + x) * factor - x, (win.pageYOffset + y) * factor - y);
}

function addScrollBars(frm) {
    var doc = frameDocument(frm);
    var wide = doc.documentElement.scrollWidth > doc.documentElement.clientWidth;
    var high = doc.documentElement.scrollHeight > doc.documentElement.clientHeight;
    if (!wide && !high) {
        fitLoadedContent(frm.id, isSinglePage() ? deviceW : deviceW / 2, deviceH);
        return;
    }
    doc.documentElement.style.overflowX = wide ? 'scroll' : 'hidden';
    doc.documentElement.style.overflowY = high ? 'scroll' : 'hidden';
}

function zoomTwoPageView(x, y, ratio) {
    var base = frameHoldingPage(curBasePage);
    var paired = frameHoldingPage(curPairedPage);
    var frames = [base, paired];
    var atFit = false;
    var zooms = [];
    for (var i = 0; i < frames.length; ++i) {
        var body = frameBody(frames[i]);
        var fit = attrNumber(frames[i], 'data-fitZoom', 1);
        var zoom = Math.max(Math.min((parseFloat(body.style.zoom) || fit) * ratio, MAX_ZOOM), fit);
        atFit = atFit || Math.abs(zoom - fit) < 1e-6;
        zooms.push(zoom);
    }
    if (atFit) {
        layOutTwoPagesOnSkin();
        return;
    }
    var scroll = document.getElementById('divScroll');
    scroll.style.width = deviceW + 'px';
    scroll.style.height = deviceH + 'px';
    var offset = 0;
    for (var j = 0; j < frames.length; ++j) {
        var b = frameBody(frames[j]);
        var oldZoom = parseFloat(b.style.zoom) || 1;
        b.style.zoom = zooms[j];
        frames[j].style.position = 'static';
        frames[j].style.width = (parseFloat(frames[j].style.width) * zooms[j] / oldZoom) + 'px';
        frames[j].style.height = (parseFloat(frames[j].style.height) * zooms[j] / oldZoom) + 'px';
        frames[j].style.marginLeft = j == 0 ? '0px' : -4 + 'px';
        offset += parseFloat(frames[j].style.width);
    }
    scroll.style.overflowX = offset > deviceW ? 'scroll' : 'hidden';
    scroll.style.overflowY = parseFloat(frames[0].style.height) > deviceH ? 'scroll' : 'hidden';
    scroll.scrollLeft = (scroll.scrollLeft + x) * ratio - x;
    scroll.scrollTop = (scroll.scrollTop + y) * ratio - y;
}

function zoomViewAt(x, y, ratio) {
    var frm = frameById(currentFrame);
    var body = frameBody(frm);
    if (!body)
        return;
    if (!isSinglePage() && !isInPanelView(frm)) {
        zoomTwoPageView(x, y, ratio);
        return;
    }
    var inPanel = isInPanelView(frm);
    var floor = inPanel ? attrNumber(frm, 'data-panelFitZoom', 1) : attrNumber(frm, 'data-fitZoom', 1);
    var oldZoom = parseFloat(body.style.zoom) || floor;
    var newZoom = Math.max(Math.min(oldZoom * ratio, MAX_ZOOM), floor);
    body.style.zoom = newZoom;
    keepPointWhileZooming(frm.contentWindow, x, y, oldZoom, newZoom);
    var scale = newZoom / oldZoom;
    var names = ['data-panelLeft', 'data-panelTop', 'data-panelWidth', 'data-panelHeight'];
    for (var i = 0; inPanel && i < names.length; ++i)
        frm.setAttribute(names[i], attrNumber(frm, names[i], 0) * scale);
    if (inPanel && Math.abs(newZoom - floor) < 1e-6) {
        if (frm.getAttribute('data-panelType') == COMIC)
            frm.contentWindow.scrollTo(0, 0);
        else
            frm.contentWindow.scrollTo(attrNumber(frm, 'data-panelLeft', 0), attrNumber(frm, 'data-panelTop', 0));
        return;
    }
    addScrollBars(frm);
    alignContent(frm, attrNumber(frm, 'data-originalWidth', 0), attrNumber(frm, 'data-originalHeight', 0), deviceW,
                 deviceH, CENTER);
}

function panView(deltaX, deltaY) {
    return panViewAllowOverwrite(deltaX, deltaY, 0);
}

function panViewAllowOverwrite(deltaX, deltaY, force) {
    var frm = frameById(currentFrame);
    if (!frm)
        return;
    if (!isSinglePage() && !isInPanelView(frm)) {
        var scroll = document.getElementById('divScroll');
        var sx = scroll.scrollLeft;
        var sy = scroll.scrollTop;
        scroll.scrollLeft = sx + deltaX;
        scroll.scrollTop = sy + deltaY;
        scroll.setAttribute('data-deltaX', scroll.scrollLeft - sx);
        scroll.setAttribute('data-deltaY', scroll.scrollTop - sy);
        return;
    }
    var win = frm.contentWindow;
    var x0 = win.pageXOffset;
    var y0 = win.pageYOffset;
    var x = x0 + deltaX;
    var y = y0 + deltaY;
    if (!force) {
        var type = frm.getAttribute('data-panelType');
        if (type == COMIC) {
            x = Math.max(0, Math.min(x, attrNumber(frm, 'data-scrollWidth', x)));
            y = Math.max(0, Math.min(y, attrNumber(frm, 'data-scrollHeight', y)));
        } else if (type == MANGA) {
            var left = attrNumber(frm, 'data-panelLeft', 0);
            var top = attrNumber(frm, 'data-panelTop', 0);
            x = Math.max(left, Math.min(x, left + attrNumber(frm, 'data-panelWidth', 0) - deviceW));
            y = Math.max(top, Math.min(y, top + attrNumber(frm, 'data-panelHeight', 0) - deviceH));
        }
    }
    win.scrollTo(x, y);
    frm.setAttribute('data-deltaX', win.pageXOffset - x0);
    frm.setAttribute('data-deltaY', win.pageYOffset - y0);
}

function fitPanelToScreen(pageNumber, targetId, deviceWidth, deviceHeight) {
    var frm = frameHoldingPage(pageNumber);
    if (!frm)
        return;
    currentFrame = frm.id;
    showFrame(frm);
    var doc = frameDocument(frm);
    var target = doc ? doc.getElementById(targetId) : null;
    if (!target)
        return;
    var node = target;
    var view = doc.defaultView;
    for (var i = 0; i < target.children.length; ++i) {
        var child = target.children[i];
        var cs = view.getComputedStyle(child, null);
        if (parseFloat(cs.opacity) != 1) {
            child.style.opacity = 1;
            child.style.backgroundColor = '#FFF';
        }
        if (cs.left != 'auto' || cs.top != 'auto' || cs.right != 'auto' || cs.bottom != 'auto')
            node = child;
    }
    var body = doc.body;
    body.style.zoom = 1.0;
    body.style.overflow = 'hidden';
    body.style.width = 'auto';
    body.style.height = 'auto';
    var zoom = Math.min(deviceWidth / node.offsetWidth, deviceHeight / node.offsetHeight);
    node.setAttribute('data-panelFitZoom', zoom);
    frm.setAttribute('data-panelFitZoom', zoom);
    frm.setAttribute('data-panelTargetId', targetId);
    frm.setAttribute('data-panelType', COMIC);
    body.style.zoom = zoom;
    centerPanel(frm, node, deviceWidth, deviceHeight, zoom);
}

function centerPanel(frm, node, deviceWidth, deviceHeight, zoom) {
    var left = 0;
    var top = 0;
    for (var n = node; n && n.offsetParent; n = n.offsetParent) {
        left += n.offsetLeft;
        top += n.offsetTop;
    }
    var x = left - (deviceWidth / zoom - node.offsetWidth) / 2;
    var y = top - (deviceHeight / zoom - node.offsetHeight) / 2;
    frm.contentWindow.scrollTo(x * zoom, y * zoom);
    var doc = frameDocument(frm);
    frm.setAttribute('data-panelLeft', frm.contentWindow.pageXOffset);
    frm.setAttribute('data-panelTop', frm.contentWindow.pageYOffset);
    frm.setAttribute('data-panelWidth', node.offsetWidth * zoom);
    frm.setAttribute('data-panelHeight', node.offsetHeight * zoom);
    frm.setAttribute('data-scrollWidth', doc.documentElement.scrollWidth - doc.documentElement.clientWidth);
    frm.setAttribute('data-scrollHeight', doc.documentElement.scrollHeight - doc.documentElement.clientHeight);
}

function scaleTextSize(pageNumber, targetId) {
    var frm = frameHoldingPage(pageNumber);
    if (!frm)
        return;
    var doc = frameDocument(frm);
    var target = doc ? doc.getElementById(targetId) : null;
    if (!target)
        return;
    var size = parseFloat(doc.defaultView.getComputedStyle(target, null).fontSize) || READABLE_FONT_SIZE;
    var body = doc.body;
    var zoom = (parseFloat(body.style.zoom) || 1) * READABLE_FONT_SIZE / size;
    body.style.zoom = zoom;
    frm.contentWindow.scrollTo(target.offsetLeft * zoom, target.offsetTop * zoom);
    frm.setAttribute('data-panelFitZoom', zoom);
    frm.setAttribute('data-panelLeft', frm.contentWindow.pageXOffset);
    frm.setAttribute('data-panelTop', frm.contentWindow.pageYOffset);
    frm.setAttribute('data-panelWidth', target.offsetWidth * zoom);
    frm.setAttribute('data-panelHeight', target.offsetHeight * zoom);
    frm.setAttribute('data-panelType', CHILDREN);
    alignContent(frm, attrNumber(frm, 'data-originalWidth', 0), attrNumber(frm, 'data-originalHeight', 0), deviceW,
                 deviceH, CENTER);
}

function restoreTextSize(pageNumber) {
    var frm = frameHoldingPage(pageNumber);
    var body = frameBody(frm);
    if (!body)
        return;
    body.style.zoom = attrNumber(frm, 'data-fitZoom', 1);
    clearPanelAttributes(frm);
}
