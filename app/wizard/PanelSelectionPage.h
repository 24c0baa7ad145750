#pragma once
// First page of the new-book wizard, also the "Panels" tab of the book metadata dialog:
// the book's language, panel type, orientation, page turn direction and canvas size. A
// language sets the defaults of everything below it; in edit mode it sets nothing.

#include <QStringList>
#include <QWizardPage>

#include <memory>

namespace Ui {
class PanelSelectionPage;
}

class PanelSelectionPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit PanelSelectionPage(QWidget *parent);
    ~PanelSelectionPage() override;

    // "" while the prompt is chosen, otherwise the chosen language's code.
    QString language() const;
    // A code that is not a book language, and the empty text, choose English.
    void setLanguage(const QString &code);
    bool isVirtualPanels() const;
    void setVirtualPanels(bool virtualPanels);
    // BookMetadata::Orientation: 0 portrait, 1 landscape, 2 unlocked.
    int orientation() const;
    // Any other value than 0, 1 and 2 changes nothing.
    void setOrientation(int orientation);
    bool isRightToLeft() const;
    void setRightToLeft(bool rightToLeft);
    int originalWidth() const;
    void setOriginalWidth(int width);
    int originalHeight() const;
    void setOriginalHeight(int height);
    // Edit mode cannot be left again: the panel type is fixed and nothing sets defaults.
    void setEditMode(bool editMode);
    void setResolutionDisabled(bool disabled);

    void initializePage() override;
    // Valid once a language is chosen; lists what is missing in the status label otherwise.
    bool validatePage() override;

signals:
    // Never emitted by the page; its owners connect it.
    void orientationChanged(int orientation);
    void emitConsoleMessage(QString msg);
    // Always 0, horizontal movement of the virtual panels.
    void panelMovementUpdated(int dir);

public slots:
    void updateDefaults();
    void updatePanelDefaults();
    void showUserPanelHelp();
    void showOrientationHelp();
    void emitOrientationChanged();
    void showLanguageSelectHelp();
    void showPageTurnHelp();
    void showCanvasSizeHelp();

private:
    void setSectionsEnabled(bool enabled);
    // A modal help dialog without parent, destroyed when it is closed.
    void showHelpText(const QSize &size, const QString &text);
    void showHelpPage(const QSize &minimumSize, const QString &fileName);

    std::unique_ptr<Ui::PanelSelectionPage> ui;
    QStringList m_errors;
    bool m_editMode = false;
};
