#pragma once
// Lists the findings of a validation: message, then the page it is about.

#include "app/validation/ValidationMessage.h"

#include <QDialog>
#include <QList>

namespace Ui {
class ValidationResultDialog;
}

class ValidationResultDialog : public QDialog
{
    Q_OBJECT

public:
    ValidationResultDialog(QWidget *parent, const QList<ValidationMessage> &messages);
    ~ValidationResultDialog() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::ValidationResultDialog *ui;
    QList<ValidationMessage> m_messages;
};
