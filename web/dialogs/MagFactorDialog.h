#pragma once

#include <QDialog>

class QSignalMapper;
namespace Ui { class MagFactorDialog; }

// Asks for one panel's magnification, 100 to 250 percent with four presets; the result is a
// factor (percent / 100), or -1.0 unless the user pressed OK.
class MagFactorDialog : public QDialog
{
    Q_OBJECT

public:
    MagFactorDialog(int level, QWidget *parent = nullptr);
    ~MagFactorDialog() override;

    double factor() const { return m_factor; }

public slots:
    int exec() override;
    void setMagnificationLevel(int level);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::MagFactorDialog *ui;
    QSignalMapper *m_actionMapper;
    double m_factor;
};
