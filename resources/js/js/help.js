// Page script of the help dialog. Bridges: "bridge" (HelpBridge).
// Every link opens outside the dialog; its own view must stay on the help page.

function linkHandler(anchor) {
    if (isUndefined(anchor))
        return;
    var href = $(anchor).attr("href");
    if (isUndefined(href))
        return;
    bridge.linkActivated(href);
}

function initLinks() {
    $("a").click(function (event) {
        event.preventDefault();
        linkHandler(this);
    });
}

$(document).ready(function () {
    initLinks();
});
