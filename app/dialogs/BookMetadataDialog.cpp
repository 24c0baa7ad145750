/*
 * Loads a metadata record into two wizard pages hosted as tabs and, on OK, writes their values
 * back into the dialog's own copy. The record goes in through load(), and after a successful
 * accept() the caller reads it back through metadata(). No wizard drives the pages here, so the
 * dialog runs their validation itself, to enable OK and again before accepting. A change of
 * orientation first passes a confirmation, which compares it with the orientation last agreed on
 * and may swap the original width and height.
 */
#include "BookMetadataDialog.h"

#include "ui_BookMetadataDialog.h"

#include "app/wizard/MetaDataPage.h"
#include "app/wizard/PanelSelectionPage.h"
#include "book/Constants.h"
#include "platform/Logger.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

PX_LOGGER("BookMetadataDialog")

const char *const kModeChangeWarning =
    QT_TRANSLATE_NOOP("BookMetadataDialog", "Changing the mode may degrade the images. Do you want to continue?");
// Id for a new cover when the record's present cover has a null id; an existing id is carried over
// to the new image.
const QString kDefaultCoverId = QStringLiteral("cover-image");

} // namespace

BookMetadataDialog::BookMetadataDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::BookMetadataDialog)
{
    ui->setupUi(this);
    m_panelPage = new PanelSelectionPage(this);
    m_metadataPage = new MetaDataPage(this);
    ui->tabWidget->addTab(m_panelPage, tr("Panels"));
    ui->tabWidget->addTab(m_metadataPage, tr("Metadata"));
    ui->tabWidget->setCurrentIndex(0);

    connect(m_panelPage, &PanelSelectionPage::panelMovementUpdated, m_metadataPage,
            &MetaDataPage::setPanelMovementDirection);
    connect(m_panelPage, &PanelSelectionPage::orientationChanged, this, &BookMetadataDialog::confirmOrientationChange);
    connect(m_panelPage, &QWizardPage::completeChanged, this, &BookMetadataDialog::handleCompleteChanged);
    connect(m_metadataPage, &QWizardPage::completeChanged, this, &BookMetadataDialog::handleCompleteChanged);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &BookMetadataDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &BookMetadataDialog::reject);
    connect(m_panelPage, &PanelSelectionPage::emitConsoleMessage, this, &BookMetadataDialog::emitConsoleMessage);
    connect(m_metadataPage, &MetaDataPage::emitConsoleMessage, this, &BookMetadataDialog::emitConsoleMessage);

    // The panel page never announces a clicked orientation itself; here, where the page is
    // always in edit mode, a click asks whether the images may be changed.
    for (const char *name : {"rb_portrait", "rb_landscape", "rb_unlocked"}) {
        // The buttons are looked up by object name, and a name that is not found is skipped.
        // clicked() comes from the user and not from setChecked(), so setting the orientation in
        // code raises no question by this route. The signal emitted here reaches
        // confirmOrientationChange() through the connection above.
        if (auto *button = m_panelPage->findChild<QRadioButton *>(QLatin1String(name))) {
            connect(button, &QRadioButton::clicked, this,
                    [this] { emit m_panelPage->orientationChanged(m_panelPage->orientation()); });
        }
    }

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

BookMetadataDialog::~BookMetadataDialog() = default;

BookMetadata BookMetadataDialog::metadata() const
{
    return m_metadata;
}

void BookMetadataDialog::setResolutionDisabled(bool disabled)
{
    m_panelPage->setResolutionDisabled(disabled);
}

QString BookMetadataDialog::inBookFolder(const QString &path) const
{
    // An empty path has to stay empty: resolved against the folder it would name the folder
    // itself, and load() would then pass that on as a cover or contents page. A path that is
    // already absolute comes back unchanged.
    if (path.isEmpty())
        return QString();
    return QDir(m_metadata.bookDirectory()).absoluteFilePath(path);
}

void BookMetadataDialog::load(BookMetadata metadata)
{
    m_metadata = metadata;
    // The baseline for confirmOrientationChange(). It is set before the pages are filled, so an
    // orientation signal carrying the record's own value asks nothing.
    m_orientation = m_metadata.orientation();
    const bool manga = int(m_metadata.bookType) == Vellor::MangaBookType;
    m_metadataPage->setVirtualPanels(manga);
    // Edit mode first, so that choosing the language below sets no defaults.
    m_panelPage->setEditMode(true);
    m_metadataPage->setEditMode(true);

    m_panelPage->setLanguage(m_metadata.language());
    m_panelPage->setVirtualPanels(manga);
    m_panelPage->setOrientation(m_metadata.orientation());
    m_panelPage->setRightToLeft(m_metadata.isRightToLeft());
    m_panelPage->setOriginalWidth(m_metadata.originalWidth());
    m_panelPage->setOriginalHeight(m_metadata.originalHeight());

    m_metadataPage->setTitle(m_metadata.title());
    m_metadataPage->setAuthor(m_metadata.author());
    m_metadataPage->setPublisher(m_metadata.publisher());
    m_metadataPage->setBookDirectory(m_metadata.bookDirectory());
    const QString cover = inBookFolder(m_metadata.coverImage().path());
    if (!cover.isEmpty())
        m_metadataPage->setCoverImage(cover);
    const QString toc = inBookFolder(m_metadata.tocPage());
    if (!toc.isEmpty())
        m_metadataPage->setTocPage(toc);
    m_metadataPage->setBorderWidth(m_metadata.borderWidth);
    m_metadataPage->setBorderColor(m_metadata.borderColor);
    m_metadataPage->setPanelMovementDirection(m_metadata.isVertical() ? 1 : 0);
}

void BookMetadataDialog::handleCompleteChanged()
{
    // The metadata page is validated only if the panel page passes; one failure is enough to
    // disable OK.
    const bool valid = m_panelPage->validatePage() && m_metadataPage->validatePage();
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(valid);
}

bool BookMetadataDialog::isNewCover(const QString &shown) const
{
    // A record without a cover takes any cover; otherwise the two files are compared by
    // their cleaned absolute paths, never as parts of one another.
    const QString recorded = m_metadata.coverImage().path();
    if (recorded.isEmpty())
        return true;
    // The recorded path may be relative to the book folder, so it is resolved first: "img/c.jpg"
    // in "/b" becomes "/b/img/c.jpg", and a shown "/b/./img/c.jpg" counts as the same cover.
    return QDir::cleanPath(QFileInfo(shown).absoluteFilePath()) != QDir::cleanPath(inBookFolder(recorded));
}

void BookMetadataDialog::accept()
{
    // Both pages are validated before either result is used, so the second check runs even when
    // the first fails. If both fail, the panel tab is the one brought forward, and the record is
    // still untouched.
    const bool panelsValid = m_panelPage->validatePage();
    const bool metadataValid = m_metadataPage->validatePage();
    if (!panelsValid) {
        ui->tabWidget->setCurrentWidget(m_panelPage);
        return;
    }
    if (!metadataValid) {
        ui->tabWidget->setCurrentWidget(m_metadataPage);
        return;
    }

    m_metadata.setLanguage(m_panelPage->language());
    m_metadata.setOriginalWidth(m_panelPage->originalWidth());
    m_metadata.setOriginalHeight(m_panelPage->originalHeight());
    m_metadata.setAuthor(m_metadataPage->author());
    m_metadata.setTitle(m_metadataPage->title());
    m_metadata.setPublisher(m_metadataPage->publisher());

    const CoverImage cover = m_metadata.coverImage();
    const QString id = cover.id().isNull() ? kDefaultCoverId : cover.id();
    const QString shown = m_metadataPage->coverImage();
    // An unchanged cover is not written back, which keeps the path in the record as it was instead
    // of replacing it with the absolute one that load() showed.
    if (isNewCover(shown))
        m_metadata.setCoverImage(CoverImage(id, shown));

    m_metadata.borderWidth = m_metadataPage->borderWidth();
    m_metadata.borderColor = m_metadataPage->borderColor();
    m_metadata.setOrientation(m_panelPage->orientation());
    m_metadata.setRightToLeft(m_panelPage->isRightToLeft() ? 1 : 0);
    m_metadata.setVertical(m_metadataPage->isVerticalPanelMovement() ? 1 : 0);
    m_metadata.setTocPage(m_metadataPage->tocPage());
    QDialog::accept();
}

void BookMetadataDialog::confirmOrientationChange(int orient)
{
    // m_orientation is the last confirmed value, so picking the current mode again asks nothing.
    // This also ends any repeated signal when a refused change is set back below.
    if (orient == m_orientation)
        return;
    QMessageBox box(QMessageBox::NoIcon, kProductName, tr(kModeChangeWarning), QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    // Escape and the close button answer as Cancel does.
    if (box.clickedButton() != box.button(QMessageBox::Ok)) {
        // Refused: the page returns to the confirmed orientation, while m_orientation and the
        // resolution stay as they were.
        m_panelPage->setOrientation(m_orientation);
        return;
    }
    logger()->info(QStringLiteral("Changing orientation of the book"));
    // The two orientations differ here, so exactly one of them can be landscape. Going from
    // portrait to landscape turns 800 x 1200 into 1200 x 800, and going back restores it; a change
    // between portrait and unlocked leaves the numbers alone.
    if (m_orientation == BookMetadata::Landscape || orient == BookMetadata::Landscape)
        swapOriginalResolution();
    m_orientation = orient;
}

void BookMetadataDialog::swapOriginalResolution()
{
    // The width is kept aside because the next call overwrites it before the height is set.
    const int width = m_panelPage->originalWidth();
    m_panelPage->setOriginalWidth(m_panelPage->originalHeight());
    m_panelPage->setOriginalHeight(width);
}
