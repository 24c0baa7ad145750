// Page validator module: finds the panels of a comic page that the comic editor marks as
// overlapping (toolModel.js, validateContents), and names each one. Uses custom-values.js
// (paneParentElement, PANEL_BORDER_SIZE), common.js and messages.js; calls nothing native.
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

    validate: function () {
        var results = [];
        var fs = $(paneParentElement).first();
        if (fs.length === 0)
            return results;
        var fsWidth = fs.width(), fsHeight = fs.height();
        var self = this;
        var panels = [];
        $(paneParentElement + " a").each(function (i) {
            var el = $(this.parentNode);
            var p = el.position();
            var width = el.width(), height = el.height();
            var box = { left: p.left, top: p.top, right: p.left + width + PANEL_BORDER_SIZE,
                        bottom: p.top + height + PANEL_BORDER_SIZE };
            var label = self.label(this, i);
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
        });
        // A view panel holding an image is measured with its target shown, as the editor does.
        $(paneParentElement + " div.target-mag").each(function () {
            var view = this;
            if ($.trim($(view).text()) !== "" || $(view).find(".target-mag-text").length > 0)
                return;
            var target = view.parentNode;
            var before = target.style.display;
            target.style.display = "block";
            var left = getValuesInPixels(view, "left", true), top = getValuesInPixels(view, "top", false);
            var width = getValuesInPixels(view, "width", true), height = getValuesInPixels(view, "height", false);
            target.style.display = before;
            if (left < 0 || top < 0 || width > 900 || height > 1536) {
                results.push(sprintf(Messages.panelViewTooLargeFinding, self.viewLabel(view)));
            }
        });
        return results;
    }
};

var nothing = null;
