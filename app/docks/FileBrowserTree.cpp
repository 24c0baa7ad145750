/*
 * Lists a book's pages in a tree with one top-level book row and a child row for each page or
 * pair, and turns the user's edits into changes on the pages. A row carries its page's address
 * under kPageRole; the selection queries, the edits and the drop read it back through pageOf.
 * Renames and pairing flags are written to the page at once and mark the book modified, whereas a
 * move is announced by itemMoved. Drawing a row requests its thumbnail, which a pool thread
 * decodes and a queued call hands back. Add the book row before the page rows.
 */
#include "FileBrowserTree.h"

#include "FileBrowserDelegate.h"

#include "book/FixedLayoutBook.h"
#include "book/ImageUtils.h"
#include "book/NcxDocument.h"
#include "book/Page.h"
#include "book/PageImageScaler.h"

#include <QDropEvent>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

namespace {

constexpr int kPageRole = Qt::UserRole;
const QSize kThumbnailRowSize(130, 170);

// The value is a bare address that nothing resets when the page is deleted, so the rows must be
// refilled before a deleted page's row is read.
QVariant pageData(Vellor::Page *page)
{
    return QVariant::fromValue<quint64>(reinterpret_cast<quintptr>(page));
}

// Made once: drawing the vector page for every row of a long book would dominate a rebuild.
const QIcon &fallbackPageIcon()
{
    static const QIcon icon(QIcon(QStringLiteral(":/icon/icons/page.svg")).pixmap(96, 96));
    return icon;
}

const QIcon &bookIcon()
{
    static const QIcon icon(QIcon(QStringLiteral(":/icon/icons/book.png")).pixmap(32, 32));
    return icon;
}

// A row of one page or of a pair: its picture is the page's thumbnail once that is made,
// asked of the page when the row is drawn rather than stored when the row is made.
class PageRow : public QTreeWidgetItem
{
public:
    // Stores the page twice: the address under kPageRole for pageOf, and a guarded pointer for
    // drawing, which turns null when the page is deleted. The array write has no range check, so
    // column must be 0 or 1.
    void setPage(int column, Vellor::Page *page)
    {
        setData(column, kPageRole, pageData(page));
        m_pages[column] = page;
    }
    Vellor::Page *page(int column) const { return column >= 0 && column < 2 ? m_pages[column].data() : nullptr; }

    QVariant data(int column, int role) const override
    {
        if (role != Qt::DecorationRole || column < 0 || column >= 2 || !m_pages[column])
            return QTreeWidgetItem::data(column, role);
        const Vellor::Page *page = m_pages[column];
        if (!page->isThumbnailMade())
            return fallbackPageIcon();
        const QPixmap *thumbnail = page->getThumbnail();
        if (!thumbnail)
            return fallbackPageIcon();
        // The view asks for the picture at each draw, so the QIcon is kept until the pixmap's
        // cacheKey changes, as it does when the page gets a new thumbnail. The starting key 0
        // matches only a null pixmap, for which the empty icon will do.
        if (m_iconKey[column] != thumbnail->cacheKey()) {
            m_icons[column] = QIcon(*thumbnail);
            m_iconKey[column] = thumbnail->cacheKey();
        }
        return m_icons[column];
    }

private:
    QPointer<Vellor::Page> m_pages[2];
    mutable QIcon m_icons[2];
    mutable qint64 m_iconKey[2] = {0, 0};
};

QFont rowFont(const QString &family, int points, int weight)
{
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSize(points);
    font.setWeight(weight);
    return font;
}

} // namespace

FileBrowserTree::FileBrowserTree(QWidget *parent)
    : QTreeWidget(parent)
    , m_delegate(new FileBrowserDelegate(this))
    , m_thumbnailPool(new QThreadPool(this))
    , m_parseTimer(new QTimer(this))
{
    m_parseTimer->setInterval(0);
    connect(m_parseTimer, &QTimer::timeout, this, &FileBrowserTree::parseSomePages);
    // A few rows are in view at a time; the decoding stays beside the editor's other work.
    m_thumbnailPool->setMaxThreadCount(2);
    qRegisterMetaType<QList<Vellor::Page *>>();
    setDragDropMode(QAbstractItemView::InternalMove);
    setDragEnabled(true);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHeaderLabel(tr("Book"));
    setRootIsDecorated(true);
    setItemDelegate(m_delegate);
    // This has to follow setItemDelegate: the view's own commitData slot, connected there, then
    // runs first and has put the editor's text into the item by the time dataModified reads it.
    connect(m_delegate, &QAbstractItemDelegate::commitData, this, &FileBrowserTree::dataModified);
    setViewMode(TitleView);
    setExpandsOnDoubleClick(false);
}

FileBrowserTree::~FileBrowserTree()
{
    // A thumbnail still being made is handed to this tree: it waits for none to come.
    m_thumbnailPool->clear();
    // clear() drops the jobs not yet begun and this waits for those running, since their lambdas
    // call back through a bare pointer to the tree. Calls they have already queued are discarded
    // with the QObject.
    m_thumbnailPool->waitForDone();
    setItemDelegate(nullptr);
    delete m_delegate;
}

// Sets columns, icon size and indentation but leaves existing rows as they are. addPageItem picks
// the row's size hint by m_viewMode, so set the mode before filling the tree.
void FileBrowserTree::setViewMode(int mode)
{
    m_viewMode = mode;
    if (mode == TitleView) {
        setIconSize(QSize(20, 20));
        setIndentation(15);
        setColumnCount(1);
        setLayoutDirection(Qt::LeftToRight);
    } else {
        setColumnCount(3);
        setColumnWidth(0, 120);
        setColumnWidth(1, 120);
        setColumnWidth(2, 0);
        setIconSize(QSize(120, 120));
        setIndentation(0);
    }
    placeHeaderLabel();
}

QTreeWidgetItem *FileBrowserTree::bookItem() const
{
    return topLevelItemCount() > 0 ? topLevelItem(0) : nullptr;
}

QTreeWidgetItem *FileBrowserTree::addBookItem(const QString &title, const QString &headerLabel)
{
    auto *item = new QTreeWidgetItem;
    item->setText(0, title);
    item->setData(0, kPageRole, 0);
    item->setIcon(0, bookIcon());
    item->setFont(0, rowFont(QString(), 12, QFont::Bold));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled);
    item->setData(0, Qt::SizeHintRole, QSize(48, 48));
    addTopLevelItem(item);
    // Spanning is a setting of the view, so it has no effect until the item has been added to the
    // tree.
    item->setFirstColumnSpanned(true);
    setHeaderLabel(headerLabel);
    return item;
}

void FileBrowserTree::setHeaderLabel(const QString &label)
{
    m_headerLabel = label;
    placeHeaderLabel();
}

// Right to left, column 0 lies at the right and the last column, which takes the room left
// over, at the left: the caption goes there, at its left end, as the book row is drawn.
void FileBrowserTree::placeHeaderLabel()
{
    const bool fromRight = layoutDirection() == Qt::RightToLeft && columnCount() > 1;
    // With three columns right to left this gives 2; left to right, or with the title view's
    // single column, it gives 0.
    const int labelled = fromRight ? columnCount() - 1 : 0;
    for (int column = 0; column < columnCount(); ++column)
        headerItem()->setText(column, column == labelled ? m_headerLabel : QStringLiteral(" "));
    // Without AlignAbsolute Qt would mirror AlignLeft to the right in a right-to-left layout.
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
}

void FileBrowserTree::changeEvent(QEvent *event)
{
    QTreeWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        placeHeaderLabel();
}

QTreeWidgetItem *FileBrowserTree::addPageItem(Vellor::Page *page)
{
    QTreeWidgetItem *book = bookItem();
    if (!book || !page)
        return nullptr;
    auto *item = new PageRow;
    item->setText(0, page->getPageName());
    item->setPage(0, page);
    item->setFont(0, rowFont(QString(), 11, QFont::Normal));
    item->setBackground(0, Qt::white);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
    if (m_viewMode == ThumbnailView)
        item->setData(0, Qt::SizeHintRole, kThumbnailRowSize);
    book->addChild(item);
    item->setFirstColumnSpanned(true);
    return item;
}

// Puts left in column 0 and right in column 1. The view mirrors its columns when it runs right to
// left, so column 0 is then drawn on the right. Both pages are required: if either is null, no row
// is made.
QTreeWidgetItem *FileBrowserTree::addPagePairItem(Vellor::Page *left, Vellor::Page *right)
{
    QTreeWidgetItem *book = bookItem();
    if (!book || !left || !right)
        return nullptr;
    auto *item = new PageRow;
    const QFont font = rowFont(QStringLiteral("Georgia"), 12, QFont::Normal);
    int column = 0;
    for (Vellor::Page *page : {left, right}) {
        item->setText(column, page->getPageName());
        item->setPage(column, page);
        item->setFont(column, font);
        item->setBackground(column, Qt::white);
        item->setSizeHint(column, kThumbnailRowSize);
        ++column;
    }
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable
                   | Qt::ItemIsEnabled);
    book->addChild(item);
    return item;
}

void FileBrowserTree::setBookTitle(const QString &title)
{
    if (QTreeWidgetItem *book = bookItem())
        book->setText(0, title);
}

// Gives null for a null item, for a column that holds no page and for the book row, whose stored 0
// converts to a null pointer. A column of -1 gives null too, as QTreeWidgetItem then returns an
// invalid value.
Vellor::Page *FileBrowserTree::pageOf(const QTreeWidgetItem *item, int column)
{
    if (!item)
        return nullptr;
    const QVariant value = item->data(column, kPageRole);
    if (!value.isValid())
        return nullptr;
    return reinterpret_cast<Vellor::Page *>(static_cast<quintptr>(value.toULongLong()));
}

int FileBrowserTree::usedColumns(const QTreeWidgetItem *item) const
{
    return pageOf(item, 1) ? 2 : 1;
}

Vellor::Page *FileBrowserTree::selectedPage() const
{
    const QList<QTreeWidgetItem *> items = selectedItems();
    if (items.size() != 1)
        return nullptr;
    // Clamps the column to a page cell: no current column, -1, reads as 0, and the empty column 2
    // reads as 1, the second page of a pair.
    const int column = qMin(currentColumn(), 1);
    return pageOf(items.first(), qMax(column, 0));
}

// For a single row, wholeRows false narrows the answer to the current cell, except that column 2
// means both pages. Otherwise both cells of every selected row are taken, in the order
// selectedItems gives, which Qt does not promise to be book order.
QList<Vellor::Page *> FileBrowserTree::selectedPages(bool wholeRows) const
{
    QList<Vellor::Page *> pages;
    const QList<QTreeWidgetItem *> items = selectedItems();
    auto append = [&pages](Vellor::Page *page) {
        if (page)
            pages.append(page);
    };
    if (items.size() == 1 && !wholeRows) {
        const int column = currentColumn();
        if (column == 2) {
            append(pageOf(items.first(), 0));
            append(pageOf(items.first(), 1));
        } else {
            append(pageOf(items.first(), qMax(column, 0)));
        }
        return pages;
    }
    for (const QTreeWidgetItem *item : items) {
        append(pageOf(item, 0));
        append(pageOf(item, 1));
    }
    return pages;
}

QPair<Vellor::Page *, Vellor::Page *> FileBrowserTree::selectedPagePair() const
{
    if (m_viewMode == TitleView)
        return {};
    const QList<QTreeWidgetItem *> items = selectedItems();
    if (items.size() != 1)
        return {};
    Vellor::Page *first = pageOf(items.first(), 0);
    Vellor::Page *second = pageOf(items.first(), 1);
    if (!first || !second)
        return {};
    return {first, second};
}

Vellor::Page *FileBrowserTree::pageAt(const QPoint &pos) const
{
    return pageOf(itemAt(pos), 0);
}

Vellor::Page *FileBrowserTree::pageAt(int row, int column) const
{
    QTreeWidgetItem *book = bookItem();
    if (!book || row < 0 || row >= book->childCount())
        return nullptr;
    return pageOf(book->child(row), column);
}

int FileBrowserTree::itemTypeAt(const QPoint &pos) const
{
    QTreeWidgetItem *item = itemAt(pos);
    if (!item)
        return NoItem;
    return pageOf(item, 0) ? PageItem : BookItem;
}

void FileBrowserTree::markBookModified(Vellor::Page *page)
{
    if (Vellor::FixedLayoutBook *book = page->getBook())
        book->setModified();
}

// Runs when the inline editor commits. The editor argument is ignored: the current item and column
// say which page was renamed, and anything but a child of the book row is left alone.
void FileBrowserTree::dataModified(QWidget *)
{
    QTreeWidgetItem *item = currentItem();
    QTreeWidgetItem *book = bookItem();
    if (!item || !book || item->parent() != book)
        return;
    const int row = book->indexOfChild(item);
    const int column = currentColumn();
    Vellor::Page *page = pageOf(item, column);
    if (!page)
        return;
    page->setPageName(item->text(column));
    const QString name = page->getPageName();
    if (Vellor::FixedLayoutBook *owner = page->getBook()) {
        if (NcxDocument *ncx = owner->ncxDocument())
            ncx->setPageTitle(page->getFilePath(), name);
    }
    markBookModified(page);
    item->setText(column, name);
    emit itemEdited(row, name);
}

void FileBrowserTree::changePageName(QString name)
{
    Vellor::Page *page = selectedPage();
    if (!page)
        return;
    page->setPageName(name);
    // An empty name falls back to the page's own name: the row and the NCX show what the page says.
    const QString shown = page->getPageName();
    if (Vellor::FixedLayoutBook *owner = page->getBook()) {
        if (NcxDocument *ncx = owner->ncxDocument())
            ncx->setPageTitle(page->getFilePath(), shown);
    }
    markBookModified(page);
    if (QTreeWidgetItem *item = currentItem())
        item->setText(qMin(qMax(currentColumn(), 0), 1), shown);
}

void FileBrowserTree::changePageIndex(QString number)
{
    bool ok = false;
    // Typed positions start at 1, page indexes at 0: "3" gives 2, and "0" gives -1, which the
    // range test below refuses.
    int target = number.trimmed().toInt(&ok, 10) - 1;
    if (!ok)
        target = -1;
    Vellor::Page *page = selectedPage();
    if (!page || !page->getBook())
        return;
    // A typed number is a page position: with pair rows, rows and pages differ.
    if (target < 0 || target >= page->getBook()->pageCount() || target == page->getPageIndex())
        return;
    emit itemMoved({page}, target);
}

void FileBrowserTree::changePageProperty(int flag)
{
    Vellor::Page *page = selectedPage();
    if (!page)
        return;
    const int before = page->pageFlags();
    page->setPairingFlag(flag);
    // LayoutBlank is set on both sides so that it never counts as a difference: FacingPageLeft
    // with LayoutBlank before and plain FacingPageLeft now compare equal, and nothing is
    // signalled.
    if ((before | Vellor::LayoutBlank) != (flag | Vellor::LayoutBlank)) {
        emit itemPropertyChanged(page);
        markBookModified(page);
    }
}

// Notes the rows selected as the drag comes in, for dropEvent to move. They are bare item
// pointers, so the tree must not be refilled before the drop.
void FileBrowserTree::dragEnterEvent(QDragEnterEvent *event)
{
    m_draggedItems = selectedItems();
    QTreeWidget::dragEnterEvent(event);
}

// Turns a drop on a row into itemMoved without calling the base class, so Qt does not move the
// items itself and the page order stays the owner's to change.
void FileBrowserTree::dropEvent(QDropEvent *event)
{
    if (event->source() != this)
        return;
    QTreeWidgetItem *target = itemAt(event->pos());
    if (!target) {
        event->setDropAction(Qt::IgnoreAction);
        QTreeWidget::dropEvent(event);
        return;
    }
    // The rows go away when the owner refills the tree on itemMoved.
    const QList<QTreeWidgetItem *> dragged = m_draggedItems;
    // Emptied before itemMoved, whose refill deletes these items.
    m_draggedItems.clear();
    QList<Vellor::Page *> pages;
    int lastIndex = 0;
    for (const QTreeWidgetItem *item : dragged) {
        for (int column = 0; column < usedColumns(item); ++column) {
            if (Vellor::Page *page = pageOf(item, column)) {
                pages.append(page);
                lastIndex = page->getPageIndex();
            }
        }
    }
    int index = target->parent() ? target->parent()->indexOfChild(target) : indexOfTopLevelItem(target);
    if (Vellor::Page *targetPage = pageOf(target, 0)) {
        index = targetPage->getPageIndex();
        // Moving down onto a pair aims at its second page: page 0 dropped on the pair 3 and 4
        // gives 4. Moving up keeps the first: the pair 3 and 4 dropped on 1 and 2 gives 1.
        if (usedColumns(target) > 1 && lastIndex < index)
            ++index;
    }
    emit itemMoved(pages, index);
}

void FileBrowserTree::requestThumbnail(Vellor::Page *page) const
{
    const quintptr key = reinterpret_cast<quintptr>(page);
    if (m_thumbnailsPending.contains(key))
        return;
    m_thumbnailsPending.insert(key);
    // The parse finds the image and starts a new generation of the thumbnail.
    page->parseBeforeUse();
    auto *self = const_cast<FileBrowserTree *>(this);
    const QPointer<Vellor::Page> target(page);
    const int generation = page->thumbnailGeneration();
    // All that the worker needs is read here, on the user-interface thread; the worker itself uses
    // the path alone and never touches the page.
    const QString path = page->getImagePath();
    m_thumbnailPool->start([self, target, key, generation, path] {
        const QImage image = ImageUtils::loadThumbnail(path, Vellor::PageImageScaler::kThumbnailBound);
        QMetaObject::invokeMethod(
            self,
            [self, target, key, generation, image] {
                // Cleared even when the page is gone: a new page could be given the same address,
                // and a leftover key would keep its thumbnail from being requested.
                self->m_thumbnailsPending.remove(key);
                // A page whose image changed meanwhile is asked again when its row is drawn.
                if (target) {
                    target->takeThumbnail(generation, image);
                    self->viewport()->update();
                }
            },
            Qt::QueuedConnection);
    });
}

void FileBrowserTree::parsePagesWhenIdle(const QList<Vellor::Page *> &pages)
{
    m_unparsed.clear();
    for (Vellor::Page *page : pages) {
        if (page && !page->isParsed())
            m_unparsed.append(page);
    }
    if (!m_unparsed.isEmpty())
        m_parseTimer->start();
}

void FileBrowserTree::parseSomePages()
{
    // Short slices: a click or a page load waits at most one of them.
    constexpr int kSliceMs = 4;
    constexpr int kViewLoadingPauseMs = 15;
    QElapsedTimer slice;
    slice.start();
    QList<Vellor::Page *> inView;
    const QRect shown = viewport()->rect();
    for (QModelIndex index = indexAt(QPoint(2, 2)); index.isValid(); index = indexBelow(index)) {
        if (!visualRect(index).intersects(shown))
            break;
        const auto *row = dynamic_cast<const PageRow *>(itemFromIndex(index.sibling(index.row(), 0)));
        for (int column = 0; row && column < 2; ++column) {
            Vellor::Page *page = row->page(column);
            if (page && !page->isParsed())
                inView.append(page);
        }
    }
    bool parsedAny = false;
    // Their rows may have been drawn, unparsed, for the last time: their thumbnails are asked here.
    for (Vellor::Page *page : qAsConst(inView)) {
        page->parseBeforeUse();
        parsedAny = true;
        if (page->isParsed() && !page->isThumbnailMade())
            requestThumbnail(page);
    }
    // Each slice would hold up the page's load by as much again; looked at again shortly.
    const bool viewLoading = m_viewLoading && m_viewLoading();
    m_parseTimer->setInterval(viewLoading ? kViewLoadingPauseMs : 0);
    // The clock also ran during the rows in view: if they took 5 ms, the rest wait for the next
    // tick. It is checked between pages, so one slow page can overrun the 4 ms.
    while (!viewLoading && !m_unparsed.isEmpty() && slice.elapsed() < kSliceMs) {
        // Taken off the list before parsing, so a page that stays unparsed is not tried from here
        // again. The QPointer is null if the page was deleted between slices.
        const QPointer<Vellor::Page> page = m_unparsed.takeFirst();
        if (page && !page->isParsed()) {
            page->parseBeforeUse();
            parsedAny = true;
        }
    }
    if (m_unparsed.isEmpty())
        m_parseTimer->stop();
    if (parsedAny)
        viewport()->update();
}

void FileBrowserTree::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (const auto *row = dynamic_cast<const PageRow *>(itemFromIndex(index.sibling(index.row(), 0)))) {
        for (int column = 0; column < 2; ++column) {
            Vellor::Page *page = row->page(column);
            if (page && !page->isThumbnailMade())
                requestThumbnail(page);
        }
    }
    if (m_viewMode == ThumbnailView) {
        const QVariant data = index.sibling(index.row(), 0).data(kPageRole);
        // A page row's value is a quint64, so it fails the type test whatever its address; the
        // book row keeps the ordinary layout.
        const bool isBookRow = data.type() == QVariant::Int && data.toInt() == 0;
        if (!isBookRow) {
            QStyleOptionViewItem thumbnail(option);
            thumbnail.decorationPosition = QStyleOptionViewItem::Top;
            thumbnail.decorationSize = QSize(120, 120);
            thumbnail.displayAlignment = Qt::AlignCenter;
            QTreeView::drawRow(painter, thumbnail, index);
            return;
        }
    }
    QTreeView::drawRow(painter, option, index);
}
