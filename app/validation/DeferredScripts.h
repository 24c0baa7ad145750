#pragma once
// The scripts the page validator loads into a page only when a module first uses them, handed
// to the page's script on its asking: jQuery, which most pages never need, costs more to set up
// and to tear down with its page than the rest of the validation.

#include <QObject>
#include <QPointer>
#include <QString>

class QWebFrame;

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

    // Puts the stand-ins into the page loaded in frame, reachable by bridgeName().
    void installIn(QWebFrame *frame);

    // Evaluates jQuery, read and decoded once, in the page of the frame installed in.
    Q_INVOKABLE void loadJQuery();

private:
    QPointer<QWebFrame> m_frame;
};

} // namespace Validator
} // namespace Vellor
