// Entry script of the comic editor: builds model, controller and view on load, wires them to
// "bridge", "panelManagerBridge", "richtextBridge" and "propertyBridge", and tells the design
// view that loading is done. The rich-text and properties scripts are optional: the editor
// works without them.

// Pixels added to a box's top/left/size, and to the image position inside a view panel,
// before converting to percent.
var _aaTFF = 1;
var _aaLFF = 1;
var _vpTFF = -1;
var _vpLFF = -1;
var zoomLowerLimit = 1;
var zoomUpperLimit = 2.5;
var zoomCurrentValue = 1.5;
var decimalCount = 2;

var popupType = { TEXT_POPUP: 0, IMAGE_POPUP: 1 };
var ops = { ADD_ZOOM_PANE: 0, ADD_TEXT_PANE: 1, DELETE: 2, CHANGE_MAG_FACTOR: 3 };
var eventList = {
    TOGGLE_PARENT_DRAGGING: 0,
    NAVIGATE_NEXT_TARGET: 1,
    NAVIGATE_PREVIOUS_TARGET: 2,
    TOGGLE_AUTO_RESIZE: 3,
    UNDO: 4,
    REDO: 5,
    SORT_PANES: 6,
    MODIFY_ORDINALS: 7
};

var GView = null;

function roundToDecimal(numerator, denominator, decimals) {
    if (decimals === undefined)
        decimals = 1;
    if (!numerator || !denominator)
        return 0;
    var scale = Math.pow(10, decimals);
    // A tiny bias keeps binary fractions such as 0.29 * 10000 from truncating one step low.
    var scaled = numerator / denominator * 100 * scale;
    scaled = scaled < 0 ? Math.ceil(scaled - 1e-7) : Math.floor(scaled + 1e-7);
    return scaled / scale;
}

// The percentage of a measured pixel value with its fudge pixels. The measurement is taken
// to the pixel it stands for first, so that saving an unchanged page gives the same
// percentages again instead of moving every box by the fudge at each save.
function pixelPercent(pixels, fudge, extent) {
    return roundToDecimal(Math.round(pixels - fudge) + fudge, extent, decimalCount);
}

function lxHasRichText() {
    return typeof rtbar !== "undefined" && rtbar !== null;
}

function lxRichText(method) {
    if (!lxHasRichText() || typeof rtbar[method] !== "function")
        return undefined;
    return rtbar[method].apply(rtbar, Array.prototype.slice.call(arguments, 1));
}

function lxHasBridge() {
    return typeof bridge !== "undefined" && bridge !== null;
}

function lxIsAnchor(element) {
    return !isUndefined(element) && element.nodeName === "A" && $(element).hasClass("app-orvn-magnify");
}

function getActiveAreaEl(element) {
    var el = lxElement(element);
    if (!el)
        return $();
    if (lxIsAnchor(el))
        return $(el);
    return $(el).children("a.app-orvn-magnify");
}

function getActiveAreaElFromOrdinal(element) {
    var el = lxElement(element);
    if (!el)
        return $();
    if (lxIsAnchor(el))
        return $(el);
    return $(el).parent().children("a.app-orvn-magnify");
}

function lxUnexpectedElement(fn, el) {
    var text = fn + "() - unexpected element, element (id=\"" + (el && el.id ? el.id : "")
        + "\") did not have class app-orvn-magnify specified";
    if (GView)
        GView.viewAlert(text);
    else
        alert(text);
    return null;
}

function getActiveAreaContainer(element) {
    var el = lxElement(element);
    if (!lxIsAnchor(el))
        return lxUnexpectedElement("getActiveAreaContainer", el);
    return el.parentNode;
}

function getActiveAreaData(element) {
    var el = lxElement(element);
    if (!lxIsAnchor(el))
        return lxUnexpectedElement("getActiveAreaData", el);
    try {
        return JSON.parse(el.getAttribute("data-app-orvn-magnify"));
    } catch (e) {
        return null;
    }
}

function getActiveAreaViewPanelEl(element) {
    var data = getActiveAreaData(element);
    if (!data || isEmpty(data.targetId))
        return $();
    return $(document.getElementById(data.targetId)).children("div.target-mag");
}

function getActiveAreaFromPanel(element) {
    var el = lxElement(element);
    if (!el)
        return $();
    var panel = $(el).hasClass("target-mag") ? $(el) : $(el).find("div.target-mag").first();
    var found = $();
    $(paneParentElement + " a.app-orvn-magnify").each(function () {
        var json = getParsedMagnificationJson(this);
        if (!json)
            return;
        var target = document.getElementById(json.targetId);
        if (target && panel.length > 0 && $(target).children("div.target-mag")[0] === panel[0])
            found = $(this);
    });
    return found;
}

function getOrdinalNumber(element) {
    var anchor = getActiveAreaEl(element).first();
    var json = getParsedMagnificationJson(anchor);
    return json ? json.ordinal : -1;
}

function getComicStyleSheet() {
    var sheets = document.styleSheets;
    for (var i = sheets.length - 1; i >= 0; --i) {
        var owner = sheets[i].ownerNode;
        if (owner && $(owner).hasClass(CustomTagClasses.editingStyle))
            return sheets[i];
    }
    console.log("getComicStyleSheet(): Undefined stylesheet for rtbar");
    return undefined;
}

function partial(fn) {
    var bound = Array.prototype.slice.call(arguments, 1);
    return function () {
        return fn.apply(this, bound.concat(Array.prototype.slice.call(arguments)));
    };
}

function JSHandler(eventID, state) {
    var controller = GView._controller;
    switch (eventID) {
    case eventList.TOGGLE_PARENT_DRAGGING:
        controller.toggleParentDragging(controller, state);
        break;
    case eventList.TOGGLE_AUTO_RESIZE:
        controller.toggleResize(controller, state);
        break;
    case eventList.NAVIGATE_NEXT_TARGET:
        GView.navigateTargets(1);
        break;
    case eventList.NAVIGATE_PREVIOUS_TARGET:
        GView.navigateTargets(-1);
        break;
    case eventList.UNDO:
        controller.undoStep(controller);
        break;
    case eventList.SORT_PANES:
        controller.sortPanes(controller);
        break;
    default:
        GView.viewAlert("Unhandled eventId " + eventID);
    }
}

function loadEditingStyle(css) {
    var style = $("style." + CustomTagClasses.editingStyle).first();
    if (style.length === 0) {
        $("<style></style>").addClass(CustomTagClasses.editingStyle).text(css).appendTo("head");
        return;
    }
    style.text(css);
    lxRichText("cleanRTStyles");
    lxRichText("setStylesheet", getComicStyleSheet());
}

function lxCurrentPanel() {
    if (typeof panelManager === "undefined")
        return undefined;
    var current = $("." + CustomClasses.currentPanel).first();
    return current.length > 0 ? current[0] : undefined;
}

function modifyPanelHandler(x, y, w, h) {
    var current = lxCurrentPanel();
    if (!current)
        return;
    var fsOffset = $("div.fs").offset();
    x -= fsOffset.left;
    y -= fsOffset.top;
    var controller = GView._controller;
    var anchor = getActiveAreaEl(current).first();
    if (GView._model._isTargetPopped) {
        var viewPanel = getActiveAreaViewPanelEl(anchor);
        if (viewPanel.width() !== w || viewPanel.height() !== h) {
            viewPanel.css({ width: w + "px", height: h + "px" });
        }
        var offset = viewPanel.offset();
        if (offset.left - fsOffset.left !== x || offset.top - fsOffset.top !== y) {
            viewPanel.css({ position: "absolute", left: x + "px", top: y + "px" });
            controller.onDragStop.call(viewPanel[0], controller);
        }
        GView.notifyChanged(anchor);
        return;
    }
    // The box includes the panel's border, as the panel list shows it.
    var border = 2 * PANEL_BORDER_SIZE;
    $(current).css({ position: "absolute", left: x + "px", top: y + "px",
                     width: Math.max(0, w - border) + "px", height: Math.max(0, h - border) + "px" });
    controller.onDragStop.call(current, controller);
}

function editPanelViewHandler() {
    var current = lxCurrentPanel();
    if (!current)
        return;
    var index = GView._model.getSelectedElementIndex(GView._model, current);
    if (index < 0 || GView._model._arrayOfEls[index].popupType === popupType.TEXT_POPUP)
        return;
    GView.showDefineZoomDialog(GView, getActiveAreaEl(current).first());
}

function togglePanelViewHandler() {
    var current = lxCurrentPanel();
    if (!current)
        return;
    if (GView._model._isTargetPopped)
        GView.hidePanelView();
    else
        GView.showPanelView(getActiveAreaEl(current).first());
}

function setMagFactorHandler() {
    var current = lxCurrentPanel();
    if (current)
        GView.handleMagFactor(GView, getActiveAreaEl(current).first());
}

function defineZoomHandler(x, y, w, h) {
    GView.defineZoomHandler(GView, x, y, w, h);
}

function initializeOrvaneComicEditor() {
    console.debug("Comic Page Edit: initialising the panel manager");
    panelManager.init(typeof panelManagerBridge !== "undefined" ? panelManagerBridge : null);

    console.debug("Comic Page Edit: creating model, controller and view");
    var model = new toolModel(lxHasBridge() ? bridge : null);
    var controller = new toolController(model);
    GView = new toolView(controller, model);

    console.debug("Comic Page Edit: initialising the controller");
    controller.initialise();

    console.debug("Comic Page Edit: registering the panel handlers");
    panelManager.setModifyOrdinalsHandler(function (ordinalMap) {
        controller.modifyOrdinalsFromData(controller, ordinalMap);
    });
    panelManager.setRemovePanelHandler(function (sourceId, withText) {
        var source = document.getElementById(sourceId);
        GView.handleDelete(GView, getActiveAreaEl(source).first());
    });
    panelManager.setModifyPanelHandler(modifyPanelHandler);
    panelManager.addActionHandler("setMagFactor", setMagFactorHandler);
    panelManager.addActionHandler("editPanelView", editPanelViewHandler);
    panelManager.addActionHandler("showPanelView", togglePanelViewHandler);

    console.debug("Comic Page Edit: following the panel list's selection");
    if (typeof panelManagerBridge !== "undefined" && panelManagerBridge) {
        lxConnect(panelManagerBridge.setCurrentItem, function (sourceId) {
            var element = isEmpty(sourceId) ? null : document.getElementById(sourceId);
            if (!element || !$(element).hasClass(CustomClasses.source)) {
                console.warn("Panel Manager: Not a valid source");
                return;
            }
            GView.notifyChanged(getActiveAreaEl(element).first());
        });
    }
    panelManager.updateBoundaries();

    console.debug("Comic Page Edit: asking for the tool bar states");
    if (lxHasBridge())
        bridge.initJSStates();

    console.debug("Comic Page Edit: initialising rich text and properties");
    if (lxHasRichText() && typeof rtbar.initialize === "function") {
        rtbar.initialize("", typeof richtextBridge !== "undefined" ? richtextBridge : null, getComicStyleSheet());
        lxRichText("addRTStyles");
    }
    if (typeof properties !== "undefined" && properties && typeof properties.init === "function")
        properties.init(typeof propertyBridge !== "undefined" ? propertyBridge : null);

    console.debug("Comic Page Edit: following the page style sheet");
    if (lxHasBridge())
        lxConnect(bridge.stylesheetModified, loadEditingStyle);
    disableImageDragging();
}

// Input that reaches the page before it is noted as shown would be taken for the page as
// loaded: until then the page takes none.
function lxHoldInput(hold) {
    var kinds = ["mousedown", "mouseup", "click", "dblclick", "keydown", "keypress", "keyup", "input", "paste",
                 "cut", "drop", "contextmenu"];
    if (!lxHoldInput.refuse) {
        lxHoldInput.refuse = function (event) {
            event.preventDefault();
            event.stopPropagation();
        };
    }
    for (var i = 0; i < kinds.length; ++i) {
        if (hold)
            window.addEventListener(kinds[i], lxHoldInput.refuse, true);
        else
            window.removeEventListener(kinds[i], lxHoldInput.refuse, true);
    }
}

// The editor's own sheets lay the page out for editing and make text panels editable; the
// page is ready once they have loaded (or failed to), at most LX_TIMEOUT later.
function lxWhenEditorSheetsLoaded(ready) {
    var pending = [];
    var links = document.querySelectorAll("link." + CustomTagClasses.injectedStyle);
    for (var i = 0; i < links.length; ++i) {
        if (!links[i].sheet)
            pending.push(links[i]);
    }
    var done = false;
    var finish = function () {
        if (done)
            return;
        done = true;
        ready();
    };
    if (pending.length === 0) {
        finish();
        return;
    }
    var left = pending.length;
    var one = function () {
        if (--left === 0)
            finish();
    };
    for (var j = 0; j < pending.length; ++j) {
        pending[j].addEventListener("load", one, false);
        pending[j].addEventListener("error", one, false);
    }
    setTimeout(finish, LX_TIMEOUT);
}

window.onload = function () {
    lxHoldInput(true);
    try {
        lxKeepPageContent();
        lxNoteStoredBoxes();
        initializeOrvaneComicEditor();
    } catch (e) {
        console.log("Error in loading the functionalies ... " + e + (e && e.stack ? "\n" + e.stack : ""));
    }
    lxWhenEditorSheetsLoaded(function () {
        try {
            if (GView)
                GView._controller.settle();
        } catch (e) {
            console.log("The page as shown could not be noted: " + e);
        }
        lxHoldInput(false);
        if (lxHasBridge())
            bridge.emitLoadingDone();
        console.log("loading done ...");
    });
};

// The editor's sheets load beside the page's own resources, before the load event, instead of
// after it: the page is noted as shown only once they have.
if (document.getElementsByTagName("head")[0])
    toolView.prototype.initializeCSS();
