/*
 * Sets up the two pages, steers the Next and Finish buttons by the pages' own checks and gathers
 * the values of both into one record. A page's completeChanged, a change of page and the window's
 * activation all lead to handleCompleteChanged(), which validates the current page and switches
 * its button. The movement direction chosen on the first page reaches the second through a signal.
 * accept() builds the record before the dialog closes.
 */
#include "NewBookWizard.h"

#include "MetaDataPage.h"
#include "PanelSelectionPage.h"
#include "SideBarWidget.h"

#include "book/BookPath.h"
#include "book/BookType.h"
#include "book/Constants.h"
#include "book/CoverImage.h"
#include "platform/Logger.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

namespace {

// The ids double as side bar positions: currentIdChanged hands an id straight to setCurrentItem(),
// so the items have to be added in this order.
enum PageId { PanelSelectionId = 0, MetaDataId = 1 };

// MetaDataPage's folder chooser reads the same key for its starting folder.
const QString kNewDirectoryKey = QStringLiteral("comics.new.directory");
const QString kCoverImageManifestId = QStringLiteral("cover-image");

PX_LOGGER("NewBookWizard")

} // namespace

NewBookWizard::NewBookWizard(QWidget *parent)
    : QWizard(parent)
{
    setWindowTitle(kProductName);
    // One look on every platform: the steps beside the pages, no page headers.
    setWizardStyle(QWizard::MacStyle);
    // Subtitles stay off the pages but still name the steps in the side bar.
    setOption(QWizard::IgnoreSubTitles, true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_sideBar = new SideBarWidget(this);
    setSideWidget(m_sideBar);

    m_panelSelectionPage = new PanelSelectionPage(this);
    connect(m_panelSelectionPage, &PanelSelectionPage::emitConsoleMessage, this, &NewBookWizard::emitConsoleMessage);
    setPage(PanelSelectionId, m_panelSelectionPage);
    connect(m_panelSelectionPage, &QWizardPage::completeChanged, this, &NewBookWizard::handleCompleteChanged);
    m_sideBar->addItem(m_panelSelectionPage->subTitle());

    m_metaDataPage = new MetaDataPage(this);
    // handleCompleteChanged() goes by this flag to pick Finish rather than Next.
    m_metaDataPage->setCommitPage(true);
    connect(m_metaDataPage, &MetaDataPage::emitConsoleMessage, this, &NewBookWizard::emitConsoleMessage);
    setPage(MetaDataId, m_metaDataPage);
    connect(m_metaDataPage, &QWizardPage::completeChanged, this, &NewBookWizard::handleCompleteChanged);
    m_sideBar->addItem(m_metaDataPage->subTitle());

    connect(m_panelSelectionPage, &PanelSelectionPage::panelMovementUpdated, m_metaDataPage,
            &MetaDataPage::setPanelMovementDirection);

    setStartId(PanelSelectionId);
    m_sideBar->setCurrentItem(PanelSelectionId);
    connect(this, &QWizard::currentIdChanged, m_sideBar, &SideBarWidget::setCurrentItem);

    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    button(NextButton)->setFocusPolicy(Qt::StrongFocus);
    // Off at the start; handleCompleteChanged() turns it on once the first page passes its check.
    button(NextButton)->setEnabled(false);
    connect(this, &QWizard::currentIdChanged, this, &NewBookWizard::handleCompleteChanged);

    setButtonText(BackButton, tr("Go Back"));
    setButtonText(NextButton, tr("Continue"));
    setButtonText(CancelButton, tr("Cancel"));
    setButtonText(FinishButton, tr("Start Adding Pages"));
}

NewBookWizard::~NewBookWizard() = default;

QString NewBookWizard::bookDirectory() const
{
    return m_metaDataPage->bookDirectory();
}

void NewBookWizard::handleCompleteChanged()
{
    // No page is current until the wizard has started, yet a page may already signal a change.
    QWizardPage *page = currentPage();
    if (!page)
        return;
    bool valid = page->validatePage();
    // A folder refused now may be made or emptied outside the wizard: the button stays usable
    // and checks the folder again when pressed.
    if (!valid && page == m_metaDataPage)
        valid = m_metaDataPage->entriesValid();
    button(page->isCommitPage() ? FinishButton : NextButton)->setEnabled(valid);
}

bool NewBookWizard::event(QEvent *event)
{
    // Runs in addition to the normal handling: the event still goes to QWizard, whose result is
    // returned.
    if (event->type() == QEvent::WindowActivate)
        handleCompleteChanged();
    return QWizard::event(event);
}

void NewBookWizard::accept()
{
    // A fresh record drops the values of an earlier press of Finish that did not close the wizard.
    m_metadata = BookMetadata();
    m_metadata.bookType = m_panelSelectionPage->isVirtualPanels() ? Vellor::MangaBookType : Vellor::ComicBookType;
    m_metadata.setLanguage(m_panelSelectionPage->language());
    m_metadata.setOriginalWidth(m_panelSelectionPage->originalWidth());
    m_metadata.setOriginalHeight(m_panelSelectionPage->originalHeight());
    m_metadata.setAuthor(m_metaDataPage->author());
    m_metadata.setTitle(m_metaDataPage->title());
    m_metadata.setPublisher(m_metaDataPage->publisher());
    // Resolved once, as an open resolves a book's path: the folder made, marked, written and
    // opened again later is the one the system finds, also after a ".." that follows a link.
    const QString folder = BookPath::chosenFolder(bookDirectory());
    m_metadata.setBookDirectory(folder);
    m_metadata.setCoverImage(CoverImage(kCoverImageManifestId, m_metaDataPage->coverImage()));
    m_metadata.borderWidth = m_metaDataPage->borderWidth();
    m_metadata.borderColor = m_metaDataPage->borderColor();
    m_metadata.setOrientation(m_panelSelectionPage->orientation());
    m_metadata.setVertical(m_metaDataPage->isVerticalPanelMovement() ? 1 : 0);
    m_metadata.setRightToLeft(m_panelSelectionPage->isRightToLeft() ? 1 : 0);
    m_metadata.setTocPage(m_metaDataPage->tocPage());

    // The next new book starts beside this one.
    QSettings settings;
    // For "/books/x" this stores "/books", the parent and not the new book's own folder.
    settings.setValue(kNewDirectoryKey, QFileInfo(folder).path());
    logger()->debug(QStringLiteral("New book in %1").arg(folder));
    // QWizard validates the current page once more here and stays open if that fails, so a filled
    // record alone does not mean that the run was accepted.
    QWizard::accept();
}

// QDialog also sends Escape and the closing of the window here, so those ask as well.
void NewBookWizard::reject()
{
    QMessageBox box;
    box.setWindowTitle(kProductName);
    box.setText(tr("Are you sure you want to cancel ?"));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    if (box.exec() == QMessageBox::Yes)
        QWizard::reject();
}
