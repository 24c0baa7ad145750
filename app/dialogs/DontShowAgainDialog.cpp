#include "DontShowAgainDialog.h"

#include "ui_DontShowAgainDialog.h"

DontShowAgainDialog::DontShowAgainDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DontShowAgainDialog)
{
    ui->setupUi(this);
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
