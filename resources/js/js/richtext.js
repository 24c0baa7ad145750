// Controller between the page (the model) and the native rich-text tool bar (the view), which
// the page reaches as "richtextBridge": reports the style under the caret or selection, and
// turns each tool bar action into an editing command on the selection or a rule in the
// editing style sheet. Before a save the inline styles that editing made become rules under
// generated ids (cleanRTStyles); after a load they become inline styles again (addRTStyles).

function RichTextToolbar() {
    var RESET = 0, FONT_FAMILY = 1, FONT_SIZE = 2, FORMAT_BOLD = 3, FORMAT_ITALIC = 4,
        FORMAT_UNDERLINE = 5, FORMAT_FONT_COLOR = 6, FORMAT_LINE_HEIGHT = 7,
        FORMAT_LETTER_SPACING = 8, INSERT_IMAGE = 9;
    // Handlers are bound as jQuery events under this namespace, so they never reach the saved
    // page and a refresh replaces them instead of adding more.
    var EVENTS = ".rtbar";

    var className;
    var view = null;
    var currentElement = "";
    var isEnabled = false;
    var styleSheet = null;
    var identity = function (element) { return element; };
    var selectorFunc = identity;
    var selectorName = "";
    var callbackFunc = null;

    function log(text) {
        if (view && typeof view.emitConsoleLog === "function")
            view.emitConsoleLog(String(text));
        console.log(text);
    }

    function setEnabled(enabled) {
        isEnabled = enabled === true;
        if (view && typeof view.setEnabled === "function")
            view.setEnabled(isEnabled);
    }

    function isContentSelected() {
        var selection = window.getSelection();
        return !!selection && selection.toString() !== "";
    }

    function currentNode() {
        return currentElement === "" ? null : currentElement[0];
    }

    function getCurrentPropertyValue(propName) {
        var node = currentNode();
        return node ? getPropertyStyle(node, propName) : undefined;
    }

    function sendFonts() {
        var fonts = [];
        var sheets = document.styleSheets;
        for (var i = 0; i < sheets.length; ++i) {
            // The editor's own sheets declare no fonts, and reading their many rules is slow.
            var owner = sheets[i].ownerNode;
            if (owner && owner.classList && owner.classList.contains(CustomTagClasses.injectedStyle))
                continue;
            var rules;
            try {
                rules = sheets[i].cssRules;
            } catch (e) {
                continue;
            }
            if (!rules)
                continue;
            for (var j = 0; j < rules.length; ++j) {
                // The engine quotes names with blanks; the tool bar lists bare names.
                if (rules[j].type === CSSRule.FONT_FACE_RULE)
                    fonts.push(rules[j].style.getPropertyValue("font-family").replace(/^\s*(["'])(.*)\1\s*$/, "$2"));
            }
        }
        if (view && typeof view.addFonts === "function")
            view.addFonts(fonts);
    }

    function insertHandlers() {
        if (isEmpty(className)) {
            log("richtext: Empty Class Name");
            return;
        }
        $("." + className).off(EVENTS)
            .on("click" + EVENTS + " keyup" + EVENTS + " focusin" + EVENTS, function () {
                setCurrentElement(this);
            })
            .on("focusout" + EVENTS, function () {
                resetCurrentElement();
            });
    }

    function isBold(weight) {
        return weight === "bold" || parseInt(weight, 10) >= 600;
    }

    function isItalic(fontStyle) {
        return fontStyle === "italic" || fontStyle === "oblique";
    }

    function isUnderlined(decoration) {
        return String(decoration).toLowerCase().indexOf("underline") !== -1;
    }

    function plain(value) {
        return value;
    }

    function inEm(length, base) {
        return convertToEm(length, base).toFixed(2) + "em";
    }

    function selectionElement() {
        var selection = window.getSelection();
        if (!selection || selection.rangeCount === 0)
            return null;
        var node = selection.getRangeAt(0).startContainer;
        return node.nodeType === Node.TEXT_NODE ? node.parentNode : node;
    }

    // The state of the current element, or of the selection inside it, for the tool bar.
    function reportState() {
        var node = currentNode();
        if (!node) {
            setEnabled(false);
            return;
        }
        var selected = isContentSelected();
        var fontSize = getPropertyStyle(node, "font-size");
        var state = {};
        state[FONT_FAMILY] = selected ? document.queryCommandValue("fontName") : getPropertyStyle(node, "font-family");
        if (selected) {
            var holder = selectionElement();
            state[FONT_SIZE] = holder ? getPropertyStyle(holder, "font-size") : "";
        } else {
            state[FONT_SIZE] = fontSize;
        }
        state[FORMAT_BOLD] = selected ? document.queryCommandState("bold") : isBold(getPropertyStyle(node, "font-weight"));
        state[FORMAT_ITALIC] = selected ? document.queryCommandState("italic") : isItalic(getPropertyStyle(node, "font-style"));
        state[FORMAT_UNDERLINE] = selected ? document.queryCommandState("underline")
            : isUnderlined(getPropertyStyle(node, "text-decoration"));
        var colorHolder = selectorName !== "" ? $(selectorName).first() : $();
        state[FORMAT_FONT_COLOR] = convertRgbToHex(selected ? document.queryCommandValue("foreColor")
            : getPropertyStyle(colorHolder.length > 0 ? colorHolder[0] : node, "color"));
        var lineHeight = getPropertyStyle(node, "line-height");
        state[FORMAT_LINE_HEIGHT] = lineHeight === "normal" ? "1.0em" : inEm(lineHeight, fontSize);
        var spacing = getPropertyStyle(node, "letter-spacing");
        state[FORMAT_LETTER_SPACING] = inEm(spacing === "normal" ? "0.0em" : spacing, fontSize);
        if (view && typeof view.updateView === "function")
            view.updateView(state);
    }

    function updateView(action) {
        if (action === RESET)
            reportState();
    }

    function ruleNumber(selector) {
        if (!styleSheet || !styleSheet.cssRules)
            return -1;
        var rules = styleSheet.cssRules;
        for (var i = rules.length - 1; i >= 0; --i) {
            if (rules[i].selectorText === selector)
                return i;
        }
        return -1;
    }

    // A property name from a rule object or a plain name.
    function ruleName(rule) {
        return typeof rule === "string" ? rule : rule.propName;
    }

    function addRule(selector, rules) {
        if (!styleSheet)
            return;
        var index = ruleNumber(selector);
        if (index < 0) {
            index = styleSheet.cssRules.length;
            styleSheet.insertRule(selector + " { }", index);
        }
        var style = styleSheet.cssRules[index].style;
        for (var i = 0; i < rules.length; ++i)
            style.setProperty(rules[i].propName, rules[i].propValue, "");
    }

    function removeRule(selector, rules) {
        var index = ruleNumber(selector);
        if (index < 0)
            return;
        var style = styleSheet.cssRules[index].style;
        for (var i = 0; i < rules.length; ++i)
            style.removeProperty(ruleName(rules[i]));
    }

    // Writes only what the element does not already show, so an inherited style adds no rule.
    function setRule(selector, rules, compare) {
        removeRule(selector, rules);
        var remaining = [];
        for (var i = 0; i < rules.length; ++i) {
            if (compare(rules[i].propValue) !== compare($(selector).css(rules[i].propName)))
                remaining.push(rules[i]);
        }
        if (remaining.length > 0)
            addRule(selector, remaining);
        return rules;
    }

    function changed(rules) {
        if (typeof callbackFunc === "function")
            callbackFunc(currentElement, rules);
    }

    function setFontFamily(family) {
        if (isContentSelected()) {
            document.execCommand("fontName", false, family);
            return;
        }
        var rules = [{ propName: "font-family", propValue: family }];
        setRule(selectorName, rules, plain);
        changed(rules);
    }

    function setFontSize(size) {
        if (isContentSelected()) {
            styler.applyStyleToSelection("font-size", size);
            return;
        }
        var node = currentNode();
        var value = convertToEm(size, getPropertyStyle(node.parentNode, "font-size")) + "em";
        log("Setting font size" + value + "inside " + node);
        var rules = [{ propName: "font-size", propValue: value }];
        addRule(selectorName, rules);
        changed(rules);
    }

    function setToggle(command, property, on, onValue, offValue, compare, label) {
        var value = on ? onValue : offValue;
        log("Setting " + label + " property(" + value + ") inside " + selectorName);
        if (isContentSelected()) {
            document.execCommand(command, false, on);
            return;
        }
        var rules = [{ propName: property, propValue: value }];
        setRule(selectorName, rules, compare);
        changed(rules);
    }

    function setUnderline(on) {
        var value = on ? "underline" : "none";
        log("Setting underline property(" + value + ") inside " + selectorName);
        if (isContentSelected()) {
            document.execCommand("underline", false, on);
            return;
        }
        removeRule(selectorName, ["text-decoration"]);
        var old = String($(selectorName).css("text-decoration"));
        var rules = [{ propName: "text-decoration", propValue: value }];
        if (isUnderlined(value) !== isUnderlined(old)) {
            var written;
            if (value !== "none" && old !== "none")
                written = value + " " + old;
            else if (value === "none")
                written = old;
            else
                written = value;
            rules = [{ propName: "text-decoration", propValue: written }];
            addRule(selectorName, rules);
        }
        changed(rules);
    }

    function setFontColor(color) {
        log("Setting font color(" + color + ") inside " + selectorName);
        if (isContentSelected()) {
            document.execCommand("foreColor", false, color);
            return;
        }
        var rules = [{ propName: "color", propValue: color }];
        setRule(selectorName, rules, plain);
        changed(rules);
    }

    function setEmProperty(property, value, label, preposition) {
        log("Setting " + label + "(" + value + ") " + preposition + " " + selectorName);
        var rules = [{ propName: property, propValue: value }];
        setRule(selectorName, rules, plain);
        changed(rules);
    }

    function insertImage(value) {
        log("Inserting Image");
        var selection = window.getSelection();
        if (!selection || selection.rangeCount === 0) {
            log("Error: Invalid cursor location to insert the image");
            return;
        }
        var span = document.createElement("span");
        span.style.display = "inline-block";
        span.style.width = value.width;
        span.style.height = value.height;
        span.style.backgroundSize = "100% 100%";
        span.style.backgroundImage = "url(" + value.imagesrc + ")";
        span.style.backgroundRepeat = "no-repeat";
        span.contentEditable = "false";
        span.className = RTBarImage;
        selection.getRangeAt(0).insertNode(span);
        disableImageDragging();
    }

    function updateModel(action, value) {
        if (currentElement === "")
            return;
        if (isUndefined(value))
            value = {};
        switch (action) {
        case FONT_FAMILY:
            setFontFamily(value.fontfamily);
            break;
        case FONT_SIZE:
            setFontSize(value.fontsize);
            break;
        case FORMAT_BOLD:
            setToggle("bold", "font-weight", value.bold === true, "bold", "normal", isBold, "bold");
            break;
        case FORMAT_ITALIC:
            setToggle("italic", "font-style", value.italic === true, "italic", "normal", isItalic, "italic");
            break;
        case FORMAT_UNDERLINE:
            setUnderline(value.underline === true);
            break;
        case FORMAT_FONT_COLOR:
            setFontColor(value.fontcolor);
            break;
        case FORMAT_LINE_HEIGHT:
            setEmProperty("line-height", value.lineheight, "line height", "inside");
            break;
        case FORMAT_LETTER_SPACING:
            setEmProperty("letter-spacing", value.letterspacing, "letter spacing", "to");
            break;
        case INSERT_IMAGE:
            insertImage(value);
            break;
        default:
            log("RichTextToolbar: Unknown Property Action");
        }
    }

    function resetCurrentElement() {
        console.log("rich text : Resetting Current Element");
        currentElement = "";
        selectorName = "";
        setEnabled(false);
    }

    function setCurrentElement(element) {
        resetCurrentElement();
        console.log("rich text: Setting Current Element");
        var chosen = lxElement(selectorFunc(lxElement(element)));
        if (!chosen)
            return;
        currentElement = $(chosen);
        selectorName = !isEmpty(chosen.id) ? "#" + chosen.id : "." + className;
        chosen.setAttribute(RTBarAttribute, RTBarAttribute);
        reportState();
        setEnabled(true);
    }

    function markedContainers() {
        return $("[" + RTBarAttribute + "]");
    }

    function findOrAppendRule(selector) {
        var index = ruleNumber(selector);
        if (index < 0) {
            index = styleSheet.cssRules.length;
            styleSheet.insertRule(selector + " { }", index);
        }
        return styleSheet.cssRules[index];
    }

    function cleanRTStyles() {
        if (!styleSheet)
            return;
        markedContainers().each(function () {
            var containerId = this.id;
            $(this).find("span, div").each(function (i) {
                var styleText = this.getAttribute("style");
                // jQuery UI's handles belong to the editor, not to the text.
                if (styleText === null || /(^|\s)ui-/.test(this.className))
                    return;
                this.removeAttribute("style");
                if ($(this).hasClass(RTBarImage))
                    this.removeAttribute("contenteditable");
                this.id = RTBarPrefix + containerId + "-" + (i + 1);
                findOrAppendRule("#" + this.id).style.cssText = styleText;
            });
        });
    }

    function addRTStyles() {
        markedContainers().each(function () {
            $(this).find("span, div").each(function () {
                var id = this.id;
                if (isEmpty(id) || id.indexOf(RTBarPrefix) !== 0)
                    return;
                console.log("Getting span id " + id);
                if ($(this).hasClass(RTBarImage))
                    this.contentEditable = "false";
                this.removeAttribute("id");
                var index = ruleNumber("#" + id);
                if (index >= 0) {
                    this.setAttribute("style", styleSheet.cssRules[index].style.cssText);
                    styleSheet.deleteRule(index);
                }
            });
        });
    }

    function getRelativeBgPath(imagePath) {
        var text = String(imagePath);
        var open = text.indexOf("("), close = text.lastIndexOf(")");
        var inner = open >= 0 && close > open ? text.substring(open + 1, close) : text;
        inner = inner.replace(/^\s*["']?|["']?\s*$/g, "");
        var relative = view && typeof view.getRelativizedPath === "function"
            ? view.getRelativizedPath(getCSSPath(styleSheet), inner) : inner;
        return "url(" + relative + ")";
    }

    function getStyleContent(selector, recurse) {
        if (!styleSheet)
            return "";
        var text = "";
        if (isUndefined(selector) || selector === "") {
            var rules = styleSheet.cssRules;
            for (var i = 0; i < rules.length; ++i)
                text += getStyleContent(rules[i].selectorText) + "\n";
            return text;
        }
        var index = ruleNumber(selector);
        if (index >= 0 && styleSheet.cssRules[index].style.length > 0) {
            text = styleSheet.cssRules[index].cssText;
            var element = $(selector).first();
            if (element.hasClass(RTBarImage)) {
                var background = element.css("background-image");
                if (!isEmpty(background) && background !== "none")
                    text = text.split(background).join(getRelativeBgPath(background));
                text += "\n";
            }
        }
        if (recurse === true) {
            $(selector).first().find("span, div").each(function () {
                if (!isEmpty(this.id))
                    text += getStyleContent("#" + this.id);
            });
        }
        return text;
    }

    // Style commands write CSS, not tags. Once per page: the command lays the page out first.
    function styleWithCSS() {
        if (document.lxStyleWithCSS)
            return;
        document.execCommand("styleWithCSS", false, true);
        document.lxStyleWithCSS = true;
    }

    function initialize(name, richtextView, editsheet, selector) {
        log("RichTextToolbar.initialize: " + name + ",," + richtextView + "," + editsheet + "," + selector);
        if (!isEmpty(name))
            className = name;
        view = isUndefined(richtextView) ? null : richtextView;
        selectorFunc = typeof selector === "function" ? selector : identity;
        if (!isUndefined(editsheet))
            styleSheet = editsheet;
        styleWithCSS();
        if (view && view.updateModel && typeof view.updateModel.connect === "function")
            lxConnect(view.updateModel, updateModel);
        setEnabled(false);
        sendFonts();
        insertHandlers();
    }

    function destroy() {
        if (!isEmpty(className))
            $("." + className).off(EVENTS);
    }

    return {
        initialize: initialize,
        styleWithCSS: styleWithCSS,
        updateModel: updateModel,
        updateView: updateView,
        getCallbackFunc: function () { return callbackFunc; },
        setCallbackFunc: function (f) { callbackFunc = f; },
        getStylesheet: function () { return styleSheet; },
        setStylesheet: function (sheet) { styleSheet = sheet; },
        removeRule: removeRule,
        getSelector: function () { return selectorFunc; },
        isContentSelected: isContentSelected,
        getCurrentPropertyValue: getCurrentPropertyValue,
        setCurrentElement: setCurrentElement,
        resetCurrentElement: resetCurrentElement,
        getStyleContent: getStyleContent,
        cleanRTStyles: cleanRTStyles,
        addRTStyles: addRTStyles,
        refresh: insertHandlers,
        setEnabled: setEnabled,
        enabled: function () { return isEnabled; },
        destroy: destroy,
        getRelativeBgPath: getRelativeBgPath
    };
}

var rtbar = new RichTextToolbar();
