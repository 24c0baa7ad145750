/*
 * The owner configures the caption, start path, mode and file filter, then reads the result with
 * path(). No signal announces a new choice, so the owner has to ask for it.
 */
#pragma once
// A form field for a path: caption, read-only path and a Browse button for a folder or a file.

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class FileSelectWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FileSelectWidget(QWidget *parent = nullptr);
    FileSelectWidget(const QString &label, const QString &path, bool directoryMode, const QString &filter,
                     QWidget *parent = nullptr);
    ~FileSelectWidget() override;

    void setLabel(const QString &label);
    void setPath(const QString &path);
    QString path() const;
    void setDirectoryMode(bool directoryMode) { m_directoryMode = directoryMode; }
    bool isDirectoryMode() const { return m_directoryMode; }
    void setFilter(const QString &filter) { m_filter = filter; }

public slots:
    void openFileOpenDialog();

protected:
    void changeEvent(QEvent *event) override;

private:
    // The label, field and button are children of this widget, which deletes them; these pointers
    // do not own.
    QLabel *m_label;
    QLineEdit *m_pathField;
    QPushButton *m_browseButton;
    QHBoxLayout *m_layout;
    // Folders by default; m_filter is used only when this is false.
    bool m_directoryMode = true;
    QString m_filter;
};
