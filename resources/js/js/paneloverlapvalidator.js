// Page validator module: finds the panels of a comic page that the comic editor marks as
// overlapping (toolModel.js, validateContents), and names each one. Uses custom-values.js
// (paneParentElement, PANEL_BORDER_SIZE), common.js and messages.js; jQuery only to name the
// panel of a view that does not fit (loaded then); calls nothing native.
// The page validator evaluates this script, then "PanelOverlapValidator.validate();", and
// takes each returned string as one finding.

var PanelOverlapValidator = {
    // The panel's number as the editor labels it: its ordinal, else its place on the page.
    label: function (anchor, index) {
        var json = getParsedMagnificationJson(anchor);
        var ordinal = json ? Number(json.ordinal) : NaN;
        return "#" + (ordinal > 0 ? ordinal : index + 1);
    },

    // The label of the panel a view panel shows.
    viewLabel: function (view) {
        var anchor = lxAnchorOfViewPanel(view);
        if (anchor)
            return this.label(anchor, $(paneParentElement + " a").index(anchor));
        return "#" + ($(paneParentElement + " div.target-mag").index(view) + 1);
    },

    // As jQuery.trim.
    trim: function (text) {
        return text === undefined || text === null ? "" : (text + "").replace(/^[\s\uFEFF\xA0]+|[\s\uFEFF\xA0]+$/g, "");
    },

    // What $(paneParentElement + " " + tag + "." + className) finds (className when given), in
    // document order. jQuery asks the engine's own selector matching in an HTML page; in an XML
    // one (an XHTML page) it takes the elements getElementsByTagName gives, which are those of
    // that local name whatever their prefix, and keeps those the rest of the selector matches.
    inFrame: function (tag, className) {
        var root = document.documentElement;
        if (!root || root.nodeName === "HTML")
            return Array.prototype.slice.call(
                document.querySelectorAll(paneParentElement + " " + tag + (className ? "." + className : "")));
        var rest = paneParentElement + " " + (className ? "." + className : "*");
        var named = document.getElementsByTagName(tag);
        var found = [];
        for (var i = 0; i < named.length; ++i) {
            var matches = named[i].matches || named[i].webkitMatchesSelector;
            if (matches && matches.call(named[i], rest))
                found.push(named[i]);
        }
        return found;
    },

    // Measured as jQuery measures (common.js lxPosition, lxWidth, lxHeight).
    validate: function () {
        var results = [];
        var fs = document.querySelector(paneParentElement);
        if (!fs)
            return results;
        var fsWidth = lxWidth(fs), fsHeight = lxHeight(fs);
        var panels = [];
        var anchors = this.inFrame("a");
        for (var i = 0; i < anchors.length; ++i) {
            var container = anchors[i].parentNode;
            var p = lxPosition(container);
            var width = lxWidth(container), height = lxHeight(container);
            var box = { left: p.left, top: p.top, right: p.left + width + PANEL_BORDER_SIZE,
                        bottom: p.top + height + PANEL_BORDER_SIZE };
            var label = this.label(anchors[i], i);
            // The border is drawn inside the box: only the box itself has to lie on the page.
            if (lxReachesOutside(p.left, p.top, p.left + width, p.top + height, fsWidth, fsHeight))
                results.push(sprintf(Messages.panelOutsidePageFinding, label));
            for (var j = 0; j < panels.length; ++j) {
                var other = panels[j].box;
                if (!(box.left > other.right || other.left > box.right || box.top > other.bottom
                      || other.top > box.bottom))
                    results.push(sprintf(Messages.panelsOverlapFinding, panels[j].label, label));
            }
            panels.push({ box: box, label: label });
        }
        // A view panel holding an image is measured with its target shown, as the editor does.
        var views = this.inFrame("div", "target-mag");
        for (var v = 0; v < views.length; ++v) {
            var view = views[v];
            if (this.trim(view.textContent) !== "" || view.getElementsByClassName("target-mag-text").length > 0)
                continue;
            var target = view.parentNode;
            var before = target.style.display;
            target.style.display = "block";
            var left = getValuesInPixels(view, "left", true), top = getValuesInPixels(view, "top", false);
            var viewWidth = getValuesInPixels(view, "width", true), viewHeight = getValuesInPixels(view, "height", false);
            target.style.display = before;
            if (left < 0 || top < 0 || viewWidth > 900 || viewHeight > 1536) {
                results.push(sprintf(Messages.panelViewTooLargeFinding, this.viewLabel(view)));
            }
        }
        return results;
    }
};

var nothing = null;
