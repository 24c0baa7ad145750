/*
 * Edits panel detection parameters over a preview that shades the excluded margins. Both
 * constructors fill params and then run setUp, which loads and measures the image, fills the
 * controls from params and draws; each step needs the one before. Later changes of margin or page
 * lead to updatePreview, which loads an image again only when the page number differs from the one
 * shown. Until accept reads the controls back, params stays as it was given, so a rejected dialog
 * leaves it unchanged.
 */
#include "PaneDetectionSettingsDialog.h"
#include "ui_PaneDetectionSettingsDialog.h"

#include "book/ComicBook.h"
#include "book/Constants.h"
#include "book/ImageUtils.h"
#include "book/Page.h"

#include <QPainter>
#include <QPixmap>

namespace {
const int kOpaque = 255;
} // namespace

PaneDetectionSettingsDialog::PaneDetectionSettingsDialog(Vellor::Comic::PaneDetectionParams pageParams,
                                                         const QImage &pageImage, QWidget *parent,
                                                         int pageIndex)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , ui(new Ui::PaneDetectionSettingsDialog)
    , pageVariantIndex(pageIndex)
{
    ui->setupUi(this);
    setWindowTitle(kProductName);
    params = pageParams;
    previewImage = pageImage;
    ui->chkOverlappingRects->hide();
    setUp();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

PaneDetectionSettingsDialog::PaneDetectionSettingsDialog(Vellor::ComicBook *comicBook, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::PaneDetectionSettingsDialog)
    , book(comicBook)
{
    ui->setupUi(this);
    setWindowTitle(kProductName);
    // Without a book the default parameters stay, and initControls hides the page number, since
    // pageVariantIndex is still -1.
    if (book)
        params = book->getPaneDetectionParams();
    ui->chkOVerrideBookSetting->hide();
    ui->chkOverlappingRects->hide();
    ui->chkOVerrideBookSetting->setEnabled(false);
    setUp();
}

PaneDetectionSettingsDialog::~PaneDetectionSettingsDialog()
{
    delete ui;
}

void PaneDetectionSettingsDialog::setUp()
{
    loadPreviewImage();
    initControls();
    updatePreview(0);
}

void PaneDetectionSettingsDialog::loadPreviewImage()
{
    if (book && book->pageCount() > 0) {
        // The page box gets its range only after the first image: it starts on the first page.
        previewPageIndex = qBound(0, ui->spnPageNum->value() - 1, book->pageCount() - 1);
        if (Vellor::Page *page = book->page(previewPageIndex))
            previewImage = ImageUtils::loadImage(page->getImagePath());
    }
    // Measured before scaling: margins are kept in pixels of the full image, while previewImage
    // has the label's size from here on.
    imageWidth = previewImage.width();
    imageHeight = previewImage.height();
    if (!previewImage.isNull())
        previewImage = previewImage.scaled(ui->lblComicImage->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void PaneDetectionSettingsDialog::initControls()
{
    // Half of the measured image for each side, so that opposite margins can meet but not cross.
    ui->spnLeftMargin->setRange(0, imageWidth / 2);
    ui->spnRightMargin->setRange(0, imageWidth / 2);
    ui->spnTopMargin->setRange(0, imageHeight / 2);
    ui->spnBottomMargin->setRange(0, imageHeight / 2);
    ui->spnLeftMargin->setValue(params.leftMargin);
    ui->spnRightMargin->setValue(params.rightMargin);
    ui->spnTopMargin->setValue(params.topMargin);
    ui->spnBottomMargin->setValue(params.bottomMargin);
    ui->chkOverlappingRects->setChecked(params.overlappingRects);
    ui->chkOVerrideBookSetting->setChecked(params.overrideBookSetting);

    // Pages are numbered from 1 here, as in the page tool bar.
    const bool bookVariant = book != nullptr;
    ui->lblPageNum->setEnabled(bookVariant);
    ui->spnPageNum->setEnabled(bookVariant);
    if (bookVariant) {
        ui->spnPageNum->setRange(1, qMax(1, book->pageCount()));
    } else if (pageVariantIndex >= 0) {
        // A range of one value pins the number: index 4 gives 5 to 5, so the box shows 5.
        ui->spnPageNum->setRange(pageVariantIndex + 1, pageVariantIndex + 1);
    } else {
        ui->lblPageNum->hide();
        ui->spnPageNum->hide();
    }

    // Connected only after the margins and the page range are set, so that filling them draws
    // nothing; setUp draws once at the end.
    connect(ui->hsliderBgColor, &QSlider::valueChanged, this, &PaneDetectionSettingsDialog::updateBgColorLabel);
    for (QSpinBox *margin : {ui->spnLeftMargin, ui->spnRightMargin, ui->spnTopMargin, ui->spnBottomMargin})
        connect(margin, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] { updatePreview(); });
    connect(ui->spnPageNum, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &PaneDetectionSettingsDialog::updatePreview);

    // The background is edited as a grey, taken from the red channel alone. setValue emits nothing
    // when the slider already has that value, hence the direct call after it.
    ui->hsliderBgColor->setValue(params.backgroundColor.red());
    updateBgColorLabel(ui->hsliderBgColor->value());
}

void PaneDetectionSettingsDialog::updateBgColorLabel(int value)
{
    QPalette palette = ui->lblBgColorSelected->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(value, value, value, kOpaque), Qt::SolidPattern));
    ui->lblBgColorSelected->setAutoFillBackground(true);
    ui->lblBgColorSelected->setPalette(palette);
}

// The argument is ignored: it matches the page box's signal, and the page is read from the box
// itself.
void PaneDetectionSettingsDialog::updatePreview(int)
{
    if (book && ui->spnPageNum->value() - 1 != previewPageIndex)
        loadPreviewImage();
    if (previewImage.isNull() || imageWidth <= 0 || imageHeight <= 0)
        return;
    // A fresh copy each time: a pixmap sharing the image's data keeps its cache key, and the
    // label ignores a pixmap with the key it already shows.
    QPixmap pixmap = QPixmap::fromImage(previewImage.copy());
    const int labelWidth = ui->lblComicImage->width();
    const int labelHeight = ui->lblComicImage->height();
    // From image to label pixels, multiplying first: a margin of 100 in an image 2000 wide, on a
    // label 500 wide, gives 25, while 100 / 2000 would already be 0.
    const int left = ui->spnLeftMargin->value() * labelWidth / imageWidth;
    const int right = ui->spnRightMargin->value() * labelWidth / imageWidth;
    const int top = ui->spnTopMargin->value() * labelHeight / imageHeight;
    const int bottom = ui->spnBottomMargin->value() * labelHeight / imageHeight;
    const int w = pixmap.width();
    const int h = pixmap.height();
    const QBrush shade(Qt::black, Qt::Dense4Pattern);
    QPainter painter(&pixmap);
    // The strips overlap in the corners without darkening them, since the pattern has the same
    // origin in each fill.
    painter.fillRect(QRect(0, 0, left, h), shade);
    painter.fillRect(QRect(w - right, 0, right, h), shade);
    painter.fillRect(QRect(0, 0, w, top), shade);
    painter.fillRect(QRect(0, h - bottom, w, bottom), shade);
    painter.end();
    ui->lblComicImage->setPixmap(pixmap);
}

void PaneDetectionSettingsDialog::accept()
{
    params.leftMargin = ui->spnLeftMargin->value();
    params.rightMargin = ui->spnRightMargin->value();
    params.topMargin = ui->spnTopMargin->value();
    params.bottomMargin = ui->spnBottomMargin->value();
    params.overlappingRects = ui->chkOverlappingRects->isChecked();
    params.overrideBookSetting = ui->chkOVerrideBookSetting->isChecked();
    const int grey = ui->hsliderBgColor->value();
    params.backgroundColor = QColor(grey, grey, grey, kOpaque);
    // Stored before QDialog::accept, so that whoever reacts to its accepted signal finds the book
    // up to date.
    if (book)
        book->setPaneDetectionParams(params);
    QDialog::accept();
}

void PaneDetectionSettingsDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi may put the form's own title back.
        setWindowTitle(kProductName);
    }
    QDialog::changeEvent(event);
}
