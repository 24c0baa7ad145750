/*
 * Fills a small question dialog with texts its caller supplies and reports the state of an
 * optional check box. The constructor sets the box's visibility through the same setter as callers
 * do, so the remembered flag and the widget stay in step.
 */
#include "DeleteConfirmationBox.h"

#include "ui_DeleteConfirmationBox.h"

#include "book/Constants.h"

DeleteConfirmationBox::DeleteConfirmationBox(QWidget *parent, bool showCheckBox)
    : QDialog(parent)
    , ui(new Ui::DeleteConfirmationBox)
{
    ui->setupUi(this);
    setWindowTitle(kProductName);
    setCheckBoxVisible(showCheckBox);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

DeleteConfirmationBox::~DeleteConfirmationBox() = default;

void DeleteConfirmationBox::setMessage(const QString &text)
{
    ui->deleteText->setText(text);
}

void DeleteConfirmationBox::setDetailText(const QString &text)
{
    ui->deleteObjects->setText(text);
}

void DeleteConfirmationBox::setCheckBoxText(const QString &text)
{
    ui->additionalCheckBox->setText(text);
}

void DeleteConfirmationBox::setCheckBoxVisible(bool visible)
{
    // Kept apart from the widget because QWidget::isVisible() is also false while the dialog
    // itself is closed, which is when callers may read isChecked().
    m_checkBoxVisible = visible;
    ui->additionalCheckBox->setVisible(visible);
}

void DeleteConfirmationBox::setChecked(bool checked)
{
    ui->additionalCheckBox->setChecked(checked);
}

bool DeleteConfirmationBox::isChecked() const
{
    return m_checkBoxVisible && ui->additionalCheckBox->isChecked();
}
