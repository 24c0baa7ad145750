#pragma once
// The scripts the page validator loads into a page only when a module first uses them, handed
// to the page's script on its asking: jQuery, which most pages never need, costs more to set up
// and to tear down with its page than the rest of the validation.

#include <QObject>
#include <QString>

namespace Vellor {
namespace Validator {

class DeferredScripts : public QObject
{
    Q_OBJECT

public:
    explicit DeferredScripts(QObject *parent = nullptr);

    // The resource of jQuery.
    static QString jQueryPath();
    // What the page evaluates before any module: "$" and "jQuery" stand in for jQuery and load
    // it at their first use, in the page's global scope, as if it had been evaluated there.
    static QString standInScript();
    // The name the page reaches this object by.
    static QString bridgeName();

    // jQuery's text, read and decoded once.
    Q_INVOKABLE QString jQuery() const;
};

} // namespace Validator
} // namespace Vellor
