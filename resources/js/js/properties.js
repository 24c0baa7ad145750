// Page side of the properties dock, reached as "propertyBridge": marks the element that holds
// the caret, reports its classes and inline styles, and applies the dock's edit records to it.

function Properties() {
    var UNKNOWN_TYPE = 0, CLASS = 1, STYLE = 2;
    var bridge;
    var currentNode = null;

    function reset() {
        if (currentNode)
            $(currentNode).removeClass(CustomClasses.currentProperty);
        currentNode = null;
        if (!isUndefined(bridge)) {
            bridge.clear();
            bridge.setEnabled(false);
        }
    }

    function report(element) {
        var classes = [];
        for (var i = 0; i < element.classList.length; ++i)
            classes.push(element.classList[i]);
        var styles = {};
        for (var j = 0; j < element.style.length; ++j) {
            var name = element.style[j];
            styles[name] = element.style.getPropertyValue(name);
        }
        return { 1: classes, 2: styles };
    }

    function elementChanged(event) {
        var selection = window.getSelection();
        if (!selection || selection.type !== "Caret") {
            reset();
            return;
        }
        if (!isUndefined(bridge))
            bridge.setEnabled(true);
        var element = selection.focusNode;
        while (element && element.nodeType === Node.TEXT_NODE)
            element = element.parentNode;
        if (!element || element === currentNode || element.nodeType !== Node.ELEMENT_NODE)
            return;
        if (currentNode)
            $(currentNode).removeClass(CustomClasses.currentProperty);
        $(element).addClass(CustomClasses.currentProperty);
        currentNode = element;
        if (!isUndefined(bridge))
            bridge.elementChanged(report(element));
    }

    function applyClass(record) {
        var oldName = record.oldPropertyName, newName = record.newPropertyName;
        // Checked before anything is removed: the class list refuses a name with white space,
        // and the old class must survive a refused rename.
        if (!isEmpty(newName) && /\s/.test(newName)) {
            console.log("Properties: Invalid class name \"" + newName + "\"");
            return;
        }
        if (!isEmpty(oldName))
            currentNode.classList.remove(oldName);
        if (!isEmpty(newName))
            currentNode.classList.add(newName);
    }

    function applyStyle(record) {
        if (!isEmpty(record.oldPropertyName))
            currentNode.style.removeProperty(record.oldPropertyName);
        if (!isEmpty(record.newPropertyName) && !isEmpty(record.newPropertyValue))
            currentNode.style.setProperty(record.newPropertyName, record.newPropertyValue, "");
    }

    function valueChanged(record) {
        console.debug("Properties: " + JSON.stringify(record));
        if (!currentNode) {
            console.log("Properties: No element selected!");
            return;
        }
        switch (record.itemType) {
        case CLASS:
            applyClass(record);
            break;
        case STYLE:
            applyStyle(record);
            break;
        default:
            console.log("Unknown type");
        }
    }

    function init(propertyBridge) {
        console.debug("Initializing Properties");
        reset();
        bridge = isUndefined(propertyBridge) ? undefined : propertyBridge;
        if (!isUndefined(bridge) && bridge.valueChanged && typeof bridge.valueChanged.connect === "function")
            lxConnect(bridge.valueChanged, valueChanged);
        document.onselectionchange = elementChanged;
        console.debug("Initialized Properties");
    }

    return { init: init, elementChanged: elementChanged, reset: reset, UNKNOWN_TYPE: UNKNOWN_TYPE };
}

var properties = new Properties();
