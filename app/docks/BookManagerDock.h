#pragma once
// The dock beside the page views: the open book's page list, the page and book commands and
// the page tool bar. It follows the book controller's book life cycle, changes pages only
// through the book model and rebuilds its list from the book after every change.

#include "AddNewPageDialog.h"

#include "import/ImageFileImporter.h"
#include "platform/Stop.h"

#include <QDockWidget>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QStringList>

#include <memory>

class BookController;
class FileBrowserTree;
class PageToolbar;
class QMenu;

namespace Ui {
class BookManagerDock;
}
namespace Vellor {
class FixedLayoutBook;
class Page;
}

class BookManagerDock : public QDockWidget
{
    Q_OBJECT

public:
    BookManagerDock(BookController *controller, QWidget *parent);
    ~BookManagerDock() override;

    Vellor::Page *selectedPage() const;
    PageToolbar *pageToolbar() const;
    FileBrowserTree *tree() const;
    Vellor::FixedLayoutBook *book() const { return m_book; }

    // The context menu for the point in the page list, owned by the caller; null where no row is.
    QMenu *contextMenuAt(const QPoint &point);

signals:
    void itemSelectionChanged();
    void bookSaved();
    void pageChanged(Vellor::Page *page);
    // HTML for the console: text in it is escaped.
    void consoleMessage(QString message);
    void menuChanged();
    void pagesAdded();
    void forceShowConsole();
    void showLandscapeMode();

public slots:
    void updateBookManager(bool showDialog);
    void updateBookManager() { updateBookManager(false); }
    void loadBook(Vellor::FixedLayoutBook *book);
    void closeBook();
    void clearBookManager();
    void updateContextMenus();
    void getComicTreeContextMenu(QPoint point);
    void displayBookManagerSettingMenu();
    void showTitleView(bool showDialog);
    void showTitleView() { showTitleView(false); }
    void showThumbnailView(bool showDialog);
    void showThumbnailView() { showThumbnailView(false); }
    void movePages(QList<Vellor::Page *> pages, int index);

    void makeDPS();
    void makeFacingPages();
    void makeAllDPS();
    void makeAllFacingPages();
    void clearPageProperties(bool lastAction = true);
    void clearAllPageProperties();
    void makePairPages(bool dps);
    void insertBlankPage();
    void deleteComicPage();
    void editMetadata();
    void showTOCEditor();
    void editComicBookPaneDetectionSettings();

    bool isPairPages(bool dps);
    bool isDPS() { return isPairPages(true); }
    bool isFacingPages() { return isPairPages(false); }
    bool canFormTwoPageView(Vellor::Page *first, Vellor::Page *second);

    void displayAddNewPageForBookLoad();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void addFixedLayoutBookPages(bool isAdvanced = false, QStringList *selectedFiles = nullptr,
                                 AddNewPageDialog::PAGE_INSERT_POSITION pageInsertPosition =
                                     AddNewPageDialog::INSERT_AT_END);
    void displayAddNewPageDialog();
    void displayAddCustomPageDialog();

private:
    void connectPairingCommands();
    void connectBookCommands();
    void updatePageToolbar();
    void addPageSettingsMenu(QMenu *menu);
    void updateHeaderLabels();
    // Widens the dock's minimum to what the button row needs, so no button shows a cut text.
    void fitButtonRow();
    // A move empties the NCX's navigation map; the pages' names are its entries again.
    void refillNavMap();
    // Adding pages (BookManagerDockPages.cpp)
    // prepared: the book images a PDF or TIFF import made of the images, one an image.
    int addImagePages(const QStringList &images, bool isAdvanced, int index, const QString &baseName,
                      const QVector<Vellor::ImageFileImporter::PreparedPage> *prepared = nullptr);
    // Cuts the pages out of the images with the comic page importer; the number of pages made.
    int addCustomImagePages(const QStringList &images, int index, const QString &baseName);
    // Converts a PDF or TIFF file and adds its pages; the number of pages added, none when the
    // run was stopped.
    template <class Thread>
    int addConvertedPages(const QString &file, bool isAdvanced, int index, class QProgressDialog *progress, bool pdf);
    void showCongratulationBox();
    // The new page's image copy stays in the book only with a save.
    void noteImageCopy(Vellor::Page *page);
    // Waits for the pages that are not in before to have their images, then takes out (and
    // names to the user) those whose image could not be written.
    void dropPagesWithoutImage(const QList<Vellor::Page *> &before);
    // Takes the pages that are not in before back out, with the files made for them, and the
    // page image folder when the run made it.
    void takeBackAddedPages(const QList<Vellor::Page *> &before, bool wasModified, bool hadImageFolder);

    std::unique_ptr<Ui::BookManagerDock> ui;
    Vellor::FixedLayoutBook *m_book = nullptr;
    // The main window adopts the tool bar: whichever goes first takes it along.
    QPointer<PageToolbar> m_pageToolbar;
    BookController *m_controller = nullptr;
    // The stop of the Add Pages run under way: its Cancel, or the program's end.
    Vellor::Stop m_addStop;
    QMenu *m_addMenu = nullptr;
    QMenu *m_bookMenu = nullptr;
    QMenu *m_pageSettingsMenu = nullptr;
    int m_formMinimumWidth = 0;
};
