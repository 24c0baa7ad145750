#pragma once
// The preferences: a category list and the page of the chosen category. The one category,
// General, holds where the previewer program is.

#include <QDialog>
#include <QSettings>

#include <memory>

class FileSelectWidget;

namespace Ui {
class SettingsDialog;
class SettingsGeneral;
}

class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent);
    ~SettingsDialog() override;

    // The previewer location field; null until the General page was first shown.
    FileSelectWidget *previewerField() const;

public slots:
    void changePage(int category);
    // Stores the previewer location and closes.
    void accept() override;
    // Closing stores too, exactly like OK.
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::SettingsDialog> ui;
    int m_currentCategory = -1;
    QWidget *m_currentPage = nullptr;
    QSettings m_settings;
    std::unique_ptr<Ui::SettingsGeneral> m_generalForm;
    QWidget *m_generalPage = nullptr;
};
