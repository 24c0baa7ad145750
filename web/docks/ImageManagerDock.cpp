#include "ImageManagerDock.h"

#include "book/BookPath.h"
#include "book/Constants.h"
#include "book/ImageUtils.h"
#include "book/QFileUtils.h"
#include "platform/FileWrite.h"
#include "platform/image/ImageBound.h"
#include "platform/Logger.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

namespace {

PX_LOGGER("ImageManagerDock")

// The list's texts are made in the dock's context and translated again in the list's.
const char *const kListTexts[] = {
    QT_TRANSLATE_NOOP("ImageManagerDock", "Select an image and click on replace button to replace"),
    QT_TRANSLATE_NOOP("ImageManagerDock", "Replace Image"),
    QT_TRANSLATE_NOOP("ImageManager", "Select an image and click on replace button to replace"),
    QT_TRANSLATE_NOOP("ImageManager", "Replace Image"),
};

const int kThumbnailBound = 150;
const QSize kThumbnailSize(kThumbnailBound, kThumbnailBound);
const QString kFolderKey = QStringLiteral("comics.directory");
const QString kBackupSuffix = QStringLiteral(".temp");
const double kAspectTolerance = 0.001;
const int kMaxKnownThumbnails = 256;

double aspectOf(const QString &path)
{
    const QSize size = ImageUtils::imageSize(path);
    return size.isValid() && size.height() > 0 ? double(size.width()) / size.height() : -1;
}

// An image file's icon, decoded at the icon's size (a page image is large, its icon small)
// when it is first drawn or its pixels are asked for: a page lists its images while it loads,
// and a hidden list never draws them.
class ThumbnailIconEngine : public QIconEngine
{
public:
    ThumbnailIconEngine(const QString &path, const QSize &size)
        : m_path(path)
        , m_size(size)
    {
    }

    QIconEngine *clone() const override { return new ThumbnailIconEngine(*this); }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    // As an icon made of the decoded image: one size, for the normal look.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        if (mode == QIcon::Normal && state == QIcon::Off)
            return {m_size};
        return {};
    }

private:
    const QIcon &icon()
    {
        if (!m_decoded) {
            m_icon = QIcon(QPixmap::fromImage(ImageUtils::loadThumbnail(m_path, kThumbnailBound)));
            m_decoded = true;
        }
        return m_icon;
    }

    QString m_path;
    QSize m_size;
    QIcon m_icon;
    bool m_decoded = false;
};

// Whether the image decodes, one past the bound never being decoded.
bool decodes(const QString &path)
{
    QImageReader reader(path);
    return Vellor::ImageBound::allows(reader, path) && !reader.read().isNull();
}

QIcon thumbnailIcon(const QString &path)
{
    QImageReader reader(QFileInfo(path).absoluteFilePath());
    reader.setDecideFormatFromContent(true);
    // The size of an image of another format could decode what it holds.
    const QSize size = Vellor::ImageBound::namedSize(reader);
    if (size.isEmpty())
        return QIcon(QPixmap::fromImage(ImageUtils::loadThumbnail(path, kThumbnailBound)));
    return QIcon(new ThumbnailIconEngine(path, size.scaled(kThumbnailBound, kThumbnailBound, Qt::KeepAspectRatio)));
}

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
    m_toolBar = new QToolBar(contents);
    m_replaceAction = new QAction(this);
    m_replaceAction->setObjectName(QStringLiteral("actionReplaceImage"));
    m_toolBar->addAction(m_replaceAction);
    layout->setMenuBar(m_toolBar);
    m_imageList = new QListWidget(contents);
    m_imageList->setIconSize(kThumbnailSize);
    layout->addWidget(m_imageList);
    setWidget(contents);
    retranslate("ImageManagerDock");
    connect(m_replaceAction, &QAction::triggered, this, &ImageManagerDock::handleImageReplace);
    kind = DockKind;
    hide();
    visible = false;
}

void ImageManagerDock::clearImages()
{
    m_imageList->clear();
    m_imagePaths.clear();
    m_linksWhenListed.clear();
}

void ImageManagerDock::appendItem(const QString &path)
{
    const QFileInfo file(path);
    if (m_thumbnails.size() >= kMaxKnownThumbnails && !m_thumbnails.contains(path))
        m_thumbnails.clear();
    Thumbnail &known = m_thumbnails[path];
    if (known.icon.isNull() || known.modified != file.lastModified() || known.size != file.size()) {
        known.icon = thumbnailIcon(path);
        known.modified = file.lastModified();
        known.size = file.size();
    }
    auto *item = new QListWidgetItem(known.icon, QString(), m_imageList);
    item->setSizeHint(kThumbnailSize);
}

void ImageManagerDock::addImage(const QString &path)
{
    logger()->debug(QStringLiteral("Adding image %1").arg(path));
    recoverInterruptedReplacement(path);
    if (!QFileInfo::exists(path)) {
        logger()->warn(QStringLiteral("Attempting to add file that does not exist. Ignored."));
        return;
    }
    // A page asks for its image once more for each panel view and at every reload: no fault.
    if (m_imagePaths.contains(path, Qt::CaseSensitive)) {
        logger()->debug(QStringLiteral("Attempting add same file again. Ignored."));
        return;
    }
    m_imagePaths << path;
    if (Vellor::Files::linkAtName(path))
        m_linksWhenListed.insert(path);
    appendItem(path);
}

void ImageManagerDock::rebuildList()
{
    m_imageList->clear();
    for (const QString &path : qAsConst(m_imagePaths))
        appendItem(path);
}

void ImageManagerDock::handleImageReplace()
{
    const int row = m_imageList->currentRow();
    if (m_imageList->selectedItems().size() != 1 || row < 0 || row >= m_imagePaths.size()) {
        logger()->warn(QStringLiteral("Incorrect selection"));
        return;
    }
    const QString current = m_imagePaths.at(row);
    logger()->debug(QStringLiteral("Replacing file %1").arg(current));
    QString why;
    if (!Vellor::Files::liesInside(m_bookFolder, current, &why)) {
        logger()->warn(QStringLiteral("Image replace refused: %1").arg(why));
        const QString message = BookPath::refusal(current, m_bookFolder);
        emit imageReplaceFailed(message);
        QMessageBox::warning(this, kProductName, message);
        return;
    }

    const QString folder = QFileUtils::dialogStartFolder(QSettings().value(kFolderKey).toString());
    const QString filter = tr("Images (*.%1)").arg(QFileInfo(current).suffix());
    const QString chosen = QFileUtils::chosenPath(
        QFileDialog::getOpenFileName(this, tr("Choose Image to Replace"), folder, filter));
    if (chosen.isEmpty())
        return;
    // Nothing the editor would then refuse to read is written over the book's image.
    QString refusal;
    if (!Vellor::ImageBound::allowsFile(chosen, &refusal)) {
        logger()->warn(QStringLiteral("Image replace refused: %1 is not within the image bound").arg(chosen));
        emit imageReplaceFailed(refusal.isEmpty() ? Vellor::ImageBound::unreadable(chosen) : refusal);
        return;
    }

    const double oldAspect = aspectOf(current);
    const double newAspect = aspectOf(chosen);
    if (oldAspect > 0 && newAspect > 0 && std::fabs(oldAspect - newAspect) > kAspectTolerance) {
        QMessageBox box(QMessageBox::NoIcon, kProductName,
                        tr("This image has different aspect ratio than that of the original image. It may cause "
                           "problems. Do you still want to continue ?"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Cancel);
        if (box.exec() != QMessageBox::Ok)
            return;
    }
    if (replaceFile(current, chosen)) {
        m_thumbnails.remove(current);
        rebuildList();
        emit imageReplaced();
    }
}

bool ImageManagerDock::replaceFile(const QString &current, const QString &chosen)
{
    recoverInterruptedReplacement(current);
    QFile source(chosen);
    QByteArray bytes;
    QString refusal;
    if (source.open(QIODevice::ReadOnly)) {
        if (source.size() > Vellor::ImageBound::kLargestImageFile)
            refusal = Vellor::ImageBound::fileRefusal(chosen, source.size());
        else
            bytes = source.readAll();
    }
    QString error = source.errorString();
    // What is written is checked, not the file as it was when chosen.
    if (refusal.isEmpty() && source.error() == QFileDevice::NoError
        && !Vellor::ImageBound::allowsData(bytes, chosen, &refusal) && refusal.isEmpty())
        refusal = Vellor::ImageBound::unreadable(chosen);
    if (!refusal.isEmpty()) {
        logger()->warn(QStringLiteral("Image replace refused: %1 is not within the image bound").arg(chosen));
        emit imageReplaceFailed(refusal);
        return false;
    }
    // Written beside the image and renamed over it: interrupted anywhere, the old image or
    // the new one is whole in its place.
    // A link the image's name was when listed is followed; one put there since is replaced.
    const bool read = source.error() == QFileDevice::NoError;
    const bool written = read
                         && (m_linksWhenListed.contains(current)
                                 ? Vellor::Files::writeWholeInside(m_bookFolder, current, bytes, &error)
                                 : Vellor::Files::replaceWholeInside(m_bookFolder, current, bytes, &error));
    if (!written) {
        logger()->warn(QStringLiteral("Can not copy selected file to new location. Image replace failed."));
        logger()->debug(QStringLiteral("%1 -> %2: %3").arg(chosen, current, error));
        emit imageReplaceFailed(tr("Can not copy selected file to new location. Image replace failed."));
        return false;
    }
    return true;
}

void ImageManagerDock::recoverInterruptedReplacement(const QString &image)
{
    // A backup beside the image is what a replacement that moved the image aside before copying
    // the new one left when interrupted; it is read before anything is decided about it.
    const QString backup = image + kBackupSuffix;
    if (!QFileInfo(backup).isFile())
        return;
    // Beside a shared image the backup may be the user's own file: never touched.
    QString why;
    if (!Vellor::Files::liesInside(m_bookFolder, image, &why) || !Vellor::Files::liesInside(m_bookFolder, backup, &why)) {
        logger()->debug(QStringLiteral("The backup %1 is left alone: %2").arg(backup, why));
        return;
    }
    if (!QFileInfo::exists(image)) {
        logger()->warn(QStringLiteral("Putting back the image %1 from the backup of an interrupted replacement").arg(image));
        if (!Vellor::Files::renameInside(m_bookFolder, backup, image))
            logger()->error(QStringLiteral("The image %1 could not be restored from %2").arg(image, backup));
        return;
    }
    QFile kept(backup);
    QFile shown(image);
    const bool same = kept.open(QIODevice::ReadOnly) && shown.open(QIODevice::ReadOnly) && kept.size() == shown.size()
        && kept.readAll() == shown.readAll();
    kept.close();
    shown.close();
    if (!same && !decodes(image) && decodes(backup)) {
        logger()->warn(QStringLiteral("The image %1 does not decode; putting back its backup").arg(image));
        if (!Vellor::Files::renameInside(m_bookFolder, backup, image))
            logger()->error(QStringLiteral("The image %1 could not be restored from %2").arg(image, backup));
        return;
    }
    // The image is whole: the backup is the same image, or the one a finished replacement replaced.
    logger()->info(QStringLiteral("Removing the backup %1 of an interrupted replacement").arg(backup));
    Vellor::Files::removeInside(m_bookFolder, backup);
}

void ImageManagerDock::retranslate(const char *listContext)
{
    Q_UNUSED(kListTexts);
    setWindowTitle(tr("Image Manager"));
    m_imageList->setToolTip(
        QCoreApplication::translate(listContext, "Select an image and click on replace button to replace"));
    m_replaceAction->setText(QCoreApplication::translate(listContext, "Replace Image"));
}

void ImageManagerDock::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate("ImageManager");
    QDockWidget::changeEvent(event);
}
