// The comic editor's model: the page's panels in reading order, the undo stack, validation,
// and the page HTML and CSS handed back to the book when the page is saved.
// Reaches the native side only through the page bridge's log.

// Text for an attribute value or element content built by hand.
function lxEscapeHtml(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        .replace(/"/g, "&quot;").replace(/'/g, "&#39;");
}

// An id as a CSS selector; ids come from the page and may hold any character.
function lxCssId(id) {
    return "#" + String(id).replace(/[^A-Za-z0-9_\u00A0-\uFFFF-]/g, function (c) {
        return "\\" + c;
    }).replace(/^(-?)(\d)/, function (all, dash, digit) {
        return dash + "\\3" + digit + " ";
    });
}

function lxById(id) {
    return isEmpty(id) ? null : document.getElementById(id);
}

// The first child of the element that is a div of the class, or null.
function lxChildDiv(element, className) {
    for (var c = element ? element.firstElementChild : null; c; c = c.nextElementSibling) {
        if (c.nodeName === "DIV" && c.classList.contains(className))
            return c;
    }
    return null;
}

// The target of a panel shown for a measurement, then put back as it was.
function lxWithTargetShown(target, measure) {
    var el = lxElement(target);
    if (!el)
        return measure();
    var before = el.style.display;
    el.style.display = "block";
    try {
        return measure();
    } finally {
        el.style.display = before;
    }
}

// Several targets shown at once for measurements of each: the page is laid out once for all
// of them instead of once per panel. Targets are independent overlays, so each measures as
// it would alone.
function lxWithTargetsShown(targets, measure) {
    var shown = [];
    for (var i = 0; i < targets.length; ++i) {
        var el = lxElement(targets[i]);
        if (!el)
            continue;
        shown.push({ element: el, display: el.style.display });
        el.style.display = "block";
    }
    try {
        return measure();
    } finally {
        for (var j = shown.length - 1; j >= 0; --j)
            shown[j].element.style.display = shown[j].display;
    }
}

// Whether the targets can be shown together and each still measures as it would alone: every
// view panel is placed by its own box (absolute, its top and left set), so the place of its
// target in the flow does not move it. Read while the targets are hidden: no layout.
function lxTargetsMeasureAlike(targets) {
    for (var i = 0; i < targets.length; ++i) {
        var viewPanel = lxChildDiv(lxElement(targets[i]), "target-mag");
        if (!viewPanel)
            continue;
        var style = window.getComputedStyle(viewPanel, null);
        if ((style.position !== "absolute" && style.position !== "fixed") || style.top === "auto"
            || style.left === "auto")
            return false;
    }
    return true;
}

// measure(record, allShown) for each record with its target shown: all targets at once where
// they measure alike (one layout for all panels), else one at a time.
function lxMeasureWithTargetsShown(model, records, measure) {
    var targets = [];
    for (var i = 0; i < records.length; ++i)
        targets.push(model.targetOf(records[i]));
    var results = [];
    if (lxTargetsMeasureAlike(targets)) {
        lxWithTargetsShown(targets, function () {
            for (var j = 0; j < records.length; ++j)
                results.push(measure(records[j], true));
        });
        return results;
    }
    var one = function (record) {
        return function () {
            return measure(record);
        };
    };
    for (var k = 0; k < records.length; ++k)
        results.push(lxWithTargetShown(targets[k], one(records[k])));
    return results;
}

function lxFs() {
    return $(paneParentElement).first();
}

// The page image of a page drawn as inline SVG: its image element and file.
function lxSvgImage() {
    var images = document.querySelectorAll("svg image");
    for (var i = 0; i < images.length; ++i) {
        var href = images[i].getAttribute("xlink:href") || images[i].getAttributeNS("http://www.w3.org/1999/xlink", "href")
            || images[i].getAttribute("href");
        if (!isEmpty(href))
            return { element: images[i], src: href };
    }
    return null;
}

// A frame without a size of its own (no page-level sheet, only absolutely placed content)
// takes the page image's: percentages of a zero-size box would put every panel at 0.
function lxGiveFrameASize() {
    var fs = lxFs();
    if (fs.length === 0 || (lxWidth(fs) > 0 && lxHeight(fs) > 0))
        return;
    var img = fs.find("img.singlePage").first();
    if (img.length === 0)
        img = fs.find("img").first();
    if (img.length === 0 || !(lxWidth(img) > 0 && lxHeight(img) > 0)) {
        console.log("The panel frame has no size and no page image to take it from");
        return;
    }
    if (!(lxWidth(fs) > 0))
        fs[0].style.width = Math.round(lxWidth(img)) + "px";
    if (!(lxHeight(fs) > 0))
        fs[0].style.height = Math.round(lxHeight(img)) + "px";
}

function lxSerializeNode(node) {
    if (node.nodeType === Node.ELEMENT_NODE)
        return node.outerHTML;
    if (node.nodeType === Node.TEXT_NODE)
        return lxEscapeHtml(node.nodeValue).replace(/&#39;/g, "'").replace(/&quot;/g, "\"");
    if (node.nodeType === Node.COMMENT_NODE)
        return "<!--" + node.nodeValue + "-->";
    return "";
}

// What the page holds besides the page image and the panels, as loaded: outside the panel
// frame and inside it. generateHTML writes the frame from the model and would drop it. Taken
// before the editor adds anything to the page. A page without a frame keeps all but the part
// that holds its image, which the frame then shows.
var lxKeptContent = { before: "", after: "", inFrame: "", bodyAttributes: "", dropped: [], reported: false };

function lxTargetIds() {
    var ids = {};
    var anchors = document.querySelectorAll(paneParentElement + " a");
    for (var i = 0; i < anchors.length; ++i) {
        try {
            var json = JSON.parse(anchors[i].getAttribute("data-app-orvn-magnify"));
            if (json && !isEmpty(json.targetId))
                ids[json.targetId] = true;
        } catch (e) {
        }
    }
    return ids;
}

// The frame's own children that are neither the image's block, nor a panel, nor a target;
// those left out are added to skipped.
function lxFrameExtras(fs, skipped) {
    var targets = lxTargetIds();
    var image = fs.querySelector("img.singlePage") || fs.getElementsByTagName("img")[0];
    var text = "";
    for (var c = fs.firstChild; c; c = c.nextSibling) {
        if (c.nodeType === Node.TEXT_NODE && $.trim(c.nodeValue) === "")
            continue;
        if (c.nodeType === Node.ELEMENT_NODE
            && ((image && (c === image || c.contains(image))) || c.nodeName === "A"
                || c.getElementsByTagName("a").length > 0 || (!isEmpty(c.id) && targets[c.id]))) {
            skipped.push(c);
            continue;
        }
        text += lxSerializeNode(c);
    }
    return text;
}

var lxMediaTags = { img: true, svg: true, image: true, video: true, audio: true, object: true, embed: true,
                    iframe: true, canvas: true };

function lxHasContent(node) {
    if (node.nodeType === Node.TEXT_NODE)
        return $.trim(node.nodeValue) !== "";
    if (node.nodeType !== Node.ELEMENT_NODE)
        return false;
    return $.trim(node.textContent) !== "" || lxMediaTags[node.nodeName.toLowerCase()] === true
        || node.querySelector("img, svg, image, video, audio, object, embed, iframe, canvas") !== null;
}

function lxDescribeNode(node) {
    var text = node.nodeType === Node.TEXT_NODE ? "\"" + $.trim(node.nodeValue) + "\"" : node.outerHTML;
    text = text.replace(/\s+/g, " ");
    return text.length > 120 ? text.substring(0, 117) + "..." : text;
}

// What the rewritten parts of the page (the image's block, the panels and their views) hold
// that generateHTML does not write: everything in the roots beside the kept nodes.
function lxDroppedContent(roots, kept) {
    var found = [];
    // The kept nodes and all that hold them, found once for every node of the roots.
    var holders = [];
    for (var k = 0; k < kept.length; ++k) {
        for (var up = kept[k]; up && holders.indexOf(up) < 0; up = up.parentNode)
            holders.push(up);
    }
    var holdsKept = function (node) {
        return holders.indexOf(node) >= 0;
    };
    var visit = function (node) {
        if (kept.indexOf(node) >= 0)
            return;
        if (node.nodeType === Node.ELEMENT_NODE && holdsKept(node)) {
            for (var c = node.firstChild; c; c = c.nextSibling)
                visit(c);
        } else if (lxHasContent(node)) {
            found.push(lxDescribeNode(node));
        }
    };
    for (var r = 0; r < roots.length; ++r)
        visit(roots[r]);
    return found;
}

// The nodes generateHTML writes again from what they hold: the page image, the pictures of
// the panels' views (the page image again) and the text of each text panel's view. A view
// stands in the target or, for an anchor naming its source, in that source, as
// initializeState copies it.
function lxRewrittenNodes(image) {
    var kept = image ? [image] : [];
    var src = image ? image.getAttribute("src") : null;
    var anchors = document.querySelectorAll(paneParentElement + " a");
    for (var a = 0; a < anchors.length; ++a) {
        var json = getParsedMagnificationJson(anchors[a]);
        var target = json ? lxById(json.targetId) : null;
        if (!target)
            continue;
        var source = isEmpty(json.sourceId) ? null : lxById(json.sourceId);
        var holder = source || target;
        // Only a text panel's text is written again: other text in a view is dropped and named.
        var text = holder.querySelector(".target-mag-text");
        if (text) {
            kept.push(text);
            continue;
        }
        var images = holder.getElementsByTagName("img");
        for (var i = 0; i < images.length; ++i) {
            if (!isEmpty(src) && images[i].getAttribute("src") === src)
                kept.push(images[i]);
        }
    }
    return kept;
}

function lxKeepPageContent() {
    var body = document.body;
    if (!body)
        return;
    var attributes = "";
    for (var a = 0; a < body.attributes.length; ++a)
        attributes += " " + body.attributes[a].name + "=\"" + lxEscapeHtml(body.attributes[a].value) + "\"";
    var fs = document.querySelector(paneParentElement);
    var frameChild = null;
    for (var n = fs; n && n.parentNode; n = n.parentNode) {
        if (n.parentNode === body) {
            frameChild = n;
            break;
        }
    }
    var imageHolder = null;
    if (!frameChild) {
        var img = body.getElementsByTagName("img")[0];
        var svg = lxSvgImage();
        var image = img || (svg ? svg.element : null);
        for (var m = image; m && m.parentNode; m = m.parentNode) {
            if (m.parentNode === body) {
                imageHolder = m;
                break;
            }
        }
    }
    var roots = [];
    var kept = { before: "", after: "", inFrame: fs ? lxFrameExtras(fs, roots) : "", bodyAttributes: attributes,
                 dropped: [], reported: false };
    var seenFrame = false;
    for (var c = body.firstChild; c; c = c.nextSibling) {
        if (c === frameChild) {
            seenFrame = true;
            continue;
        }
        if (c === imageHolder)
            continue;
        if (c.nodeType === Node.ELEMENT_NODE && c.nodeName === "SCRIPT"
            && c.classList.contains(CustomTagClasses.injectedScript))
            continue;
        var text = lxSerializeNode(c);
        if (seenFrame)
            kept.after += text;
        else
            kept.before += text;
    }
    var rewritten = [];
    if (fs) {
        rewritten = lxRewrittenNodes(fs.querySelector("img.singlePage") || fs.getElementsByTagName("img")[0]);
        if (frameChild && frameChild !== fs) {
            roots.push(frameChild);
            rewritten.push(fs);
        }
    } else if (imageHolder) {
        rewritten = lxRewrittenNodes(image);
        roots.push(imageHolder);
    }
    kept.dropped = lxDroppedContent(roots, rewritten);
    lxKeptContent = kept;
}

function eventStackEl(kind) {
    this._event = kind;
    this._cssState = [];
    this._addId = null;
    this._deleteInfo = null;
    this._ordinalInfo = {};
}

function toolModel(loggerHandle) {
    this._imgFileName = null;
    this._cssFileName = [];
    this._htmlFileName = null;
    this._arrayOfEls = [];
    this._numTargets = 0;
    this._nextTargetOrdinal = 0;
    this._targetNamePrefix = null;
    this._loggerHandle = loggerHandle;
    this._lastTargetPopped = 0;
    this._isTargetPopped = false;
    this._isParentDraggable = true;
    this._isTargetResizable = true;
    this._isDraggableTimerRunning = false;
    this._errorStates = { OVERLAPPING_ELEMENTS: false };
    this._overlappingElements = [];
    this._eventStack = [];
    this._eventStackSize = 0;
}

toolModel.prototype.initializeModel = function () {
    try {
        lxGiveFrameASize();
        this.initializeState();
        this.initializeFiles();
        this.processDOM();
    } catch (e) {
        console.debug("toolModel: initialisation failed: " + e.message);
    }
};

var lxXhtml = "http://www.w3.org/1999/xhtml";
var lxPlainViewTags = { DIV: true, SPAN: true, IMG: true, BR: true };

// Whether the nodes under root are what a parse of their markup inside a div gives again,
// node for node: only plain blocks, spans, images and breaks, text and comments a parse
// keeps as they are, and no id that the panels' data may name (namedText holds it all).
function lxParsesAlike(root, namedText) {
    var plainText = function (text) {
        return text.indexOf("\r") < 0 && text.indexOf("\u0000") < 0;
    };
    for (var node = root.firstChild; node; ) {
        if (node.nodeType === Node.TEXT_NODE) {
            var previous = node.previousSibling;
            if (node.nodeValue === "" || !plainText(node.nodeValue)
                || (previous && previous.nodeType === Node.TEXT_NODE))
                return false;
        } else if (node.nodeType === Node.COMMENT_NODE) {
            var data = node.nodeValue;
            if (!plainText(data) || data.indexOf("--") >= 0 || data.charAt(0) === ">" || data.charAt(0) === "-"
                || data.charAt(data.length - 1) === "-")
                return false;
        } else if (node.nodeType === Node.ELEMENT_NODE) {
            if (node.namespaceURI !== lxXhtml || !lxPlainViewTags[node.nodeName]
                || ((node.nodeName === "IMG" || node.nodeName === "BR") && node.firstChild))
                return false;
            for (var a = 0; a < node.attributes.length; ++a) {
                var attribute = node.attributes[a];
                if (attribute.namespaceURI || !plainText(attribute.value))
                    return false;
            }
            if (!isEmpty(node.id) && namedText.indexOf(node.id) >= 0)
                return false;
        } else {
            return false;
        }
        if (node.firstChild) {
            node = node.firstChild;
            continue;
        }
        while (node !== root && !node.nextSibling)
            node = node.parentNode;
        node = node === root ? null : node.nextSibling;
    }
    return true;
}

// Whether the views can move from their anchors to their targets, rather than be copied as
// markup: each anchor and target once, none inside another, every target a plain block, every
// view as a parse gives it again, the page's first image outside the anchors, and every panel
// anchor in the frame.
function lxViewsMoveAlike(pairs) {
    var elements = [];
    for (var i = 0; i < pairs.length; ++i) {
        if (elements.indexOf(pairs[i].source) >= 0 || elements.indexOf(pairs[i].target) >= 0
            || pairs[i].source === pairs[i].target)
            return false;
        elements.push(pairs[i].source, pairs[i].target);
        if (pairs[i].target.nodeName !== "DIV" || pairs[i].target.namespaceURI !== lxXhtml)
            return false;
    }
    for (var e = 0; e < elements.length; ++e) {
        for (var up = elements[e].parentNode; up; up = up.parentNode) {
            if (elements.indexOf(up) >= 0)
                return false;
        }
    }
    var firstImage = document.getElementsByTagName("img")[0];
    for (var f = firstImage; f; f = f.parentNode) {
        for (var s = 0; s < pairs.length; ++s) {
            if (f === pairs[s].source)
                return false;
        }
    }
    // The view then renders the same anchors, in the same order, that the model moved.
    var fs = document.querySelector(paneParentElement);
    var named = [];
    var marked = document.querySelectorAll("[data-app-orvn-magnify]");
    for (var m = 0; m < marked.length; ++m) {
        if (marked[m].nodeName !== "A" || !marked[m].classList.contains("app-orvn-magnify") || !fs
            || !fs.contains(marked[m]))
            return false;
        named.push(marked[m].getAttribute("data-app-orvn-magnify"));
    }
    var namedText = named.join("\n");
    for (var p = 0; p < pairs.length; ++p) {
        if (!lxParsesAlike(pairs[p].source, namedText))
            return false;
    }
    return true;
}

toolModel.prototype.initializeState = function () {
    var anchors = document.querySelectorAll("a.app-orvn-magnify");
    // Each view goes to its target: moved where a parse of its markup would give the same
    // nodes (no markup written and parsed again, no second set of images), else copied.
    var pairs = [];
    for (var p = 0; p < anchors.length; ++p) {
        var data = getParsedMagnificationJson(anchors[p]);
        if (!data || isEmpty(data.sourceId))
            continue;
        var from = lxById(data.sourceId);
        var to = lxById(data.targetId);
        if (from && to)
            pairs.push({ source: from, target: to });
    }
    this._movedViews = [];
    if (lxViewsMoveAlike(pairs)) {
        for (var m = 0; m < pairs.length; ++m) {
            var into = pairs[m].target;
            while (into.firstChild)
                into.removeChild(into.firstChild);
            while (pairs[m].source.firstChild)
                into.appendChild(pairs[m].source.firstChild);
        }
        this._movedViews = pairs;
    } else {
        for (var i = 0; i < anchors.length; ++i) {
            var json = getParsedMagnificationJson(anchors[i]);
            if (!json || isEmpty(json.sourceId))
                continue;
            var source = lxById(json.sourceId);
            var target = lxById(json.targetId);
            if (source && target)
                target.innerHTML = source.innerHTML;
        }
    }
    var first = document.getElementsByTagName("a")[0];
    var id = first && first.parentNode ? first.parentNode.id : "";
    if (isEmpty(id))
        this._targetNamePrefix = "reg";
    else if (id.indexOf("-") >= 0)
        this._targetNamePrefix = id.substring(0, id.lastIndexOf("-"));
    else
        this._targetNamePrefix = id.replace(/\d+$/, "");
    if (isEmpty(this._targetNamePrefix))
        this._targetNamePrefix = "reg";
};

toolModel.prototype.initializeFiles = function () {
    var img = document.getElementsByTagName("img")[0];
    var svg = img ? null : lxSvgImage();
    if (svg) {
        this._imgFileName = svg.src;
    } else if (!img || !img.complete) {
        console.log("Image object is null");
        return;
    } else {
        this._imgFileName = img.getAttribute("src");
    }
    var sheets = [];
    var links = document.getElementsByTagName("link");
    for (var i = 0; i < links.length; ++i) {
        var rel = links[i].getAttribute("rel");
        if (rel && rel.toLowerCase() === "stylesheet" && links[i].getAttribute("href"))
            sheets.push(links[i].getAttribute("href"));
    }
    this._cssFileName = sheets;
    this._htmlFileName = window.location.pathname.replace(/^\//, "");
};

// A text panel holds its text in a "target-mag-text" block; text anywhere else in a view (a
// page of another tool) leaves the panel an image panel.
toolModel.prototype.targetHasText = function (target) {
    var el = lxElement(target);
    return !!el && el.querySelector(".target-mag-text") !== null;
};

toolModel.prototype.processDOM = function () {
    var self = this;
    var highest = 0;
    self._arrayOfEls = [];
    var anchors = document.querySelectorAll(paneParentElement + " a");
    for (var i = 0; i < anchors.length; ++i) {
        var json = getParsedMagnificationJson(anchors[i]);
        if (!json)
            continue;
        if (typeof json.ordinal === "number" && json.ordinal > highest)
            highest = json.ordinal;
        var target = lxById(json.targetId);
        // An anchor without target gets no record; validation reports it.
        if (!target)
            continue;
        self._arrayOfEls.push({
            sourceId: anchors[i].parentNode.id,
            targetId: json.targetId,
            ordinal: isUndefined(json.ordinal) ? null : json.ordinal,
            popupType: self.targetHasText(target) ? popupType.TEXT_POPUP : popupType.IMAGE_POPUP
        });
    }
    self._numTargets = self._arrayOfEls.length;
    self._nextTargetOrdinal = highest + 1;
    self._arrayOfEls.sort(self.compareElements);
};

toolModel.prototype.compareElements = function (a, b) {
    var an = isUndefined(a.ordinal), bn = isUndefined(b.ordinal);
    if (an && bn)
        return 0;
    if (an)
        return 1;
    if (bn)
        return -1;
    return a.ordinal - b.ordinal;
};

toolModel.prototype.logEvent = function (message, level) {
    if (this._loggerHandle && typeof this._loggerHandle.log === "function")
        this._loggerHandle.log(message, isUndefined(level) ? "warn" : level);
};

toolModel.prototype.clearLogs = function () {
};

toolModel.prototype.getSelectedElementIndex = function (model, element) {
    var el = lxElement(element);
    if (!el)
        return -1;
    for (var i = 0; i < model._numTargets; ++i) {
        if (model._arrayOfEls[i] && model._arrayOfEls[i].sourceId === el.id)
            return i;
    }
    return -1;
};

toolModel.prototype.targetOf = function (record) {
    return lxById(record.targetId);
};

toolModel.prototype.viewPanelOf = function (record) {
    return $(this.targetOf(record)).children("div.target-mag").first();
};

toolModel.prototype.getZoomLevel = function (index) {
    var record = this._arrayOfEls[index];
    if (!record)
        return 0;
    var self = this;
    return lxWithTargetShown(this.targetOf(record), function () {
        return roundToDecimal(lxWidth(self.viewPanelOf(record).children("img").first()), lxWidth(lxFs()), decimalCount);
    });
};

toolModel.prototype.findTapTargetIndex = function (targetId) {
    var index = -1;
    for (var i = 0; i < this._arrayOfEls.length; ++i) {
        var record = this._arrayOfEls[i];
        if (isUndefined(targetId)) {
            if (this._isTargetPopped && $(this.targetOf(record)).hasClass("displayblock")) {
                index = i;
                break;
            }
        } else if (record.targetId === targetId) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return this._lastTargetPopped;
    this._lastTargetPopped = index;
    return index;
};

// The geometry of one box in percent of its reference, as generateCSS and undo write it.
toolModel.prototype.boxState = function (element, reference, extra) {
    return this.boxStates(element, reference, [extra])[0];
};

// boxState for each of the extra sizes, from one measurement of the box. referenceSize: the
// reference's size if already read in this layout.
toolModel.prototype.boxStates = function (element, reference, extras, referenceSize) {
    var el = lxElement(element);
    var p = lxPosition(el);
    return lxBoxStates(p, lxWidth(el), lxHeight(el), referenceSize || lxSizeOf(reference), extras);
};

function lxSizeOf(element) {
    return { width: lxWidth(element), height: lxHeight(element) };
}

// The states of a box at place p of the given size, for each of the extra sizes.
function lxBoxStates(p, width, height, referenceSize, extras) {
    var states = [];
    for (var i = 0; i < extras.length; ++i) {
        states.push({
            top: pixelPercent(p.top, _aaTFF, referenceSize.height),
            left: pixelPercent(p.left, _aaLFF, referenceSize.width),
            height: pixelPercent(height + extras[i], _aaTFF, referenceSize.height),
            width: pixelPercent(width + extras[i], _aaLFF, referenceSize.width)
        });
    }
    return states;
}

// boxState of a view panel and, with withImage, imageState of its picture: the view's size
// read once for both.
toolModel.prototype.viewStates = function (viewPanel, referenceSize, withImage) {
    var p = lxPosition(viewPanel);
    var width = lxWidth(viewPanel), height = lxHeight(viewPanel);
    var states = { box: lxBoxStates(p, width, height, referenceSize, [0])[0], image: null };
    if (!withImage)
        return states;
    for (var img = viewPanel.firstElementChild; img; img = img.nextElementSibling) {
        if (img.nodeName !== "IMG")
            continue;
        var q = lxPosition(img);
        states.image = {
            top: pixelPercent(q.top, _vpTFF, height),
            left: pixelPercent(q.left, _vpLFF, width),
            width: Math.round(lxWidth(img)),
            height: Math.round(lxHeight(img))
        };
        break;
    }
    return states;
};

toolModel.prototype.imageState = function (viewPanel) {
    var img = viewPanel.children("img").first();
    if (img.length === 0)
        return null;
    var p = lxPosition(img);
    return {
        top: pixelPercent(p.top, _vpTFF, lxHeight(viewPanel)),
        left: pixelPercent(p.left, _vpLFF, lxWidth(viewPanel)),
        width: Math.round(lxWidth(img)),
        height: Math.round(lxHeight(img))
    };
};

// With noted given, also takes the boxes of the page as shown (takeShownBoxes) into
// noted.boxes from the same measurements, where they are the same: without a shown panel,
// which takeShownBoxes measures as it stands. The page is then laid out once for both.
// noted.frameCSS: the frame's rules, where they can be read now for the baseline.
toolModel.prototype.registerEvent = function (kind, noted) {
    var self = this;
    var entry = new eventStackEl(kind);
    self._arrayOfEls.sort(self.compareElements);
    var popped = self._isTargetPopped ? $(paneParentElement + " div.displayblock") : $();
    var noting = !isUndefined(noted) && popped.length === 0;
    var extras = noting ? [0, 2 * PANEL_BORDER_SIZE] : [0];
    popped.removeClass("displayblock");
    var fs = lxFs();
    // The frame as generateCSS reads it, while the page is laid out: without styled text,
    // which generateCSS first takes out of the page, nothing changes it till then.
    if (noting && document.querySelector("[" + RTBarAttribute + "]") === null)
        noted.frameCSS = self.frameCSS(fs);
    var records = [];
    var sources = [];
    var shownSources = [];
    var fsSize = null;
    for (var i = 0; i < self._arrayOfEls.length; ++i) {
        var source = lxById(self._arrayOfEls[i].sourceId);
        if (!source)
            continue;
        records.push(self._arrayOfEls[i]);
        // Measured before any target is shown: a shown target may take room in the flow.
        if (!fsSize)
            fsSize = lxSizeOf(fs);
        var states = self.boxStates(source, fs, extras, fsSize);
        sources.push(states[0]);
        if (noting)
            shownSources.push(self.sourceBoxes(states[1]));
    }
    var shownSize = null;
    var views = lxMeasureWithTargetsShown(self, records, function (record, allShown) {
        var viewPanel = lxChildDiv(self.targetOf(record), "target-mag");
        if (!viewPanel)
            return null;
        var size = allShown ? shownSize || (shownSize = lxSizeOf(fs)) : lxSizeOf(fs);
        var withImage = noting ? record.popupType !== popupType.TEXT_POPUP : record.popupType === popupType.IMAGE_POPUP;
        var states = self.viewStates(viewPanel, size, withImage);
        return { id: viewPanel.hasAttribute("id") ? viewPanel.getAttribute("id") : undefined, box: states.box,
                 image: states.image };
    });
    for (var r = 0; r < records.length; ++r) {
        var record = records[r];
        var s = sources[r];
        entry._cssState.push({ selector: lxCssId(record.sourceId), id: record.sourceId, sub: "",
                               css: { top: s.top + "%", left: s.left + "%", height: s.height + "%", width: s.width + "%" } });
        var view = views[r];
        if (view) {
            var v = view.box;
            entry._cssState.push({ selector: lxCssId(view.id), id: view.id, sub: "",
                                   css: { top: v.top + "%", left: v.left + "%", height: v.height + "%", width: v.width + "%" } });
            var m = record.popupType === popupType.IMAGE_POPUP ? view.image : null;
            if (m)
                entry._cssState.push({ selector: lxCssId(view.id) + " img", id: view.id, sub: "img",
                                       css: { top: m.top + "%", left: m.left + "%", width: m.width + "px", height: m.height + "px" } });
        }
        entry._ordinalInfo[record.sourceId] = record.ordinal;
    }
    entry._ordinalInfo.length = self._arrayOfEls.length;
    popped.addClass("displayblock");
    self._eventStack[self._eventStackSize] = entry;
    self._eventStack.length = self._eventStackSize + 1;
    self._eventStackSize++;
    if (noting) {
        var measured = [];
        for (var k = 0; k < records.length; ++k) {
            var boxes = shownSources[k];
            if (views[k])
                self.viewBoxes(records[k], views[k].box, views[k].image, boxes);
            measured.push(boxes);
        }
        noted.boxes = self.shownBoxes(records, measured, views.map(function (view) {
            return view ? view.id : undefined;
        }));
    }
    return entry;
};

toolModel.prototype.hideShownPanel = function () {
    $(paneParentElement + " .displayblock").removeClass("displayblock");
    $(paneParentElement + " a.app-orvn-magnify, " + paneParentElement + " p.ordinalLabel").removeClass("hide");
    this._isTargetPopped = false;
};

toolModel.prototype.create = function (position, type) {
    var self = this;
    if (self._isTargetPopped)
        self.hideShownPanel();
    var sourceId, targetId, viewId, ordinal, textHtml = "&nbsp;";
    var prefix = self._targetNamePrefix || "reg";
    if (isUndefined(position)) {
        var info = self._eventStack[self._eventStackSize]._deleteInfo;
        sourceId = info.sourceId;
        targetId = info.targetId;
        viewId = info.targetChildId;
        ordinal = info.ordinal;
        type = info.popupType;
        if (!isEmpty(info.textHtml))
            textHtml = info.textHtml;
    } else {
        ordinal = self._nextTargetOrdinal;
        // After a delete renumbered the panels, a number's id can still be a panel's own until
        // the page is shown again: the new panel takes the next free id, and only an element
        // that is no panel is a naming conflict.
        var number = ordinal, foreign = false;
        while (lxById(prefix + "-" + number + "-magTargetParent") || lxById(prefix + "-" + number)) {
            if (!self.isPanelId(prefix + "-" + number))
                foreign = true;
            number++;
        }
        if (foreign)
            self.logEvent(sprintf(Messages.namingConflictMessage, "<div id=" + prefix + "-" + number + ">"), "warn");
        sourceId = prefix + "-" + number;
        targetId = sourceId + "-magTargetParent";
        viewId = sourceId + "-magTarget";
        self._nextTargetOrdinal++;
    }
    self._arrayOfEls.push({ sourceId: sourceId, targetId: targetId, ordinal: ordinal, popupType: type });
    self._numTargets++;
    self._arrayOfEls.sort(self.compareElements);

    var data = "{\"targetId\": " + JSON.stringify(targetId) + ", \"ordinal\": " + ordinal + "}";
    var content = type === popupType.TEXT_POPUP
        ? "\t\t<div class=\"target-mag-text\">" + textHtml + "</div>\n"
        : "\t\t<img src=\"" + lxEscapeHtml(self._imgFileName || "") + "\"/>\n";
    var html = "<div id=\"" + lxEscapeHtml(sourceId) + "\">\n"
        + "\t<a class=\"app-orvn-magnify\" data-app-orvn-magnify='" + lxEscapeHtml(data) + "'></a>\n"
        + "</div>\n"
        + "<div id=\"" + lxEscapeHtml(targetId) + "\" class=\"target-mag-parent\">\n"
        + "\t<div class=\"target-mag-lb\"></div>\n"
        + "\t<div id=\"" + lxEscapeHtml(viewId) + "\" class=\"target-mag\">\n"
        + content
        + "\t</div>\n"
        + "</div>\n";
    return { html: html, sourceId: sourceId, ordinal: ordinal, popupType: type };
};

toolModel.prototype.removeElement = function (index) {
    var record = this._arrayOfEls[index];
    if (!record)
        return;
    var entry = this.registerEvent("Delete");
    var target = this.targetOf(record);
    var viewPanel = this.viewPanelOf(record);
    // A text panel keeps its text for the undo.
    var text = $(target).find(".target-mag-text").first();
    entry._deleteInfo = {
        sourceId: record.sourceId,
        targetId: record.targetId,
        ordinal: record.ordinal,
        popupType: record.popupType,
        targetChildId: viewPanel.attr("id") || record.sourceId + "-magTarget",
        textHtml: text.length > 0 ? text.html() : ""
    };
    $(lxById(record.sourceId)).remove();
    $(target).remove();
    this._arrayOfEls.splice(index, 1);
    this._numTargets--;
    this._lastTargetPopped = this._numTargets > 0 ? this._lastTargetPopped % this._numTargets : 0;
};

// Whether id is the source or target id of a panel of the list.
toolModel.prototype.isPanelId = function (id) {
    for (var i = 0; i < this._arrayOfEls.length; ++i) {
        if (this._arrayOfEls[i].sourceId === id || this._arrayOfEls[i].targetId === id + "-magTargetParent")
            return true;
    }
    return false;
};

// Numbers the panels 1 to n in their order, as generateHTML writes them; true when any changed.
toolModel.prototype.renumberInOrder = function () {
    var changed = false;
    this._arrayOfEls.sort(this.compareElements);
    for (var n = 0; n < this._arrayOfEls.length; ++n) {
        if (this._arrayOfEls[n].ordinal === n + 1)
            continue;
        this._arrayOfEls[n].ordinal = n + 1;
        this.writeOrdinal(this._arrayOfEls[n]);
        changed = true;
    }
    this._nextTargetOrdinal = this._arrayOfEls.length + 1;
    return changed;
};

// A new panel takes the number after the highest.
toolModel.prototype.takeNextOrdinal = function () {
    var highest = 0;
    for (var i = 0; i < this._arrayOfEls.length; ++i) {
        if (this._arrayOfEls[i].ordinal > highest)
            highest = this._arrayOfEls[i].ordinal;
    }
    this._nextTargetOrdinal = highest + 1;
};

toolModel.prototype.removeOnUndo = function () {
    var addId = this._eventStack[this._eventStackSize]._addId;
    for (var i = 0; i < this._arrayOfEls.length; ++i) {
        if (this._arrayOfEls[i].sourceId === addId) {
            this._arrayOfEls.splice(i, 1);
            this._numTargets--;
            break;
        }
    }
    if (this._numTargets > 0)
        this._lastTargetPopped %= this._numTargets;
    else
        this._lastTargetPopped = 0;
    this.takeNextOrdinal();
};

toolModel.prototype.writeOrdinal = function (record) {
    var source = lxById(record.sourceId);
    var anchor = source ? $(source).children("a.app-orvn-magnify")[0] : null;
    if (!anchor)
        return;
    var json;
    try {
        json = JSON.parse(anchor.getAttribute("data-app-orvn-magnify"));
    } catch (e) {
        return;
    }
    json.ordinal = record.ordinal;
    anchor.setAttribute("data-app-orvn-magnify", JSON.stringify(json));
};

toolModel.prototype.sortPanes = function () {
    var self = this;
    self.registerEvent(eventList.SORT_PANES);
    var boxes = {};
    for (var i = 0; i < self._arrayOfEls.length; ++i) {
        var source = $(lxById(self._arrayOfEls[i].sourceId));
        var p = source.length ? lxPosition(source) : { top: 0, left: 0 };
        boxes[self._arrayOfEls[i].sourceId] = { top: p.top, left: p.left, height: lxHeight(source) || 0 };
    }
    self._arrayOfEls.sort(function (ra, rb) {
        var a = boxes[ra.sourceId], b = boxes[rb.sourceId];
        var threshold = a.height / 4;
        var dTop = a.top - b.top;
        var dBottom = (a.top + a.height) - (b.top + b.height);
        var sameRow = (dTop > -threshold && dTop < threshold) || (dBottom > -threshold && dBottom < threshold);
        if (!sameRow)
            return a.top < b.top ? -1 : 1;
        return a.left > b.left ? 1 : -1;
    });
    for (var n = 0; n < self._arrayOfEls.length; ++n) {
        self._arrayOfEls[n].ordinal = n + 1;
        self.writeOrdinal(self._arrayOfEls[n]);
    }
};

toolModel.prototype.updateOrdinalsFromData = function (ordinalMap) {
    if (!ordinalMap || Number(ordinalMap.length) !== this._arrayOfEls.length) {
        console.warn("Event Stack: Ordinal Info length mismatch");
        return false;
    }
    for (var i = 0; i < this._arrayOfEls.length; ++i) {
        var record = this._arrayOfEls[i];
        if (ordinalMap.hasOwnProperty(record.sourceId))
            record.ordinal = Number(ordinalMap[record.sourceId]);
    }
    this._arrayOfEls.sort(this.compareElements);
    for (var n = 0; n < this._arrayOfEls.length; ++n)
        this.writeOrdinal(this._arrayOfEls[n]);
    return true;
};

function lxPanelBox(element) {
    var p = lxPosition(element);
    var left = p.left, top = p.top;
    return { left: left, top: top, right: left + lxWidth(element) + PANEL_BORDER_SIZE,
             bottom: top + lxHeight(element) + PANEL_BORDER_SIZE };
}

// $(container).find(".warning-tool-button").hide(), which leaves a button hidden by its own
// style as it is: asking jQuery for each would lay the page out again for every panel.
function lxHideWarnings(container) {
    var buttons = container.querySelectorAll(".warning-tool-button");
    for (var i = 0; i < buttons.length; ++i) {
        if (buttons[i].style.display !== "none")
            $(buttons[i]).hide();
    }
}

function lxSeparated(a, b) {
    return a.left > b.right || b.left > a.right || a.top > b.bottom || b.top > a.bottom;
}

toolModel.prototype.validateContents = function (model) {
    var errors = 0, warnings = 0, overlapping = false;
    var fs = lxFs();
    var fsWidth = lxWidth(fs), fsHeight = lxHeight(fs);
    var seenOrdinals = {};
    var containers = [];
    // The panels behind an overlap, as the editor labels them, for the message.
    var flagged = [];
    var flag = function (label) {
        if (flagged.indexOf(label) < 0)
            flagged.push(label);
    };
    var labelOf = function (anchor, index) {
        var data = getParsedMagnificationJson(anchor);
        return "#" + (data && data.ordinal > 0 ? data.ordinal : index + 1);
    };
    model._overlappingElements = [];
    var anchors = document.querySelectorAll(paneParentElement + " a");
    // Measured before any border changes, in one layout.
    var boxes = [];
    for (var b = 0; b < anchors.length; ++b)
        boxes.push(lxPanelBox(anchors[b].parentNode));
    for (var i = 0; i < anchors.length; ++i) {
        var anchor = anchors[i];
        var container = anchor.parentNode;
        var raw = null;
        try {
            raw = JSON.parse(anchor.getAttribute("data-app-orvn-magnify"));
        } catch (e) {
            raw = null;
        }
        if (!raw || isEmpty(raw.targetId) || !lxById(raw.targetId)) {
            model.logEvent(sprintf(Messages.missingTargetMessage, "#" + container.id), "error");
            ++errors;
        }
        var ordinal = raw ? raw.ordinal : undefined;
        if (isUndefined(ordinal) || !(ordinal > 0)) {
            model.logEvent(sprintf(Messages.invalidOrdinalMessage, "#" + container.id), "error");
            ++errors;
        } else if (seenOrdinals.hasOwnProperty(ordinal)) {
            model.logEvent(sprintf(Messages.overlappingOrdinalMessage, "#" + ordinal), "error");
            ++errors;
        } else {
            seenOrdinals[ordinal] = true;
        }
        var box = boxes[i];
        var label = labelOf(anchor, i);
        if (box.left < 0 || box.top < 0 || box.right > fsWidth || box.bottom > fsHeight) {
            overlapping = true;
            flag(label);
        }
        container.style.border = "solid 2px lime";
        lxHideWarnings(container);
        model._overlappingElements[i] = "";
        for (var j = 0; j < containers.length; ++j) {
            if (lxSeparated(box, containers[j].box))
                continue;
            container.style.border = "solid 2px #FF0000";
            containers[j].element.style.border = "solid 2px #FF0000";
            $(container).find(".warning-tool-button").show();
            $(containers[j].element).find(".warning-tool-button").show();
            // By the numbers the panels show, which follow their order, not their place in the page.
            var other = containers[j].label.substring(1), own = label.substring(1);
            model._overlappingElements[i] = model._overlappingElements[i]
                ? model._overlappingElements[i] + "," + other : other;
            model._overlappingElements[j] = model._overlappingElements[j]
                ? model._overlappingElements[j] + "," + own : own;
            overlapping = true;
            flag(containers[j].label);
            flag(label);
            ++warnings;
        }
        containers.push({ element: container, box: box, label: label });
    }
    for (var n = 1; n < model._nextTargetOrdinal; ++n) {
        if (!seenOrdinals.hasOwnProperty(n))
            ++errors;
    }
    var viewBoxes = [];
    // getValuesInPixels of the four values, from one reading of the view panel's style and of
    // the frame's size: outlines do not move anything.
    var extents = null;
    var pixels = function (computed, property, xAxis) {
        var value = String(computed.getPropertyValue(property) || computed[property]);
        if (/px\s*$/.test(value))
            return parseFloat(value);
        if (!extents) {
            var frame = document.querySelector(paneParentElement);
            extents = { x: lxWidth(frame), y: lxHeight(frame) };
        }
        var extent = xAxis ? extents.x : extents.y;
        if (!extent)
            return 0;
        return Math.min((parseFloat(value) || 0) * extent / 100, extent);
    };
    var measureView = function (viewPanel) {
        if ($.trim(viewPanel.textContent) !== "" || viewPanel.querySelector(".target-mag-text") !== null)
            return;
        var box = lxWithTargetShown(viewPanel.parentNode, function () {
            var computed = window.getComputedStyle(viewPanel, null);
            return {
                left: pixels(computed, "left", true),
                top: pixels(computed, "top", false),
                width: pixels(computed, "width", true),
                height: pixels(computed, "height", false)
            };
        });
        viewPanel.style.outline = "";
        if (box.left < 0 || box.top < 0 || box.width > 900 || box.height > 1536) {
            viewPanel.style.outline = "solid 2px #FF0000";
            overlapping = true;
            var owner = lxAnchorOfViewPanel(viewPanel);
            flag(owner ? labelOf(owner, $(paneParentElement + " a").index(owner))
                       : "#" + ($(paneParentElement + " div.target-mag").index(viewPanel) + 1));
            ++warnings;
        }
        viewBoxes.push(box);
    };
    var viewPanels = document.querySelectorAll(paneParentElement + " div.target-mag");
    var targets = [];
    for (var t = 0; t < viewPanels.length; ++t)
        targets.push(viewPanels[t].parentNode);
    lxWithTargetsShown(targets, function () {
        for (var v = 0; v < viewPanels.length; ++v)
            measureView(viewPanels[v]);
    });
    if (overlapping) {
        if (!model._errorStates.OVERLAPPING_ELEMENTS) {
            flagged.sort(function (a, b) { return Number(a.substring(1)) - Number(b.substring(1)); });
            model.logEvent(flagged.length ? sprintf(Messages.targetOverlappingListMessage, flagged.join(", "))
                                          : Messages.targetOverlappingMessage,
                           "error");
            model._errorStates.OVERLAPPING_ELEMENTS = true;
        }
    } else {
        model._errorStates.OVERLAPPING_ELEMENTS = false;
    }
    return errors === 0 && warnings === 0;
};

// The rules of the page's own sheets (not the editor's) by their selector, each list in the
// sheets' order.
function lxRulesBySelector() {
    var bySelector = {};
    var sheets = document.styleSheets;
    for (var i = 0; i < sheets.length; ++i) {
        var owner = sheets[i].ownerNode;
        if (owner && owner.classList && owner.classList.contains(CustomTagClasses.injectedStyle))
            continue;
        var rules;
        try {
            rules = sheets[i].cssRules;
        } catch (e) {
            continue;
        }
        for (var r = 0; rules && r < rules.length; ++r) {
            var selector = rules[r].selectorText;
            if (!rules[r].style || isEmpty(selector))
                continue;
            if (!bySelector.hasOwnProperty(selector))
                bySelector[selector] = [];
            bySelector[selector].push(rules[r]);
        }
    }
    return bySelector;
}

// The four values a box declares for itself, in its own style or in a rule naming it exactly
// as the editor writes it ("#reg-1", "#reg-1-magTarget img"), in the order given; null unless
// it declares all of them.
function lxDeclaredBox(element, names, selector, bySelector) {
    if (!element)
        return null;
    var rules = bySelector.hasOwnProperty(selector) ? bySelector[selector] : [];
    // Without a style attribute the element declares nothing of its own: no need to make its
    // style object.
    var own = element.hasAttribute("style") ? element.style : null;
    if (!own && rules.length === 0)
        return null;
    var box = [];
    for (var n = 0; n < names.length; ++n) {
        var value = own ? own.getPropertyValue(names[n]) : "";
        for (var r = rules.length - 1; isEmpty(value) && r >= 0; --r)
            value = rules[r].style.getPropertyValue(names[n]);
        if (isEmpty(value))
            return null;
        box.push([names[n], value]);
    }
    return box;
}

var lxBoxNames = ["top", "left", "height", "width"];
var lxImageBoxNames = ["top", "left", "width", "height"];

// The geometry the page declares for its panel boxes as loaded, by element id (a view's image
// by the view's id and " img"): taken before the editor places or sizes anything.
var lxStoredBoxes = {};

function lxNoteStoredBoxes() {
    var boxes = {};
    var bySelector = lxRulesBySelector();
    var fs = document.querySelector(paneParentElement);
    var elements = fs ? fs.querySelectorAll("[id]") : [];
    for (var i = 0; i < elements.length; ++i) {
        var id = elements[i].id;
        var box = lxDeclaredBox(elements[i], lxBoxNames, lxCssId(id), bySelector);
        if (box)
            boxes[id] = box;
        if (!elements[i].classList.contains("target-mag"))
            continue;
        var image = null;
        for (var c = elements[i].firstElementChild; c && !image; c = c.nextElementSibling) {
            if (c.webkitMatchesSelector("img"))
                image = c;
        }
        var imageBox = image ? lxDeclaredBox(image, lxImageBoxNames, lxCssId(id) + " img", bySelector) : null;
        if (imageBox)
            boxes[id + " img"] = imageBox;
    }
    lxStoredBoxes = boxes;
}

// A panel's boxes as measured on the live page: the declarations generateCSS writes for them.
toolModel.prototype.measuredBoxes = function (record, fs) {
    var self = this;
    var boxes = self.measuredSourceBox(record, fs);
    if (boxes)
        lxWithTargetShown(self.targetOf(record), function () {
            self.measureViewBoxes(record, fs, boxes);
        });
    return boxes;
};

// The source's box, the view's still to measure; null without a source.
toolModel.prototype.measuredSourceBox = function (record, fs) {
    var source = lxById(record.sourceId);
    if (!source)
        return null;
    return this.sourceBoxes(this.boxState(source, fs, 2 * PANEL_BORDER_SIZE));
};

// The boxes of a source measured with its border as s, the view's still to fill in.
toolModel.prototype.sourceBoxes = function (s) {
    var top = Math.max(0, s.top), left = Math.max(0, s.left);
    return {
        source: [["top", top + "%"], ["left", left + "%"],
                 ["height", Math.min(roundToDecimal(100 - top, 100, decimalCount), s.height) + "%"],
                 ["width", Math.min(roundToDecimal(100 - left, 100, decimalCount), s.width) + "%"]],
        view: null,
        image: null
    };
};

// Fills in the boxes of the record's view and its image; the target is shown.
toolModel.prototype.measureViewBoxes = function (record, fs, boxes) {
    var viewPanel = this.viewPanelOf(record);
    if (viewPanel.length === 0)
        return;
    var v = this.boxState(viewPanel, fs, 0);
    this.viewBoxes(record, v, record.popupType === popupType.TEXT_POPUP ? null : this.imageState(viewPanel), boxes);
};

// The boxes of a view measured as v, its image as m (none for a text panel).
toolModel.prototype.viewBoxes = function (record, v, m, boxes) {
    boxes.view = [["top", v.top + "%"], ["left", v.left + "%"], ["height", v.height + "%"], ["width", v.width + "%"]];
    if (record.popupType === popupType.TEXT_POPUP)
        return;
    if (m)
        boxes.image = [["top", m.top + "%"], ["left", m.left + "%"], ["width", m.width + "px"], ["height", m.height + "px"]];
};

// The boxes of each panel as the page was shown: measured, and as stored. A box that measures
// as it did then was not edited and is written as stored, to the digit: measuring it again
// would move it by the rounding of each save. The sources are measured first, then every
// view with the targets shown.
toolModel.prototype.takeShownBoxes = function () {
    var self = this;
    var fs = lxFs();
    var records = [];
    var measured = [];
    for (var i = 0; i < self._arrayOfEls.length; ++i) {
        var boxes = self.measuredSourceBox(self._arrayOfEls[i], fs);
        if (!boxes)
            continue;
        records.push(self._arrayOfEls[i]);
        measured.push(boxes);
    }
    var viewIds = lxMeasureWithTargetsShown(self, records, function (record) {
        self.measureViewBoxes(record, fs, measured[records.indexOf(record)]);
        return self.viewPanelOf(record).attr("id");
    });
    self._shownBoxes = self.shownBoxes(records, measured, viewIds);
};

toolModel.prototype.shownBoxes = function (records, measured, viewIds) {
    var shown = {};
    var stored = function (id) {
        return !isEmpty(id) && lxStoredBoxes.hasOwnProperty(id) ? lxStoredBoxes[id] : null;
    };
    for (var r = 0; r < records.length; ++r) {
        var record = records[r];
        var viewId = viewIds[r];
        shown[record.sourceId] = {
            measured: measured[r],
            stored: {
                source: stored(record.sourceId),
                view: stored(viewId),
                image: record.popupType === popupType.TEXT_POPUP || isEmpty(viewId) ? null : stored(viewId + " img")
            }
        };
    }
    return shown;
};

toolModel.prototype.boxesToWrite = function (record, fs) {
    var shown = this._shownBoxes ? this._shownBoxes[record.sourceId] : null;
    // Right after the page was noted as shown its boxes are as then measured: the page is
    // laid out once for both.
    var measured = this._shownJustNoted && shown ? shown.measured : this.measuredBoxes(record, fs);
    if (!measured || !shown)
        return measured;
    var same = function (a, b) {
        return JSON.stringify(a) === JSON.stringify(b);
    };
    var boxes = {};
    for (var key in measured) {
        if (!measured.hasOwnProperty(key))
            continue;
        boxes[key] = measured[key] && shown.stored[key] && same(measured[key], shown.measured[key])
            ? shown.stored[key] : measured[key];
    }
    return boxes;
};

// The rules of a text panel's view other than its place, with those of its styled text.
// Read from the editing sheet, which stays as it is.
function lxTextViewRules(viewId) {
    if (!lxHasRichText() || typeof rtbar.getStyleContent !== "function")
        return "";
    var own = String(rtbar.getStyleContent("#" + viewId) || "");
    var all = String(rtbar.getStyleContent("#" + viewId, true) || "");
    if (isEmpty(own) || all.indexOf(own) !== 0)
        return all;
    var open = own.indexOf("{"), close = own.lastIndexOf("}");
    if (open < 0 || close < open)
        return all;
    var probe = document.createElement("div");
    probe.style.cssText = own.substring(open + 1, close);
    for (var i = 0; i < lxBoxNames.length; ++i)
        probe.style.removeProperty(lxBoxNames[i]);
    var rest = probe.style.length > 0 ? own.substring(0, open) + "{ " + probe.style.cssText + " }" : "";
    return rest + all.substring(own.length);
}

toolModel.prototype.generateCSS = function () {
    var self = this;
    self._arrayOfEls.sort(self.compareElements);
    lxRichText("cleanRTStyles");
    try {
        return self.pageCSS();
    } finally {
        lxRichText("addRTStyles");
    }
};

// The rule text of a style sheet.
function lxRule(selector, declarations) {
    var text = selector + " {\n";
    for (var i = 0; i < declarations.length; ++i)
        text += declarations[i][0] + ": " + declarations[i][1] + ";\n";
    return text + "}\n";
}

// The rules of the panel frame and the page image, as the page lays them out.
toolModel.prototype.frameCSS = function (fs) {
    var fsWidth = lxWidth(fs), fsHeight = lxHeight(fs);
    var css = lxRule("div.fs", [
        ["margin-top", lxMargin(fs, "top")], ["margin-bottom", lxMargin(fs, "bottom")],
        ["margin-left", lxMargin(fs, "left")], ["margin-right", lxMargin(fs, "right")],
        ["width", Math.round(fsWidth) + "px"], ["height", Math.round(fsHeight) + "px"]]);
    var img = $("img.singlePage").first();
    if (img.length === 0)
        img = fs.find("img").first();
    var size = this.singlePageSize(img);
    return css + lxRule("img.singlePage", [["width", size.width], ["height", size.height]]);
};

toolModel.prototype.pageCSS = function () {
    var self = this;
    var fs = lxFs();
    var prefix = self._targetNamePrefix || "reg";
    var rule = lxRule;
    // Right after the page was noted as shown, its frame as then measured: measuring it
    // again would lay the page out anew.
    var css = self._shownJustNoted && !isUndefined(self._shownFrameCSS) ? self._shownFrameCSS : self.frameCSS(fs);

    for (var i = 0; i < self._arrayOfEls.length; ++i) {
        var record = self._arrayOfEls[i];
        var boxes = self.boxesToWrite(record, fs);
        if (!boxes)
            continue;
        var n = i + 1;
        var viewId = prefix + "-" + n + "-magTarget";
        css += rule(lxCssId(prefix + "-" + n), boxes.source);
        if (!boxes.view)
            continue;
        css += rule(lxCssId(viewId), boxes.view);
        if (record.popupType === popupType.TEXT_POPUP) {
            var oldId = self.viewPanelOf(record).attr("id");
            if (!isEmpty(oldId)) {
                // With its styled spans, whose rules carry the panel id too.
                var content = lxTextViewRules(oldId);
                if (!isEmpty(content))
                    css += String(content).split(oldId).join(viewId);
            }
        } else if (boxes.image) {
            css += rule(lxCssId(viewId) + " img", boxes.image);
        }
    }
    return css;
};

// The page image's size from the last style rules that set it, else its computed size.
toolModel.prototype.singlePageSize = function (img) {
    var width = null, height = null;
    if (img.length > 0 && typeof window.getMatchedCSSRules === "function") {
        var rules = window.getMatchedCSSRules(img[0], "") || [];
        for (var i = 0; i < rules.length; ++i) {
            if (rules[i].style.width)
                width = rules[i].style.width;
            if (rules[i].style.height)
                height = rules[i].style.height;
        }
    }
    return {
        width: width || Math.round(lxWidth(img)) + "px",
        height: height || Math.round(lxHeight(img)) + "px"
    };
};

// The head as it is stored: a copy without what the editor added, so that taking the
// snapshot never changes the live page. Only what stays is copied: the editor's scripts and
// sheets are most of the head.
toolModel.prototype.strippedHead = function () {
    var head = document.getElementsByTagName("head")[0];
    var copy = head.cloneNode(false);
    if (head.classList.contains(CustomTagContentAppended))
        return copy;
    var ids = ["common-css", "cx-css", "jquery-css", "contextmenu-css", "lxdraggable-css"];
    var editorSheet = function (link) {
        return ids.indexOf(link.id) >= 0 || $(link).hasClass(CustomTagClasses.injectedStyle);
    };
    var isNamed = function (node, names) {
        return node.nodeType === Node.ELEMENT_NODE && names.indexOf(node.nodeName.toLowerCase()) >= 0;
    };
    for (var c = head.firstChild; c; c = c.nextSibling) {
        if (isNamed(c, ["script", "style"]) || (c.nodeType === Node.ELEMENT_NODE && lxIsEditorElement(c)))
            continue;
        var kept = lxCleanCopy(c);
        if (isNamed(kept, ["link"]) && editorSheet(kept))
            continue;
        if (kept.nodeType === Node.ELEMENT_NODE) {
            $(kept).find("link").filter(function () {
                return editorSheet(this);
            }).remove();
            $(kept).find("script, style").remove();
        }
        copy.appendChild(kept);
    }
    return copy;
};

// The head's content one node a line: the blanks around what the editor took out would
// otherwise add up, save after save.
function lxHeadText(head) {
    var text = "";
    for (var c = head.firstChild; c; c = c.nextSibling) {
        if (c.nodeType === Node.TEXT_NODE && $.trim(c.nodeValue) === "")
            continue;
        text += lxSerializeNode(c) + "\n";
    }
    return text;
}

toolModel.prototype.generateHTML = function () {
    var self = this;
    self._arrayOfEls.sort(self.compareElements);
    lxRichText("cleanRTStyles");
    try {
        return self.pageHTML();
    } finally {
        lxRichText("addRTStyles");
    }
};

// generateCSS and generateHTML of the page as it stands, with the text's styles taken out once
// for both.
toolModel.prototype.generateCSSAndHTML = function () {
    var self = this;
    self._arrayOfEls.sort(self.compareElements);
    lxRichText("cleanRTStyles");
    try {
        var css = self.pageCSS();
        return { css: css, html: self.pageHTML() };
    } finally {
        lxRichText("addRTStyles");
    }
};

toolModel.prototype.pageHTML = function () {
    var self = this;
    if (typeof properties !== "undefined" && properties && typeof properties.reset === "function")
        properties.reset();
    var prefix = self._targetNamePrefix || "reg";
    var head = self.strippedHead();
    var out = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
        + "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
        + "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n";
    var hasCharset = $(head).find("meta").filter(function () {
        return (this.getAttribute("content") || "").toLowerCase().indexOf("charset") >= 0;
    }).length > 0;
    if (!hasCharset)
        out += "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"/>\n";
    out += lxHeadText(head) + "</head>\n<body" + lxKeptContent.bodyAttributes + ">\n";
    if (!isEmpty($.trim(lxKeptContent.before)))
        out += $.trim(lxKeptContent.before) + "\n";
    out += "\t<div class=\"fs\">\n\t\t<div>\n";
    if (isEmpty(self._imgFileName))
        console.log("HTML File does not have reference to image file");
    out += "\t\t\t<img src=\"" + lxEscapeHtml(self._imgFileName || "") + "\" class=\"singlePage\"/>\n\t\t</div>\n";

    var i, n, record;
    for (i = 0; i < self._arrayOfEls.length; ++i) {
        n = i + 1;
        var data = "{\"targetId\": " + JSON.stringify(prefix + "-" + n + "-magTargetParent") + ", \"ordinal\": " + n + "}";
        out += "\t\t<div id=\"" + lxEscapeHtml(prefix + "-" + n) + "\">\n"
            + "\t\t\t<a class=\"app-orvn-magnify\" data-app-orvn-magnify='" + lxEscapeHtml(data) + "'></a>\n"
            + "\t\t</div>\n";
    }
    for (i = 0; i < self._arrayOfEls.length; ++i) {
        record = self._arrayOfEls[i];
        n = i + 1;
        var viewId = prefix + "-" + n + "-magTarget";
        var targetElement = self.targetOf(record);
        var target = $(targetElement);
        var oldViewPanel = $(lxChildDiv(targetElement, "target-mag"));
        var oldViewId = oldViewPanel.attr("id");
        var rtAttribute = targetElement && targetElement.querySelector("[" + RTBarAttribute + "]") !== null
            ? " " + RTBarAttribute + "=\"" + RTBarAttribute + "\"" : "";
        out += "\t\t<div id=\"" + lxEscapeHtml(prefix + "-" + n + "-magTargetParent") + "\" class=\"target-mag-parent\">\n"
            + "\t\t\t<div class=\"target-mag-lb\"></div>\n"
            + "\t\t\t<div id=\"" + lxEscapeHtml(viewId) + "\" class=\"target-mag\"" + rtAttribute + ">\n";
        if (record.popupType === popupType.TEXT_POPUP) {
            var container = target.find(".target-mag-text").first();
            if (container.length === 0)
                container = oldViewPanel;
            if (container.length === 0) {
                console.log("generateHTML: Failed to find text container for " + record.targetId);
                out += "\t\t\t\t<!--Failed to create the hybrid text due to absence of -->\n";
            } else {
                var containerId = container.attr("id");
                // The view itself holds the text only in pages of old: its id is the view's.
                var newId = isEmpty(oldViewId) || isEmpty(containerId) || container[0] === oldViewPanel[0]
                    ? RTBarPrefix + viewId : containerId.split(oldViewId).join(viewId);
                var inner = $.trim(lxCleanCopy(container[0]).innerHTML);
                if (!isEmpty(oldViewId))
                    inner = inner.split(oldViewId).join(viewId);
                out += "\t\t\t\t<div class=\"target-mag-text\" id=\"" + lxEscapeHtml(newId) + "\">" + inner + "</div>\n";
            }
        } else {
            out += "\t\t\t\t<img src=\"" + lxEscapeHtml(self._imgFileName || "") + "\" class=\"target-mag\"/>\n";
        }
        out += "\t\t\t</div>\n\t\t</div>\n";
    }
    if (!isEmpty($.trim(lxKeptContent.inFrame)))
        out += $.trim(lxKeptContent.inFrame) + "\n";
    out += "\t</div>\n";
    if (!isEmpty($.trim(lxKeptContent.after)))
        out += $.trim(lxKeptContent.after) + "\n";
    out += "</body>\n</html>\n";
    return out;
};
