#pragma once
// A message with a "Don't show this again" check box; the caller keeps the answer.

#include <QDialog>

#include <memory>

namespace Ui {
class DontShowAgainDialog;
}

class DontShowAgainDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DontShowAgainDialog(QWidget *parent);
    ~DontShowAgainDialog() override;

    void setMessage(const QString &text);
    // Read after exec(), whatever closed the dialog.
    bool dontShowAgain() const;

private:
    std::unique_ptr<Ui::DontShowAgainDialog> ui;
};
