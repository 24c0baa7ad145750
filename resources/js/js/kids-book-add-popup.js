// Creates new text pop-ups on a children's-book page: a positioned source container with the
// anchor and its text, and a magnified region, with their rules in the editing style sheet.

function createLXKidsEditPopUpAdder(editor) {
    if (!editor || typeof editor.modifyCustomCreatedStyleSheet !== "function"
        || typeof editor.injectAttribute !== "function" || typeof editor.moveRegion !== "function"
        || typeof editor.resizeRegion !== "function") {
        console.log("Invalid argument for creating LXKidsEditPopUpAdder");
        return null;
    }
    var idxAttribute = CustomAttributes.lxTextPopUpIdx;

    function container() {
        var fs = getFullSpreadDiv();
        if (fs)
            return fs;
        editor.modifyCustomCreatedStyleSheet("." + CustomTagClassFullSpread, [
            { propName: "position", propValue: "relative" }, { propName: "width", propValue: "100%" },
            { propName: "height", propValue: "100%" }]);
        return $("<div></div>").addClass(LXAddedFullSpreadDivClass).addClass(CustomTagClassFullSpread)
            .appendTo("body")[0];
    }

    function nextIndex() {
        var largest = 0;
        $("[" + idxAttribute + "]").each(function () {
            var n = parseInt(this.getAttribute(idxAttribute), 10);
            if (!isNaN(n) && n > largest)
                largest = n;
        });
        return largest + 1;
    }

    function nextOrdinal() {
        var largest = 0;
        $("a.app-orvn-magnify").each(function () {
            var json = getParsedMagnificationJson(this);
            var n = json ? parseInt(json.ordinal, 10) : NaN;
            if (!isNaN(n) && n > largest)
                largest = n;
        });
        return largest + 1;
    }

    function place(element, selector, position) {
        editor.modifyCustomCreatedStyleSheet(selector, [{ propName: "position", propValue: "absolute" }]);
        $(element).attr(CustomAttributes.selectorJson, JSON.stringify({ selector: selector }));
        $(element).offset({ left: position.left, top: position.top });
        editor.moveRegion(element);
    }

    // The position moved in just enough for a box of the size to lie inside the page element:
    // a point inside the page stays inside the box.
    function keptInside(position, width, height, page) {
        var at = lxOffset(page);
        var left = at.left + page.clientLeft, top = at.top + page.clientTop;
        return {
            left: Math.max(left, Math.min(position.left, left + page.clientWidth - width)),
            top: Math.max(top, Math.min(position.top, top + page.clientHeight - height))
        };
    }

    // With page, the pop-up is kept inside that element.
    function addTextPopUp(aPos, width, height, page) {
        var parent = container();
        var n = nextIndex();
        var ordinal = nextOrdinal();
        var source = $("<div></div>").attr({ id: "orvn-lx-txt-cont-" + n }).attr(idxAttribute, n);
        var anchor = $("<a></a>").addClass("app-orvn-magnify").attr("id", getNewAnchorId(ordinal));
        var text = $("<div></div>").attr("id", "orvn-lx-txt-" + n).text(Messages.enterTextHere);
        var region = $("<div></div>").attr({ id: "orvn-lx-txt-mag-" + n }).addClass("orvn-lx-txt-mag")
            .attr(idxAttribute, n);
        anchor.attr("data-app-orvn-magnify", JSON.stringify({
            sourceId: text.attr("id"), targetId: region.attr("id"), ordinal: ordinal }));
        anchor.append(text);
        source.append(anchor);
        $(parent).append(source).append(region);

        var size = { width: width || 250, height: height || 25 };
        var position = aPos || { left: 0, top: 0 };
        if (page)
            position = keptInside(position, size.width, size.height, page);
        place(source[0], "#orvn-lx-txt-cont-" + n, position);
        source.css({ width: size.width + "px", height: size.height + "px" });
        editor.resizeRegion(source[0]);

        editor.modifyCustomCreatedStyleSheet(".orvn-lx-txt-mag", [
            { propName: "position", propValue: "absolute" }, { propName: "border", propValue: "5px solid #cdcdcd" },
            { propName: "display", propValue: "none" }, { propName: "border-radius", propValue: "5px" },
            { propName: "padding", propValue: "5px" }, { propName: "background-color", propValue: "#FFFFEF" }]);
        place(region[0], "#orvn-lx-txt-mag-" + n, position);
        return anchor[0];
    }

    return { addTextPopUp: addTextPopUp };
}
