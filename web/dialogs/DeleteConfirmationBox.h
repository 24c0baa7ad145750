#pragma once
// Asks before something is removed; the optional check box asks for the stronger removal. The
// panel list and the book manager both ask with it.

#include <QDialog>

#include <memory>

namespace Ui {
class DeleteConfirmationBox;
}

class DeleteConfirmationBox : public QDialog
{
    Q_OBJECT

public:
    DeleteConfirmationBox(QWidget *parent, bool showCheckBox);
    ~DeleteConfirmationBox() override;

    void setMessage(const QString &text);
    void setDetailText(const QString &text);
    void setCheckBoxText(const QString &text);
    void setCheckBoxVisible(bool visible);
    bool isCheckBoxVisible() const { return m_checkBoxVisible; }
    void setChecked(bool checked);
    // A hidden check box never asks for the stronger removal, whatever its state.
    bool isChecked() const;

private:
    std::unique_ptr<Ui::DeleteConfirmationBox> ui;
    bool m_checkBoxVisible = false;
};
