/*
 * Lets the user pick a percentage with preset buttons or a spin box and keeps it as a factor. Both
 * inputs lead to setMagnificationLevel(), which brings buttons, spin box and factor into line. A
 * rejected exec() puts the cancelled value back.
 */
#include "MagFactorDialog.h"
#include "ui_MagFactorDialog.h"

#include "book/Constants.h"

#include <QSignalMapper>

namespace {
const double kCancelled = -1.0;
const double kPercent = 100.0;
} // namespace

MagFactorDialog::MagFactorDialog(int level, QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , ui(new Ui::MagFactorDialog)
{
    ui->setupUi(this);
    setWindowTitle(kProductName);
    m_factor = kCancelled;
    m_actionMapper = new QSignalMapper(this);
    const QList<QPair<QPushButton *, int>> presets = {
        {ui->btn100, 100}, {ui->btn125, 125}, {ui->btn150, 150}, {ui->btn250, 250}};
    for (const auto &preset : presets) {
        connect(preset.first, &QPushButton::clicked, m_actionMapper,
                static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
        m_actionMapper->setMapping(preset.first, preset.second);
    }
    connect(m_actionMapper, &QSignalMapper::mappedInt, this, &MagFactorDialog::setMagnificationLevel);
    connect(ui->spinBoxMagnificationLevel, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MagFactorDialog::setMagnificationLevel);
    // Already replaces kCancelled with the factor for level, so factor() tells a confirmed choice
    // from a cancelled one only after exec() returns.
    setMagnificationLevel(level);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

MagFactorDialog::~MagFactorDialog()
{
    delete ui;
}

int MagFactorDialog::exec()
{
    const int result = QDialog::exec();
    // Escape and closing the window end in Rejected too.
    if (result == QDialog::Rejected)
        m_factor = kCancelled;
    return result;
}

void MagFactorDialog::setMagnificationLevel(int level)
{
    for (QPushButton *button : {ui->btn100, ui->btn125, ui->btn150, ui->btn250})
        button->setChecked(false);
    // A changed value re-enters this method through valueChanged; the nested setValue() changes
    // nothing, so it stops there.
    ui->spinBoxMagnificationLevel->setValue(level);
    switch (level) {
    case 100: ui->btn100->setChecked(true); m_factor = 1.0; break;
    case 125: ui->btn125->setChecked(true); m_factor = 1.25; break;
    case 150: ui->btn150->setChecked(true); m_factor = 1.5; break;
    case 250: ui->btn250->setChecked(true); m_factor = 2.5; break;
    // Read back from the spin box, which limits the value to its own range: 130 gives 1.3, and no
    // preset is lit.
    default: m_factor = ui->spinBoxMagnificationLevel->value() / kPercent; break;
    }
}

void MagFactorDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setWindowTitle(kProductName);
    }
    QDialog::changeEvent(event);
}
