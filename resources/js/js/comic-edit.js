// Stand-in until the comic editor arrives: it only tells the editor that the page is ready.
$(function () {
    if (typeof bridge !== "undefined" && bridge && typeof bridge.emitLoadingDone === "function")
        bridge.emitLoadingDone();
});
