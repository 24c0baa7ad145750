// Dragging by four edge strips only, so that the inside of an element stays free for editing.
(function ($) {
    var edges = ["drag-n", "drag-s", "drag-e", "drag-w"];

    function addHandles() {
        var element = $(this);
        // Strips put there before the widget (see "strips") are taken as they are.
        if (element.children("div." + CustomTagClasses.dragStyle).length > 0)
            return;
        for (var i = 0; i < edges.length; ++i)
            $("<div></div>").addClass(CustomTagClasses.dragStyle).addClass(orvnPrefix + edges[i]).appendTo(element);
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
