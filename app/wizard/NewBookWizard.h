#pragma once
// The two-page dialog that describes a new book: panels and language first, then title,
// cover and folder. On finish it holds the book's record; the book controller makes the book.

#include "book/BookMetadata.h"

#include <QWizard>

class MetaDataPage;
class PanelSelectionPage;
class SideBarWidget;

class NewBookWizard : public QWizard
{
    Q_OBJECT

public:
    explicit NewBookWizard(QWidget *parent);
    ~NewBookWizard() override;

    // Valid after an accepted run only; a default record before. Its book folder is the typed
    // one as the system resolves it (BookPath::chosenFolder), the place every file of the book goes.
    BookMetadata bookMetadata() const { return m_metadata; }
    // The folder as the metadata page gives it now, as typed, without trailing separators.
    QString bookDirectory() const;

signals:
    void emitConsoleMessage(QString msg);

public slots:
    void accept() override;
    // Asks first; only Yes closes the wizard.
    void reject() override;
    // The current page validates itself; Next, or Finish on the commit page, follows it.
    void handleCompleteChanged();

protected:
    // Coming back to the wizard checks the current page again: the folder may have been made
    // or emptied meanwhile.
    bool event(QEvent *event) override;

private:
    PanelSelectionPage *m_panelSelectionPage = nullptr;
    MetaDataPage *m_metaDataPage = nullptr;
    BookMetadata m_metadata;
    SideBarWidget *m_sideBar = nullptr;
};
