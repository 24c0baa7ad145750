// Page script of the panel view target dialog: one framed rectangle on the page that the user
// drags and resizes within div.fs; the dialog reads it back on OK. No bridges: the dialog
// talks to it by evaluated calls only (setRect, getRect).

function TargetDefinition() {
    var rectangleClass = orvnPrefix + "target-definition";

    function pageArea() {
        return $("div.fs").first();
    }

    function rectangle() {
        return $("." + rectangleClass).first();
    }

    return {
        init: function () {
            if (!document.getElementById("common-css"))
                createLinkTag("qrc:/css/css/common.css").id = "common-css";
            if (!document.getElementById("jquery-css"))
                createLinkTag("qrc:/css/css/jquery-ui.css").id = "jquery-css";
            disableImageDragging();
        },

        setRect: function (x, y, width, height) {
            $("." + rectangleClass).remove();
            if (isUndefined(x) || isUndefined(y) || isUndefined(width) || isUndefined(height))
                return false;
            var area = pageArea();
            if (area.length === 0)
                return false;
            // Positions are read relative to div.fs; a page whose style sheets are missing
            // leaves it static.
            if (area.css("position") === "static")
                area.css("position", "relative");
            var box = $("<div></div>").addClass(rectangleClass).css({
                position: "absolute",
                left: x,
                top: y,
                width: width,
                height: height,
                border: "2px solid #fff000"
            });
            area.append(box);
            box.draggable({ containment: area });
            box.resizable({ containment: area, handles: "ne , nw, se, sw" });
            var at = box.position();
            window.scrollTo(at.left, at.top);
            return true;
        },

        getRect: function () {
            var box = rectangle();
            if (box.length === 0)
                return null;
            var at = box.position();
            return { x: at.left, y: at.top, width: box.width(), height: box.height() };
        }
    };
}

var targetDefinition = new TargetDefinition();

$(window).on("load", function () {
    targetDefinition.init();
});
