#pragma once
// Drives the new-book wizard as a user does: the language combo by keyboard, radio buttons and
// buttons clicked, fields typed, the cover chosen in the real file dialog.

#include <QString>
#include <QStringList>
#include <QWizard>

class QAbstractButton;

// What a user enters in one run of the wizard.
struct NewBookChoice
{
    QString language;           // as listed in the combo, e.g. "Japanese"
    QStringList firstPageClicks; // radio buttons clicked after the language
    QString title;
    QString author;
    QString publisher;
    QString cover;              // an image file, chosen through the Browse button
    QString folder;             // typed over the folder field; empty keeps what the title made
    bool verticalMovement = false;
};

class WizardDriver
{
public:
    explicit WizardDriver(QWizard *wizard) : m_wizard(wizard) {}

    template<typename T>
    T *child(const QString &name) const
    {
        T *widget = m_wizard->findChild<T *>(name);
        if (!widget)
            qFatal("the wizard has no %s", qPrintable(name));
        return widget;
    }
    QAbstractButton *button(QWizard::WizardButton which) const { return m_wizard->button(which); }

    // Types the language's name into the combo box, which jumps to it.
    void chooseLanguage(const QString &name) const;
    // Home: the prompt again.
    void choosePrompt() const;
    void click(const QString &radioName) const;
    // Replaces the field's text by typing, as after selecting all of it.
    void type(const QString &lineEditName, const QString &text) const;
    // Browse, then the file in the file dialog.
    void chooseCover(const QString &path) const;
    void chooseVerticalMovement() const;
    void press(QWizard::WizardButton which) const;
    // Cancel, then answer the question with "Yes" or "No"; returns the question's text.
    QString cancel(const QString &answer) const;

    // Fills both pages; stops before Finish.
    void fill(const NewBookChoice &choice) const;

private:
    QWizard *m_wizard;
};
