/*
 * Turns the choice of a language into defaults for a new book, and offers the same widgets through
 * getters and setters for a stored one. A change of the language box runs updateDefaults, which
 * sets page turn direction, orientation and panel type; a change of panel type runs
 * updatePanelDefaults, which sets the orientation again and, through emitOrientationChanged, the
 * canvas size. m_editMode cuts this chain, so an owner that loads a stored book needs to call
 * setEditMode before the other setters.
 */
#include "PanelSelectionPage.h"

#include "ui_PanelSelectionPage.h"

#include "CanvasSizeField.h"

#include "book/BookMetadata.h"
#include "book/BookUtils.h"
#include "book/Constants.h"
#include "book/QFileUtils.h"
#include "web/dialogs/HelpDialog.h"

#include <QRegularExpression>

namespace {

// Default canvas in pixels; landscape swaps the two. The text in showCanvasSizeHelp repeats both
// numbers and has to change with them.
const int kPortraitWidth = 800;
const int kPortraitHeight = 1280;

} // namespace

PanelSelectionPage::PanelSelectionPage(QWidget *parent)
    : QWizardPage(parent)
    , ui(new Ui::PanelSelectionPage)
{
    ui->setupUi(this);
    // The form's width is a floor: a longer translation of a question widens the page, not cut.
    setMinimumWidth(qMax(minimumWidth(), minimumSizeHint().width()));
    setTitle(tr("Create a New Book"));
    setSubTitle(tr("Panel Selection"));

    // Other wizard pages can read these buttons by field name. With the unlocked button chosen,
    // both orientation fields are false.
    registerField(QStringLiteral("orientation.portrait"), ui->rb_portrait);
    registerField(QStringLiteral("orientation.landscape"), ui->rb_landscape);
    registerField(QStringLiteral("paneltype.user"), ui->rb_userPanel);
    registerField(QStringLiteral("paneltype.virtual"), ui->rb_virtualPanel);

    connect(ui->cbLang, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PanelSelectionPage::updateDefaults);
    // Watching one button is enough: choosing virtual panels unchecks this one, and toggled fires
    // for that too.
    connect(ui->rb_userPanel, &QRadioButton::toggled, this, &PanelSelectionPage::updatePanelDefaults);
    // clicked fires for the user's clicks but not for setChecked, so setting an orientation from
    // code leaves the canvas size alone. A click on the orientation already chosen sets the
    // default size again.
    for (QRadioButton *button : {ui->rb_portrait, ui->rb_landscape, ui->rb_unlocked})
        connect(button, &QRadioButton::clicked, this, &PanelSelectionPage::emitOrientationChanged);
    connect(ui->btnLanguageSelectionHelp, &QPushButton::clicked, this, &PanelSelectionPage::showLanguageSelectHelp);
    connect(ui->btn_userPanelHelp, &QPushButton::clicked, this, &PanelSelectionPage::showUserPanelHelp);
    connect(ui->btnOrientationHelp, &QPushButton::clicked, this, &PanelSelectionPage::showOrientationHelp);
    connect(ui->btnPageTurnHelp, &QPushButton::clicked, this, &PanelSelectionPage::showPageTurnHelp);
    connect(ui->btnCanvasSizeHelp, &QPushButton::clicked, this, &PanelSelectionPage::showCanvasSizeHelp);

    // The range is told where the size is typed, and a number past it is taken at the nearest
    // limit in plain sight.
    for (CanvasSizeField *field : {ui->spnWidth, ui->spnHeight}) {
        field->setToolTip(tr("%1 to %2 px").arg(field->minimum()).arg(field->maximum()));
        // Both fields report into one label, so the latest adjustment replaces the message before
        // it.
        connect(field, &CanvasSizeField::adjusted, this, [this, field](qlonglong typed, int taken) {
            ui->lblCanvasLimit->setText(tr("Width and height are %1 to %2 px: %3 px became %4 px.")
                                            .arg(field->minimum())
                                            .arg(field->maximum())
                                            .arg(typed)
                                            .arg(taken));
            ui->lblCanvasLimit->show();
        });
    }

    ui->lblRecoUserPanels->hide();
    ui->lblRecoVirtualPanels->hide();
}

PanelSelectionPage::~PanelSelectionPage() = default;

QString PanelSelectionPage::language() const
{
    // Row 0 of the box is the prompt, so the code table is shifted by one: row 1 is the first
    // code. An empty box has index -1 and also gives the empty text.
    const int index = ui->cbLang->currentIndex();
    return index > 0 ? kBookLanguageCodes.value(index - 1) : QString();
}

void PanelSelectionPage::setLanguage(const QString &code)
{
    int index = BookUtils::languageIndex(code);
    // Books of other tools name a region ("ja-JP"): that is still the table's language, and
    // taking it for English would rewrite the book's language on the next accept.
    if (index == 0 && code.compare(kBookLanguageCodes.first(), Qt::CaseInsensitive) != 0) {
        const QRegularExpression subtags(QStringLiteral("[-_]"));
        const QString primary = code.section(subtags, 0, 0);
        // For "ja-JP" the primary part is "ja", and the first table entry with that primary part
        // wins. Without a match, or with an empty code, index stays 0 and the first code is
        // chosen.
        for (int i = 0; i < kBookLanguageCodes.size(); ++i) {
            if (!primary.isEmpty()
                && kBookLanguageCodes.at(i).section(subtags, 0, 0).compare(primary, Qt::CaseInsensitive) == 0) {
                index = i;
                break;
            }
        }
    }
    ui->cbLang->setCurrentIndex(index + 1);
}

bool PanelSelectionPage::isVirtualPanels() const
{
    return !ui->rb_userPanel->isChecked();
}

// Outside edit mode, a real change of the choice replaces orientation and canvas size through
// updatePanelDefaults, provided a language is chosen. Set those two after this one.
void PanelSelectionPage::setVirtualPanels(bool virtualPanels)
{
    (virtualPanels ? ui->rb_virtualPanel : ui->rb_userPanel)->setChecked(true);
}

int PanelSelectionPage::orientation() const
{
    if (ui->rb_portrait->isChecked())
        return BookMetadata::Portrait;
    if (ui->rb_landscape->isChecked())
        return BookMetadata::Landscape;
    return BookMetadata::None;
}

void PanelSelectionPage::setOrientation(int orientation)
{
    switch (orientation) {
    case BookMetadata::Portrait:
        ui->rb_portrait->setChecked(true);
        break;
    case BookMetadata::Landscape:
        ui->rb_landscape->setChecked(true);
        break;
    case BookMetadata::None:
        ui->rb_unlocked->setChecked(true);
        break;
    default:
        break;
    }
}

bool PanelSelectionPage::isRightToLeft() const
{
    return !ui->rb_lr->isChecked();
}

void PanelSelectionPage::setRightToLeft(bool rightToLeft)
{
    (rightToLeft ? ui->rb_rl : ui->rb_lr)->setChecked(true);
}

int PanelSelectionPage::originalWidth() const
{
    return ui->spnWidth->value();
}

void PanelSelectionPage::setOriginalWidth(int width)
{
    ui->spnWidth->setValue(width);
}

int PanelSelectionPage::originalHeight() const
{
    return ui->spnHeight->value();
}

void PanelSelectionPage::setOriginalHeight(int height)
{
    ui->spnHeight->setValue(height);
}

void PanelSelectionPage::setEditMode(bool)
{
    // The argument is not read; each call switches edit mode on. From here on a change of language
    // leaves the other values alone, and updatePanelDefaults does no more than rule out the
    // unlocked orientation for user panels.
    m_editMode = true;
    ui->panelTypeContainer->setEnabled(false);
}

void PanelSelectionPage::setResolutionDisabled(bool disabled)
{
    ui->origResWidget->setEnabled(!disabled);
}

void PanelSelectionPage::initializePage()
{
    // setCurrentIndex signals only a real change, so with the prompt already showing
    // updateDefaults has to be called directly. When the index does change it runs twice, with the
    // same result.
    ui->cbLang->setCurrentIndex(0);
    updateDefaults();
}

bool PanelSelectionPage::validatePage()
{
    // QWizard stays on the page when this returns false. updateDefaults and updatePanelDefaults
    // call it too, so the message already shows before Next is pressed.
    m_errors.clear();
    ui->lblStatus->setText(QString());
    const bool valid = ui->cbLang->currentIndex() != 0;
    if (!valid) {
        // The prompt itself says what is missing; an empty list would show a bare bullet.
        m_errors << tr("Please select language of the book");
        ui->lblStatus->setText(QStringLiteral("<ul><li>") + m_errors.join(QStringLiteral("</li><li>")) +
                               QStringLiteral("</li></ul>"));
    }
    return valid;
}

void PanelSelectionPage::setSectionsEnabled(bool enabled)
{
    // Qt leaves a child that was disabled by itself disabled when its container is enabled again,
    // so the unlocked button stays off for user panels.
    ui->panelTypeContainer->setEnabled(enabled);
    ui->orientationContainer->setEnabled(enabled);
    ui->writingModeContainer->setEnabled(enabled);
}

void PanelSelectionPage::updateDefaults()
{
    // Sent before the edit mode check, so a language change is announced in edit mode too.
    emit completeChanged();
    if (m_editMode)
        return;
    if (!validatePage()) {
        setSectionsEnabled(false);
        return;
    }
    setSectionsEnabled(true);
    emit panelMovementUpdated(0);
    const QString code = language();
    const bool eastAsian = code == QLatin1String("zh") || code == QLatin1String("ja");
    // Checking a panel type runs the panel-type defaults when it changes the choice.
    if (eastAsian) {
        // Orientation is set here as well as in updatePanelDefaults, because that slot does not
        // run when the panel type is already the right one, for example on a change from "zh" to
        // "ja".
        ui->rb_rl->setChecked(true);
        ui->rb_unlocked->setChecked(true);
        ui->rb_virtualPanel->setChecked(true);
    } else {
        ui->rb_lr->setChecked(true);
        ui->rb_portrait->setChecked(true);
        ui->rb_userPanel->setChecked(true);
    }
    ui->lblRecoUserPanels->setVisible(!eastAsian);
    ui->lblRecoVirtualPanels->setVisible(eastAsian);
}

void PanelSelectionPage::updatePanelDefaults()
{
    const bool userPanels = ui->rb_userPanel->isChecked();
    if (m_editMode) {
        if (userPanels) {
            // User panels do not go with an unlocked orientation, so a stored one becomes
            // portrait; a stored portrait or landscape is kept.
            const bool wasUnlocked = ui->rb_unlocked->isChecked();
            ui->rb_unlocked->setEnabled(false);
            if (wasUnlocked)
                ui->rb_portrait->setChecked(true);
        }
        return;
    }
    if (!validatePage()) {
        setSectionsEnabled(false);
        return;
    }
    setSectionsEnabled(true);
    if (userPanels) {
        ui->rb_portrait->setChecked(true);
        ui->rb_unlocked->setEnabled(false);
    } else {
        ui->rb_unlocked->setEnabled(true);
        ui->rb_unlocked->setChecked(true);
    }
    // setChecked sends no clicked signal, so the canvas size has to be set by a direct call.
    emitOrientationChanged();
}

void PanelSelectionPage::emitOrientationChanged()
{
    if (m_editMode)
        return;
    // Unlocked takes the portrait size, 800 x 1280; landscape gives 1280 x 800. A size typed
    // earlier is overwritten.
    const bool landscape = ui->rb_landscape->isChecked() && !ui->rb_portrait->isChecked();
    ui->spnWidth->setValue(landscape ? kPortraitHeight : kPortraitWidth);
    ui->spnHeight->setValue(landscape ? kPortraitWidth : kPortraitHeight);
}

void PanelSelectionPage::showUserPanelHelp()
{
    showHelpPage(QSize(940, 650), QStringLiteral("panel_selection.html"));
}

void PanelSelectionPage::showOrientationHelp()
{
    if (ui->rb_userPanel->isChecked())
        showHelpPage(QSize(640, 410), QStringLiteral("orientation_userpanels.html"));
    else
        showHelpPage(QSize(900, 660), QStringLiteral("orientation_virtualpanels.html"));
}

void PanelSelectionPage::showLanguageSelectHelp()
{
    showHelpText(QSize(400, 100), tr("Panelora will use language of your book to recommend various book settings"));
}

void PanelSelectionPage::showPageTurnHelp()
{
    showHelpText(QSize(400, 110), tr("For page turn direction, select Left-to-Right or Right-to-Left based on the page "
                                     "turn used for language of your book"));
}

void PanelSelectionPage::showCanvasSizeHelp()
{
    showHelpText(QSize(500, 140),
                 tr("Original resolution size reflects the full dimensions of the image. The default values are width: "
                    "800 px, height: 1280 px. <br/>The maximum value permitted for either setting is 1280 px. If the "
                    "image dimensions are wider or taller than 1280 px, please enter scaled down values in correct "
                    "aspect ratio of your images. Vellor will maintain aspect ratio for your book based on values you "
                    "enter."));
}

void PanelSelectionPage::showHelpText(const QSize &size, const QString &text)
{
    HelpDialog dialog(nullptr);
    dialog.setWindowTitle(kProductName);
    dialog.setFixedSize(size);
    dialog.setText(text);
    dialog.exec();
}

void PanelSelectionPage::showHelpPage(const QSize &minimumSize, const QString &fileName)
{
    HelpDialog dialog(nullptr);
    dialog.setWindowTitle(kProductName);
    dialog.setMinimumSize(minimumSize);
    dialog.setHtml(QFileUtils::readTextFile(QFileUtils::helpPath() + fileName));
    dialog.exec();
}
