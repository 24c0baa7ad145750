// The small tool bars of children's-book pop-ups: link state, edit, accept and cancel, and
// the link between a magnified region and its source text. Items are bound with jQuery
// events, so nothing of them is saved with the page.

var hybridTextHelper = (function () {
    var EVENTS = ".lxhybrid";

    function byId(id) {
        return isEmpty(id) ? null : document.getElementById(id);
    }

    function jsonOf(anchorId) {
        return getParsedMagnificationJson(byId(anchorId));
    }

    function item(cue, title, clickable, onClick) {
        var div = $("<div></div>").addClass(cue);
        var link = $("<a></a>").attr("title", title).append("<span></span>");
        if (clickable)
            link.addClass("app-orvn-cursor-pointer");
        if (onClick)
            link.on("click" + EVENTS, function (event) {
                event.stopPropagation();
                event.preventDefault();
                onClick();
            });
        return div.append(link);
    }

    function isUnlinkedElement(elementId) {
        var json = jsonOf(elementId);
        var target = json ? byId(json.targetId) : null;
        return !!target && !target.classList.contains(CustomTagContentAppended) && $.trim($(target).html()) !== "";
    }

    // The height that bars keep clear of: the .fs pane's, else the document's.
    function paneHeight() {
        var pane = $(".fs").first();
        return pane.length > 0 ? pane.height() : $(document).height();
    }

    // Reads only: a page's bars are measured together, then placed, so that it lays out once.
    // Reads as box.css() and box.outerHeight() would, without a jQuery object per value.
    function toolBarOffset(dragItem, isActiveArea, knownPaneHeight) {
        var box = lxElement($(dragItem));
        if (!box)
            return null;
        var paneExtent = isUndefined(knownPaneHeight) ? paneHeight() : knownPaneHeight;
        var topText = jQuery.css(box, "top");
        var top = parseFloat(topText);
        if (/%$/.test(String(topText)))
            top = top * paneExtent / 100;
        // outerHeight() is the offset height wherever the box has one (jQuery's own shortcut).
        var height = box.offsetWidth > 0 && box.offsetHeight > 0 ? box.offsetHeight
            : jQuery.css(box, "height", "border");
        var size = LxToolBarConstants.toolBarSize, border = LxToolBarConstants.activeAreaBorderSize;
        var topBorder = isActiveArea ? 2 * border : parseFloat(jQuery.css(box, "border-top-width")) || 0;
        var bottomBorder = isActiveArea ? border
            : (parseFloat(jQuery.css(box, "border-bottom-width")) || 0)
              + (parseFloat(jQuery.css(box, "padding-bottom")) || 0);
        var wanted = size + topBorder;
        var offset;
        if ((top || 0) <= wanted) {
            offset = height + bottomBorder;
            if ((top || 0) + offset > paneExtent - size - topBorder)
                offset = 0;
        } else {
            offset = -wanted;
        }
        return offset;
    }

    function linkToolBarPosition(popUp, dragItem, isActiveArea) {
        var offset = toolBarOffset(dragItem, isActiveArea);
        if (offset !== null)
            $(popUp).lxtoolbar("setTopPosition", offset);
    }

    function linkItem(anchorId) {
        var unlinked = isUnlinkedElement(anchorId);
        var cue = unlinked ? "link-state-unlink-cue" : "link-state-link-cue";
        var linkItemDiv = item(cue, Messages.unlinkToolTip, true, function () { toggleLinkState(anchorId); });
        return linkItemDiv.addClass(CustomTagClasses.linkState);
    }

    // With positionLater the caller places the bars (repositionToolBars) once all are made.
    function addPopUpToolBars(sourceId, targetId, positionLater) {
        var anchor = $(byId(sourceId));
        if (anchor.length === 0)
            return;
        // Nothing to take down on a pop-up that has no bar yet (a page's start).
        if ($.data(anchor[0], "lxtoolbar") || hasBar(anchor[0]))
            anchor.lxtoolbar("destroy");
        bindBarClicks();
        // Built without jQuery, the clicks taken at the document (barClick): a page has many
        // pop-ups. The bar is the one lxtoolbar makes for type "always".
        var bar = document.createElement("div");
        bar.className = CustomTagClasses.toolBarBar;
        bar.style.display = "inline-block";
        anchor[0].appendChild(bar);
        if (!positionLater)
            linkToolBarPosition(anchor, LXKidsEdit.getAbsolutelyPositionedDOMNode(anchor[0]) || anchor[0].parentNode,
                                true);
        if (!anchor[0].querySelector("." + CustomTagClasses.linkState)) {
            var cue = isUnlinkedElement(sourceId) ? "link-state-unlink-cue" : "link-state-link-cue";
            bar.appendChild(barItem(cue + " " + CustomTagClasses.linkState, Messages.unlinkToolTip, function () {
                toggleLinkState(sourceId);
            }));
        }
        bar.appendChild(barItem("edit-hybrid-text", Messages.editPopUp, function () {
            editPopUp(sourceId, targetId, true);
        }));
    }

    // lxtoolbar("setTopPosition", offset); for a bar built here (no settings of its own) its
    // bars are set directly, as css() would.
    function setBarTop(anchor, offset) {
        if ($.data(anchor, "lxtoolbar")) {
            $(anchor).lxtoolbar("setTopPosition", offset);
            return;
        }
        for (var child = anchor.firstElementChild; child; child = child.nextElementSibling) {
            if (child.nodeName.toLowerCase() === "div" && child.classList.contains(CustomTagClasses.toolBarBar))
                child.style.top = offset + "px";
        }
    }

    // What lxtoolbar("destroy") takes away when the element has no settings of its own.
    function hasBar(element) {
        for (var child = element.firstElementChild; child; child = child.nextElementSibling) {
            if (child.nodeName.toLowerCase() === "div" && child.classList.contains(CustomTagClasses.toolBarBar))
                return true;
        }
        return false;
    }

    // A clickable item as item() makes it and lxtoolbar's addItem classes it.
    function barItem(classes, title, onClick) {
        var div = document.createElement("div");
        div.className = classes + " " + CustomTagClasses.toolBarItem;
        var link = document.createElement("a");
        link.setAttribute("title", title);
        link.appendChild(document.createElement("span"));
        link.className = "app-orvn-cursor-pointer";
        link.lxBarClick = onClick;
        div.appendChild(link);
        return div;
    }

    var barClicksBound = false;

    function bindBarClicks() {
        if (barClicksBound)
            return;
        barClicksBound = true;
        $(document).off("click" + EVENTS).on("click" + EVENTS, "." + CustomTagClasses.toolBarItem + " > a", function (event) {
            if (!this.lxBarClick)
                return;
            event.stopPropagation();
            event.preventDefault();
            this.lxBarClick();
        });
    }

    function addRegionToolBar(sourceId, targetId) {
        var region = $(byId(targetId));
        if (region.length === 0)
            return;
        region.lxtoolbar("destroy");
        region.lxtoolbar({ type: "always" });
        var box = LXKidsEdit.getAbsolutelyPositionedDOMNode(region[0]) || region[0];
        linkToolBarPosition(region, box, false);
        if (isUnlinkedElement(sourceId))
            region.lxtoolbar("addItem", item("edit-hybrid-text", Messages.editPopUp, false, function () {
                editPopUp(sourceId, targetId, false);
            }));
        else
            region.lxtoolbar("addItem", item("link-state-link-cue", Messages.linkedElement, false, null));
    }

    function allAnchors() {
        return $("a.app-orvn-magnify").filter(function () { return !!getParsedMagnificationJson(this); });
    }

    function removeToolBarsAndPopupForActiveAreas() {
        allAnchors().lxtoolbar("destroy");
        LXKidsEdit.unbindRegionHandlers();
        LXKidsEdit.removeContextMenus();
    }

    function restoreToolBarsForPopUpForActiveAreas() {
        allAnchors().each(function () {
            if (!isEmpty(this.id))
                addPopUpToolBars(this.id, getParsedMagnificationJson(this).targetId, true);
        });
        repositionToolBars();
        LXKidsEdit.rebindRegionHandlers();
        LXKidsEdit.addContextMenus();
    }

    function repositionToolBars() {
        var placed = [];
        var extent = null;
        allAnchors().each(function () {
            var box = LXKidsEdit.getAbsolutelyPositionedDOMNode(this);
            if (!box)
                return;
            if (extent === null)
                extent = paneHeight();
            placed.push({ anchor: this, offset: toolBarOffset(box, true, extent) });
        });
        for (var i = 0; i < placed.length; ++i) {
            if (placed[i].offset !== null)
                setBarTop(placed[i].anchor, placed[i].offset);
        }
    }

    function editPopUp(sourceId, targetId, isSource) {
        var element;
        if (isSource) {
            removeToolBarsAndPopupForActiveAreas();
            $(byId(sourceId)).parent().removeClass(CustomClasses.source).addClass(CustomClasses.selectedSource);
            LXKidsEdit.setContentEditability(sourceId);
            LXKidsEdit.setCurrentEditElement(sourceId, targetId);
            element = $(byId(sourceId));
        } else {
            LXKidsEdit.setContentEditability(targetId);
            LXKidsEdit.setCurrentEditElement(targetId, "");
            element = $(byId(targetId));
        }
        element.lxtoolbar("destroy");
        element.lxtoolbar({ type: "always" });
        element.lxtoolbar("addItem", item("accept-hybrid-text", Messages.acceptChanges, true, function () {
            LXKidsEdit.acceptChanges(sourceId, targetId, isSource);
        }));
        element.lxtoolbar("addItem", item("cancel-hybrid-text", Messages.cancelChanges, true, function () {
            LXKidsEdit.cancelChanges(sourceId, targetId, isSource);
        }));
    }

    function toggleLinkState(elementId) {
        var anchor = byId(elementId);
        var json = getParsedMagnificationJson(anchor);
        var target = json ? byId(json.targetId) : null;
        if (!target)
            return;
        var unlinked = isUnlinkedElement(elementId);
        if (unlinked) {
            if (!confirm(Messages.relinkPopupMessage))
                return;
            $(target).empty();
        } else {
            $(target).removeClass(CustomTagContentAppended);
            var source = byId(json.sourceId);
            if ($.trim($(target).html()) === "" && source)
                $(target).html($(source).html());
        }
        var cue = $(anchor).find("." + CustomTagClasses.linkState).first();
        cue.toggleClass("link-state-link-cue link-state-unlink-cue");
        cue.children("a").attr("title", unlinked ? Messages.linkToolTip : Messages.unlinkToolTip);
    }

    // The pop-up of the current element, when it is linked and has a region.
    function getSelectedAnchorElement(currentEditData) {
        var found = null;
        allAnchors().each(function () {
            var json = getParsedMagnificationJson(this);
            if (json.targetId === currentEditData.respectiveTargetId && json.sourceId === currentEditData.elementId)
                found = this;
        });
        return found;
    }

    function isLinkedSource(currentEditData) {
        var anchor = getSelectedAnchorElement(currentEditData);
        return !!anchor && !isEmpty(anchor.id) && !isUnlinkedElement(anchor.id);
    }

    return {
        getSelectedAnchorElement: getSelectedAnchorElement,
        isUnlinkedElement: isUnlinkedElement,
        isLinkedSource: isLinkedSource,
        addPopUpToolBars: addPopUpToolBars,
        addRegionToolBar: addRegionToolBar,
        toggleLinkState: toggleLinkState,
        restoreToolBarsForPopUpForActiveAreas: restoreToolBarsForPopUpForActiveAreas,
        removeToolBarsAndPopupForActiveAreas: removeToolBarsAndPopupForActiveAreas,
        repositionToolBars: repositionToolBars,
        editPopUp: editPopUp,
        linkToolBarPosition: linkToolBarPosition
    };
})();
