#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

class KidsBookController;

namespace Vellor {

// The children's-book page editor's "bridge" (kids-book-edit.js, kids-book-edit-loader.js):
// the page reads its style sheet, file URL and settings through the view, and hears of
// settings, style-sheet and pop-up requests.
class KidsBookJSB final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(KidsBookJSB)

public:
    explicit KidsBookJSB(KidsBookController *controller, QObject *parent = nullptr)
        : QObject(parent), m_controller(controller) {}

signals:
    void settingsModified();
    void stylesheetModified(QString css);
    void loadingDone();
    void createPopupFromBaseText();

public slots:
    QString getStyleSheetFromModel();
    QString getCSSPath();
    QVariantMap getSettings();
    void emitLoadingDone() { emit loadingDone(); }
    void disableBaseTextToPopup(bool disable);
    // jQuery UI's text, for the page to run when it first needs it (lx-draggable.js).
    QString jqueryUIScript();

private:
    KidsBookController *m_controller;
};

} // namespace Vellor
