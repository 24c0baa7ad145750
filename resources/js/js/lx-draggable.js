// Dragging by four edge strips only, so that the inside of an element stays free for editing.
(function ($) {
    var edges = ["drag-n", "drag-s", "drag-e", "drag-w"];

    // Pages open with many elements: the strips are parsed at once.
    var stripsHtml = "";
    function addHandles() {
        var element = $(this);
        // Strips put there before the widget (see "strips") are taken as they are.
        if (element.children("div." + CustomTagClasses.dragStyle).length > 0)
            return;
        if (!stripsHtml) {
            for (var i = 0; i < edges.length; ++i)
                stripsHtml += "<div class=\"" + CustomTagClasses.dragStyle + " " + orvnPrefix + edges[i] + "\"></div>";
        }
        element.append(stripsHtml);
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

// jQuery UI's resizable and draggable cost milliseconds an element, so an editor may leave them
// until the pointer first reaches the element: lxSleep shows the grips and strips they would
// make (which they take over) and lxWake, run before the event goes on, makes them.
var lxResizeGrips = ["ne", "nw", "se", "sw"];

var lxResizeGripsHtml = "";

function lxAddResizeGrips(element) {
    var $element = $(element);
    $element.addClass("ui-resizable");
    if ($element.children(".ui-resizable-handle").length > 0)
        return;
    if (!lxResizeGripsHtml) {
        for (var i = 0; i < lxResizeGrips.length; ++i) {
            var name = "ui-resizable-" + lxResizeGrips[i];
            lxResizeGripsHtml += "<div class=\"ui-resizable-handle " + name
                + (lxResizeGrips[i] === "se" ? " ui-icon ui-icon-gripsmall-diagonal-se" : "")
                + "\" style=\"z-index: 90;\"></div>";
        }
    }
    $element.append(lxResizeGripsHtml);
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
function lxSleep(element, wake, withStrips) {
    lxAddResizeGrips(element);
    if (withStrips)
        $(element).lxdraggable("strips");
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
