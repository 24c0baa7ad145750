#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// The rich-text page script's "richtextBridge" (richtext.js): style changes to the page,
// the style under the caret and the page's fonts back to the rich-text tool bar.
class RichtextBridge final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(RichtextBridge)

public:
    explicit RichtextBridge(QObject *parent = nullptr);

signals:
    void updateModel(int action, QVariantMap value);
    void emitConsoleLog(QVariant message);
    void setEnabled(bool enabled);
    void updateView(int action, QVariant value);
    void updateView(QVariantMap values);
    void addFonts(QVariantList list);

public slots:
    // The URL of an image (sourcePath, possibly percent-encoded) relative to a style sheet's
    // folder (basePath), percent-encoded.
    QString getRelativizedPath(const QString &basePath, const QString &sourcePath);
};
