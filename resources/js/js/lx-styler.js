// Applies one style to an arbitrary text selection: the selected characters are wrapped in
// spans (text nodes split where the selection ends inside them) and each span gets the style.
// Only "font-size" is supported; its px value is written in em of the span's parent.

function Styler() {
    var helpers = {
        "font-size": function (value, element) {
            return convertToEm(value, getPropertyStyle(element.parentNode, "font-size")) + "em";
        }
    };
    var style, value, helper;

    function isBlank(node) {
        return node.nodeType === Node.TEXT_NODE && $.trim(node.nodeValue) === "";
    }

    function styleNode(element) {
        var parent = element.parentNode;
        if (parent && parent.nodeType === Node.ELEMENT_NODE && getPropertyStyle(parent, style) === value)
            return;
        element.style.removeProperty(style);
        element.style.setProperty(style, helper(value, element), "");
    }

    function wrap(node) {
        var span = document.createElement("span");
        node.parentNode.insertBefore(span, node);
        span.appendChild(node);
        styleNode(span);
        return span;
    }

    function applyToLeaf(node) {
        if (isBlank(node) || (node.nodeType === Node.TEXT_NODE && node.nodeValue === ""))
            return null;
        var parent = node.parentNode;
        if (parent && parent.nodeName.toLowerCase() === "span" && parent.childNodes.length === 1) {
            styleNode(parent);
            return parent;
        }
        return wrap(node);
    }

    function applyToPart(node, from, to) {
        var length = node.nodeValue.length;
        if (to < 0 || to > length)
            to = length;
        if (from <= 0 && to >= length)
            return applyToLeaf(node);
        var middle = from > 0 ? node.splitText(from) : node;
        if (to - from < middle.nodeValue.length)
            middle.splitText(to - from);
        return wrap(middle);
    }

    function firstLeafOf(node) {
        while (node && node.firstChild)
            node = node.firstChild;
        return node;
    }

    function lastLeafOf(node) {
        while (node && node.lastChild)
            node = node.lastChild;
        return node;
    }

    function nextLeaf(node) {
        while (node && !node.nextSibling)
            node = node.parentNode;
        return node ? firstLeafOf(node.nextSibling) : null;
    }

    function previousLeaf(node) {
        while (node && !node.previousSibling)
            node = node.parentNode;
        return node ? lastLeafOf(node.previousSibling) : null;
    }

    function leavesBetween(first, last) {
        var leaves = [];
        if (!first || !last)
            return leaves;
        if (first !== last && !(first.compareDocumentPosition(last) & Node.DOCUMENT_POSITION_FOLLOWING))
            return leaves;
        for (var leaf = first; leaf; leaf = nextLeaf(leaf)) {
            leaves.push(leaf);
            if (leaf === last)
                break;
        }
        return leaves;
    }

    function select(selection, startNode, endNode) {
        var range = document.createRange();
        range.setStartBefore(startNode);
        range.setEndAfter(endNode);
        selection.removeAllRanges();
        selection.addRange(range);
    }

    function applyInOneContainer(selection, container, start, end) {
        if (container.nodeType === Node.TEXT_NODE) {
            var node = applyToPart(container, start, end);
            if (node)
                select(selection, node, node);
            return;
        }
        var children = Array.prototype.slice.call(container.childNodes, start, end);
        var leaves = [];
        for (var i = 0; i < children.length; ++i)
            leaves = leaves.concat(leavesBetween(firstLeafOf(children[i]), lastLeafOf(children[i])));
        for (var j = 0; j < leaves.length; ++j)
            applyToLeaf(leaves[j]);
        var range = document.createRange();
        range.setStart(container, start);
        range.setEnd(container, end);
        selection.removeAllRanges();
        selection.addRange(range);
    }

    function applyAcrossContainers(selection, range) {
        var startContainer = range.startContainer, startOffset = range.startOffset;
        var endContainer = range.endContainer, endOffset = range.endOffset;
        var startText = startContainer.nodeType === Node.TEXT_NODE;
        var endText = endContainer.nodeType === Node.TEXT_NODE;

        // The leaves are found before anything is split or wrapped.
        var first = startText ? nextLeaf(startContainer) : firstLeafOf(startContainer.childNodes[startOffset]);
        var last;
        if (endText)
            last = previousLeaf(endContainer);
        else if (endOffset > 0)
            last = lastLeafOf(endContainer.childNodes[endOffset - 1]);
        else
            last = previousLeaf(endContainer);
        var leaves = leavesBetween(first, last);

        var startNode = startText ? applyToPart(startContainer, startOffset, -1) : null;
        var endNode = endText ? applyToPart(endContainer, 0, endOffset) : null;
        var styled = [];
        for (var i = 0; i < leaves.length; ++i) {
            var done = applyToLeaf(leaves[i]);
            styled.push(done ? done : leaves[i]);
        }
        if (!startNode)
            startNode = styled.length > 0 ? styled[0] : first;
        if (!endNode)
            endNode = styled.length > 0 ? styled[styled.length - 1] : last;
        if (startNode && endNode)
            select(selection, startNode, endNode);
    }

    function applyStyleToSelection(styleName, styleValue) {
        if (!helpers.hasOwnProperty(styleName)) {
            console.log("styler: Error! No helper found for style " + styleName);
            return;
        }
        var selection = window.getSelection();
        if (!selection || selection.rangeCount === 0 || selection.isCollapsed) {
            console.log("styler: Error! Selection Empty");
            return;
        }
        style = styleName;
        value = styleValue;
        helper = helpers[styleName];
        var range = selection.getRangeAt(0);
        if (range.startContainer === range.endContainer)
            applyInOneContainer(selection, range.startContainer, range.startOffset, range.endOffset);
        else
            applyAcrossContainers(selection, range);
    }

    return { applyStyleToSelection: applyStyleToSelection };
}

var styler = new Styler();
