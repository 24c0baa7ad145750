#include "DontShowAgainDialog.h"

#include "ui_DontShowAgainDialog.h"

DontShowAgainDialog::DontShowAgainDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DontShowAgainDialog)
{
    ui->setupUi(this);
    // A message box: the text keeps clear of the window's sides, and nothing to minimise or
    // maximise.
    ui->text->setContentsMargins(12, 12, 12, 6);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

DontShowAgainDialog::~DontShowAgainDialog() = default;

void DontShowAgainDialog::setMessage(const QString &text)
{
    ui->text->setText(text);
}

bool DontShowAgainDialog::dontShowAgain() const
{
    return ui->isDontShow->isChecked();
}
