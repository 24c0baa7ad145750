// The CSS editor page. Bridge: "bridge" (Vellor::CSSEditingJSB): getCSSInfo().

var LXCSSEdit = {
    editor: null,

    init: function () {
        var info = bridge.getCSSInfo();
        var status = document.getElementById("status");
        status.innerHTML = info.status;
        if (!isEmpty(info.status))
            status.className = "highlight";
        LXCSSEdit.editor = CodeMirror(document.body, {
            lineWrapping: true,
            readOnly: info.readOnly,
            value: info.cssText,
            mode: "css",
            autofocus: true
        });
    },

    // The editor's current text; throws while the editor does not exist yet, so that the
    // caller gets no text rather than an empty one.
    getEditedCSS: function () {
        if (!LXCSSEdit.editor)
            throw new Error("The CSS editor is not ready");
        return LXCSSEdit.editor.getValue();
    }
};

window.onload = function () {
    LXCSSEdit.init();
};
