// A small tool bar attached to an element, shown always or while the mouse is over it.
var LxToolBarConstants = {
    toolBarSize: 24,
    activeAreaBorderSize: 2
};

(function ($) {
    var dataKey = "lxtoolbar";

    function barsOf(element) {
        var settings = element.data(dataKey);
        var barClass = settings ? settings["class"] : CustomTagClasses.toolBarBar;
        return element.children("div." + barClass);
    }

    function showBar(bar, state) {
        if (state.timer) {
            clearTimeout(state.timer);
            state.timer = null;
        }
        bar.css("display", "block");
    }

    function hideBarLater(bar, state, timeout) {
        if (state.timer)
            clearTimeout(state.timer);
        state.timer = setTimeout(function () {
            state.timer = null;
            bar.css({ "display": "none", "font-size": "0%" });
        }, timeout);
    }

    var methods = {
        init: function (options) {
            var settings = $.extend({
                "class": CustomTagClasses.toolBarBar,
                itemClass: CustomTagClasses.toolBarItem,
                mouseTimeout: 700,
                type: "hover"
            }, options);
            return this.each(function () {
                var element = $(this);
                var bar = $("<div></div>").addClass(settings["class"]);
                if (!isUndefined(settings.topPosition))
                    bar.css("top", settings.topPosition);
                if (!isUndefined(settings.rightPosition))
                    bar.css("right", settings.rightPosition);
                element.append(bar);
                var state = { timer: null, hovers: $() };
                element.data(dataKey, $.extend({}, settings, { state: state }));
                if (settings.type === "always") {
                    bar.css("display", "inline-block");
                    return;
                }
                bar.css({ "display": "none", "font-size": "0%" });
                var hover = settings.hoverElement ? $(settings.hoverElement) : element;
                var reacting = hover.add(hover.is(element) ? $() : bar);
                state.hovers = reacting;
                reacting.on("mouseenter.lxtoolbar", function () {
                    showBar(bar, state);
                }).on("mouseleave.lxtoolbar", function () {
                    hideBarLater(bar, state, settings.mouseTimeout);
                });
            });
        },
        addItem: function (item) {
            if (isUndefined(item) || $(item).length === 0) {
                console.log("lxtoolbar-additem: Null element!");
                return this;
            }
            var settings = this.data(dataKey);
            $(item).addClass(settings ? settings.itemClass : CustomTagClasses.toolBarItem);
            barsOf(this).first().append(item);
            return this;
        },
        removeItem: function (item) {
            if (isUndefined(item) || $(item).length === 0) {
                console.log("lxtoolbar-removeitem: Null element!");
                return this;
            }
            $(item).remove();
            return this;
        },
        setTopPosition: function (value) {
            if (!isUndefined(value))
                barsOf(this).css("top", value);
            return this;
        },
        setRightPosition: function (value) {
            if (!isUndefined(value))
                barsOf(this).css("right", value);
            return this;
        },
        destroy: function () {
            return this.each(function () {
                var element = $(this);
                var settings = element.data(dataKey);
                barsOf(element).remove();
                if (settings) {
                    if (settings.state.timer)
                        clearTimeout(settings.state.timer);
                    settings.state.hovers.off(".lxtoolbar");
                }
                element.removeData(dataKey);
            });
        }
    };

    $.fn.lxtoolbar = function (method) {
        if (typeof method === "string" && methods.hasOwnProperty(method) && method !== "init")
            return methods[method].apply(this, Array.prototype.slice.call(arguments, 1));
        if (typeof method === "object" || !method)
            return methods.init.apply(this, arguments);
        $.error("Method " + method + " does not exist on jQuery.toolbar");
    };
})(jQuery);
