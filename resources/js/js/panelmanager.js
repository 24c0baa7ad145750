// Page side of the panel list: turns the editor's calls into calls of "panelManagerBridge" and
// hands what the native list sends (order, deletion, typed box, actions, selection) to the
// handlers the editor registers.

function PanelManager() {
    var m_bridge = null;
    var m_modifyOrdinalHandler = null;
    var m_removePanelHandler = null;
    var m_modifyPanelHandler = null;
    var m_actionHandlers = {};

    function defaultHandler(operation) {
        console.error("Panel Manager: Invalid handler for Operation : " + operation);
    }

    function measure(element) {
        var offset = lxOffset(element);
        return { x: offset.left, y: offset.top, w: lxWidth(element), h: lxHeight(element) };
    }

    function modifyOrdinals(ordinalMap) {
        console.debug("Panel Manager: modify ordinals " + JSON.stringify(ordinalMap));
        if (m_modifyOrdinalHandler)
            m_modifyOrdinalHandler(ordinalMap);
        else
            defaultHandler("Modify Ordinals");
    }

    function setCurrentItem(sourceId) {
        if (isUndefined(sourceId))
            return;
        var element = sourceId === "" ? null : document.getElementById(sourceId);
        if (!element || !$(element).hasClass(CustomClasses.source)) {
            console.warn("Panel Manager: Not a valid source");
            return;
        }
        $("." + CustomClasses.currentPanel).removeClass(CustomClasses.currentPanel);
        $(element).addClass(CustomClasses.currentPanel);
        // Closes a context menu that is still open.
        $("#context-menu-layer").trigger("mousedown");
    }

    function removePanel(sourceId, removeContent) {
        if (m_removePanelHandler)
            m_removePanelHandler(sourceId, removeContent);
        else
            defaultHandler("Remove Panel");
    }

    function modifyPanel(x, y, width, height) {
        if (m_modifyPanelHandler)
            m_modifyPanelHandler(x, y, width, height);
        else
            defaultHandler("Modify Panel");
    }

    function handleAction(actionName) {
        console.debug("Panel Manager: action " + actionName);
        if (m_actionHandlers.hasOwnProperty(actionName))
            m_actionHandlers[actionName]();
        else
            defaultHandler(actionName);
    }

    function selectOnMouseDown(event) {
        event.stopPropagation();
        if (m_bridge)
            m_bridge.itemSelectionChanged(this.id);
    }

    function resetCurrentItem() {
        $("." + CustomClasses.currentPanel).removeClass(CustomClasses.currentPanel);
        if (m_bridge)
            m_bridge.itemSelectionChanged("");
    }

    // The list's side of addPanel: the row, and the element's class and listener. Returns the
    // element (null when there is none) and the size it was listed with; null without a source id.
    function listPanel(sourceId, withContent, x, y, w, h, ordinalNum) {
        if (isUndefined(sourceId)) {
            console.warn("Adding Panel : Invalid Source Id");
            return null;
        }
        var element = document.getElementById(sourceId);
        if (x === undefined) {
            var box = measure(element);
            x = box.x; y = box.y; w = box.w; h = box.h;
        }
        if (ordinalNum === undefined)
            ordinalNum = -1;
        // A plain listener, lighter than jQuery's for each panel; like jQuery's,
        // it runs before those that jQuery UI adds when the panel wakes.
        if (element) {
            element.classList.add(CustomClasses.source);
            var listener = function (event) {
                selectOnMouseDown.call(this, event);
            };
            (element.lxSelectListeners = element.lxSelectListeners || []).push(listener);
            element.addEventListener("mousedown", listener, false);
        }
        if (m_bridge)
            m_bridge.addPanel(sourceId, !!withContent, Math.round(x), Math.round(y), Math.round(w),
                              Math.round(h), ordinalNum);
        return { element: element, w: w, h: h };
    }

    // Whether lxSetContentSize would set the value as it is, in the element's own style.
    function sizesPlainly(element, value) {
        return element.nodeType === 1 && typeof value === "number" && isFinite(value)
            && window.getComputedStyle(element, null).boxSizing !== "border-box";
    }

    var self = {
        init: function (bridge) {
            console.debug("Initializing Panel Manager");
            m_bridge = bridge;
            self.reset();
            m_modifyOrdinalHandler = defaultHandler;
            m_removePanelHandler = defaultHandler;
            m_modifyPanelHandler = defaultHandler;
            if (m_bridge) {
                lxConnect(m_bridge.ordinalModified, modifyOrdinals);
                lxConnect(m_bridge.setCurrentItem, setCurrentItem);
                lxConnect(m_bridge.removePanel, removePanel);
                lxConnect(m_bridge.panelRectChanged, modifyPanel);
                lxConnect(m_bridge.actionTriggered, handleAction);
            }
            $("html").off("mousedown.panelmanager").on("mousedown.panelmanager", resetCurrentItem);
            console.debug("Initialized Panel Manager");
        },

        reset: function () {
            if (m_bridge)
                m_bridge.clear();
            $("." + CustomClasses.source).removeClass(CustomClasses.currentPanel).off("mousedown").each(function () {
                var listeners = this.lxSelectListeners || [];
                for (var i = 0; i < listeners.length; ++i)
                    this.removeEventListener("mousedown", listeners[i], false);
                this.lxSelectListeners = [];
            });
        },

        addPanel: function (sourceId, withContent, x, y, w, h, ordinalNum) {
            var listed = listPanel(sourceId, withContent, x, y, w, h, ordinalNum);
            if (!listed)
                return;
            // The 2-pixel border is drawn inside the panel's box.
            lxSetContentSize(listed.element, true, listed.w - 2 * PANEL_BORDER_SIZE);
            lxSetContentSize(listed.element, false, listed.h - 2 * PANEL_BORDER_SIZE);
        },

        // addPanel for each of the measured panels ({ sourceId, withContent, x, y, w, h,
        // ordinal }), in their order: all are listed and their sizing read before any is sized,
        // so that the page's style is worked out once for all of them.
        addPanels: function (list) {
            var sized = [];
            for (var i = 0; i < list.length; ++i) {
                var p = list[i];
                var listed = listPanel(p.sourceId, p.withContent, p.x, p.y, p.w, p.h, p.ordinal);
                if (listed && listed.element) {
                    listed.w -= 2 * PANEL_BORDER_SIZE;
                    listed.h -= 2 * PANEL_BORDER_SIZE;
                    listed.plain = sizesPlainly(listed.element, listed.w) && sizesPlainly(listed.element, listed.h);
                    sized.push(listed);
                }
            }
            for (var k = 0; k < sized.length; ++k) {
                var one = sized[k];
                if (one.plain) {
                    one.element.style.width = Math.max(0, one.w) + "px";
                    one.element.style.height = Math.max(0, one.h) + "px";
                } else {
                    lxSetContentSize(one.element, true, one.w);
                    lxSetContentSize(one.element, false, one.h);
                }
            }
        },

        updatePanel: function (sourceId, x, y, w, h) {
            if (isUndefined(sourceId)) {
                console.warn("Updating Panel : Invalid Source Id");
                return;
            }
            if (x === undefined) {
                var box = measure(document.getElementById(sourceId));
                x = box.x; y = box.y; w = box.w; h = box.h;
            }
            w += 2 * PANEL_BORDER_SIZE;
            h += 2 * PANEL_BORDER_SIZE;
            if (m_bridge)
                m_bridge.updatePanel(sourceId, Math.round(x), Math.round(y), Math.round(w), Math.round(h));
        },

        updateAllPanels: function () {
            $("." + CustomClasses.source).each(function () {
                self.updatePanel(this.id);
            });
        },

        setModifyPanelHandler: function (handler) {
            if (isUndefined(handler)) {
                console.warn("Panel Manager: Null Modify Panel handler!");
                return;
            }
            m_modifyPanelHandler = handler;
        },

        // Without a source id, the list deletes its current panel.
        removePanelRequest: function (sourceId) {
            if (m_bridge)
                m_bridge.removePanelRequest(isUndefined(sourceId) ? "" : String(sourceId));
        },

        removeOnUndo: function (sourceId) {
            if (m_bridge)
                m_bridge.removeOnUndo(sourceId);
        },

        updateImage: function () {
            if (m_bridge)
                m_bridge.updateImage();
        },

        updateOrdinals: function (ordinalMap) {
            if (m_bridge)
                m_bridge.updateOrdinals(ordinalMap);
        },

        setModifyOrdinalsHandler: function (handler) {
            if (isUndefined(handler)) {
                console.warn("Panel Manager: Null Modify Ordinal handler!");
                return;
            }
            m_modifyOrdinalHandler = handler;
        },

        setRemovePanelHandler: function (handler) {
            if (isUndefined(handler)) {
                console.warn("Panel Manager: Null remove panel handler!");
                return;
            }
            m_removePanelHandler = handler;
        },

        currentItem: function () {
            var current = $("." + CustomClasses.currentPanel).first();
            if (current.length === 0) {
                console.error("Panel Manager: Current item is null");
                return undefined;
            }
            return current[0];
        },

        updateBoundaries: function () {
            var fs = document.querySelector("div.fs");
            if (!m_bridge || !fs)
                return;
            var offset = lxOffset(fs);
            m_bridge.x = Math.round(offset.left);
            m_bridge.y = Math.round(offset.top);
            m_bridge.width = Math.round(lxWidth(fs));
            m_bridge.height = Math.round(lxHeight(fs));
        },

        addActionHandler: function (actionName, actionHandler) {
            if (isUndefined(actionName) || isUndefined(actionHandler)) {
                console.warn("Adding Action Handler Failed! Null arguments");
                return;
            }
            if (m_actionHandlers.hasOwnProperty(actionName)) {
                console.warn("Adding Action Handler Failed! Action already exists!");
                return;
            }
            m_actionHandlers[actionName] = actionHandler;
        }
    };
    return self;
}

var panelManager = new PanelManager();
