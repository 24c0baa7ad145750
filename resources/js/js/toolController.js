// The comic editor's controller: the editing operations that change the panel list
// (create, delete, sort, renumber, magnify, drag) and undo.

function toolController(model) {
    this._model = model;
    this._view = null;
}

toolController.prototype.initialise = function () {
    var self = this;
    var model = self._model;
    model.initializeModel();
    self._view.initializeView();
    self.validateContents(self, true);

    if (lxHasBridge()) {
        lxConnect(bridge.JSHandler, JSHandler);
        lxConnect(bridge.zoomRectChanged, defineZoomHandler);
    }

    // All panels are measured before the list sizes any of them: one layout for the page.
    var listed = [];
    for (var i = 0; i < model._arrayOfEls.length; ++i) {
        var record = model._arrayOfEls[i];
        var source = lxById(record.sourceId);
        if (!source)
            continue;
        var offset = lxOffset(source);
        listed.push({ record: record, left: offset.left, top: offset.top, width: lxWidth(source),
                      height: lxHeight(source) });
    }
    var rows = [];
    for (var j = 0; j < listed.length; ++j) {
        var panel = listed[j];
        rows.push({ sourceId: panel.record.sourceId, withContent: panel.record.popupType === popupType.TEXT_POPUP,
                    x: panel.left, y: panel.top, w: panel.width, h: panel.height, ordinal: panel.record.ordinal });
    }
    panelManager.addPanels(rows);
};

// The page is ready: the undo stack starts here and the page as shown is noted, before the
// page takes any input, so that the first edit already counts as one.
toolController.prototype.settle = function () {
    var model = this._model;
    model._eventStack = [];
    model._eventStackSize = 0;
    var noted = {};
    model.registerEvent("Misc", noted);
    pageLoaded = true;
    if (this._view)
        this._view.takeBaseline(noted);
};

toolController.prototype.updateUndoState = function (self) {
    self._view.disableEl(eventList.UNDO, self._model._eventStackSize <= 1);
};

toolController.prototype.validateContents = function (self, eventRegistered) {
    if (eventRegistered === false)
        self._model.registerEvent("Misc");
    self._view.detectAndFixOverflowingPanes(self._view);
    self._model.validateContents(self._model);
    self.updateUndoState(self);
};

toolController.prototype.createTarget = function (position, type) {
    var self = this;
    var model = self._model;
    zoomCurrentValue = 1.5;
    var made = model.create(position, type);
    self._view.initNewTarget(made.html, made.sourceId, made.ordinal, position, made.popupType);
    var source = $(lxById(made.sourceId));
    var offset = source.offset();
    panelManager.addPanel(made.sourceId, made.popupType === popupType.TEXT_POPUP, offset.left, offset.top,
                          source.width(), source.height(), made.ordinal);
    var entry = model.registerEvent("Add");
    entry._addId = made.sourceId;
    self.updateUndoState(self);
    self.validateContents(self, true);
    return made;
};

toolController.prototype.deleteElement = function (index) {
    if (index < 0)
        return;
    this._model.removeElement(index);
    // The panels left are numbered as the page shown again numbers them; a finding that
    // remains is told again under the new numbers.
    if (this._model.renumberInOrder()) {
        this._view.updateOrdinals();
        panelManager.updateOrdinals(this.ordinalMap());
        this._model._errorStates.OVERLAPPING_ELEMENTS = false;
    }
    this.validateContents(this, true);
};

toolController.prototype.changeMagnificationFactor = function (self, index) {
    if (index < 0)
        return;
    var model = self._model;
    var record = model._arrayOfEls[index];
    var anchor = $(lxById(record.sourceId)).children("a.app-orvn-magnify").first();
    if (record.popupType === popupType.TEXT_POPUP) {
        self._view.viewAlert(Messages.invalidPopupForMagMessage);
        self._view.restoreColor(anchor);
        return;
    }
    var level = model.getZoomLevel(index);
    var factor = self._view.viewMagnificationDialog(Math.round(level));
    self._view.restoreColor(anchor);
    factor = Number(factor);
    if (!(factor > 0) || Math.abs(factor - level / 100) < 1e-6)
        return;
    self._view.changeMagnificationFactor(self._view, index, factor);
    self.validateContents(self, false);
};

// Runs with the dragged element as this.
toolController.prototype.onDragStop = function (self) {
    var element = this;
    if (!self || !self._model)
        self = GView._controller;
    var $el = $(element);
    var registered = false;
    if (!$el.hasClass("target-mag") && element.nodeName !== "IMG") {
        var fs = lxFs();
        var border = 2 * PANEL_BORDER_SIZE;
        var p = $el.position();
        if ($el.width() + p.left + border > fs.width())
            $el.css("left", Math.max(0, fs.width() - ($el.width() + border)) + "px");
        if ($el.height() + p.top + border > fs.height())
            $el.css("top", Math.max(0, fs.height() - ($el.height() + border)) + "px");
        self._view.onResizeActiveArea(self._view, element);
        registered = true;
    }
    var panel = $el.hasClass("target-mag") ? $el : $el.closest("div.target-mag");
    if (panel.length > 0) {
        var anchor = getActiveAreaFromPanel(panel);
        if (anchor.length > 0)
            self._view.notifyChanged(anchor);
    }
    // One check per turn of the event loop, with an undo entry unless the active area's
    // own handling made one.
    if (!self._model._isDraggableTimerRunning) {
        self._model._isDraggableTimerRunning = true;
        setTimeout(function () {
            self._model._isDraggableTimerRunning = false;
            self.validateContents(self, registered);
        }, 0);
    }
};

toolController.prototype.toggleParentDragging = function (self, state) {
    var model = self._model;
    if (model._isParentDraggable === state)
        return;
    var parents = $(paneParentElement + " a").parent();
    if (state) {
        parents.each(function () {
            if (lxIsSleeping(this))
                $(this).lxdraggable("strips");
            else if (!$(this).draggable("instance"))
                $(this).lxdraggable({ containment: paneParentElement, stop: partial(self.onDragStop, self) });
        });
    } else {
        parents.each(function () {
            $(this).lxdraggable("destroy");
        });
    }
    model._isParentDraggable = state;
};

toolController.prototype.toggleResize = function (self, state) {
    self._model._isTargetResizable = state;
};

toolController.prototype.modifyOrdinalsFromData = function (self, ordinalMap) {
    var model = self._model;
    if (!model.updateOrdinalsFromData(ordinalMap))
        return;
    model.registerEvent(eventList.MODIFY_ORDINALS);
    self._view.updateOrdinals();
    self.validateContents(self, true);
};

toolController.prototype.ordinalMap = function () {
    var map = {};
    var records = this._model._arrayOfEls;
    for (var i = 0; i < records.length; ++i)
        map[records[i].sourceId] = records[i].ordinal;
    return map;
};

toolController.prototype.sortPanes = function (self) {
    self._view.hidePanelView();
    self._model.sortPanes();
    self._view.updateOrdinals();
    panelManager.updateOrdinals(self.ordinalMap());
    self.updateUndoState(self);
};

toolController.prototype.undoStep = function (self) {
    var model = self._model;
    var view = self._view;
    if (model._eventStackSize <= 1)
        return;
    model._eventStackSize--;
    var entry = model._eventStack[model._eventStackSize];
    var below = model._eventStack[model._eventStackSize - 1];
    if (entry._event === "Add") {
        view.hidePanelView();
        model.removeOnUndo();
        view.removeOnUndo();
    } else if (entry._event === "Delete") {
        var made = model.create();
        view.initNewTarget(made.html);
        var source = $(lxById(made.sourceId));
        var offset = source.offset();
        panelManager.addPanel(made.sourceId, made.popupType === popupType.TEXT_POPUP, offset.left, offset.top,
                              source.width(), source.height(), made.ordinal);
        // The numbers the panels had before the delete renumbered them.
        if (model.updateOrdinalsFromData(entry._ordinalInfo)) {
            model.takeNextOrdinal();
            view.updateOrdinals();
            panelManager.updateOrdinals(self.ordinalMap());
        }
    } else if (entry._event === eventList.SORT_PANES || entry._event === eventList.MODIFY_ORDINALS) {
        model.updateOrdinalsFromData(below._ordinalInfo);
        view.updateOrdinals();
        panelManager.updateOrdinals(self.ordinalMap());
    }
    view.renderCSSfromStack();
    model._eventStack.splice(model._eventStackSize, 1);
    if (model._eventStackSize <= 1)
        view.disableEl(eventList.UNDO, true);
    model.validateContents(model);
    panelManager.updateAllPanels();
    var current = lxCurrentPanel();
    if (current)
        view.notifyChanged(getActiveAreaEl(current).first());
    view.updateUIState(view);
};
