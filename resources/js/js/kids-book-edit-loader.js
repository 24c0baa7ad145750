// Starts the children's-book page editor: its style sheets at once, the editing once the page
// has loaded; then tells the design view (through "bridge") that loading is done.

LXKidsEdit.injectAllCSS();

window.onload = function () {
    try {
        LXKidsEdit.noteShownBody();
    } catch (e) {
        console.log("The page as shown could not be noted: " + e);
    }
    try {
        LXKidsEdit.addEditingFunctionality();
    } catch (e) {
        console.log("Error in loading the functionalies ..." + e + (e && e.stack ? "\n" + e.stack : ""));
    }
    pageLoaded = true;
    if (typeof bridge !== "undefined" && bridge)
        bridge.emitLoadingDone();
    disableImageDragging();
    console.log("loading done ...");
};
