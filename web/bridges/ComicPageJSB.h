#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The comic page scripts' "bridge" (comic-edit.js, toolModel.js, toolController.js,
// toolView.js): the messages between the comic editor scripts and the comic design view, and
// the native services the scripts call. One bridge per loaded page document.
class ComicPageJSB final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ComicPageJSB)

public:
    explicit ComicPageJSB(QObject *parent = nullptr);

signals:
    void emitConsoleMessage(QString message);
    void JSHandler(int eventID, bool state);
    void initJSStates();
    void setPaneActionsEnabled(bool enabled);
    void disableEl(int eventID, bool disable);
    void loadingDone();
    void stylesheetModified(QString css);
    void defineZoom(QVariant x, QVariant y, QVariant w, QVariant h);
    void zoomRectChanged(QVariant x, QVariant y, QVariant w, QVariant h);
    void itemSelectionChanged(QVariant sourceId, QVariant isTarget, QVariantMap positionMap);
    void detectPanesInThisPage();
    void detectPanesInAllPages();

public slots:
    // "info" messages stay out of the console; every other type is shown there.
    void log(const QString &message, const QString &type);
    void emitLoadingDone();
    // Runs the magnification dialog preset to percent; the factor, or -1.0 when cancelled.
    double getMagnificationFactor(int percent);
    // jQuery UI's text, for the page to run when it first needs it (lx-draggable.js).
    QString jqueryUIScript();
};
