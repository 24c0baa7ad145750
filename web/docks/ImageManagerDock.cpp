#include "ImageManagerDock.h"

#include "book/ImageUtils.h"
#include "platform/Logger.h"

#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

PX_LOGGER("ImageManagerDock")

const QSize kThumbnailSize(150, 150);

} // namespace

ImageManagerDock::ImageManagerDock(QWidget *parent)
    : QDockWidget(parent)
{
    setObjectName(QStringLiteral("ImageManager"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::RightDockWidgetArea | Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    auto *contents = new QWidget(this);
    auto *layout = new QVBoxLayout(contents);
    layout->setContentsMargins(0, 0, 0, 0);
    m_imageList = new QListWidget(contents);
    m_imageList->setIconSize(kThumbnailSize);
    layout->addWidget(m_imageList);
    setWidget(contents);
    retranslate();
    kind = DockKind;
    hide();
    visible = false;
}

void ImageManagerDock::clearImages()
{
    m_imageList->clear();
    m_imagePaths.clear();
}

void ImageManagerDock::addImage(const QString &path)
{
    logger()->debug(QStringLiteral("Adding image %1").arg(path));
    if (!QFileInfo::exists(path)) {
        logger()->warn(QStringLiteral("Attempting to add file that does not exist. Ignored."));
        return;
    }
    if (m_imagePaths.contains(path, Qt::CaseSensitive)) {
        logger()->warn(QStringLiteral("Attempting add same file again. Ignored."));
        return;
    }
    m_imagePaths << path;
    auto *item = new QListWidgetItem(QIcon(QPixmap::fromImage(ImageUtils::loadImage(path))), QString(), m_imageList);
    item->setSizeHint(kThumbnailSize);
}

void ImageManagerDock::retranslate()
{
    setWindowTitle(tr("Image Manager"));
    m_imageList->setToolTip(tr("Select an image and click on replace button to replace"));
}

void ImageManagerDock::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDockWidget::changeEvent(event);
}
