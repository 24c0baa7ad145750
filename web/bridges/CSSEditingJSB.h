#pragma once
// The CSS editor page's "bridge"; css-edit.js calls it.

#include <QObject>
#include <QVariantMap>

class CSSEditingController;

namespace Vellor {

class CSSEditingJSB final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(CSSEditingJSB)

public:
    // The controller (the dialog) is not owned.
    explicit CSSEditingJSB(CSSEditingController *controller);

public slots:
    // "readOnly", "status" and "cssText" of the entry being shown.
    QVariantMap getCSSInfo();

private:
    CSSEditingController *m_controller;
};

} // namespace Vellor
