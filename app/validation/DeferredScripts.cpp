#include "DeferredScripts.h"

#include "app/validation/FixedLayoutPageValidator.h"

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
    return QStringLiteral(
               "(function () {"
               "    var bridge = window.%1;"
               "    var names = ['$', 'jQuery'];"
               "    var load = function () {"
               "        names.forEach(function (name) { delete window[name]; });"
               "        (0, eval)(bridge.jQuery());"
               "    };"
               "    if (names.some(function (name) { return name in window; })) {"
               "        load();"
               "        return;"
               "    }"
               "    names.forEach(function (name) {"
               "        Object.defineProperty(window, name, {"
               "            configurable: true,"
               "            get: function () { load(); return window[name]; },"
               "            set: function (value) {"
               "                Object.defineProperty(window, name, {"
               "                    value: value, writable: true, enumerable: true, configurable: true });"
               "            }"
               "        });"
               "    });"
               "})();"
               "var nothing = null;")
        .arg(bridgeName());
}

QString DeferredScripts::jQuery() const
{
    return FixedLayoutPageValidator::readScript(jQueryPath());
}

} // namespace Validator
} // namespace Vellor
