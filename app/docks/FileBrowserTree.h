#pragma once
// The page list of the book manager: the book row and, under it, the pages in book order, as
// titles or as thumbnails with pair rows. The rows point at pages they do not own: the owner
// refills the tree after every change of the book's pages. A page's thumbnail is made when its
// row is first drawn, off the user-interface thread; until then the row shows a stand-in.

#include <QList>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QTreeWidget>

#include <functional>

class QThreadPool;
class QTimer;

class FileBrowserDelegate;

namespace Vellor {
class Page;
}

class FileBrowserTree : public QTreeWidget
{
    Q_OBJECT

public:
    enum ViewMode { ThumbnailView = 0, TitleView = 1 };
    enum ItemType { BookItem = 0, PageItem = 1, NoItem = 2 };

    explicit FileBrowserTree(QWidget *parent = nullptr);
    ~FileBrowserTree() override;

    void setViewMode(int mode);
    int viewMode() const { return m_viewMode; }

    QTreeWidgetItem *addBookItem(const QString &title, const QString &headerLabel);
    QTreeWidgetItem *addPageItem(Vellor::Page *page);
    QTreeWidgetItem *addPagePairItem(Vellor::Page *left, Vellor::Page *right);
    void setBookTitle(const QString &title);
    // The list's caption: it heads the column seen first, also when a book that reads right to
    // left lays the columns out from the right.
    void setHeaderLabel(const QString &label);

    Vellor::Page *selectedPage() const;
    QList<Vellor::Page *> selectedPages(bool wholeRows) const;
    // Both pages of the one selected pair row of the thumbnail view, else two nulls.
    QPair<Vellor::Page *, Vellor::Page *> selectedPagePair() const;
    Vellor::Page *pageAt(const QPoint &pos) const;
    Vellor::Page *pageAt(int row, int column) const;
    int itemTypeAt(const QPoint &pos) const;

    static Vellor::Page *pageOf(const QTreeWidgetItem *item, int column);

    // Reads the pages' files into their models a slice at a time while the event loop is idle,
    // the rows in view first: a page's row is named without it, and its thumbnail waits for it.
    void parsePagesWhenIdle(const QList<Vellor::Page *> &pages);
    // While viewLoading says a page is loading for the author to see, only the rows in view are
    // parsed: the rest wait until it is shown.
    void setViewLoading(std::function<bool()> viewLoading) { m_viewLoading = std::move(viewLoading); }

signals:
    void itemMoved(QList<Vellor::Page *> pages, int index);
    void itemEdited(int index, QString text);
    void itemPropertyChanged(Vellor::Page *page);

public slots:
    void dataModified(QWidget *editor);
    void changePageName(QString name);
    void changePageIndex(QString number);
    void changePageProperty(int flag);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void changeEvent(QEvent *event) override;

private:
    // Starts making the page's thumbnail, once at a time; the rows are drawn again with it.
    void requestThumbnail(Vellor::Page *page) const;
    // One slice of parsePagesWhenIdle.
    void parseSomePages();
    QTreeWidgetItem *bookItem() const;
    int usedColumns(const QTreeWidgetItem *item) const;
    void markBookModified(Vellor::Page *page);
    void placeHeaderLabel();

    FileBrowserDelegate *m_delegate;
    QList<QTreeWidgetItem *> m_draggedItems;
    int m_viewMode = TitleView;
    QString m_headerLabel;
    // Thumbnails are decoded there, so that the list answers while they are made.
    QThreadPool *m_thumbnailPool;
    mutable QSet<quintptr> m_thumbnailsPending;
    // Pages left to parse, in book order, and the zero-delay timer that parses them.
    QList<QPointer<Vellor::Page>> m_unparsed;
    QTimer *m_parseTimer;
    std::function<bool()> m_viewLoading;
};
