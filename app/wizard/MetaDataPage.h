#pragma once
// The new book's name, cover and folder, with the panel border and movement settings; the
// wizard's last page and the metadata dialog's "Metadata" tab (edit mode). The page only holds
// and checks values: its owner reads them and builds the book's record.

#include <QColor>
#include <QStringList>
#include <QWizardPage>

#include <memory>

namespace Ui {
class MetaDataPage;
}
class QRegularExpressionValidator;

class MetaDataPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit MetaDataPage(QWidget *parent = nullptr);
    ~MetaDataPage() override;

    void initializePage() override;
    bool validatePage() override;

    // These hide QWizardPage's title(): the wizard's heading stays QWizardPage::title().
    QString title() const;
    void setTitle(const QString &title);
    QString author() const;
    void setAuthor(const QString &author);
    QString publisher() const;
    void setPublisher(const QString &publisher);
    QString coverImage() const;
    void setCoverImage(const QString &path);
    // Without trailing separators (the root keeps its own) and surrounding white space.
    QString bookDirectory() const;
    void setBookDirectory(const QString &folder);
    QString tocPage() const;
    void setTocPage(const QString &path);
    int borderWidth() const;
    void setBorderWidth(int width);
    // The swatch's colour, which follows a valid colour text at each validation.
    QColor borderColor() const;
    void setBorderColor(const QColor &color);
    bool isVerticalPanelMovement() const;

    void setVirtualPanels(bool virtualPanels);
    void setEditMode(bool on);

    // The messages of the last validatePage(), in the order of the checks.
    QStringList errors() const { return m_errors; }
    // The last validatePage() found nothing wrong but, perhaps, the folder: the one thing that
    // can come right outside the page.
    bool entriesValid() const { return m_entriesValid; }

signals:
    void emitConsoleMessage(QString msg);

public slots:
    void setPanelMovementDirection(int d);

protected slots:
    void showFolderSelector();
    void showImageFolderSelector();
    void showTocFolderSelector();
    void showColorChooser();
    void updateFolderPath();

private slots:
    void updateStatus();
    void toggleAdvancedSettings();
    void showCoverImageHelp();

private:
    void updatePanelTabs();
    void setSwatchColor(const QColor &color);
    bool validateFolder();
    bool validateBorderColor();
    bool validateCoverImage();
    bool validateAuthor();
    bool validateTitle();

    bool m_virtualPanels = false;
    std::unique_ptr<Ui::MetaDataPage> ui;
    QRegularExpressionValidator *m_titleValidator = nullptr;
    QStringList m_errors;
    bool m_editMode = false;
    bool m_entriesValid = false;
};
