// The children's-book page editor, run in the design frame. Bridges: "bridge" (the page's
// style sheet, file URL and settings), "richtextBridge" and "propertyBridge" through rtbar
// and properties. Boxes move and resize into percentage rules of the editing style sheet;
// pop-ups are edited with the helpers of kids-book-hybrid-text.js and kids-book-add-popup.js.
// Every handler is a jQuery event under ".lxkids", so nothing of the editor's own reaches the
// saved body.

var LXKidsEdit = null;

function createLXKidsEdit() {
    var EVENTS = ".lxkids";
    var settings = {};
    var currentEditData = { elementId: "", respectiveTargetId: "" };
    var previousEditDataState = null;
    var adder = null;

    function byId(id) {
        return isEmpty(id) ? null : document.getElementById(id);
    }

    function getEditingStyleSheet() {
        var sheets = document.styleSheets;
        for (var i = sheets.length - 1; i >= 0; --i) {
            var owner = sheets[i].ownerNode;
            if (owner && $(owner).hasClass(CustomTagClasses.editingStyle))
                return sheets[i];
        }
        return null;
    }

    function ruleFor(sheet, selector) {
        var rules = sheet.cssRules;
        for (var i = rules.length - 1; i >= 0; --i) {
            if (rules[i].selectorText === selector)
                return rules[i];
        }
        sheet.insertRule(selector + " { }", rules.length);
        return sheet.cssRules[sheet.cssRules.length - 1];
    }

    function modifyCustomCreatedStyleSheet(selector, rules) {
        var sheet = getEditingStyleSheet();
        if (!sheet || isEmpty(selector))
            return;
        var rule = ruleFor(sheet, selector);
        for (var i = 0; i < rules.length; ++i)
            rule.style.setProperty(rules[i].propName, rules[i].propValue, "");
    }

    function loadEditingStyle(css) {
        var style = $("style." + CustomTagClasses.editingStyle).first();
        if (style.length === 0) {
            $("<style></style>").addClass(CustomTagClasses.editingStyle).text(css).appendTo("head");
            return;
        }
        style.text(css);
        if (typeof rtbar !== "undefined")
            rtbar.setStylesheet(getEditingStyleSheet());
    }

    // The elements jQuery would make here ($("<link/>").attr({...}).addClass(...)), in plain
    // DOM: these run before the page has finished loading.
    function injectLink(href, first) {
        var link = document.createElement("link");
        link.setAttribute("rel", "stylesheet");
        link.setAttribute("type", "text/css");
        link.setAttribute("href", href);
        link.setAttribute("class", CustomTagClasses.injectedStyle);
        var head = document.head;
        var anchor = null;
        for (var child = head.firstElementChild; child && !anchor; child = child.nextElementSibling) {
            var name = child.nodeName.toLowerCase();
            if (name === "style" || name === "link")
                anchor = child;
        }
        if (first && anchor)
            head.insertBefore(link, anchor);
        else
            head.appendChild(link);
    }

    function injectAllCSS() {
        injectLink("qrc:/css/css/common.css", true);
        injectLink("qrc:/css/css/jquery-ui.css", true);
        injectLink("qrc:/contextmenu/contextmenu/jquery.contextMenu.css", true);
        injectLink("qrc:/css/css/lxdraggable.css", true);
        injectLink("qrc:/css/css/kids-book-edit.css", false);
        var css = typeof bridge !== "undefined" && bridge ? bridge.getStyleSheetFromModel() : "";
        var href = typeof bridge !== "undefined" && bridge ? bridge.getCSSPath() : "";
        var style = document.createElement("style");
        style.setAttribute("class", CustomTagClasses.editingStyle);
        style.setAttribute("href", href);
        style.appendChild(document.createTextNode(css || ""));
        document.head.appendChild(style);
    }

    function getAbsolutelyPositionedDOMNode(element) {
        for (var node = lxElement(element); node && node.nodeType === Node.ELEMENT_NODE; node = node.parentNode) {
            if (window.getComputedStyle(node, null).getPropertyValue("position") === "absolute")
                return node;
        }
        return null;
    }

    function getUniquePositionSelector(element) {
        var el = lxElement(element);
        if (!el) {
            console.log("getUniquePositionSelector: element is not defined");
            return "";
        }
        if (isEmpty(el.id))
            el.id = getNonExistingId(orvnIdPrefix + "random");
        var fallback = "#" + el.id;
        var rules = window.getMatchedCSSRules ? window.getMatchedCSSRules(el, "") : null;
        for (var i = rules ? rules.length - 1 : -1; i >= 0; --i) {
            var style = rules[i].style;
            if (style.left || style.top || style.width || style.height) {
                var selector = $.trim(rules[i].selectorText);
                return selector.indexOf(fallback) !== -1 ? selector : selector + fallback;
            }
        }
        return fallback;
    }

    function selectorOf(box) {
        var text = $(box).attr(CustomAttributes.selectorJson);
        if (isEmpty(text))
            return "";
        try {
            var json = JSON.parse(text);
            return json && json.selector ? json.selector : "";
        } catch (e) {
            return "";
        }
    }

    function referenceOf(box) {
        for (var node = box.parentNode; node && node.nodeType === Node.ELEMENT_NODE; node = node.parentNode) {
            if (window.getComputedStyle(node, null).getPropertyValue("position") !== "static")
                return node;
        }
        return document.documentElement;
    }

    function clearInlineGeometry(box) {
        var names = ["width", "height", "position", "top", "left"];
        for (var i = 0; i < names.length; ++i)
            box.style.removeProperty(names[i]);
        if ($.trim(box.getAttribute("style") || "") === "")
            box.removeAttribute("style");
    }

    function alterRegion(element, isResize) {
        var box = lxElement(element);
        var selector = box ? selectorOf(box) : "";
        if (!box || isEmpty(selector)) {
            console.log("Alter region input element does not exist or does not have selector json");
            return;
        }
        var reference = referenceOf(box);
        var refWidth = $(reference).width(), refHeight = $(reference).height();
        var computed = window.getComputedStyle(box, null);
        var first = parseInt(computed.getPropertyValue(isResize ? "width" : "left"), 10);
        var second = parseInt(computed.getPropertyValue(isResize ? "height" : "top"), 10);
        if (isNaN(first) || isNaN(second) || !refWidth || !refHeight)
            return;
        var x = roundPercent(first, refWidth), y = roundPercent(second, refHeight);
        modifyCustomCreatedStyleSheet(selector, isResize
            ? [{ propName: "width", propValue: x + "%" }, { propName: "height", propValue: y + "%" }]
            : [{ propName: "left", propValue: x + "%" }, { propName: "top", propValue: y + "%" }]);
        clearInlineGeometry(box);
        var anchor = $(box).children("a.app-orvn-magnify").first();
        if (anchor.length > 0)
            modifyCustomCreatedStyleSheet(getUniquePositionSelector(anchor), [
                { propName: "width", propValue: "100%" }, { propName: "height", propValue: "100%" },
                { propName: "display", propValue: "block" }]);
    }

    function roundPercent(value, extent) {
        return Math.round(value / extent * 10000) / 100;
    }

    function moveRegion(element) {
        alterRegion(element, false);
    }

    function resizeRegion(element) {
        alterRegion(element, true);
    }

    function anchorJson(anchor) {
        return getParsedMagnificationJson(anchor);
    }

    // jQuery's selector and plug-in calls cost more than the work itself here, and start-up
    // makes them for every box of a page: the same tests in plain DOM.
    function childDivWithClass(element, className) {
        for (var child = element.firstElementChild; child; child = child.nextElementSibling) {
            if (child.nodeName.toLowerCase() === "div" && child.classList.contains(className))
                return child;
        }
        return null;
    }

    // The class text that jQuery's removeClass or addClass of one name leaves.
    function classTextWithout(text, name) {
        var cur = (" " + text + " ").replace(/[\t\r\n\f]/g, " ");
        while (cur.indexOf(" " + name + " ") > -1)
            cur = cur.replace(" " + name + " ", " ");
        return $.trim(cur);
    }

    function classTextWith(text, name) {
        var cur = (" " + text + " ").replace(/[\t\r\n\f]/g, " ");
        if (cur.indexOf(" " + name + " ") < 0)
            cur += name + " ";
        return $.trim(cur);
    }

    function classText(element) {
        return element.getAttribute("class") || "";
    }

    // $(element).removeClass(name) and .addClass(name) from the class text alone: the
    // attribute is written when its text changes, as jQuery does.
    function removeClassName(element, name) {
        var text = classText(element);
        var changed = classTextWithout(text, name);
        if (changed !== text)
            element.setAttribute("class", changed);
    }

    function addClassName(element, name) {
        var text = classText(element);
        var changed = classTextWith(text, name);
        if (changed !== text)
            element.setAttribute("class", changed);
    }

    // The instances that resizable("instance") and draggable("instance") give.
    function isResizable(box) {
        return !!$.data(box, "ui-resizable");
    }

    function isDraggable(box) {
        return !!$.data(box, "ui-draggable");
    }

    function makeBoxMovable(box) {
        if (!isResizable(box))
            $(box).resizable({
                containment: "div.fs", handles: lxGripHandles(),
                stop: function () { resizeRegion(box); hybridTextHelper.repositionToolBars(); }
            });
        if (!isDraggable(box))
            $(box).lxdraggable({
                containment: "div.fs",
                stop: function () { moveRegion(box); hybridTextHelper.repositionToolBars(); }
            });
    }

    // The box becomes resizable and draggable too, unless withoutDragging.
    function setEditability(elementId, ordinal, isSource, withoutDragging) {
        var element = byId(elementId);
        var box = element ? getAbsolutelyPositionedDOMNode(element) : null;
        if (!element || !box || isUndefined(ordinal))
            return;
        if (isSource && !childDivWithClass(element, CustomTagClasses.ordinalEditable)) {
            // Built without jQuery, its clicks taken at the document: a page has many boxes.
            var label = document.createElement("div");
            label.className = CustomTagClasses.ordinalEditable;
            label.textContent = String(ordinal);
            element.appendChild(label);
        }
        addClassName(element, CustomClasses.togglable);
        if (isSource)
            addClassName(box, CustomClasses.source);
        addClassName(box, CustomClasses.positionable);
        // jQuery UI's widgets wait for the pointer (lxSleep): a page opens without them.
        if (!withoutDragging && !lxIsSleeping(box) && !isResizable(box) && !isDraggable(box))
            lxSleep(box, makeBoxMovable, true);
        if (isEmpty(box.getAttribute(CustomAttributes.selectorJson)))
            box.setAttribute(CustomAttributes.selectorJson, JSON.stringify({ selector: getUniquePositionSelector(box) }));
    }

    // With keepMovable the box keeps its resizing and dragging, for an editability set again.
    function removeEditability(elementId, isSource, keepMovable) {
        var element = byId(elementId);
        if (!element)
            return;
        if (isSource) {
            var json = anchorJson(element);
            if (json && byId(json.sourceId))
                $(byId(json.sourceId)).removeClass(CustomClasses.editable);
        }
        $(element).removeClass(CustomClasses.togglable);
        var box = getAbsolutelyPositionedDOMNode(element);
        if (!box)
            return;
        $(box).removeClass(CustomClasses.source).removeClass(CustomClasses.positionable)
            .removeAttr(CustomAttributes.selectorJson);
        if (keepMovable)
            return;
        if (lxIsSleeping(box))
            lxForgetSleep(box);
        if (isResizable(box))
            $(box).resizable("destroy");
        if (isDraggable(box))
            $(box).lxdraggable("destroy");
    }

    function allAnchors() {
        return $("a.app-orvn-magnify").filter(function () { return !!anchorJson(this); });
    }

    function isBlank(element) {
        return $.trim($(element).html()) === "";
    }

    // settingsModified for a pop-up that stays shown, when taking its editing off and putting
    // it back (removeEditability of it and of its region, setEditability of it) would leave
    // its classes, its box and its region's box as they are: then only what that changes is
    // done. A page opens with every pop-up so, and the churn cost most of its start-up.
    // False, having done nothing, when that does not hold.
    function keepShownEditing(anchor, json, target) {
        if (isEmpty(anchor.id) || byId(anchor.id) !== anchor
            || !childDivWithClass(anchor, CustomTagClasses.ordinalEditable))
            return false;
        var anchorClasses = classText(anchor);
        if (classTextWith(classTextWithout(anchorClasses, CustomClasses.togglable), CustomClasses.togglable)
            !== anchorClasses)
            return false;
        var box = getAbsolutelyPositionedDOMNode(anchor);
        if (!box)
            return false;
        var boxClasses = classText(box);
        var churned = classTextWithout(classTextWithout(boxClasses, CustomClasses.source), CustomClasses.positionable);
        if (classTextWith(classTextWith(churned, CustomClasses.source), CustomClasses.positionable) !== boxClasses)
            return false;
        var region = target ? byId(target.id) : null;
        if (region) {
            if (classTextWithout(classText(region), CustomClasses.togglable) !== classText(region))
                return false;
            var regionBox = getAbsolutelyPositionedDOMNode(region);
            if (regionBox && (regionBox === box || regionBox.hasAttribute(CustomAttributes.selectorJson)
                              || lxIsSleeping(regionBox) || isResizable(regionBox) || isDraggable(regionBox)
                              || classTextWithout(classTextWithout(classText(regionBox), CustomClasses.source),
                                                  CustomClasses.positionable) !== classText(regionBox)))
                return false;
        }
        var source = json ? byId(json.sourceId) : null;
        if (source)
            removeClassName(source, CustomClasses.editable);
        if (!lxIsSleeping(box) && !isResizable(box) && !isDraggable(box))
            lxSleep(box, makeBoxMovable, true);
        box.removeAttribute(CustomAttributes.selectorJson);
        box.setAttribute(CustomAttributes.selectorJson, JSON.stringify({ selector: getUniquePositionSelector(box) }));
        // setDisplayBlock(anchor)
        removeClassName(anchor, CustomClasses.displayNone);
        addClassName(anchor, CustomClasses.displayBlock);
        return true;
    }

    function settingsModified() {
        settings = bridge.getSettings() || {};
        allAnchors().each(function () {
            var json = anchorJson(this);
            var target = byId(json.targetId);
            var hidden = !target || jQuery.css(target, "display") === "none" || isBlank(target);
            var shown = settings["show-both"] === true || hidden;
            if (!shown || !keepShownEditing(this, json, target)) {
                removeEditability(this.id, true, shown);
                if (target)
                    removeEditability(target.id, false);
                if (shown) {
                    setEditability(this.id, json.ordinal, true);
                    setDisplayBlock(this);
                } else {
                    setDisplayNone(this);
                }
            }
            if (target && jQuery.css(target, "display") !== "none")
                setEditability(target.id, json.ordinal, false);
        });
    }

    function setCurrentEditElement(elementId, respectiveTargetId) {
        if (isUndefined(elementId) || isUndefined(respectiveTargetId)) {
            resetCurrentEditElement();
            return;
        }
        var element = byId(elementId);
        if (!element) {
            console.log("Editing undefined element!!!");
            return;
        }
        currentEditData = { elementId: elementId, respectiveTargetId: respectiveTargetId };
        console.log("Setting current element in RTBar " + elementId);
        rtbar.setCurrentElement(element);
        element.focus();
    }

    function resetCurrentEditElement() {
        var element = byId(currentEditData.elementId);
        if (element)
            $(element).removeClass(CustomClasses.editable);
        else
            console.log("No elementId currently editing");
        rtbar.resetCurrentElement();
        currentEditData = { elementId: "", respectiveTargetId: "" };
    }

    function setContentEditability(elementId) {
        var element = byId(elementId);
        if (!element) {
            console.log("Editing undefined element!!!");
            return;
        }
        previousEditDataState = element.cloneNode(true);
        $(element).addClass(CustomClasses.editable);
        element.focus();
    }

    function keypressEditHelperLocal(event) {
        if ((event.keyCode || event.which) === 13) {
            document.execCommand("InsertLineBreak");
            event.preventDefault();
            return false;
        }
        return true;
    }

    function richTextCallback(element, rules) {
        if (isEmpty(currentEditData.respectiveTargetId) || !hybridTextHelper.isLinkedSource(currentEditData))
            return;
        var el = lxElement(element);
        if (!el || el.id !== currentEditData.elementId || !rules || rules.length === 0)
            return;
        var mirrored = [];
        for (var i = 0; i < rules.length; ++i)
            mirrored.push({ propName: rules[i].propName, propValue: rules[i].propValue });
        if (mirrored[0].propName === "font-size")
            mirrored[0].propValue = parseFloat(mirrored[0].propValue) * 1.5 + "em";
        modifyCustomCreatedStyleSheet("#" + currentEditData.respectiveTargetId, mirrored);
    }

    // Ordinals.
    function editOrdinal(sourceAnchorId, event) {
        if (event) {
            event.stopPropagation();
            event.preventDefault();
        }
        var anchor = byId(sourceAnchorId);
        var box = anchor ? $(anchor).children("div." + CustomTagClasses.ordinalEditable).first() : $();
        if (box.length === 0 || box.children("input").length > 0)
            return;
        var value = $.trim(box.text());
        var input = $("<input/>").attr({ type: "text", size: "2" }).val(value);
        input[0].originalValue = value;
        input.on("focusout" + EVENTS, function (e) { ordinalModified(sourceAnchorId, e); })
            .on("click" + EVENTS, function (e) { e.stopPropagation(); });
        box.empty().append(input);
        input.focus();
    }

    function ordinalModified(sourceAnchorId, event) {
        var anchor = byId(sourceAnchorId);
        var box = anchor ? $(anchor).children("div." + CustomTagClasses.ordinalEditable).first() : $();
        var input = box.children("input").first();
        if (input.length === 0)
            return;
        var parsed = parseInt(input.val(), 10);
        var json = anchorJson(anchor);
        if (isNaN(parsed) || !json) {
            box.empty().text(input[0].originalValue);
            return;
        }
        json.ordinal = parsed;
        anchor.setAttribute("data-app-orvn-magnify", JSON.stringify(json));
        box.empty().text(parsed);
    }

    function commitOrdinals() {
        $("div." + CustomTagClasses.ordinalEditable).each(function () {
            var anchor = $(this).closest("a.app-orvn-magnify");
            if ($(this).children("input").length > 0 && anchor.length > 0)
                ordinalModified(anchor[0].id);
        });
    }

    // Pop-up regions.
    function magnifyAndEditableRegion(sourceAnchorId, targetId) {
        removeEditability(sourceAnchorId, true);
        removeEditability(targetId, false);
        var showBoth = settings["show-both"] === true;
        magnifyRegion(sourceAnchorId, targetId, showBoth);
        var json = anchorJson(byId(sourceAnchorId));
        if (!json)
            return;
        setEditability(targetId, json.ordinal, false);
        if (showBoth)
            setEditability(sourceAnchorId, json.ordinal, true);
        hybridTextHelper.addRegionToolBar(sourceAnchorId, targetId);
        hybridTextHelper.removeToolBarsAndPopupForActiveAreas();
        $(byId(targetId)).removeClass(CustomClasses.editable);
    }

    function shrinkRegionCustom(sourceAnchorId, targetId) {
        var anchor = byId(sourceAnchorId);
        var json = anchorJson(anchor);
        if (!json)
            return;
        var elementId = json.sourceId;
        if (isEmpty(elementId)) {
            var copy = $(anchor).clone();
            copy.children("div." + CustomTagClasses.ordinalEditable).remove();
            if ($.trim(copy.text()) !== "")
                elementId = sourceAnchorId;
        }
        removeEditability(sourceAnchorId, true);
        removeEditability(targetId, false);
        $(byId(targetId)).lxtoolbar("destroy");
        shrinkRegion(sourceAnchorId, targetId);
        setEditability(sourceAnchorId, json.ordinal, true);
        if (!isEmpty(elementId))
            setCurrentEditElement(elementId, targetId);
        hybridTextHelper.restoreToolBarsForPopUpForActiveAreas();
    }

    function acceptChanges(sourceId, targetId, isSource) {
        previousEditDataState = null;
        if (isUndefined(isSource))
            return;
        if (isSource) {
            hybridTextHelper.restoreToolBarsForPopUpForActiveAreas();
            var anchor = byId(sourceId);
            $(anchor).removeClass(CustomClasses.editable);
            $(anchor).parent().removeClass(CustomClasses.selectedSource).addClass(CustomClasses.source);
        } else {
            hybridTextHelper.addRegionToolBar(sourceId, targetId);
            $(byId(targetId)).removeClass(CustomClasses.editable);
        }
        resetCurrentEditElement();
    }

    function cancelChanges(sourceId, targetId, isSource) {
        if (isUndefined(isSource))
            return;
        var clone = previousEditDataState;
        previousEditDataState = null;
        if (isSource) {
            var anchor = byId(sourceId);
            $(anchor).parent().removeClass(CustomClasses.selectedSource).addClass(CustomClasses.source);
            if (clone && anchor)
                anchor.parentNode.replaceChild(clone, anchor);
            anchor = byId(sourceId);
            hybridTextHelper.restoreToolBarsForPopUpForActiveAreas();
            $(anchor).removeClass(CustomClasses.editable);
        } else {
            var target = byId(targetId);
            if (clone && target)
                target.parentNode.replaceChild(clone, target);
            hybridTextHelper.addRegionToolBar(sourceId, targetId);
            $(byId(targetId)).removeClass(CustomClasses.editable);
        }
        resetCurrentEditElement();
    }

    function makePopupEditable(anchor, withoutDragging, positionLater) {
        var json = anchorJson(anchor);
        if (!json)
            return;
        if (isEmpty(anchor.id))
            anchor.id = getNewAnchorId(json.ordinal);
        var anchorId = anchor.id, targetId = json.targetId;
        console.log("Making " + anchorId + " editable ... ");
        setEditability(anchorId, json.ordinal, true, withoutDragging);
        hybridTextHelper.addPopUpToolBars(anchorId, targetId, positionLater);
        bindRegionHandlers(anchorId, targetId);
    }

    // Double clicks on pop-ups and their regions are answered at the document, for each element
    // on the way up by the handler it was given, innermost first as handlers of the elements
    // themselves would be: setting up a jQuery handler per element costs a page milliseconds.
    var regionClicksBound = false;

    function regionDoubleClicked(event) {
        for (var node = event.target; node && node !== document; node = node.parentNode) {
            if (typeof node.lxRegionDoubleClick === "function")
                node.lxRegionDoubleClick();
        }
    }

    function setRegionHandler(element, handler) {
        if (!element)
            return;
        if (!regionClicksBound) {
            regionClicksBound = true;
            $(document).off("dblclick" + EVENTS).on("dblclick" + EVENTS, regionDoubleClicked);
        }
        element.lxRegionDoubleClick = handler;
    }

    function bindRegionHandlers(anchorId, targetId) {
        setRegionHandler(byId(anchorId), function () {
            magnifyAndEditableRegion(anchorId, targetId);
        });
        setRegionHandler(byId(targetId), function () {
            shrinkRegionCustom(anchorId, targetId);
        });
    }

    // The open region keeps its own handler: double-clicking it closes it.
    function unbindRegionHandlers() {
        allAnchors().each(function () { this.lxRegionDoubleClick = null; });
    }

    function rebindRegionHandlers() {
        allAnchors().each(function () {
            bindRegionHandlers(this.id, anchorJson(this).targetId);
        });
    }

    // Cleaning: what the editor added leaves the element (lxCleanElement, shared with the
    // comic editor).
    function cleanElement(element) {
        lxCleanElement(element);
    }

    // A text whose styled parts carry rich-text ids (RTBarPrefix + its id + "-" + n) was edited
    // with the rich-text tool bar: it gets its mark back, so that its styles load again.
    function markRichTextContainers() {
        $("[id^='" + RTBarPrefix + "']").each(function () {
            for (var p = this.parentNode; p && p.nodeType === Node.ELEMENT_NODE; p = p.parentNode) {
                if (!isEmpty(p.id) && this.id.indexOf(RTBarPrefix + p.id + "-") === 0) {
                    p.setAttribute(RTBarAttribute, RTBarAttribute);
                    return;
                }
            }
        });
    }

    function getStyleSheetFromDOM() {
        if (!pageLoaded) {
            console.log("Page not loaded");
            return "";
        }
        rtbar.cleanRTStyles();
        var sheet = getEditingStyleSheet();
        var text = "";
        for (var i = 0; sheet && i < sheet.cssRules.length; ++i) {
            var rule = sheet.cssRules[i];
            var css = rule.cssText;
            var matched = rule.selectorText ? $(rule.selectorText) : $();
            if (matched.hasClass(RTBarImage)) {
                var background = matched.first().css("background-image");
                if (!isEmpty(background) && background !== "none")
                    css = css.split(background).join(rtbar.getRelativeBgPath(background));
            }
            text += css + "\r\n";
        }
        return text;
    }

    var shownBody = null;

    function getHTMLBody() {
        if (!pageLoaded) {
            console.log("Page not loaded");
            return "";
        }
        commitOrdinals();
        $(".ui-resizable").each(function () {
            if (lxIsSleeping(this))
                lxForgetSleep(this);
            else if ($(this).resizable("instance"))
                $(this).resizable("destroy");
        });
        $(".ui-draggable").each(function () { $(this).lxdraggable("destroy"); });
        removeContextMenus();
        if (typeof properties !== "undefined")
            properties.reset();
        rtbar.cleanRTStyles();
        var body = bodyAsStored();
        addContextMenus();
        settingsModified();
        rtbar.addRTStyles();
        return body;
    }

    // The body as a page stores it, from a document without the editor's additions.
    function bodyAsStored() {
        var clone = lxCleanCopy(document.body);
        // Loading a saved page puts a blank before the body's end: written back, a save of the
        // same page would not give the same file.
        while (clone.lastChild && clone.lastChild.nodeType === Node.TEXT_NODE && $.trim(clone.lastChild.nodeValue) === "")
            clone.removeChild(clone.lastChild);
        // jQuery UI's drags leave this on the body.
        if (clone.style.cursor === "auto") {
            clone.style.removeProperty("cursor");
            if ($.trim(clone.getAttribute("style") || "") === "")
                clone.removeAttribute("style");
        }
        return clone.outerHTML;
    }

    // Context menus.
    function removeContextMenus() {
        $("#context-menu-layer").trigger("mousedown");
        if ($.contextMenu)
            $.contextMenu("destroy");
    }

    function removePopupAt(anchor, withText) {
        var json = anchorJson(anchor);
        if (!json)
            return;
        var source = byId(json.sourceId);
        var target = byId(json.targetId);
        if (source)
            $(source).removeClass(CustomClasses.editable);
        $(anchor).lxtoolbar("destroy");
        removeEditability(anchor.id, true);
        if (target) {
            $(target).lxtoolbar("destroy");
            removeEditability(target.id, false);
        }
        $(anchor).off(EVENTS);
        $(target).off(EVENTS);
        anchor.lxRegionDoubleClick = null;
        if (target)
            target.lxRegionDoubleClick = null;
        var box = getAbsolutelyPositionedDOMNode(anchor) || anchor.parentNode;
        cleanElement(box);
        if (target)
            cleanElement(getAbsolutelyPositionedDOMNode(target) || target);
        $(anchor).removeClass("app-orvn-magnify").removeAttr("data-app-orvn-magnify");
        if (withText) {
            var inner = $(anchor).html().replace(/>[^<]*</g, "><").replace(/^[^<]*|[^>]*$/g, "");
            $(anchor).html(inner);
            $(anchor).find("." + RTBarImage + ", img").remove();
        }
    }

    function askAndRemove(anchor, withText) {
        var had = anchor.hasAttribute("style");
        var before = anchor.getAttribute("style");
        $(anchor).css("background-color", "blue");
        if (confirm(withText ? Messages.deleteConfirmMessage : Messages.deletePopupMessage))
            removePopupAt(anchor, withText);
        if (had)
            anchor.setAttribute("style", before);
        else
            anchor.removeAttribute("style");
    }

    // Each menu is built when first opened (the plug-in's "build"): built at registration,
    // both cost a page's start-up a layout of the whole page.
    function addContextMenus() {
        if (!$.contextMenu)
            return;
        $.contextMenu({
            selector: "a.app-orvn-magnify",
            position: lxPlaceMenu,
            positionSubmenu: lxPlaceSubmenu,
            build: function () {
                return {
                    callback: function (key, options) {
                        var anchor = options.$trigger[0];
                        options.$menu.trigger("contextmenu:hide");
                        askAndRemove(anchor, key === "removePopupAndText");
                    },
                    items: {
                        removePopup: { name: MenuLabels.removePopup },
                        removePopupAndText: { name: MenuLabels.removePopupText }
                    }
                };
            }
        });
        $.contextMenu({
            selector: "div.fs",
            position: lxPlaceMenu,
            positionSubmenu: lxPlaceSubmenu,
            build: function () {
                return {
                    callback: function (key, options) {
                        if (key === "addPopup") {
                            addPopup(lxMenuPoint(options), undefined, undefined, options.$trigger[0]);
                        } else if (key === "addPopupFromSelected") {
                            createPopupFromSelection();
                        }
                    },
                    items: {
                        addPopup: { name: MenuLabels.addPopup },
                        addPopupFromSelected: {
                            name: MenuLabels.addPopupFromSelected,
                            disabled: function () { return isUndefined(getSelected()); }
                        }
                    }
                };
            }
        });
    }

    function addPopup(position, width, height, page) {
        if (!adder)
            return null;
        var anchor = adder.addTextPopUp(position, width, height, page);
        if (anchor)
            makePopupEditable(anchor);
        return anchor;
    }

    function createPopupFromSelection() {
        var selection = window.getSelection();
        if (!selection || selection.anchorOffset === selection.focusOffset && selection.anchorNode === selection.focusNode) {
            console.log("No selection, not creating popup!");
            return null;
        }
        if (selection.rangeCount === 0 || selection.type !== "Range")
            return null;
        var range = selection.getRangeAt(0);
        var rect = range.getBoundingClientRect();
        var position = { left: rect.left + window.pageXOffset, top: rect.top + window.pageYOffset };
        var contents = range.extractContents();
        var anchor = addPopup(position, Math.round(rect.width), Math.round(rect.height));
        if (!anchor)
            return null;
        var text = byId(anchorJson(anchor).sourceId);
        $(text).empty();
        text.appendChild(contents);
        text.setAttribute(RTBarAttribute, RTBarAttribute);
        return anchor;
    }

    function selectionGuard() {
        var selection = window.getSelection();
        if (!selection || selection.rangeCount === 0) {
            console.log("zero range");
            return;
        }
        var range = selection.getRangeAt(0);
        var startAnchor = geParentAnchorNode(range.startContainer);
        var endAnchor = geParentAnchorNode(range.endContainer);
        var valid = (startAnchor === null) === (endAnchor === null);
        var common = range.commonAncestorContainer;
        if (valid && common.nodeType === Node.ELEMENT_NODE && !isEmpty(common.innerHTML)
            && common.innerHTML.indexOf("app-orvn-magnify") !== -1) {
            console.log("Selection range contains source anchor tag");
            valid = false;
        }
        if (valid && startAnchor !== endAnchor) {
            console.log("Invalid selection, base and extent anchors are different");
            valid = false;
        }
        if (!valid) {
            console.log("Selection range across source anchor tag");
            selection.collapse(range.endContainer, range.endOffset);
            return;
        }
        console.log("Selection range is valid");
    }

    function addEditingFunctionality() {
        addContextMenus();
        lxConnect(bridge.stylesheetModified, loadEditingStyle);
        lxConnect(bridge.createPopupFromBaseText, createPopupFromSelection);
        settings = bridge.getSettings() || {};
        lxConnect(bridge.settingsModified, settingsModified);
        adder = createLXKidsEditPopUpAdder(api);
        // settingsModified, right after, makes the boxes resizable and draggable (again, were
        // they so already): done once per box, not twice.
        allAnchors().each(function () { makePopupEditable(this, true, true); });
        hybridTextHelper.repositionToolBars();
        // The command lays the page out; just after the bars were measured that costs little.
        rtbar.styleWithCSS();
        settingsModified();
        rtbar.initialize(CustomClasses.editable, typeof richtextBridge !== "undefined" ? richtextBridge : null,
                         getEditingStyleSheet());
        rtbar.setCallbackFunc(richTextCallback);
        markRichTextContainers();
        rtbar.addRTStyles();
        properties.init(typeof propertyBridge !== "undefined" ? propertyBridge : null);
        resetCurrentEditElement();
        $(document).off("mouseup" + EVENTS).on("mouseup" + EVENTS, selectionGuard);
        $(document).off("keypress" + EVENTS).on("keypress" + EVENTS, "." + CustomClasses.editable,
                                                 keypressEditHelperLocal);
        $(document).off("click" + EVENTS).on("click" + EVENTS, "div." + CustomTagClasses.ordinalEditable,
                                              function (event) { editOrdinal(this.parentNode.id, event); });
    }

    var api = {
        injectAllCSS: injectAllCSS,
        setCurrentEditElement: setCurrentEditElement,
        resetCurrentEditElement: resetCurrentEditElement,
        keypressEditHelper: keypressEditHelperLocal,
        addEditingFunctionality: addEditingFunctionality,
        setContentEditability: setContentEditability,
        ordinalModified: ordinalModified,
        editOrdinal: editOrdinal,
        shrinkRegionCustom: shrinkRegionCustom,
        magnifyAndEditableRegion: magnifyAndEditableRegion,
        getStyleSheetFromDOM: getStyleSheetFromDOM,
        getHTMLBody: getHTMLBody,
        // The body as the page was shown, noted once it is ready: the design view measures
        // edits against it exactly.
        // Noted before the editing is added: nothing of it to take off and put back first.
        noteShownBody: function () { shownBody = bodyAsStored(); },
        shownBody: function () { return shownBody; },
        richTextCallback: richTextCallback,
        acceptChanges: acceptChanges,
        cancelChanges: cancelChanges,
        getAbsolutelyPositionedDOMNode: getAbsolutelyPositionedDOMNode,
        // For the pop-up helpers.
        modifyCustomCreatedStyleSheet: modifyCustomCreatedStyleSheet,
        injectAttribute: injectAttribute,
        moveRegion: moveRegion,
        resizeRegion: resizeRegion,
        getEditingStyleSheet: getEditingStyleSheet,
        getUniquePositionSelector: getUniquePositionSelector,
        addPopup: addPopup,
        createPopupFromSelection: createPopupFromSelection,
        removePopup: removePopupAt,
        addContextMenus: addContextMenus,
        removeContextMenus: removeContextMenus,
        unbindRegionHandlers: unbindRegionHandlers,
        rebindRegionHandlers: rebindRegionHandlers,
        settings: function () { return settings; },
        currentEditData: function () { return currentEditData; }
    };
    return api;
}

LXKidsEdit = createLXKidsEdit();
