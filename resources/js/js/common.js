// Shared layer of every editing page: DOM helpers, the magnify markup reader, and the
// locale's message tables.

var pageLoaded = false;

// A script function connected to a native signal stays alive with everything it reaches, the
// whole page included, for as long as it is connected: also once the page is gone and its
// bridge deleted. Every connection a page makes is cut when the page goes away.
var lxConnections = [];

function lxConnect(signal, handler) {
    signal.connect(handler);
    lxConnections.push({ signal: signal, handler: handler });
}

function lxDisconnectAll() {
    var connections = lxConnections;
    lxConnections = [];
    for (var i = 0; i < connections.length; ++i) {
        try {
            connections[i].signal.disconnect(connections[i].handler);
        } catch (e) {
            console.log("A signal could not be disconnected: " + e);
        }
    }
}

window.addEventListener("unload", lxDisconnectAll, false);

// Ids handed out in this page, so that two calls within one millisecond never collide even
// before the first id is put into the document.
var lxIssuedIds = {};

function lxElement(element) {
    if (isUndefined(element))
        return null;
    if (element.jquery)
        return element.length > 0 ? element[0] : null;
    return element;
}

function isUndefined(value) {
    return value === undefined || value === null;
}

function isEmpty(text) {
    return text === undefined || text === null || text.length === 0;
}

function injectAttribute(element, name, value) {
    var attributes = {};
    attributes[name] = value;
    injectAttributes(element, attributes);
}

function injectAttributes(element, attributes) {
    var el = lxElement(element);
    if (!el)
        return;
    var record = getInjectedAttributesList(el);
    for (var name in attributes) {
        if (!attributes.hasOwnProperty(name))
            continue;
        el.setAttribute(name, attributes[name]);
        record[name] = true;
    }
    record[CustomAttributes.addedAttributesJson] = true;
    el.setAttribute(CustomAttributes.addedAttributesJson, JSON.stringify(record));
}

function getInjectedAttributesList(element) {
    var el = lxElement(element);
    if (!el)
        return {};
    var text = el.getAttribute(CustomAttributes.addedAttributesJson);
    if (isEmpty(text))
        return {};
    try {
        var parsed = JSON.parse(text);
        return (parsed && typeof parsed === "object") ? parsed : {};
    } catch (e) {
        return {};
    }
}

function lxIdTaken(id) {
    return lxIssuedIds.hasOwnProperty(id) || document.getElementById(id) !== null;
}

function getNonExistingId(prefix) {
    var candidate = isUndefined(prefix) ? "" : String(prefix);
    if (candidate !== "" && lxIdTaken(candidate)) {
        var timed = candidate + "-" + new Date().getTime();
        candidate = timed;
        for (var n = 1; lxIdTaken(candidate); ++n)
            candidate = timed + "-" + n;
    }
    if (candidate !== "")
        lxIssuedIds[candidate] = true;
    return candidate;
}

function getNewAnchorId(ordinal) {
    return getNonExistingId(orvnIdPrefix + "anchor-" + ordinal);
}

function getParsedMagnificationJson(element) {
    var el = lxElement(element);
    if (!el || !el.getAttribute)
        return undefined;
    var text = el.getAttribute("data-app-orvn-magnify");
    if (isEmpty(text))
        return undefined;
    var json;
    try {
        json = JSON.parse(text);
    } catch (e) {
        return undefined;
    }
    if (!json || typeof json !== "object" || isUndefined(json.ordinal) || isUndefined(json.targetId))
        return undefined;
    return json;
}

function getSourceElementfromAnchor(anchor) {
    var json = getParsedMagnificationJson(anchor);
    if (!json || isEmpty(json.sourceId))
        return undefined;
    var source = document.getElementById(json.sourceId);
    return source ? source : undefined;
}

// The anchor of the panel a view panel shows: the anchor holding it (detected panels), else the
// one whose target is the view's holder (panels the editor adds) or the view itself.
function lxAnchorOfViewPanel(viewPanel) {
    var el = lxElement(viewPanel);
    if (!el)
        return undefined;
    var holding = $(el).closest("a");
    if (holding.length > 0)
        return holding[0];
    var holder = el.parentNode;
    var found;
    $(paneParentElement + " a").each(function () {
        var json = getParsedMagnificationJson(this);
        if (!json || isEmpty(json.targetId))
            return true;
        if (json.targetId === el.id || (holder && json.targetId === holder.id)) {
            found = this;
            return false;
        }
        return true;
    });
    return found;
}

// Whether a panel's box reaches past the page's; layout rounding of under a pixel does not.
function lxReachesOutside(left, top, right, bottom, pageWidth, pageHeight) {
    var slack = 0.5;
    return left < -slack || top < -slack || right > pageWidth + slack || bottom > pageHeight + slack;
}

function injectRegionMagnifier(anchor, magnifyFunction, shrinkFunction) {
    var el = lxElement(anchor);
    var json = getParsedMagnificationJson(el);
    if (!json)
        return;
    if (isEmpty(el.id))
        el.id = getNewAnchorId(json.ordinal);
    injectMagnificationFunctions(el.id, json.targetId, magnifyFunction, shrinkFunction);
}

// A text as a quoted script string: ids come from the page and may hold quotes.
function lxScriptString(text) {
    return "'" + String(text).replace(/\\/g, "\\\\").replace(/'/g, "\\'").replace(/\n/g, "\\n")
        .replace(/\r/g, "\\r").replace(/\u2028/g, "\\u2028").replace(/\u2029/g, "\\u2029") + "'";
}

function injectMagnificationFunctions(anchorId, targetId, magnifyFunction, shrinkFunction) {
    var anchor = document.getElementById(anchorId);
    var target = document.getElementById(targetId);
    if (!anchor || !target || isEmpty(magnifyFunction) || isEmpty(shrinkFunction))
        return;
    var args = "(" + lxScriptString(anchorId) + "," + lxScriptString(targetId) + ");";
    injectAttribute(anchor, "ondblclick", magnifyFunction + args);
    injectAttribute(target, "ondblclick", shrinkFunction + args);
}

function getFullSpreadDiv() {
    var fs = $(".fs").first();
    if (fs.length > 0 && fs.css("position") !== "static") {
        console.log("getFullSpreadDiv: Found non statically positioned .fs div");
        return fs[0];
    }
    var added = $("." + LXAddedFullSpreadDivClass).first();
    if (added.length > 0 && added.css("position") === "relative") {
        console.log("getFullSpreadDiv: Found a .lx-orvn-fs div");
        return added[0];
    }
    var relative = $("body div").filter(function () {
        return $(this).css("position") === "relative";
    }).first();
    if (relative.length > 0) {
        console.log("getFullSpreadDiv: Found a relatively positioned div in body");
        return relative[0];
    }
    console.log("getFullSpreadDiv: Couldn't find any .fs or .lx-orvn-fs div");
    return null;
}

function setDisplayBlock(element) {
    var el = lxElement(element);
    if (el)
        $(el).removeClass(CustomClasses.displayNone).addClass(CustomClasses.displayBlock);
}

function setDisplayNone(element) {
    var el = lxElement(element);
    if (el)
        $(el).removeClass(CustomClasses.displayBlock).addClass(CustomClasses.displayNone);
}

function shrinkRegion(anchorId, targetId) {
    setDisplayBlock(document.getElementById(anchorId));
    setDisplayNone(document.getElementById(targetId));
}

function magnifyRegion(anchorId, targetId, showBoth) {
    var anchor = document.getElementById(anchorId);
    var target = document.getElementById(targetId);
    if (showBoth !== true)
        setDisplayNone(anchor);
    setDisplayBlock(target);
    var source = getSourceElementfromAnchor(anchor);
    if (!source || !target)
        return;
    var $target = $(target);
    if ($.trim($target.html()) === "" || $target.hasClass(CustomTagContentAppended)) {
        $target.html($(source).html());
        $target.addClass(CustomTagContentAppended);
    }
}

function createLinkTag(href) {
    var link = document.createElement("link");
    link.setAttribute("rel", "stylesheet");
    link.setAttribute("type", "text/css");
    link.setAttribute("href", href);
    document.getElementsByTagName("head")[0].appendChild(link);
    return link;
}

function injectCSS(href) {
    return createLinkTag(href);
}

function getPropertyStyle(element, property) {
    var el = lxElement(element);
    if (!el)
        return undefined;
    var computed = window.getComputedStyle(el, null);
    var value = computed.getPropertyValue(property);
    return isEmpty(value) ? computed[property] : value;
}

function keypressEditHelper(event) {
    var key = event.keyCode || event.which;
    if (key === 13) {
        document.execCommand("InsertLineBreak");
        return false;
    }
    return true;
}

function convertToEm(value, base) {
    if (isUndefined(value) || isUndefined(base)) {
        console.log("richtext: convertToEm is taking null arguments");
        return 0;
    }
    return parseInt(value, 10) / parseInt(base, 10);
}

function convertRgbToHex(colour) {
    if (isUndefined(colour)) {
        console.log("convertrgbtohex is taking null argument");
        return colour;
    }
    var match = /^\s*rgb\(\s*(\d{1,3})\s*,\s*(\d{1,3})\s*,\s*(\d{1,3})\s*\)\s*$/.exec(String(colour));
    if (!match)
        return colour;
    var hex = "#";
    for (var i = 1; i <= 3; ++i) {
        var digits = Math.min(255, parseInt(match[i], 10)).toString(16).toUpperCase();
        hex += digits.length < 2 ? "0" + digits : digits;
    }
    return hex;
}

function getSelected() {
    var selection = window.getSelection();
    if (!selection || selection.anchorOffset === selection.focusOffset)
        return undefined;
    return selection;
}

function extractSelectedDocumentFragment() {
    var selection = window.getSelection();
    if (!selection || selection.rangeCount === 0)
        return undefined;
    return selection.getRangeAt(0).extractContents();
}

function geParentAnchorNode(node) {
    for (var n = node; n; n = n.parentNode) {
        if (n.nodeName === "A" && typeof n.className === "string"
            && n.className.indexOf("app-orvn-magnify") !== -1)
            return n;
    }
    return null;
}

function isChildOfAnchorNode(node) {
    return geParentAnchorNode(node) !== null;
}

function getCSSPath(styleSheet) {
    if (!styleSheet || !styleSheet.ownerNode || !styleSheet.ownerNode.getAttribute)
        return "";
    var href = styleSheet.ownerNode.getAttribute("href");
    return href ? href : "";
}

function sprintf(text) {
    var result = String(text);
    for (var i = 1; i < arguments.length; ++i)
        result = result.replace("#" + i + "#", String(arguments[i]));
    return result;
}

function getStyleSheetPaths() {
    var paths = [];
    $("link").each(function () {
        var rel = this.getAttribute("rel");
        var href = this.getAttribute("href");
        if (rel && rel.toLowerCase() === "stylesheet" && href
            && !$(this).hasClass(CustomTagClasses.injectedStyle))
            paths.push(href);
    });
    return paths;
}

function getStyleValue(element, property) {
    var el = lxElement(element);
    if (el && el.currentStyle)
        return el.currentStyle[property];
    if (el && window.getComputedStyle)
        return window.getComputedStyle(el, null).getPropertyValue(property);
    return "unknown";
}

function getValuesInPixels(element, property, xAxis) {
    var el = lxElement(element);
    if (!el || isEmpty(property)) {
        console.log("getValuesInPixels: invalid arguments");
        return 0;
    }
    var value = String(getPropertyStyle(el, property));
    if (/px\s*$/.test(value))
        return parseFloat(value);
    var fs = document.querySelector(paneParentElement);
    var extent = xAxis ? lxWidth(fs) : lxHeight(fs);
    if (!extent)
        return 0;
    var pixels = (parseFloat(value) || 0) * extent / 100;
    return Math.min(pixels, extent);
}

// jQuery's measurements of an element, read from it directly: jQuery's own take tens of
// microseconds each, milliseconds for a page of panels. Each gives what jQuery 1.12 gives,
// to the last bit, and leaves the cases jQuery treats specially to jQuery itself.

function lxStyleNumber(styles, name) {
    return parseFloat(styles[name]) || 0;
}

// $(element).width() with horizontal, else $(element).height().
function lxContentSize(element, horizontal) {
    var el = lxElement(element);
    // jQuery measures an element without a box (hidden, zero wide) in ways of its own.
    if (!el || el.nodeType !== 1 || !(el.offsetWidth > 0) || !((horizontal ? el.offsetWidth : el.offsetHeight) > 0))
        return horizontal ? $(el).width() : $(el).height();
    var styles = window.getComputedStyle(el, null);
    var extra = 0;
    if (horizontal) {
        extra -= lxStyleNumber(styles, "paddingRight");
        extra -= lxStyleNumber(styles, "borderRightWidth");
        extra -= lxStyleNumber(styles, "paddingLeft");
        extra -= lxStyleNumber(styles, "borderLeftWidth");
        return parseFloat((el.offsetWidth + extra) + "px");
    }
    extra -= lxStyleNumber(styles, "paddingTop");
    extra -= lxStyleNumber(styles, "borderTopWidth");
    extra -= lxStyleNumber(styles, "paddingBottom");
    extra -= lxStyleNumber(styles, "borderBottomWidth");
    return parseFloat((el.offsetHeight + extra) + "px");
}

function lxWidth(element) {
    return lxContentSize(element, true);
}

function lxHeight(element) {
    return lxContentSize(element, false);
}

// Whether a rule of the document's sheets sets a margin as important. Such a rule can beat
// the margins jQuery's engine tests set on their own boxes, and a right margin jQuery then
// reads with the box laid out inline: an auto one as 0. The editor's own sheets, which this
// engine does not let the page read, set none; another sheet that cannot be read may.
function lxImportantMarginRule(doc) {
    var sheetHoldsOne = function (sheet) {
        if (!sheet || (sheet.href && sheet.href.indexOf("qrc:") === 0))
            return false;
        return rulesHoldOne(sheet.cssRules);
    };
    var rulesHoldOne = function (rules) {
        if (!rules)
            return true;
        for (var i = 0; i < rules.length; ++i) {
            var style = rules[i].style;
            for (var j = 0; style && j < style.length; ++j) {
                if (style[j].indexOf("margin") >= 0 && style.getPropertyPriority(style[j]) === "important")
                    return true;
            }
            if ((rules[i].cssRules && rulesHoldOne(rules[i].cssRules)) || sheetHoldsOne(rules[i].styleSheet))
                return true;
        }
        return false;
    };
    for (var i = 0; i < doc.styleSheets.length; ++i) {
        if (sheetHoldsOne(doc.styleSheets[i]))
            return true;
    }
    return false;
}

// $(element).css("margin-" + side), side "top", "right", "bottom" or "left". jQuery's first
// reading of a margin runs its engine tests, which lay the page out again and again; a margin
// in pixels it gives as the engine does, as this
// engine reports margins as used, unless an important margin rule fails those tests.
function lxMargin(element, side) {
    var el = lxElement(element);
    if (el && el.nodeType === 1 && el.ownerDocument.documentElement.contains(el)
        && (side !== "right" || !lxImportantMarginRule(el.ownerDocument))) {
        var value = window.getComputedStyle(el, null)["margin" + side.charAt(0).toUpperCase() + side.substring(1)];
        if (/^-?(\d*\.)?\d+(e[+-]?\d+)?px$/i.test(value))
            return value;
    }
    return $(el).css("margin-" + side);
}

// $(element).width(value) with horizontal, else $(element).height(value).
function lxSetContentSize(element, horizontal, value) {
    var el = lxElement(element);
    if (!el || el.nodeType !== 1 || typeof value !== "number" || !isFinite(value)
        || window.getComputedStyle(el, null).boxSizing === "border-box") {
        if (horizontal)
            $(el).width(value);
        else
            $(el).height(value);
        return;
    }
    el.style[horizontal ? "width" : "height"] = Math.max(0, value) + "px";
}

// $(element).offset().
function lxOffset(element) {
    var el = lxElement(element);
    if (!el || el.nodeType !== 1)
        return $(el).offset();
    var docElem = el.ownerDocument.documentElement;
    var parent = el.parentNode;
    if (!(parent === docElem || (parent && parent.nodeType === 1 && docElem.contains(parent))))
        return { top: 0, left: 0 };
    var box = el.getBoundingClientRect();
    var win = el.ownerDocument.defaultView;
    return {
        top: box.top + (win.pageYOffset || docElem.scrollTop) - (docElem.clientTop || 0),
        left: box.left + (win.pageXOffset || docElem.scrollLeft) - (docElem.clientLeft || 0)
    };
}

// $(element).position().
function lxPosition(element) {
    var el = lxElement(element);
    if (!el || el.nodeType !== 1)
        return $(el).position();
    var styles = window.getComputedStyle(el, null);
    if (styles.position === "fixed")
        return $(el).position();
    var offsetParent = el.offsetParent;
    while (offsetParent && offsetParent.nodeName.toLowerCase() !== "html"
           && window.getComputedStyle(offsetParent, null).position === "static")
        offsetParent = offsetParent.offsetParent;
    offsetParent = offsetParent || document.documentElement;
    var offset = lxOffset(el);
    var parentOffset = { top: 0, left: 0 };
    if (offsetParent.nodeName.toLowerCase() !== "html")
        parentOffset = lxOffset(offsetParent);
    var parentStyles = window.getComputedStyle(offsetParent, null);
    parentOffset.top += lxStyleNumber(parentStyles, "borderTopWidth");
    parentOffset.left += lxStyleNumber(parentStyles, "borderLeftWidth");
    return {
        top: offset.top - parentOffset.top - lxStyleNumber(styles, "marginTop"),
        left: offset.left - parentOffset.left - lxStyleNumber(styles, "marginLeft")
    };
}

function restoreMenuZoom(zoom) {
}

// The page's frame is as large as the page and never scrolls itself: what the author sees of
// it is the part inside the window of the device frame around it, which is scrolled, zoomed,
// and may show the page scaled down. That part in pixels of the page; the frame's own window
// where the device frame cannot be reached.
function lxVisiblePageArea() {
    var root = document.documentElement;
    var area = {
        left: window.pageXOffset,
        top: window.pageYOffset,
        right: window.pageXOffset + root.clientWidth,
        bottom: window.pageYOffset + root.clientHeight
    };
    var host = null;
    try {
        host = window.frameElement;
    } catch (e) {
        host = null;
    }
    if (!host || !host.offsetWidth || !host.offsetHeight)
        return area;
    var outer = host.ownerDocument.documentElement;
    var box = host.getBoundingClientRect();
    var scaleX = box.width / host.offsetWidth;
    var scaleY = box.height / host.offsetHeight;
    if (!(scaleX > 0) || !(scaleY > 0))
        return area;
    area.left = Math.max(area.left, window.pageXOffset - box.left / scaleX);
    area.top = Math.max(area.top, window.pageYOffset - box.top / scaleY);
    area.right = Math.min(area.right, window.pageXOffset + (outer.clientWidth - box.left) / scaleX);
    area.bottom = Math.min(area.bottom, window.pageYOffset + (outer.clientHeight - box.top) / scaleY);
    return area;
}

// Where a box of the size starts to lie between low and high: at the pointer, else ending at
// it, else as far in as it fits.
function lxFitAlong(at, size, low, high) {
    if (at + size <= high)
        return Math.max(at, low);
    if (at - size >= low)
        return at - size;
    return Math.max(low, high - size);
}

// A menu opens where all its entries can be seen; the point it was asked for is kept for the
// entries that place something there (lxMenuPoint).
function lxPlaceMenu(opt, x, y) {
    if (!x && !y) {
        delete opt.lxAt;
        opt.determinePosition.call(this, opt.$menu);
        return;
    }
    var offset = (x === "maintain" && y === "maintain") ? opt.$menu.position() : { top: y, left: x };
    if (!(x === "maintain" && y === "maintain"))
        opt.lxAt = { left: x, top: y };
    var area = lxVisiblePageArea();
    offset.top = lxFitAlong(offset.top, opt.$menu.outerHeight(), area.top, area.bottom);
    offset.left = lxFitAlong(offset.left, opt.$menu.outerWidth(), area.left, area.right);
    opt.$menu.css(offset);
}

// A sub-menu opens beside its entry, on the side where it can be seen.
function lxPlaceSubmenu($menu) {
    $menu.css("display", "block");
    var area = lxVisiblePageArea();
    var item = this.offset();
    var width = $menu.outerWidth();
    var height = $menu.outerHeight();
    var left = item.left + this.outerWidth();
    if (left + width > area.right)
        left = item.left - width;
    left = Math.max(area.left, left);
    var top = item.top;
    if (top + height > area.bottom)
        top = area.bottom - height;
    top = Math.max(area.top, top);
    $menu.offset({ top: top, left: left });
    $menu.css("display", "");
}

// The point a menu was opened at, in pixels of the document: where the author right-clicked,
// also when the menu itself was moved into sight.
function lxMenuPoint(opt) {
    if (opt.lxAt)
        return { left: opt.lxAt.left, top: opt.lxAt.top };
    return { left: parseFloat(opt.$menu.css("left")) || 0, top: parseFloat(opt.$menu.css("top")) || 0 };
}

// A context menu opens on the press of the right button with its corner at the pointer, and
// its entries act on a release: the release of that press, or of any press begun off the
// menus, would choose an entry the author never clicked. An entry is chosen only by a press
// and a release on the menus.
(function () {
    var pressOnMenu = false;

    function onMenu(node) {
        for (; node && node.nodeType === 1; node = node.parentNode) {
            if (node.classList.contains("context-menu-list"))
                return true;
        }
        return false;
    }

    window.addEventListener("mousedown", function (event) {
        pressOnMenu = onMenu(event.target);
    }, true);
    window.addEventListener("mouseup", function (event) {
        var begunOnMenu = pressOnMenu;
        pressOnMenu = false;
        if (!begunOnMenu && onMenu(event.target))
            event.stopPropagation();
    }, true);
})();

// Images are not dragged out of the page. Refused at the drag's start instead of with a
// draggable attribute on each image, which would reach the saved page.
function disableImageDragging() {
    if (document.lxImageDraggingDisabled)
        return;
    document.lxImageDraggingDisabled = true;
    document.addEventListener("dragstart", function (event) {
        if (event.target && event.target.nodeName === "IMG")
            event.preventDefault();
    }, true);
}

// What the editors put into the page: their own elements (grips, drag strips, tool bars,
// labels, injected styles and scripts).
function lxIsEditorElement(element) {
    for (var key in CustomTagClasses) {
        if (CustomTagClasses.hasOwnProperty(key) && element.classList.contains(CustomTagClasses[key]))
            return true;
    }
    return element.classList.contains("ui-resizable-handle")
        || (element.nodeName === "P" && element.classList.contains("ordinalLabel"));
}

var lxWidgetClass = /^ui-(draggable|resizable)(-|$)/;

function lxIsCustomClass(name) {
    for (var key in CustomClasses) {
        if (CustomClasses.hasOwnProperty(key) && CustomClasses[key] === name)
            return true;
    }
    return false;
}

function lxCleanElement(element) {
    if (element.nodeType !== Node.ELEMENT_NODE)
        return;
    // The class text is rewritten only where a class goes.
    var classes = Array.prototype.slice.call(element.classList);
    for (var c = 0; c < classes.length; ++c) {
        if (lxWidgetClass.test(classes[c]) || lxIsCustomClass(classes[c]))
            element.classList.remove(classes[c]);
    }
    var added = getInjectedAttributesList(element);
    for (var name in added) {
        if (added.hasOwnProperty(name))
            element.removeAttribute(name);
    }
    element.removeAttribute(CustomAttributes.addedAttributesJson);
    element.removeAttribute(CustomAttributes.selectorJson);
    if (element.classList.contains(CustomTagContentAppended)) {
        element.classList.remove(CustomTagContentAppended);
        while (element.firstChild)
            element.removeChild(element.firstChild);
    }
    if (element.getAttribute("class") === "")
        element.removeAttribute("class");
    var children = Array.prototype.slice.call(element.childNodes);
    for (var i = 0; i < children.length; ++i) {
        var child = children[i];
        if (child.nodeType === Node.ELEMENT_NODE && lxIsEditorElement(child))
            element.removeChild(child);
        else
            lxCleanElement(child);
    }
}

// A copy of node without anything the editors added. Everything either editor writes from
// the live page goes through it; the live page stays as it is.
// The rich-text mark is found again from the text's rule ids at the next load; a style
// attribute left empty is no part of the page.
function lxCleanCopy(node) {
    var copy = node.cloneNode(true);
    lxCleanElement(copy);
    if (copy.nodeType !== Node.ELEMENT_NODE)
        return copy;
    var all = [copy].concat(Array.prototype.slice.call(copy.getElementsByTagName("*")));
    for (var i = 0; i < all.length; ++i) {
        all[i].removeAttribute(RTBarAttribute);
        if (all[i].hasAttribute("style") && $.trim(all[i].getAttribute("style")) === "")
            all[i].removeAttribute("style");
    }
    return copy;
}

// The native side may have chosen the language before the scripts ran.
if (typeof locale === "undefined" || locale === null)
    var locale = "en";
var Messages = Messages_L[locale] || Messages_L["en"];
var MenuLabels = MenuLabels_L[locale] || MenuLabels_L["en"];
