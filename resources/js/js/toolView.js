// The comic editor's view: makes the panels of the live page draggable and resizable, adds
// ordinal labels, tool bars and context menus, shows panel views, places new panels,
// reports the selection through "bridge", and hands the page HTML and CSS to the design
// view (GView.generateHTML(), GView.generateCSS()).

var lxInjectedSheets = [
    ["common-css", "qrc:/css/css/common.css"],
    ["cx-css", "qrc:/css/css/comic-edit.css"],
    ["jquery-css", "qrc:/css/css/jquery-ui.css"],
    ["contextmenu-css", "qrc:/contextmenu/contextmenu/jquery.contextMenu.css"],
    ["lxdraggable-css", "qrc:/css/css/lxdraggable.css"]
];

// Menus open above the edge strips, the shown panel view and the warning buttons.
var lxMenuZIndex = 20000;

// Menus fade rather than slide: jQuery cuts a sliding box with "overflow: hidden" and, on a
// page zoomed out when it first slides, misreads its browser test and leaves the cut in
// place, so that the sub-menu of an entry could no longer be seen or clicked.
var lxMenuAnimation = { duration: 50, show: "fadeIn", hide: "fadeOut" };

function toolView(controller, model) {
    this._controller = controller;
    this._model = model;
    controller._view = this;
}

toolView.prototype.initializeView = function () {
    this.initializeCSS();
    this.renderDOM();
};

toolView.prototype.initializeCSS = function () {
    for (var i = 0; i < lxInjectedSheets.length; ++i) {
        if (document.getElementById(lxInjectedSheets[i][0]))
            continue;
        var link = createLinkTag(lxInjectedSheets[i][1]);
        link.id = lxInjectedSheets[i][0];
        $(link).addClass(CustomTagClasses.injectedStyle);
    }
};

toolView.prototype.anchorOfSource = function (source) {
    return $(source).children("a.app-orvn-magnify").first();
};

toolView.prototype.recordOfSource = function (source) {
    var index = this._model.getSelectedElementIndex(this._model, source);
    return index < 0 ? null : this._model._arrayOfEls[index];
};

toolView.prototype.isTextPanel = function (source) {
    var record = this.recordOfSource(source);
    return record !== null && record.popupType === popupType.TEXT_POPUP;
};

// Dragging makes a box that is not positioned relative, and resizing gives it the class
// "ui-resizable" (jQuery UI): both can move a view panel and its image, so they are done as
// the page opens, although the rest of a view panel's editing waits until it is shown.
// All boxes are read before any is changed: the page's style is worked out once.
function lxPrepareViewPanels(viewPanels) {
    var unpositioned = function (element) {
        return !(/^(?:r|a|f)/).test(window.getComputedStyle(element, null).getPropertyValue("position"));
    };
    var found = [];
    for (var i = 0; i < viewPanels.length; ++i) {
        var viewPanel = viewPanels[i];
        var images = [];
        for (var c = viewPanel.firstElementChild; c; c = c.nextElementSibling) {
            if (c.nodeName === "IMG" && unpositioned(c))
                images.push(c);
        }
        found.push({ viewPanel: viewPanel, relative: unpositioned(viewPanel), images: images });
    }
    for (var j = 0; j < found.length; ++j) {
        if (found[j].relative)
            found[j].viewPanel.style.position = "relative";
        found[j].viewPanel.classList.add("ui-resizable");
        for (var k = 0; k < found[j].images.length; ++k)
            found[j].images[k].style.position = "relative";
    }
}

// Everything a panel needs to be edited: dragging, resizing, tool bars, handlers, label.
// With prepareLater the caller runs lxPrepareViewPanels for the view panel.
toolView.prototype.wirePanel = function (source, target, viewPanel, isText, prepareLater) {
    var self = this;
    var controller = self._controller;
    var parentDraggable = self._model._isParentDraggable;
    // jQuery UI's widgets put their classes on the element: without them there is none to ask.
    var $source = $(source);
    var mayHaveWidgets = source.classList.contains("ui-resizable") || source.classList.contains("ui-draggable");
    var hasResizable = mayHaveWidgets && !!$source.resizable("instance");
    var hasDraggable = mayHaveWidgets && !!$source.draggable("instance");
    var sleeping = lxIsSleeping(source);

    var bar = self.takeSourceToolbar(source);
    // jQuery UI's widgets cost milliseconds a panel: they wait for the pointer (lxSleep).
    if (!hasResizable && !sleeping) {
        lxSleep(source, function () {
            self.wakePanel(source);
        }, parentDraggable && !hasDraggable, bar);
    } else {
        if (parentDraggable && !hasDraggable && !sleeping)
            $source.lxdraggable({ containment: "div.fs", stop: partial(controller.onDragStop, controller) });
        source.insertAdjacentHTML("beforeend", bar);
    }
    self.addOrdinalLabel(source);

    // A view panel is hidden until shown: its dragging, resizing and tool bar are set up then
    // (wireViewPanel), so that a page with many panels opens without them.
    if (viewPanel) {
        if (!prepareLater)
            lxPrepareViewPanels([viewPanel]);
        viewPanel.lxViewPanelWiring = { isText: isText };
    }

    // The panel manager stops a source's mousedown where it starts, so the source keeps its
    // own handler; the rest is answered by the page's one handler (bindPanelEvents). A plain
    // listener, as jQuery's costs tens of microseconds a panel; like jQuery's, it runs before
    // those that jQuery UI adds when the panel wakes.
    source.lxPanelSource = source;
    source.lxPanelOwnTarget = target || null;
    if (target) {
        target.lxPanelSource = source;
        target.lxPanelTarget = target;
    }
    if (viewPanel)
        viewPanel.lxPanelSource = source;
    if (source.lxViewMouseDown)
        source.removeEventListener("mousedown", source.lxViewMouseDown, false);
    source.lxViewMouseDown = function (event) {
        event.stopPropagation();
        self.notifyChanged(self.anchorOfSource(source));
    };
    source.addEventListener("mousedown", source.lxViewMouseDown, false);
};

// Finds, from where an event started up to the page, the nearest element with the property.
function lxPanelOwner(event, property) {
    var fs = event.currentTarget;
    for (var node = event.target; node && node !== fs; node = node.parentNode) {
        if (node[property])
            return node;
    }
    return null;
}

toolView.prototype.togglePanelView = function (source) {
    var target = source.lxPanelOwnTarget;
    if (target && $(target).hasClass("displayblock"))
        this.hidePanelView();
    else
        this.showPanelView(this.anchorOfSource(source));
};

toolView.prototype.bindPanelEvents = function () {
    var self = this;
    var $fs = $("div.fs");
    $fs.off(".lxview");
    $fs.on("mousedown.lxview", function (event) {
        var target = lxPanelOwner(event, "lxPanelTarget");
        if (!target) {
            self.notifyChanged();
            return;
        }
        event.stopPropagation();
        self.notifyChanged(self.anchorOfSource(target.lxPanelSource));
    });
    $fs.on("dblclick.lxview", function (event) {
        // A view panel lies inside its target, which takes no double click.
        var node = lxPanelOwner(event, "lxPanelSource");
        if (!node || (node.lxPanelTarget && node.lxPanelSource !== node))
            return;
        event.stopPropagation();
        self.togglePanelView(node.lxPanelSource);
    });
    $fs.on("click.lxview", function (event) {
        var target = lxPanelOwner(event, "lxPanelTarget");
        if (target)
            $(target).find(".target-mag-text").first().focus();
    });
    $fs.on("keypress.lxview textInput.lxview paste.lxview", ".target-mag-text", lxSelectTextPlaceholder);
    $fs.on("keypress.lxview", ".target-mag-text", keypressEditHelper);
    // Delete removes the selected panel as its menu's entry does, through the panel list's
    // question; in a text it deletes text.
    $(document).off("keydown.lxview").on("keydown.lxview", function (event) {
        if (event.keyCode !== 46 || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey)
            return;
        if (lxTakesText(event.target))
            return;
        var current = lxCurrentPanel();
        if (!current)
            return;
        event.preventDefault();
        self.requestPanelRemoval(self.anchorOfSource(current));
    });
};

function lxTakesText(element) {
    if (!element || element.nodeType !== 1)
        return false;
    return element.isContentEditable || /^(INPUT|TEXTAREA|SELECT)$/.test(element.nodeName);
}

// A new text panel holds one no-break space of the editor's, so that it has a line to type on:
// selected before the author's first typing or paste, it is replaced by what they put there.
function lxSelectTextPlaceholder() {
    if (this.textContent !== "\u00A0")
        return;
    var walker = document.createTreeWalker(this, NodeFilter.SHOW_TEXT, null, false);
    var node = walker.nextNode();
    while (node && node.data !== "\u00A0")
        node = walker.nextNode();
    if (!node)
        return;
    var range = document.createRange();
    range.setStart(node, 0);
    range.setEnd(node, node.data.length);
    var selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
}

toolView.prototype.wakePanel = function (source) {
    var self = this;
    var $source = $(source);
    $source.resizable({
        handles: lxGripHandles(),
        containment: "parent",
        stop: function () {
            self.onResizeActiveArea(self, this);
        }
    });
    if (self._model._isParentDraggable && !$source.draggable("instance"))
        $source.lxdraggable({ containment: "div.fs", stop: partial(self._controller.onDragStop, self._controller) });
    if (self._editingDisabled && self._editingDisabled.find(source).length === 0) {
        $source.resizable("disable");
        if ($source.draggable("instance"))
            $source.draggable("disable");
    }
};

toolView.prototype.wireViewPanel = function (viewPanel) {
    var pending = viewPanel ? viewPanel.lxViewPanelWiring : null;
    if (!pending)
        return;
    viewPanel.lxViewPanelWiring = null;
    var self = this;
    var $viewPanel = $(viewPanel);
    var dragStop = partial(self._controller.onDragStop, self._controller);
    if (pending.isText)
        $viewPanel.lxdraggable({ containment: "div.fs", stop: dragStop });
    else
        $viewPanel.draggable({ containment: "div.fs", stop: dragStop });
    $viewPanel.resizable({
        handles: "ne, nw, se, sw",
        containment: "div.fs",
        stop: function () {
            self.notifyChanged(getActiveAreaFromPanel(this));
        }
    });
    $viewPanel.children("img").each(function () {
        $(this).draggable({ stop: dragStop });
    });
    self.addTargetToolbar(viewPanel);
};

toolView.prototype.renderAnchor = function (anchor, viewPanels) {
    var json = getParsedMagnificationJson(anchor);
    if (!json)
        return;
    if (!isEmpty(json.sourceId)) {
        var from = lxById(json.sourceId);
        var to = lxById(json.targetId);
        anchor.setAttribute("data-app-orvn-magnify",
                            JSON.stringify({ targetId: json.targetId, ordinal: json.ordinal }));
        if (from && to && !this.takeMovedView(from, to)) {
            // The model put the same copy there as the page opened (initializeState): parsing
            // it again would make the same nodes, images included, a second time.
            var html = from.innerHTML;
            if (to.innerHTML !== html)
                to.innerHTML = html;
            from.innerHTML = "";
        }
    }
    var target = lxById(json.targetId);
    if (!target)
        return;
    var viewPanel = lxChildDiv(target, "target-mag");
    var record = this.recordOfSource(anchor.parentNode);
    var isText = record ? record.popupType === popupType.TEXT_POPUP
                        : !!viewPanel && viewPanel.querySelector(".target-mag-text") !== null;
    this.wirePanel(anchor.parentNode, target, viewPanel || undefined, isText, true);
    if (viewPanel)
        viewPanels.push(viewPanel);
};

// Whether the model moved the view of the anchor from to its target to as the page opened:
// the anchor is empty and the target holds the view already. Each move counts once.
toolView.prototype.takeMovedView = function (from, to) {
    var moved = this._model._movedViews || [];
    for (var i = 0; i < moved.length; ++i) {
        if (moved[i] && moved[i].source === from && moved[i].target === to) {
            moved[i] = null;
            return true;
        }
    }
    return false;
};

toolView.prototype.renderDOM = function () {
    var self = this;
    var viewPanels = [];
    var anchors = document.querySelectorAll(paneParentElement + " a");
    for (var i = 0; i < anchors.length; ++i)
        self.renderAnchor(anchors[i], viewPanels);
    delete self._model._movedViews;
    lxPrepareViewPanels(viewPanels);

    self.bindPanelEvents();
    self.setUpContextMenusLater();
    self.updateUIState(self);
};

// The menus are made when the page first asks for one, before the plug-in sees the request:
// making them costs a page that is only looked at several milliseconds.
toolView.prototype.setUpContextMenusLater = function () {
    var self = this;
    if (typeof $.contextMenu !== "function" || self._makeMenus)
        return;
    self._makeMenus = function () {
        document.removeEventListener("contextmenu", self._makeMenus, true);
        self._makeMenus = null;
        self.setUpContextMenus();
    };
    document.addEventListener("contextmenu", self._makeMenus, true);
};

toolView.prototype.setUpContextMenus = function () {
    var self = this;
    if (typeof $.contextMenu !== "function")
        return;
    $.contextMenu("destroy");
    $.contextMenu({
        selector: ".fs",
        zIndex: lxMenuZIndex,
        animation: lxMenuAnimation,
        position: lxPlaceMenu,
        positionSubmenu: lxPlaceSubmenu,
        callback: function (key, options) {
            if (key === "detectThisPage") {
                if (lxHasBridge())
                    bridge.detectPanesInThisPage();
                return;
            }
            if (key === "detectAllPages") {
                if (lxHasBridge())
                    bridge.detectPanesInAllPages();
                return;
            }
            var fsOffset = $("div.fs").offset();
            var at = lxMenuPoint(options);
            var position = { x: at.left - fsOffset.left, y: at.top - fsOffset.top };
            self.handleAdd(self, key === "newTextPane" ? ops.ADD_TEXT_PANE : ops.ADD_ZOOM_PANE, position);
        },
        items: {
            newZoomPane: { name: MenuLabels.newZoomPane },
            newTextPane: { name: MenuLabels.newTextPane },
            detectPanes: {
                name: MenuLabels.detectPanes,
                items: {
                    detectThisPage: { name: MenuLabels.detectThisPage },
                    detectAllPages: { name: MenuLabels.detectAllPages }
                }
            }
        }
    });
    var anchorOf = function (trigger) {
        return getActiveAreaElFromOrdinal(trigger[0]).first();
    };
    $.contextMenu({
        selector: "a.app-orvn-magnify, p.ordinalLabel",
        zIndex: lxMenuZIndex,
        animation: lxMenuAnimation,
        position: lxPlaceMenu,
        positionSubmenu: lxPlaceSubmenu,
        callback: function (key, options) {
            var anchor = anchorOf(options.$trigger);
            if (key === "setMagnificationLevel")
                self.handleMagFactor(self, anchor);
            else if (key === "deletePane")
                self.requestPanelRemoval(anchor);
            else if (key === "editPanelView")
                self.showDefineZoomDialog(self, anchor);
            else if (key === "showPanelView")
                self.showPanelView(anchor);
        },
        items: {
            setMagnificationLevel: { name: MenuLabels.setMagnificationLevel },
            deletePane: { name: MenuLabels.deletePane },
            editPanelView: {
                name: MenuLabels.editPanelView,
                disabled: function () {
                    var anchor = anchorOf(this);
                    return anchor.length === 0 || self.isTextPanel(anchor[0].parentNode);
                }
            },
            showPanelView: { name: MenuLabels.showPanelView }
        }
    });
    $.contextMenu({
        selector: ".target-mag",
        zIndex: lxMenuZIndex,
        animation: lxMenuAnimation,
        position: lxPlaceMenu,
        positionSubmenu: lxPlaceSubmenu,
        callback: function () {
            self.hidePanelView();
        },
        items: { hidePanelView: { name: MenuLabels.hidePanelView } }
    });
};

// Asks the panel list to delete the panel of the anchor a menu was opened on: the click on the
// menu's entry has already cleared the list's current panel.
toolView.prototype.requestPanelRemoval = function (anchor) {
    var el = lxElement(anchor);
    var source = el ? el.parentNode : null;
    if (!source || isEmpty(source.id)) {
        console.warn("Delete Panel: no panel under the menu");
        return;
    }
    panelManager.removePanelRequest(source.id);
};

toolView.prototype.setEditingEnabled = function (enabled, except) {
    var keep = $(except);
    this._editingDisabled = enabled ? null : keep;
    var state = enabled ? "enable" : "disable";
    $(paneParentElement + " .ui-draggable").each(function () {
        if (!enabled && keep.find(this).length > 0)
            return;
        if ($(this).draggable("instance"))
            $(this).draggable(state);
    });
    $(paneParentElement + " .ui-resizable").each(function () {
        if (!enabled && keep.find(this).length > 0)
            return;
        if ($(this).resizable("instance"))
            $(this).resizable(state);
    });
};

// Glyphs reach past their advance (an italic "f", a "J"): where the book clips a text panel's
// text block at its sides, the comic editor's sheet lets such ink show beyond them, and the
// view panel around lets it through once every text block in it cuts its own text above and
// below as the book does. The mark changes no box: no line or glyph moves. It is written
// nowhere: the page's HTML is generated anew (generateHTML).
var lxWholeGlyphsClass = orvnPrefix + "whole-glyphs";

function lxShowGlyphsWhole(viewPanel) {
    var mark = lxWholeGlyphsClass;
    var texts = $(viewPanel).children(".target-mag-text").get();
    var boxes = [viewPanel].concat(texts);
    for (var i = 0; i < boxes.length; ++i)
        boxes[i].classList.remove(mark);
    var clips = function (box) {
        var style = window.getComputedStyle(box, null);
        return style.overflowX === "hidden" && style.overflowY === "hidden";
    };
    var allClip = texts.length > 0;
    for (var j = 0; j < texts.length; ++j) {
        if (clips(texts[j]))
            texts[j].classList.add(mark);
        else
            allClip = false;
    }
    if (allClip && clips(viewPanel))
        viewPanel.classList.add(mark);
}

toolView.prototype.showPanelView = function (anchor) {
    var self = this;
    var $anchor = $(lxElement(anchor));
    if ($anchor.length === 0)
        return;
    var json = getParsedMagnificationJson($anchor[0]);
    var target = json ? lxById(json.targetId) : null;
    if (!target)
        return;
    self.hidePanelView();
    var viewPanel = $(target).children("div.target-mag").first();
    self.wireViewPanel(viewPanel[0]);
    $(target).addClass("displayblock");
    var model = self._model;
    model._isTargetPopped = true;
    var index = model.getSelectedElementIndex(model, $anchor[0].parentNode);
    if (index >= 0)
        model._lastTargetPopped = index;
    $(paneParentElement + " a.app-orvn-magnify").addClass("hide");
    $(".fs").contextMenu(false);
    if (self.isTextPanel($anchor[0].parentNode)) {
        lxShowGlyphsWhole(viewPanel[0]);
        lxRichText("setCurrentElement", viewPanel[0]);
    }
    self.setEditingEnabled(false, target);
    var offset = viewPanel.offset();
    if (offset)
        window.scrollTo(offset.left, offset.top);
    self.notifyChanged($anchor);
    var text = viewPanel.find(".target-mag-text").first();
    if (text.length > 0)
        text.focus();
};

toolView.prototype.hidePanelView = function () {
    var shown = $(paneParentElement + " .displayblock");
    if (shown.length === 0)
        return;
    var anchor = getActiveAreaFromPanel(shown.children("div.target-mag").first());
    shown.removeClass("displayblock");
    this._model._isTargetPopped = false;
    $(paneParentElement + " a.app-orvn-magnify").removeClass("hide");
    lxRichText("resetCurrentElement");
    $(".fs").contextMenu(true);
    this.setEditingEnabled(true);
    if (anchor.length > 0)
        this.notifyChanged(anchor);
};

toolView.prototype.anchorAt = function (index) {
    var record = this._model._arrayOfEls[index];
    return record ? this.anchorOfSource(lxById(record.sourceId)) : $();
};

toolView.prototype.navigateTargets = function (step) {
    var model = this._model;
    var count = model._arrayOfEls.length;
    if (count === 0)
        return;
    var index = model._isTargetPopped ? (model._lastTargetPopped + step + count) % count
                                      : model._lastTargetPopped % count;
    this.showPanelView(this.anchorAt(index));
};

toolView.prototype.handleAdd = function (self, operation, position) {
    var type = operation === ops.ADD_TEXT_PANE ? popupType.TEXT_POPUP : popupType.IMAGE_POPUP;
    self._controller.createTarget(position, type);
    self.updateUIState(self);
};

toolView.prototype.clearSelection = function () {
    $("." + CustomClasses.currentPanel).removeClass(CustomClasses.currentPanel);
    if (lxHasBridge())
        bridge.itemSelectionChanged("", "", {});
};

toolView.prototype.handleDelete = function (self, anchor) {
    var el = lxElement(anchor);
    var source = el ? el.parentNode : null;
    if (!source)
        return;
    self.hidePanelView();
    var index = self._model.getSelectedElementIndex(self._model, source);
    if (index < 0) {
        self.viewAlert(Messages.selectInsideParentMessage);
        return;
    }
    self._controller.deleteElement(index);
    self.clearSelection();
    self.updateUIState(self);
};

toolView.prototype.handleMagFactor = function (self, anchor) {
    var el = lxElement(anchor);
    var source = el ? el.parentNode : null;
    if (!source)
        return;
    var index = self._model.getSelectedElementIndex(self._model, source);
    if (index < 0) {
        self.viewAlert(Messages.selectInsideParentMessage);
        return;
    }
    $(el).css("background-color", "blue");
    self._controller.changeMagnificationFactor(self._controller, index);
};

toolView.prototype.restoreColor = function (element) {
    $(lxElement(element)).css("background-color", "transparent");
};

toolView.prototype.changeMagnificationFactor = function (self, index, factor) {
    var record = self._model._arrayOfEls[index];
    if (!record)
        return;
    var area = self.getTargetPosition(self, self.anchorOfSource(lxById(record.sourceId)));
    self.modifyTargetRegion(self, lxById(record.sourceId), factor, area.left, area.top, area.width, area.height);
};

toolView.prototype.getTargetPosition = function (self, anchor) {
    var el = lxElement(anchor);
    var model = self._model;
    var index = el ? model.getSelectedElementIndex(model, el.parentNode) : -1;
    if (index < 0)
        return { left: 0, top: 0, width: 0, height: 0 };
    var record = model._arrayOfEls[index];
    var f = model.getZoomLevel(index) / 100 || 1;
    return lxWithTargetShown(model.targetOf(record), function () {
        var viewPanel = model.viewPanelOf(record);
        var img = viewPanel.children("img").first();
        var p = img.length ? img.position() : { left: 0, top: 0 };
        return { left: -p.left / f, top: -p.top / f, width: viewPanel.width() / f, height: viewPanel.height() / f };
    });
};

toolView.prototype.showDefineZoomDialog = function (self, anchor) {
    var area = self.getTargetPosition(self, anchor);
    if (lxHasBridge())
        bridge.defineZoom(area.left + "px", area.top + "px", area.width + "px", area.height + "px");
};

toolView.prototype.defineZoomHandler = function (self, x, y, w, h) {
    var current = lxCurrentPanel();
    if (!current)
        return;
    var index = self._model.getSelectedElementIndex(self._model, current);
    if (index < 0)
        return;
    var factor = self._model.getZoomLevel(index) / 100;
    self.modifyTargetRegion(self, current, factor, parseFloat(x), parseFloat(y), parseFloat(w), parseFloat(h));
    self._controller.validateContents(self._controller, false);
};

toolView.prototype.modifyTargetRegion = function (self, element, factor, x, y, w, h) {
    var model = self._model;
    var index = model.getSelectedElementIndex(model, element);
    if (index < 0 || model._arrayOfEls[index].popupType === popupType.TEXT_POPUP || !(factor > 0))
        return;
    var record = model._arrayOfEls[index];
    var fs = lxFs();
    var fsWidth = fs.width(), fsHeight = fs.height();
    if (isUndefined(x) || isNaN(x)) {
        var source = $(element);
        var p = source.position();
        x = p.left;
        y = p.top;
        w = source.width() + 2 * PANEL_BORDER_SIZE;
        h = source.height() + 2 * PANEL_BORDER_SIZE;
    }
    lxWithTargetShown(model.targetOf(record), function () {
        var viewPanel = model.viewPanelOf(record);
        var top = Math.min(Math.max(0, y - (factor - 1) / 2 * h), fsHeight - h * factor);
        var left = Math.min(Math.max(0, x - (factor - 1) / 2 * w), fsWidth - w * factor);
        viewPanel.css({ width: w * factor + "px", height: h * factor + "px", top: top + "px", left: left + "px" });
        viewPanel.children("img").first().css({
            position: "absolute",
            top: -y * factor + "px",
            left: -x * factor + "px",
            width: Math.ceil(fsWidth * factor) + "px",
            height: Math.ceil(fsHeight * factor) + "px"
        });
        self.setToolBarPositions(viewPanel);
    });
};

toolView.prototype.onResizeActiveArea = function (self, element) {
    var model = self._model;
    var index = model.getSelectedElementIndex(model, element);
    if (index >= 0 && model._isTargetResizable)
        self.modifyTargetRegion(self, element, model.getZoomLevel(index) / 100);
    self._controller.validateContents(self._controller, false);
    var $el = $(element);
    var offset = $el.offset();
    panelManager.updatePanel(element.id, offset.left, offset.top, $el.width(), $el.height());
    self.notifyChanged(self.anchorOfSource(element));
};

toolView.prototype.initNewTarget = function (html, sourceId, ordinal, position, type) {
    var self = this;
    var fs = $("div.fs").first();
    var nodes = $($.parseHTML(html)).filter("div");
    fs.append(nodes);
    var recreated = isUndefined(sourceId);
    if (recreated) {
        var info = self._model._eventStack[self._model._eventStackSize]._deleteInfo;
        sourceId = info.sourceId;
        type = info.popupType;
    }
    var source = lxById(sourceId);
    var anchor = self.anchorOfSource(source);
    var json = getParsedMagnificationJson(anchor);
    var target = json ? lxById(json.targetId) : null;
    var viewPanel = $(target).children("div.target-mag").first();

    if (!recreated) {
        var width = fs.width(), height = fs.height();
        var w = width / 4, h = height / 4;
        var left = Math.max(Math.min(position.x - w / 2, width - w), 0);
        var top = Math.max(Math.min(position.y - h / 2, height - h), 0);
        $(source).css({ position: "absolute", left: left + "px", top: top + "px", width: w + "px", height: h + "px" });
        if (type === popupType.TEXT_POPUP) {
            viewPanel.css({ left: left + "px", top: top + "px", width: w + "px", height: h + "px" });
        } else {
            var factor = zoomCurrentValue;
            viewPanel.css({
                left: Math.min(Math.max(left - w / 4, 0), width - w * factor) + "px",
                top: Math.min(Math.max(top - h / 4, 0), height - h * factor) + "px",
                width: w * factor + "px",
                height: h * factor + "px"
            });
            var page = $("img.singlePage").first();
            viewPanel.children("img").css({
                position: "absolute",
                left: -left * factor + "px",
                top: -top * factor + "px",
                width: page.width() * factor + "px",
                height: page.height() * factor + "px"
            });
        }
    }
    self.wirePanel(source, target, viewPanel[0], type === popupType.TEXT_POPUP);
    disableImageDragging();
    return source;
};

toolView.prototype.removeOnUndo = function () {
    var addId = this._model._eventStack[this._model._eventStackSize]._addId;
    $(lxById(addId)).remove();
    $(lxById(addId + "-magTargetParent")).remove();
    panelManager.removeOnUndo(addId);
};

toolView.prototype.renderCSSfromStack = function () {
    var entry = this._model._eventStack[this._model._eventStackSize - 1];
    if (!entry)
        return;
    for (var i = 0; i < entry._cssState.length; ++i) {
        var state = entry._cssState[i];
        var el = $(lxById(state.id));
        if (state.sub)
            el = el.children(state.sub);
        el.css(state.css);
    }
};

toolView.prototype.updateOrdinals = function () {
    $(paneParentElement + " p.ordinalLabel").each(function () {
        var ordinal = getOrdinalNumber(this.parentNode);
        $(this).text("#" + (ordinal >= 0 ? ordinal : ""));
    });
};

toolView.prototype.updateUIState = function (self) {
    if (!self)
        self = this;
    self.updatePaneActionsState(self);
    lxRichText("refresh");
};

toolView.prototype.updatePaneActionsState = function (self) {
    if (lxHasBridge())
        bridge.setPaneActionsEnabled(self._model._arrayOfEls.length > 0);
};

function lxBorder(element, side) {
    var el = lxElement(element);
    if (!el || el.nodeType !== 1)
        return 0;
    var name = "border" + side.charAt(0).toUpperCase() + side.substring(1) + "Width";
    return lxStyleNumber(window.getComputedStyle(el, null), name);
}

toolView.prototype.detectAndFixOverflowingPanes = function (self) {
    var model = self._model;
    var fs = lxFs();
    var fsWidth = lxWidth(fs), fsHeight = lxHeight(fs);
    var targets = [];
    for (var t = 0; t < model._arrayOfEls.length; ++t) {
        if (model._arrayOfEls[t].popupType === popupType.IMAGE_POPUP)
            targets.push(model.targetOf(model._arrayOfEls[t]));
    }
    lxWithTargetsShown(targets, function () {
        for (var i = 0; i < model._arrayOfEls.length; ++i) {
            var record = model._arrayOfEls[i];
            if (record.popupType !== popupType.IMAGE_POPUP)
                continue;
            lxWithTargetShown(model.targetOf(record), function () {
                var panel = lxChildDiv(model.targetOf(record), "target-mag");
                if (!panel)
                    return;
                var viewPanel = $(panel);
                var image = function () {
                    return viewPanel.children("img").first();
                };
                var p = lxPosition(panel);
                // lxBorder, from one style object: it follows the changes below.
                var computed = window.getComputedStyle(panel, null);
                var border = function (side) {
                    return lxStyleNumber(computed, "border" + side + "Width");
                };
                var sides = border("Left") + border("Right");
                var excess = p.left + lxWidth(panel) + sides - fsWidth;
                if (p.left >= 0 && excess >= 1 && excess <= sides) {
                    if (p.left - excess > 0) {
                        viewPanel.css("left", p.left - excess + "px");
                    } else {
                        viewPanel.css("width", viewPanel.width() - excess + "px");
                        image().css("left", image().position().left - excess / 2 + "px");
                    }
                }
                sides = border("Top") + border("Bottom");
                excess = p.top + lxHeight(panel) + sides - fsHeight;
                if (p.top >= 0 && excess >= 1 && excess <= sides) {
                    if (p.top - excess > 0) {
                        viewPanel.css("top", p.top - excess + "px");
                    } else {
                        viewPanel.css("height", viewPanel.height() - excess + "px");
                        image().css("top", image().position().top - excess / 2 + "px");
                    }
                }
            });
        }
    });
};

toolView.prototype.notifyChanged = function (element) {
    var el = lxElement(element);
    if (!el) {
        if (lxHasBridge())
            bridge.itemSelectionChanged("", "", {});
        console.warn("Invalid Element");
        return;
    }
    var source = lxIsAnchor(el) ? el.parentNode : el;
    var model = this._model;
    var index = model.getSelectedElementIndex(model, source);
    if (index < 0) {
        console.warn("Invalid Element");
        return;
    }
    var box;
    if (model._isTargetPopped) {
        var viewPanel = model.viewPanelOf(model._arrayOfEls[index]);
        var vo = viewPanel.offset();
        box = { left: vo.left, top: vo.top, width: viewPanel.width(), height: viewPanel.height() };
    } else {
        var $source = $(source);
        var so = $source.offset();
        box = { left: so.left, top: so.top, width: $source.outerWidth(), height: $source.outerHeight() };
    }
    if (lxHasBridge())
        bridge.itemSelectionChanged(source.id, model._isTargetPopped, box);
};

toolView.prototype.disableEl = function (eventId, disable) {
    if (lxHasBridge())
        bridge.disableEl(eventId, disable);
};

toolView.prototype.viewAlert = function (text) {
    if (!isEmpty(text))
        alert(text);
};

toolView.prototype.viewMagnificationDialog = function (percent) {
    return lxHasBridge() ? bridge.getMagnificationFactor(percent) : -1;
};

toolView.prototype.getSelectedElementIndex = function (self, element) {
    return self._model.getSelectedElementIndex(self._model, element);
};

// The ordinal label and the tool bar with its hidden warning button go in as markup, with
// one click handler for every warning button: jQuery calls a panel cost milliseconds a page.
toolView.prototype.addSourceToolbar = function (source) {
    source.insertAdjacentHTML("beforeend", this.takeSourceToolbar(source));
    this.addOrdinalLabel(source);
};

// Takes the source's label and tool bar away; returns the markup of its new tool bar.
toolView.prototype.takeSourceToolbar = function (source) {
    var self = this;
    for (var i = source.children.length - 1; i >= 0; --i) {
        var child = source.children[i];
        if ((child.nodeName === "P" && child.classList.contains("ordinalLabel"))
            || (child.nodeName === "DIV" && child.classList.contains(CustomTagClasses.toolBarBar)))
            source.removeChild(child);
    }
    if (!self._warningClicksBound) {
        self._warningClicksBound = true;
        var warn = function (event) {
            event.stopPropagation();
            var owner = $(this).closest("." + CustomTagClasses.toolBarBar).parent()[0];
            var index = $(paneParentElement + " a").parent().index(owner);
            self.viewAlert(sprintf(Messages.overlappingOrdinalMessage, self._model._overlappingElements[index] || ""));
        };
        $(document).off("click.lxwarn").on("click.lxwarn", paneParentElement + " .warning-tool-button", warn);
    }
    if (!lxSourceToolbarHtml) {
        lxSourceToolbarHtml = '<div class="' + CustomTagClasses.toolBarBar + '"'
            + ' style="top: 0px; right: 0px; display: inline-block;">'
            + '<span class="warning-tool-button ' + CustomTagClasses.toolBarItem + '" style="display: none;">'
            + lxEscapeHtml(MenuLabels.warning) + "</span></div>";
    }
    return lxSourceToolbarHtml;
};

var lxSourceToolbarHtml = "";

toolView.prototype.addOrdinalLabel = function (source) {
    var anchor = null;
    for (var c = source.firstElementChild; c && !anchor; c = c.nextElementSibling) {
        if (c.nodeName === "A" && c.classList.contains("app-orvn-magnify"))
            anchor = c;
    }
    var json = getParsedMagnificationJson(anchor);
    var ordinal = json ? json.ordinal : -1;
    source.insertAdjacentHTML("afterbegin", '<p class="ordinalLabel">#' + (ordinal >= 0 ? ordinal : "") + "</p>");
};

toolView.prototype.addTargetToolbar = function (viewPanel) {
    var self = this;
    var holder = $(viewPanel).parent();
    holder.lxtoolbar("destroy");
    holder.lxtoolbar({ type: "hover", hoverElement: viewPanel });
    var button = $("<span></span>").addClass("hide-pane-button");
    button.on("click", function (event) {
        event.stopPropagation();
        self.hidePanelView();
    });
    holder.lxtoolbar("addItem", button);
    self.linkToolBarPosition(viewPanel);
};

toolView.prototype.linkToolBarPosition = function (viewPanel) {
    var self = this;
    var $viewPanel = $(viewPanel);
    var follow = function () {
        self.setToolBarPositions($viewPanel);
    };
    self.setToolBarPositions($viewPanel);
    $viewPanel.off("drag.lxbar resize.lxbar").on("drag.lxbar resize.lxbar", follow);
};

toolView.prototype.setToolBarPositions = function (viewPanel) {
    var $viewPanel = $(lxElement(viewPanel));
    if ($viewPanel.length === 0)
        return;
    var fs = lxFs();
    var size = LxToolBarConstants.toolBarSize;
    var left = getValuesInPixels($viewPanel[0], "left", true);
    var top = getValuesInPixels($viewPanel[0], "top", false);
    var width = getValuesInPixels($viewPanel[0], "width", true);
    var height = getValuesInPixels($viewPanel[0], "height", false);
    var border = lxBorder($viewPanel, "top");
    var barTop = top - size;
    if (barTop <= 0) {
        barTop = top + height + 2 * border;
        if (fs.height() - barTop < size)
            barTop = 0;
    }
    var right = fs.width() - (left + width + 2 * lxBorder($viewPanel, "left"));
    var holder = $viewPanel.parent();
    holder.lxtoolbar("setTopPosition", barTop + "px");
    holder.lxtoolbar("setRightPosition", right + "px");
};

toolView.prototype.generateHTML = function () {
    if (!pageLoaded) {
        console.log("Page not loaded");
        return "";
    }
    var html = this._model.generateHTML();
    return isUndefined(html) ? "" : html;
};

// The native side calls it when it stores the regenerated page: says, once for the page as
// it was loaded, what the page lost.
toolView.prototype.reportDroppedContent = function () {
    if (lxKeptContent.reported)
        return;
    lxKeptContent.reported = true;
    for (var i = 0; i < lxKeptContent.dropped.length; ++i)
        this._model.logEvent(sprintf(Messages.droppedContentMessage, lxKeptContent.dropped[i]), "warn");
};

// The native side calls it before it takes the page: a drag the author has not finished ends
// where it began, so that a page left in the middle of one keeps the place the panel had.
toolView.prototype.cancelDrag = function () {
    if (typeof $.ui === "undefined" || !$.ui.draggable)
        return;
    $(".ui-draggable-dragging").each(function () {
        var instance = $(this).draggable("instance");
        if (!instance)
            return;
        // Ended without its stop handler: nothing was moved.
        var stop = instance.options.stop;
        instance.options.stop = null;
        try {
            instance._mouseUp($.Event("mouseup", { target: this }));
        } finally {
            instance.options.stop = stop;
        }
        if (instance.originalPosition)
            $(this).css({ left: instance.originalPosition.left + "px", top: instance.originalPosition.top + "px" });
    });
};

toolView.prototype.generateCSS = function () {
    if (!pageLoaded) {
        console.log("Page not loaded");
        return "";
    }
    var css = this._model.generateCSS();
    return isUndefined(css) ? "" : css;
};

// The page as it stood once settled, before any edit: the design view measures edits
// against it, so that a page only looked at is never taken as changed. noted: what
// registerEvent took of the page just before, if anything.
toolView.prototype.takeBaseline = function (noted) {
    var model = this._model;
    if (noted && noted.boxes)
        model._shownBoxes = noted.boxes;
    else
        model.takeShownBoxes();
    if (!pageLoaded) {
        console.log("Page not loaded");
        this._baseline = { css: "", html: "" };
        return;
    }
    model._shownJustNoted = true;
    model._shownFrameCSS = noted ? noted.frameCSS : undefined;
    try {
        this._baseline = model.generateCSSAndHTML();
    } finally {
        model._shownJustNoted = false;
        model._shownFrameCSS = undefined;
    }
};

toolView.prototype.baseline = function () {
    return this._baseline || null;
};
