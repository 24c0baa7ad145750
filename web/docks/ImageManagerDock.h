#pragma once

#include "web/PluginWidget.h"

#include <QDockWidget>
#include <QStringList>

class QListWidget;

// The "Image Manager" plug-in dock: thumbnails of the image files the shown page loads.
// Replacing an image arrives with the image replacement work.
class ImageManagerDock : public QDockWidget, public PluginWidget
{
    Q_OBJECT

public:
    explicit ImageManagerDock(QWidget *parent = nullptr);

    void clearImages();
    QStringList imagePaths() const { return m_imagePaths; }

    bool isVisible() const override { return QDockWidget::isVisible(); }
    void setVisible(bool visible) override { QDockWidget::setVisible(visible); }
    int pluginType() const override { return ImageManagerPlugin; }
    void resetPlugin() override { clearImages(); }

signals:
    void imageReplaced();
    void imageReplaceFailed(QString message);

public slots:
    // Lists an existing image file once; other paths are logged and ignored.
    void addImage(const QString &path);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QListWidget *m_imageList;
    QStringList m_imagePaths;
};
