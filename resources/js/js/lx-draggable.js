// jQuery UI. A page that loaded it before this script has it. The design pages leave it out of
// their loading, so that linking and running it holds up no page shown: the view puts
// it in once the page is ready, and a use before that (a widget made, a context menu) takes it
// at once. Until then no element has a widget, so "instance" is answered without it.
var lxUI = (function ($) {
    var present = !!$.fn.draggable;
    var loading = false;
    var plainCleanData = $.cleanData;
    // The context menu script wraps $.cleanData when it loads; jQuery UI's wrapper goes beneath
    // it, so that removal runs through both in the order of a page that loaded jQuery UI first.
    var innerCleanData = plainCleanData;
    var stubs = {};

    function scriptText() {
        if (typeof bridge !== "undefined" && bridge && typeof bridge.jqueryUIScript === "function")
            return bridge.jqueryUIScript();
        // A page without a view of ours reads the embedded file itself.
        var request = new XMLHttpRequest();
        request.open("GET", "qrc:/js/js/jquery-ui.min.js", false);
        request.send(null);
        return request.responseText;
    }

    function load() {
        if (present || loading)
            return present;
        loading = true;
        var outer = $.cleanData;
        try {
            var text = scriptText();
            if (!text) {
                console.log("jQuery UI could not be read");
                return false;
            }
            $.cleanData = plainCleanData;
            (0, eval)(text);
            innerCleanData = $.cleanData;
        } catch (e) {
            console.log("jQuery UI could not be loaded: " + e);
        } finally {
            $.cleanData = outer;
            loading = false;
        }
        present = $.fn.draggable !== stubs.draggable && $.fn.resizable !== stubs.resizable;
        if (present)
            delete $.event.special.contextmenu;
        return present;
    }

    function stub(name) {
        return function (options) {
            if (options === "instance")
                return undefined;
            if (!load())
                $.error("jQuery UI is missing: no " + name);
            return $.fn[name].apply(this, arguments);
        };
    }

    if (!present) {
        stubs.draggable = $.fn.draggable = stub("draggable");
        stubs.resizable = $.fn.resizable = stub("resizable");
        $.cleanData = function (elems) {
            return innerCleanData(elems);
        };
        // A menu is placed with jQuery UI's position: it is there before any menu handler runs.
        $.event.special.contextmenu = {
            preDispatch: function () {
                load();
            }
        };
    }

    return {
        load: load,
        loaded: function () {
            return present;
        }
    };
})(jQuery);

// Dragging by four edge strips only, so that the inside of an element stays free for editing.
(function ($) {
    // Pages open with many elements: the strips are parsed at once, without jQuery.
    function addHandles() {
        // Strips put there before the widget (see "strips") are taken as they are.
        if (lxHasChild(this, "DIV", CustomTagClasses.dragStyle))
            return;
        this.insertAdjacentHTML("beforeend", lxDragStripsHtml());
    }

    var methods = {
        init: function (options) {
            var settings = $.extend({
                create: addHandles,
                cursor: "crosshair",
                handle: "div." + CustomTagClasses.dragStyle
            }, options);
            return this.draggable(settings);
        },
        // The strips alone, for an element whose dragging is set up later.
        strips: function () {
            return this.each(addHandles);
        },
        destroy: function () {
            this.children("div." + CustomTagClasses.dragStyle).remove();
            return this.each(function () {
                var element = $(this);
                if (element.draggable("instance"))
                    element.draggable("destroy");
            });
        },
        enable: function () {
            return this.draggable("enable");
        },
        disable: function () {
            return this.draggable("disable");
        }
    };

    $.fn.lxdraggable = function (method) {
        if (typeof method === "string" && methods.hasOwnProperty(method) && method !== "init")
            return methods[method].apply(this, Array.prototype.slice.call(arguments, 1));
        if (typeof method === "object" || !method)
            return methods.init.apply(this, arguments);
        $.error("Method " + method + " does not exist on jQuery.lxdraggable");
    };
})(jQuery);

// Whether an element has a child of that tag name (any when empty) and class.
function lxHasChild(element, nodeName, className) {
    for (var c = element.firstElementChild; c; c = c.nextElementSibling) {
        if ((!nodeName || c.nodeName === nodeName) && c.classList.contains(className))
            return true;
    }
    return false;
}

var lxDragStrips = "";

function lxDragStripsHtml() {
    if (!lxDragStrips) {
        var edges = ["drag-n", "drag-s", "drag-e", "drag-w"];
        for (var i = 0; i < edges.length; ++i)
            lxDragStrips += "<div class=\"" + CustomTagClasses.dragStyle + " " + orvnPrefix + edges[i] + "\"></div>";
    }
    return lxDragStrips;
}

// jQuery UI's resizable and draggable cost milliseconds an element, so an editor may leave them
// until the pointer first reaches the element: lxSleep shows the grips and strips they would
// make (which they take over) and lxWake, run before the event goes on, makes them.
var lxResizeGrips = ["ne", "nw", "se", "sw"];

var lxResizeGripsHtml = "";

// The markup of the grips, and of the strips too when withStrips, that element still lacks.
function lxMissingHandlesHtml(element, withStrips) {
    var html = "";
    if (!lxHasChild(element, "", "ui-resizable-handle")) {
        if (!lxResizeGripsHtml) {
            for (var i = 0; i < lxResizeGrips.length; ++i) {
                var name = "ui-resizable-" + lxResizeGrips[i];
                lxResizeGripsHtml += "<div class=\"ui-resizable-handle " + name
                    + (lxResizeGrips[i] === "se" ? " ui-icon ui-icon-gripsmall-diagonal-se" : "")
                    + "\" style=\"z-index: 90;\"></div>";
            }
        }
        html += lxResizeGripsHtml;
    }
    if (withStrips && !lxHasChild(element, "DIV", CustomTagClasses.dragStyle))
        html += lxDragStripsHtml();
    return html;
}

// The grips for jQuery UI's "handles" option.
function lxGripHandles() {
    var handles = {};
    for (var i = 0; i < lxResizeGrips.length; ++i)
        handles[lxResizeGrips[i]] = ".ui-resizable-" + lxResizeGrips[i];
    return handles;
}

function lxWakeFrom(event) {
    for (var node = event.target; node && node !== document; node = node.parentNode) {
        if (typeof node.lxSleeping !== "function")
            continue;
        var wake = node.lxSleeping;
        node.lxSleeping = null;
        wake(node);
        // jQuery UI takes the axis from the grip's mouseover, which came before the widget.
        var grip = $(event.target).closest(".ui-resizable-handle", node);
        var axis = grip.length > 0 ? /ui-resizable-(se|sw|ne|nw|n|e|s|w)/.exec(grip[0].className) : null;
        if (axis && $(node).resizable("instance"))
            $(node).resizable("instance").axis = axis[1];
        return;
    }
}

// wake(element) makes the widgets; withStrips adds the edge strips of lxdraggable too.
// appendHtml, when given, is added after them in the same step.
function lxSleep(element, wake, withStrips, appendHtml) {
    element.classList.add("ui-resizable");
    var html = lxMissingHandlesHtml(element, withStrips) + (appendHtml || "");
    if (html)
        element.insertAdjacentHTML("beforeend", html);
    element.lxSleeping = wake;
    if (!document.lxWaking) {
        document.lxWaking = true;
        document.addEventListener("mouseover", lxWakeFrom, true);
        document.addEventListener("mousedown", lxWakeFrom, true);
    }
}

function lxIsSleeping(element) {
    return !!element && typeof element.lxSleeping === "function";
}

// Takes away what lxSleep added, as destroying the widgets would.
function lxForgetSleep(element) {
    element.lxSleeping = null;
    $(element).removeClass("ui-resizable").children(".ui-resizable-handle").remove();
    $(element).lxdraggable("destroy");
}
