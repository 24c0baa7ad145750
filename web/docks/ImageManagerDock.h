#pragma once

#include "web/PluginWidget.h"

#include <QDateTime>
#include <QDockWidget>
#include <QHash>
#include <QIcon>
#include <QSet>
#include <QStringList>

class QAction;
class QListWidget;
class QToolBar;

// The "Image Manager" plug-in dock: thumbnails of the image files the shown page loads, and
// the replacement of one of them on disk by another image of the same kind, so that the
// book's references stay valid.
class ImageManagerDock : public QDockWidget, public PluginWidget
{
    Q_OBJECT

public:
    explicit ImageManagerDock(QWidget *parent = nullptr);

    void clearImages();
    // The folder of the shown page's book: only images whose real location lies inside it are
    // replaced or repaired; the others (shared by several books) are shown as they are.
    void setBookFolder(const QString &folder) { m_bookFolder = folder; }
    QString bookFolder() const { return m_bookFolder; }
    QStringList imagePaths() const { return m_imagePaths; }
    QListWidget *imageList() const { return m_imageList; }
    QAction *replaceAction() const { return m_replaceAction; }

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
    // Replaces the selected image by a file the user chooses.
    void handleImageReplace();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate(const char *listContext);
    void appendItem(const QString &path);
    void rebuildList();
    bool replaceFile(const QString &current, const QString &chosen);
    // Puts back an image from the backup beside it that an interrupted replacement left.
    void recoverInterruptedReplacement(const QString &image);

    QListWidget *m_imageList;
    QToolBar *m_toolBar;
    QAction *m_replaceAction;
    QStringList m_imagePaths;
    // Listed images whose names were symbolic links then: followed at a replace, as the book has them.
    QSet<QString> m_linksWhenListed;
    QString m_bookFolder;

    // Icons of files already listed, by path, while the file stays the same: a page shown
    // again lists the same images, and an icon is decoded once.
    struct Thumbnail
    {
        QDateTime modified;
        qint64 size = -1;
        QIcon icon;
    };
    QHash<QString, Thumbnail> m_thumbnails;
};
