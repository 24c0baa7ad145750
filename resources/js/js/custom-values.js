// Names of everything the editor adds to a book page, so that it can be found and stripped
// again before the page is saved.

var orvnPrefix = "data-app-orvn-lx-";
var orvnIdPrefix = "orvn-lx-id-";

var CustomAttributes = {
    selectorJson: orvnPrefix + "selector-json",
    lxTextPopUpIdx: orvnPrefix + "text-idx",
    addedAttributesJson: orvnPrefix + "added-attributes-json"
};

var CustomClasses = {
    positionable: orvnPrefix + "positionable",
    togglable: orvnPrefix + "togglable",
    source: orvnPrefix + "source",
    selectedSource: orvnPrefix + "source-selected",
    editable: orvnPrefix + "editable",
    displayBlock: orvnPrefix + "display-block",
    displayNone: orvnPrefix + "display-none",
    currentProperty: orvnPrefix + "current-property",
    currentPanel: orvnPrefix + "current-source"
};

var CustomTagClasses = {
    ordinalEditable: orvnPrefix + "ordinal-editable",
    injectedStyle: orvnPrefix + "injected-style",
    editingStyle: orvnPrefix + "editing-style",
    dragStyle: orvnPrefix + "drag-style",
    // The native side marks the script elements it injects with this class.
    injectedScript: orvnPrefix + "injected-script",
    linkState: orvnPrefix + "links-btn",
    toolBarBar: orvnPrefix + "toolbar-bar",
    toolBarItem: orvnPrefix + "toolbar-item",
    toolBarButton: orvnPrefix + "toolbar-button"
};

var CustomTagContentAppended = orvnPrefix + "content-appended";
var CustomTagClassFullSpread = orvnPrefix + "fs";
var LXAddedFullSpreadDivClass = "lx-orvn-fs";

var RTBarAttribute = orvnIdPrefix + "rtbar";
var RTBarPrefix = orvnIdPrefix + "rtbar-";
var RTBarImage = RTBarPrefix + "image";

// Fonts get this long to load before the editors take their first snapshot.
var LX_TIMEOUT = 300;
var paneParentElement = ".fs";
var PANEL_BORDER_SIZE = 2;
