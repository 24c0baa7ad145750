// Page validator module: finds the texts of a page that no style rule gives a font family,
// which the device would show in its default font. Uses common.js (sprintf) and the message
// table of messages.js, not jQuery; calls nothing native. The page validator evaluates this script, then
// "DefaultFontValidator.validate();", and takes each returned string as one finding.

var DefaultFontValidator = {
    results: [],

    validate: function () {
        this.results = [];
        if (document.body)
            this.examine(document.body);
        return this.results;
    },

    // As jQuery.trim: jQuery is loaded into a page only when a module uses it.
    trim: function (text) {
        return text === undefined || text === null ? "" : (text + "").replace(/^[\s\uFEFF\xA0]+|[\s\uFEFF\xA0]+$/g, "");
    },

    matchedRules: function (node) {
        var rules = window.getMatchedCSSRules ? window.getMatchedCSSRules(node, "") : null;
        return rules === undefined || rules === null ? [] : rules;
    },

    // Only style-sheet rules count; a font family in the style attribute does not.
    hasFontFamily: function (rules) {
        for (var i = 0; i < rules.length; ++i) {
            var style = rules[i].style;
            var family = style ? this.trim(style.getPropertyValue("font-family") || "") : "";
            if (family !== "" && family !== "inherit")
                return true;
        }
        return false;
    },

    // Style sheets and scripts (also inside SVG) are not shown as text.
    holdsNoPageText: function (element) {
        var name = (element.localName || element.nodeName || "").toLowerCase();
        return name === "style" || name === "script";
    },

    examine: function (node) {
        var rules = this.matchedRules(node);
        if (this.hasFontFamily(rules))
            return;
        for (var child = node.firstChild; child; child = child.nextSibling) {
            if (child.nodeType === Node.TEXT_NODE) {
                var text = this.trim(child.nodeValue || "");
                if (text === "")
                    continue;
                this.results.push(sprintf(Messages.noFontFamilySpecified, text.substring(0, 10)));
                console.log("Stylesheet count: " + document.styleSheets.length);
                console.log("Matching rules: " + rules.length);
            } else if (child.nodeType === Node.ELEMENT_NODE && !this.holdsNoPageText(child)) {
                this.examine(child);
            }
        }
    }
};

var nothing = null;
