/*
 * Shows a path the user can change only by browsing, since the line edit is read-only. The Browse
 * button opens a folder or file chooser, depending on the mode, starting from the path shown. A
 * choice replaces the text, which is itself the stored value that path() returns.
 */
#include "FileSelectWidget.h"

#include "book/QFileUtils.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FileSelectWidget::FileSelectWidget(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_pathField(new QLineEdit(this))
    , m_browseButton(new QPushButton(tr("Browse"), this))
    , m_layout(new QHBoxLayout)
{
    m_pathField->setReadOnly(true);
    m_pathField->setMinimumWidth(100);
    m_layout->addWidget(m_label);
    m_layout->addWidget(m_pathField);
    m_layout->addWidget(m_browseButton);
    setLayout(m_layout);
    connect(m_browseButton, &QPushButton::clicked, this, &FileSelectWidget::openFileOpenDialog);
}

FileSelectWidget::FileSelectWidget(const QString &label, const QString &path, bool directoryMode,
                                   const QString &filter, QWidget *parent)
    : FileSelectWidget(parent)
{
    setLabel(label);
    setPath(path);
    setDirectoryMode(directoryMode);
    setFilter(filter);
}

// The layout goes with the widget; the children are deleted by Qt's parent-child ownership.
FileSelectWidget::~FileSelectWidget() = default;

void FileSelectWidget::setLabel(const QString &label)
{
    m_label->setText(label);
}

void FileSelectWidget::setPath(const QString &path)
{
    m_pathField->setText(path);
}

QString FileSelectWidget::path() const
{
    return m_pathField->text().trimmed();
}

void FileSelectWidget::openFileOpenDialog()
{
    // With no path yet, browsing starts in the home folder.
    QString start = m_pathField->text();
    if (start.isEmpty())
        start = QDir::homePath();
    QString chosen;
    if (m_directoryMode)
        chosen = QFileDialog::getExistingDirectory(this, m_label->text(), start, QFileDialog::ShowDirsOnly);
    else
        chosen = QFileDialog::getOpenFileName(this, m_label->text(), QFileUtils::chosenFolderOf(start), m_filter);
    // A cancelled chooser returns an empty string; the check below then keeps the path already
    // shown.
    chosen = QFileUtils::chosenPath(chosen);
    if (!chosen.isEmpty())
        m_pathField->setText(chosen);
}

void FileSelectWidget::changeEvent(QEvent *event)
{
    // Only the button text belongs to this widget. The caption and filter come from the owner, who
    // has to set them again in the new language.
    if (event->type() == QEvent::LanguageChange)
        m_browseButton->setText(tr("Browse"));
    QWidget::changeEvent(event);
}
