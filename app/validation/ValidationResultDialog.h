#pragma once
// Lists the findings of a validation: message, then the page it is about. Opens large enough
// to show every finding whole (within the screen); long findings wrap in their rows.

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
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Column widths and window size from the texts of the findings.
    void fitToFindings();

    Ui::ValidationResultDialog *ui;
    QList<ValidationMessage> m_messages;
};
