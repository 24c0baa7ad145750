/*
 * Shows the settings page for the selected category and keeps the previewer location in QSettings.
 * Selecting a row drives changePage(), which takes the old page out of the layout, builds the
 * General page on first use and fills its path field. Both ways of closing go through accept(),
 * which writes the field back. Texts set in code rather than in the forms are set again when the
 * language changes.
 */
#include "SettingsDialog.h"

#include "ui_SettingsDialog.h"
#include "ui_SettingsGeneral.h"

#include "FileSelectWidget.h"

#include "app/runners/DivivaRudodavavHelper.h"

#include <QEvent>
#include <QFileInfo>

namespace {

const QString kPreviewerSetting = QStringLiteral("settings/divivarudodavav");
constexpr int kGeneralCategory = 0;

} // namespace

SettingsDialog::SettingsDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SettingsDialog)
{
    ui->setupUi(this);
    hide();
    // Connected before the row is selected, so that the selection made here already reaches
    // changePage().
    connect(ui->m_categoryList, &QListWidget::currentRowChanged, this, &SettingsDialog::changePage);
    ui->m_categoryList->setCurrentRow(kGeneralCategory);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

SettingsDialog::~SettingsDialog() = default;

FileSelectWidget *SettingsDialog::previewerField() const
{
    // The form is created together with its page, so a null form means the page has not been
    // built.
    return m_generalForm ? m_generalForm->previewerLocation : nullptr;
}

void SettingsDialog::changePage(int category)
{
    // removeWidget() neither hides nor deletes a widget, hence the explicit hide(). The page stays
    // a child of the dialog and can be shown again.
    if (m_currentPage) {
        m_currentPage->hide();
        ui->horizontalLayout->removeWidget(m_currentPage);
        m_currentCategory = -1;
        m_currentPage = nullptr;
    }
    m_currentCategory = category;
    // Other values, including the -1 a list reports when no row is current, leave no page shown.
    if (category != kGeneralCategory)
        return;
    if (!m_generalPage) {
        m_generalPage = new QWidget(this);
        m_generalForm = std::make_unique<Ui::SettingsGeneral>();
        m_generalForm->setupUi(m_generalPage);
        FileSelectWidget *field = m_generalForm->previewerLocation;
        field->setLabel(tr("Vellor Previewer"));
        field->setDirectoryMode(false);
        // The previewer program of this platform, and any file for one installed elsewhere.
        field->setFilter(tr("Vellor Previewer (divivarudodavav*);;All Files (*)"));
    }
    ui->m_pageTitle->setText(tr("General"));
    m_currentPage = m_generalPage;
    ui->horizontalLayout->addWidget(m_generalPage);
    m_generalPage->show();
    const QString registered = Vellor::DivivaRudodavav::DivivaRudodavavHelper::findPreviewer();
    // The found previewer is the default when nothing is stored, and it also replaces a stored
    // location whose file no longer exists.
    QString location = m_settings.value(kPreviewerSetting, registered).toString();
    if (!QFileInfo::exists(location))
        location = registered;
    m_generalForm->previewerLocation->setPath(location);
}

void SettingsDialog::accept()
{
    // If the page was never built there is no field to read, and the stored location is left
    // alone.
    if (m_generalPage)
        m_settings.setValue(kPreviewerSetting, m_generalForm->previewerLocation->path().trimmed());
    QDialog::accept();
}

void SettingsDialog::reject()
{
    accept();
}

void SettingsDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        if (m_generalPage) {
            m_generalPage->setWindowTitle(QCoreApplication::translate("SettingsGeneral", "General"));
            m_generalForm->retranslateUi(m_generalPage);
            // The label and filter were set in code, so the form's retranslateUi() does not bring
            // them back in the new language.
            m_generalForm->previewerLocation->setLabel(tr("Vellor Previewer"));
            m_generalForm->previewerLocation->setFilter(tr("Vellor Previewer (divivarudodavav*);;All Files (*)"));
        }
        if (m_currentCategory == kGeneralCategory)
            ui->m_pageTitle->setText(tr("General"));
    }
    QDialog::changeEvent(event);
}
