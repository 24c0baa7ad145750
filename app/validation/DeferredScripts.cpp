#include "DeferredScripts.h"

#include "app/validation/FixedLayoutPageValidator.h"

#include <QWebFrame>

namespace Vellor {
namespace Validator {

DeferredScripts::DeferredScripts(QObject *parent)
    : QObject(parent)
{
}

QString DeferredScripts::jQueryPath()
{
    return QStringLiteral(":/js/js/jquery.min.js");
}

QString DeferredScripts::bridgeName()
{
    return QStringLiteral("lxValidatorScripts");
}

QString DeferredScripts::standInScript()
{
    // Reading "$" or "jQuery" loads jQuery first, which then sets both as it does when evaluated
    // at once. A page whose own script has either name gets jQuery at once, as before any module.
    // The page's own script ran first and may have replaced any function of the page's: only
    // Object.defineProperty is used, and installIn() checks that it did its work.
    return QStringLiteral(
               "(function () {"
               "    var bridge = window.%1;"
               "    var load = function () {"
               "        delete window.$;"
               "        delete window.jQuery;"
               "        bridge.loadJQuery();"
               "    };"
               "    if ('$' in window || 'jQuery' in window) {"
               "        load();"
               "        return;"
               "    }"
               "    var standIn = function (name) {"
               "        Object.defineProperty(window, name, {"
               "            configurable: true,"
               "            get: function () { load(); return window[name]; },"
               "            set: function (value) {"
               "                Object.defineProperty(window, name, {"
               "                    value: value, writable: true, enumerable: true, configurable: true });"
               "            }"
               "        });"
               "    };"
               "    standIn('$');"
               "    standIn('jQuery');"
               "})();"
               "var nothing = null;")
        .arg(bridgeName());
}

void DeferredScripts::installIn(QWebFrame *frame)
{
    m_frame = frame;
    frame->addToJavaScriptWindowObject(bridgeName(), this);
    frame->evaluateJavaScript(standInScript());
    // Where the stand-ins could not be set, jQuery is evaluated at once.
    if (!frame->evaluateJavaScript(QStringLiteral("'$' in window && 'jQuery' in window")).toBool()) {
        frame->evaluateJavaScript(QStringLiteral("delete window.$; delete window.jQuery; var nothing = null;"));
        loadJQuery();
    }
}

void DeferredScripts::loadJQuery()
{
    // Evaluated by the engine itself, not by the page's eval, which the page may have replaced.
    if (m_frame)
        m_frame->evaluateJavaScript(FixedLayoutPageValidator::readScript(jQueryPath()) + QStringLiteral(";var nothing = null;"));
}

} // namespace Validator
} // namespace Vellor
