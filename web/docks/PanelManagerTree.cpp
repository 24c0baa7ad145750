/*
 * Keeps the list of a page's panels in ordinal order, each row holding its PanelData, its ordinal
 * as text and a thumbnail. Changes to rows ask for thumbnails through updateImage, which gathers
 * the requests into one renderPage on the next turn of the event loop. A thumbnail is cut from the
 * page's image file where the panel shows just that image, and is otherwise rendered from the
 * view. The image file is read on a worker thread started by preparePageImage, and the image may
 * be used only after that read has been waited for. Selections, removals and new ordinals are
 * signalled by source id.
 */
#include "PanelManagerTree.h"
#include "PanelManagerTreeItem.h"

#include "platform/image/ImageBound.h"
#include "platform/Logger.h"
#include "web/designviews/DesignView.h"
#include "web/dialogs/DeleteConfirmationBox.h"

#include <QCursor>
#include <QDropEvent>
#include <QHeaderView>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent/QtConcurrent>
#include <QtMath>
#include <QMenu>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

PX_LOGGER("DesignView.PanelManager")

namespace {

const QSize kThumbnailSize(192, 192);
const int kIndentation = 10;
// Must agree with the 10px margins in kItemStyle, because fitRow adds twice this value to a row's
// height.
const int kItemMargin = 10;
// The separator runs through the middle of the item margin.
const int kSeparatorOffset = kItemMargin / 2;
const QString kItemStyle = QStringLiteral("QTreeView::item {            margin-top: 10px;            margin-bottom: 10px;        }");
const QString kEditPanelViewAction = QStringLiteral("editPanelView");

// Serves both as a style rule and as a quoted script string passed to webkitMatchesSelector, so it
// must stay a valid selector list without single quotes.
const QString kOverlays = QStringLiteral(
    ".context-menu-list, .context-menu-layer, #context-menu-layer, p.ordinalLabel,"
    " .data-app-orvn-lx-toolbar-bar, .data-app-orvn-lx-toolbar-bar *, .warning-tool-button,"
    " .data-app-orvn-lx-drag-style, .ui-resizable-handle, .displayblock, .displayblock *");

// What the editor draws over a page (menus, ordinal labels, warning and tool bar buttons,
// drag strips, resize handles, a shown panel view, the panels' frames) is hidden while
// the thumbnails are drawn, and shown again at once: a thumbnail is the page alone.
const QString kHideOverlays = QStringLiteral(
    "(function () {"
    " var style = document.createElement('style');"
    " style.id = 'px-thumbnail-page-only';"
    " style.textContent = '%1 { visibility: hidden !important; }"
    " div.data-app-orvn-lx-source { border-color: transparent !important; }';"
    " (document.head || document.documentElement).appendChild(style);"
    " var marked = document.querySelectorAll('.data-app-orvn-lx-current-source');"
    " for (var i = 0; i < marked.length; ++i) {"
    "  marked[i].classList.remove('data-app-orvn-lx-current-source');"
    "  marked[i].classList.add('px-thumbnail-current-source');"
    " }"
    " document.documentElement.offsetHeight;"
    "})();").arg(kOverlays);
// Undoes kHideOverlays. The px-thumbnail-current-source class remembers which elements carried the
// current mark, so just those get it back.
const QString kShowOverlays = QStringLiteral(
    "(function () {"
    " var style = document.getElementById('px-thumbnail-page-only');"
    " if (style) style.parentNode.removeChild(style);"
    " var marked = document.querySelectorAll('.px-thumbnail-current-source');"
    " for (var i = 0; i < marked.length; ++i) {"
    "  marked[i].classList.remove('px-thumbnail-current-source');"
    "  marked[i].classList.add('data-app-orvn-lx-current-source');"
    " }"
    "})();");

// Where the page image lies (in document pixels, as the panels are measured) and the boxes of
// everything else the page shows, leaving out what the editor draws over it and the panels'
// frames, so that a panel with anything over its image is drawn from the view.
const QString kPageImageGeometry = QStringLiteral(
    "(function () {"
    " var img = document.querySelector('div.fs img') || document.querySelector('body img');"
    " if (!img || !img.complete || !img.naturalWidth || !img.naturalHeight || !document.body) return null;"
    " var sx = window.pageXOffset, sy = window.pageYOffset;"
    " var overlays = '%1';"
    " var px = function (v) { return parseFloat(v) || 0; };"
    " var clear = function (c) { return !c || c === 'transparent' || /rgba\\(.*,\\s*0\\)$/.test(c); };"
    " var cs = getComputedStyle(img);"
    " if (cs.visibility !== 'visible' || cs.opacity !== '1' || cs.display === 'none') return null;"
    " var r = img.getBoundingClientRect();"
    " var left = px(cs.borderLeftWidth) + px(cs.paddingLeft), top = px(cs.borderTopWidth) + px(cs.paddingTop);"
    " var image = [r.left + sx + left, r.top + sy + top,"
    "  r.width - left - px(cs.borderRightWidth) - px(cs.paddingRight),"
    "  r.height - top - px(cs.borderBottomWidth) - px(cs.paddingBottom)];"
    " var shown = [];"
    " var sides = ['Top', 'Right', 'Bottom', 'Left'];"
    " var walk = function (el) {"
    "  for (var c = el.firstElementChild; c; c = c.nextElementSibling) {"
    "   if (c.webkitMatchesSelector(overlays)) continue;"
    "   var s = getComputedStyle(c);"
    "   if (s.display === 'none' || s.opacity === '0') continue;"
    "   if (c !== img && !c.contains(img) && s.visibility === 'visible') {"
    "    var b = c.getBoundingClientRect();"
    "    var frame = c.classList.contains('data-app-orvn-lx-source');"
    "    var shows = /^(img|canvas|svg|video|object|embed|iframe|input|textarea|select|button)$/i.test(c.tagName)"
    "     || s.backgroundImage !== 'none' || !clear(s.backgroundColor)"
    "     || (!frame && (s.boxShadow !== 'none'"
    "      || (s.outlineStyle !== 'none' && px(s.outlineWidth) > 0 && !clear(s.outlineColor))));"
    "    for (var k = 0; !shows && !frame && k < 4; ++k)"
    "     shows = s['border' + sides[k] + 'Style'] !== 'none' && px(s['border' + sides[k] + 'Width']) > 0"
    "      && !clear(s['border' + sides[k] + 'Color']);"
    "    for (var n = c.firstChild; !shows && n; n = n.nextSibling)"
    "     shows = n.nodeType === 3 && /\\S/.test(n.nodeValue);"
    "    if (shows && b.width && b.height) shown.push([b.left + sx, b.top + sy, b.width, b.height]);"
    "   }"
    "   walk(c);"
    "  }"
    " };"
    " walk(document.body);"
    " return { src: img.src, image: image, shown: shown };"
    "})();").arg(kOverlays);

// Turns a script's [x, y, width, height] array into a rectangle; a value of another length gives
// an empty one, which contains and intersects nothing.
QRectF boxOf(const QVariant &value)
{
    const QVariantList box = value.toList();
    return box.size() == 4 ? QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble()) : QRectF();
}

bool readImage(const QString &path, QImage *into)
{
    // A device or a pipe named as the page image would be read without end.
    if (!QFileInfo(path).isFile())
        return false;
    QImageReader reader(path);
    // The bound is checked before the decode, so that an image past it costs no memory for its
    // pixels.
    if (!Vellor::ImageBound::allows(reader, path))
        return false;
    // As the page's engine decodes it: gamma corrected to the screen's, never turned.
    reader.setGamma(float(1.0 / 2.2));
    reader.setAutoTransform(false);
    return reader.read(into);
}

} // namespace

PanelManagerTree::~PanelManagerTree()
{
    // The worker writes into the page image.
    m_pageImageRead.waitForFinished();
}

PanelManagerTree::PanelManagerTree(QWidget *parent)
    : QTreeWidget(parent)
{
    PanelData::registerMetaType();
    setColumnCount(1);
    setIconSize(kThumbnailSize);
    setIndentation(kIndentation);
    setRootIsDecorated(false);
    // sortItems is later called for this same column and order.
    header()->setSortIndicator(0, Qt::AscendingOrder);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setStyleSheet(kItemStyle);
    m_contextMenu = new QMenu(this);

    connect(this, &QWidget::customContextMenuRequested, this, &PanelManagerTree::showContextMenu);
    // Qt's own signal carries no id; the handler emits the overload that does, which the page and
    // updateActions listen to.
    connect(this, qOverload<>(&QTreeWidget::itemSelectionChanged), this,
            &PanelManagerTree::itemSelectionChangedHandler);
    connect(this, qOverload<QString>(&PanelManagerTree::itemSelectionChanged), this,
            &PanelManagerTree::updateActions);
}

// A null view is refused and the earlier one stays in use.
void PanelManagerTree::setView(QWebView *view)
{
    if (!view) {
        logger()->warn(QStringLiteral("View is null"));
        return;
    }
    m_view = view;
}

void PanelManagerTree::addContextAction(const QString &name, QAction *action)
{
    action->setObjectName(name);
    // The menu becomes the parent, and the name the object name, so that updateActions can find
    // the action with findChild.
    action->setParent(m_contextMenu);
    m_contextMenu->addAction(action);
}

// Returns a copy: a change to it has to be written back with setData, as updatePanel does. A null
// item gives a default PanelData.
PanelData PanelManagerTree::panelData(const QTreeWidgetItem *item)
{
    return item ? item->data(0, Qt::UserRole).value<PanelData>() : PanelData();
}

QTreeWidgetItem *PanelManagerTree::itemBySourceId(const QString &sourceId) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = topLevelItem(i);
        if (panelData(row).sourceId() == sourceId)
            return row;
    }
    return nullptr;
}

QTreeWidgetItem *PanelManagerTree::itemByOrdinal(int ordinal) const
{
    // The row's text is where the ordinal is kept. The whole text has to match, so 1 does not find
    // 10.
    const QList<QTreeWidgetItem *> rows = findItems(QString::number(ordinal), Qt::MatchFixedString, 0);
    if (rows.isEmpty())
        return nullptr;
    if (rows.size() > 1)
        logger()->error(QStringLiteral("Multiple panes with the same ordinal number"));
    return rows.first();
}

// Shrinks to fit 192 by 192 but never enlarges: a 400 by 200 panel becomes 192 by 96, while one of
// 100 by 50 keeps its size.
QSize PanelManagerTree::thumbnailSize(const QRect &rect) const
{
    QSize size = rect.size();
    if (size.width() > kThumbnailSize.width() || size.height() > kThumbnailSize.height())
        size.scale(kThumbnailSize, Qt::KeepAspectRatio);
    return size;
}

QPixmap PanelManagerTree::thumbnail(QWebElement &page, const QRect &rect, qreal zoom) const
{
    // Drawn at the row's size in device pixels, straight from the page: sharp, and no larger
    // than shown. The record is in page document pixels; the view lays the page out zoomed.
    const QSize shown = thumbnailSize(rect);
    if (shown.isEmpty() || zoom <= 0)
        return QPixmap();
    const qreal ratio = devicePixelRatioF();
    QImage image(QSize(qCeil(shown.width() * ratio), qCeil(shown.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the page may leave parts of the clip unpainted.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.setClipRect(image.rect());
        // Maps the zoomed panel onto the whole image. For a 400 by 200 panel at zoom 0.5 and pixel
        // ratio 2, the image is 384 by 192, the zoomed panel 200 by 100, and the scale 1.92 both
        // ways.
        painter.scale(qreal(image.width()) / (rect.width() * zoom), qreal(image.height()) / (rect.height() * zoom));
        // The page element's render puts the clip's corner at the painter's origin.
        const QRect zoomed(qFloor(rect.x() * zoom), qFloor(rect.y() * zoom), qCeil(rect.width() * zoom),
                           qCeil(rect.height() * zoom));
        page.render(&painter, zoomed);
    }
    // Set after painting: a painter opened on an image that already had this ratio would scale by
    // it once more.
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(image));
}

// Expects a finished read in m_pageImage and an imageBox that is not empty, since it divides by
// the box's size; renderPage checks both first.
QPixmap PanelManagerTree::cutThumbnail(const QRect &rect, const QRectF &imageBox) const
{
    const QSize shown = thumbnailSize(rect);
    if (shown.isEmpty())
        return QPixmap();
    const qreal ratio = devicePixelRatioF();
    const qreal sx = m_pageImage.width() / imageBox.width();
    const qreal sy = m_pageImage.height() / imageBox.height();
    // Moves the panel from page to image pixels. With an image 2000 wide shown in a box 1000 wide
    // at x 10, sx is 2 and a panel at x 110 starts at image column 200. The intersection trims
    // what rounding, or the one pixel of slack renderPage allows, puts past the image's edge.
    const QRect source = QRectF((rect.x() - imageBox.x()) * sx, (rect.y() - imageBox.y()) * sy, rect.width() * sx,
                                rect.height() * sy)
                             .toRect()
                             .intersected(m_pageImage.rect());
    if (source.isEmpty())
        return QPixmap();
    // Averaged down from the image's own pixels: as sharp as the page shows it.
    QImage image = m_pageImage.copy(source).scaled(QSize(qCeil(shown.width() * ratio), qCeil(shown.height() * ratio)),
                                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(image));
}

// Starts reading the page's image ahead of time, so that renderPage finds it decoded or nearly so.
// The result is collected in readPageImage, not here.
void PanelManagerTree::preparePageImage(const QString &path)
{
    const QFileInfo file(path);
    // An earlier worker may still be writing into m_pageImage, which the next one is about to
    // reuse.
    m_pageImageRead.waitForFinished();
    if (path.isEmpty() || !file.isFile()) {
        // With no path readPageImage returns null, and the thumbnails are rendered from the view
        // instead.
        m_pageImagePath.clear();
        return;
    }
    // Path, modification time and size together stand for the file's content: when all three
    // match, the image already read or being read is kept.
    if (m_pageImagePath == file.absoluteFilePath() && m_pageImageStamp == file.lastModified()
        && m_pageImageBytes == file.size())
        return;
    m_pageImagePath = file.absoluteFilePath();
    m_pageImageStamp = file.lastModified();
    m_pageImageBytes = file.size();
    QImage *into = &m_pageImage;
    m_pageImageOk = false;
    // Until readPageImage clears this flag, the image belongs to the worker and must not be
    // touched on this thread.
    m_pageImagePending = true;
    // The path is copied into the lambda, so the worker does not read a member that this thread
    // may change; the image is shared by pointer.
    m_pageImageRead = QtConcurrent::run(QThreadPool::globalInstance(), [path = m_pageImagePath, into] {
        return readImage(path, into);
    });
}

// Gives the prepared image if src names the same file and the image is opaque, otherwise null,
// which sends the panels to rendering from the view. The first call after preparePageImage may
// block until the worker is done.
const QImage *PanelManagerTree::readPageImage(const QString &src)
{
    if (m_pageImagePath.isEmpty() || QDir::cleanPath(QUrl(src).toLocalFile()) != m_pageImagePath)
        return nullptr;
    if (m_pageImagePending) {
        m_pageImageRead.waitForFinished();
        m_pageImageOk = m_pageImageRead.result();
        m_pageImagePending = false;
    }
    const QFileInfo file(m_pageImagePath);
    // Replaced under the same name since it was read: read it again.
    if (file.lastModified() != m_pageImageStamp || file.size() != m_pageImageBytes) {
        m_pageImageStamp = file.lastModified();
        m_pageImageBytes = file.size();
        // This second read runs on the calling thread, so its result is ready at once and the
        // pending flag stays clear.
        m_pageImageOk = readImage(m_pageImagePath, &m_pageImage);
    }
    // What shows through a transparent image is the page's: drawn from the view.
    if (!m_pageImageOk || m_pageImage.isNull() || m_pageImage.hasAlphaChannel())
        return nullptr;
    return &m_pageImage;
}

void PanelManagerTree::fitRow(QTreeWidgetItem *row) const
{
    // The thumbnail stands below the ordinal: the row holds both and the item margins.
    const QSize icon = thumbnailSize(panelData(row).rect());
    // For a font height of 16 and a 400 by 200 panel this is 16 + 96 + 20 = 132. The qMax keeps a
    // negative panel size from shrinking the row below its text and margins.
    const int height = fontMetrics().height() + qMax(icon.height(), 0) + 2 * kItemMargin;
    row->setSizeHint(0, QSize(qMax(icon.width(), 0), height));
}

// Sorting is on just for the sort itself. Left on, the tree would reorder rows whenever a text
// changes and undo the position that moveCurrentPanel gives a row.
void PanelManagerTree::sortByOrdinal()
{
    setSortingEnabled(true);
    sortItems(0, Qt::AscendingOrder);
    setSortingEnabled(false);
}

void PanelManagerTree::addPanel(QString sourceId, PanelData paneData, int ordinalNum)
{
    setSortingEnabled(true);
    auto *row = new PanelManagerTreeItem;
    addTopLevelItem(row);
    // The new row is already in the count, so it is taken off again.
    const int listedBefore = topLevelItemCount() - 1;
    // The thumbnail follows from updateImage below: a page lists all its panels at once, and
    // its page is usable before they are drawn.
    row->setData(0, Qt::UserRole, QVariant::fromValue(paneData));
    fitRow(row);
    row->setToolTip(0, sourceId);
    row->setFlags(row->flags() | Qt::ItemIsDragEnabled);

    // An ordinal below 1 asks for the next place: with three panels listed, 0 becomes 4.
    int ordinal = ordinalNum >= 1 ? ordinalNum : listedBefore + 1;
    // The new row has no text yet, so it cannot match itself. A taken ordinal is replaced by the
    // place at the end: with rows 1, 2 and 3, a second 2 becomes 4.
    if (itemByOrdinal(ordinal)) {
        logger()->warn(QStringLiteral("Pane with ordinal number already found."));
        ordinal = listedBefore + 1;
    }
    row->setText(0, QString::number(ordinal));
    sortByOrdinal();
    updateImage();
    emit panelCountChanged();
}

void PanelManagerTree::addPanel(QString sourceId, bool withContent, int x, int y, int width, int height,
                                int ordinalNum)
{
    addPanel(sourceId, PanelData(sourceId, QRect(x, y, width, height), withContent), ordinalNum);
}

// Changes just the rectangle; id, content flag and ordinal stay. An unknown id is logged and
// nothing is signalled.
void PanelManagerTree::updatePanel(QString sourceId, int x, int y, int width, int height)
{
    QTreeWidgetItem *row = itemBySourceId(sourceId);
    if (!row) {
        logger()->warn(QStringLiteral("Cannot Update: Source Id not found. ") + sourceId);
        return;
    }
    PanelData data = panelData(row);
    data.setRect(QRect(x, y, width, height));
    row->setData(0, Qt::UserRole, QVariant::fromValue(data));
    fitRow(row);
    updateImage();
    emit panelUpdated(data);
}

// Requests made before the event loop turns share one drawing: a page that lists twenty panels
// renders once. m_renderWanted records that thumbnails are out of date, m_renderQueued that a
// timer is already under way. Without a view the request is dropped, not remembered.
void PanelManagerTree::updateImage()
{
    if (!m_view) {
        logger()->warn(QStringLiteral("View is null"));
        return;
    }
    m_renderWanted = true;
    if (m_held || m_renderQueued)
        return;
    m_renderQueued = true;
    QTimer::singleShot(0, this, &PanelManagerTree::renderPage);
}

void PanelManagerTree::holdThumbnails(bool hold)
{
    m_held = hold;
    // Releasing the hold makes up for the requests that came during it, with a single drawing.
    if (!hold && m_renderWanted && m_view && !m_renderQueued) {
        m_renderQueued = true;
        QTimer::singleShot(0, this, &PanelManagerTree::renderPage);
    }
}

// True when no drawing is outstanding and each row has its icon. A panel of empty size is excused,
// as no thumbnail can be made for it.
bool PanelManagerTree::thumbnailsCurrent() const
{
    if (m_renderWanted)
        return false;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (topLevelItem(i)->icon(0).isNull() && !thumbnailSize(panelData(topLevelItem(i)).rect()).isEmpty())
            return false;
    }
    return true;
}

void PanelManagerTree::renderPage()
{
    // Cleared before the early returns, otherwise updateImage would believe a timer was still
    // pending and never start another.
    m_renderQueued = false;
    // m_renderWanted stays set, so holdThumbnails(false) queues the drawing again.
    if (m_held)
        return;
    if (!m_view) {
        logger()->warn(QStringLiteral("View is null"));
        return;
    }
    // Nothing to draw yet: an empty list, or a page still loading (the view's next load or
    // the next panel asks again).
    QWebFrame *frame = DesignView::designFrame(m_view);
    if (topLevelItemCount() == 0) {
        // An empty list counts as drawn, so whoever waits for thumbnailsDrawn is still answered.
        m_renderWanted = false;
        emit thumbnailsDrawn();
        return;
    }
    // Here too m_renderWanted stays set, so thumbnailsCurrent keeps returning false, and
    // thumbnailsDrawn is not emitted.
    if (frame->evaluateJavaScript(QStringLiteral("document.readyState")).toString() != QLatin1String("complete"))
        return;
    m_renderWanted = false;
    // The page is drawn as the view lays it out, at its zoom: no second layout at another zoom.
    const qreal zoom = frame->zoomFactor();
    QWebElement page = frame->documentElement();
    const QVariantMap geometry = frame->evaluateJavaScript(kPageImageGeometry).toMap();
    // The script returns null when the page has no fully loaded, plainly visible image. The map is
    // then empty and every row goes to the view.
    const QImage *image = geometry.isEmpty() ? nullptr : readPageImage(geometry.value(QStringLiteral("src")).toString());
    const QRectF imageBox = boxOf(geometry.value(QStringLiteral("image")));
    QList<QRectF> shown;
    for (const QVariant &box : geometry.value(QStringLiteral("shown")).toList())
        shown << boxOf(box);
    m_cut = 0;
    m_rendered = 0;
    QList<QTreeWidgetItem *> drawn;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = topLevelItem(i);
        const PanelData data = panelData(row);
        const QRect rect = data.rect();
        // Cut from the image where the panel shows the image alone.
        bool cut = image && !data.withContent() && !imageBox.isEmpty()
                   && imageBox.adjusted(-1, -1, 1, 1).contains(QRectF(rect));
        // One box over the panel is enough to rule out cutting. Boxes that merely share an edge
        // with it do not count as intersecting.
        for (int k = 0; cut && k < shown.size(); ++k)
            cut = !shown.at(k).intersects(QRectF(rect));
        if (cut) {
            row->setIcon(0, QIcon(cutThumbnail(rect, imageBox)));
            ++m_cut;
        } else {
            drawn << row;
        }
    }
    if (!drawn.isEmpty()) {
        // Run once around all the rendered rows, not once per row. The script ends by reading
        // offsetHeight, which makes the engine apply the new style before the first render.
        frame->evaluateJavaScript(kHideOverlays);
        for (QTreeWidgetItem *row : qAsConst(drawn))
            row->setIcon(0, QIcon(thumbnail(page, panelData(row).rect(), zoom)));
        frame->evaluateJavaScript(kShowOverlays);
        m_rendered = drawn.size();
    }
    emit thumbnailsDrawn();
}

void PanelManagerTree::itemSelectionChangedHandler()
{
    // Without a current row nothing is emitted, so clearing the selection sends no id from here.
    if (QTreeWidgetItem *row = currentItem())
        emit itemSelectionChanged(panelData(row).sourceId());
}

// Selects by the page's id; an unknown or empty id leaves no row current. When the row changes,
// the handler above may already have emitted the id, so listeners have to accept it twice.
void PanelManagerTree::setCurrentItem(QString sourceId)
{
    QTreeWidgetItem *row = itemBySourceId(sourceId);
    if (!row) {
        // An empty id is the page's word for "no panel": a click beside the panels.
        if (sourceId.isEmpty())
            logger()->debug(QStringLiteral("No current panel"));
        else
            logger()->warn(QStringLiteral("Cannot set current item.Invalid source id."));
        QTreeWidget::setCurrentItem(nullptr);
    } else {
        QTreeWidget::setCurrentItem(row);
    }
    // The page always hears back the id it sent, an empty one included.
    emit itemSelectionChanged(sourceId);
}

void PanelManagerTree::updateActions()
{
    QTreeWidgetItem *row = currentItem();
    if (!row)
        return;
    // Editing a panel view is offered for panels without content. With no current row the action
    // keeps its last state.
    if (auto *edit = m_contextMenu->findChild<QAction *>(kEditPanelViewAction))
        edit->setEnabled(!panelData(row).withContent());
}

void PanelManagerTree::showContextMenu(QPoint pos)
{
    // The position serves just to test for a row: a click beside the rows opens no menu.
    if (!itemAt(pos))
        return;
    m_contextMenu->popup(QCursor::pos());
}

void PanelManagerTree::dropEvent(QDropEvent *event)
{
    // Drops from other widgets or programs are refused; the list is reordered by its own rows
    // alone.
    if (event->source() != this) {
        event->ignore();
        return;
    }
    const int from = indexOfTopLevelItem(currentItem());
    QTreeWidgetItem *under = itemAt(event->pos());
    // A drop below the last row gives -1, which is turned into the last index further down: with
    // four rows, 3.
    int to = under ? indexOfTopLevelItem(under) : -1;
    if (from == to)
        return;
    if (to == -1)
        to = topLevelItemCount() - 1;
    moveCurrentPanel(to);
    // The row has been moved: the standard handling must not move it a second time.
    event->setDropAction(Qt::IgnoreAction);
    QTreeWidget::dropEvent(event);
}

// Moves the current row to targetIndex and renumbers all rows from 1. Sorting has to be off, as
// sortByOrdinal leaves it, or the inserted row would not stay where it is put.
void PanelManagerTree::moveCurrentPanel(int targetIndex)
{
    QTreeWidgetItem *row = currentItem();
    if (!row)
        return;
    {
        // The page's current panel stays the same one: no selection chatter while the row moves.
        const QSignalBlocker blocker(this);
        takeTopLevelItem(indexOfTopLevelItem(row));
        // The index counts the rows left after the removal: moving A to 2 in A B C D gives B C A
        // D. The bound lets a target at or past the end append the row.
        insertTopLevelItem(qBound(0, targetIndex, topLevelItemCount()), row);
        QTreeWidget::setCurrentItem(row);
    }
    // Built and emitted after the blocker's scope, since ordinalModified is a signal of this same
    // object and would be blocked too.
    QVariantMap map;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem *each = topLevelItem(i);
        each->setText(0, QString::number(i + 1));
        map.insert(panelData(each).sourceId(), QString::number(i + 1));
    }
    // The size is taken before this entry is added, so four panels give a length of 4.
    map.insert(QStringLiteral("length"), map.size());
    emit ordinalModified(map);
    // The page renumbers its panels in answer: their thumbnails are drawn again.
    updateImage();
}

void PanelManagerTree::updateOrdinals(QVariantMap ordinalMap)
{
    for (auto it = ordinalMap.constBegin(); it != ordinalMap.constEnd(); ++it) {
        // Keys that match no row are skipped, among them the length entry if the page sends back a
        // map like the one above.
        if (QTreeWidgetItem *row = itemBySourceId(it.key()))
            row->setText(0, it.value().toString());
    }
    sortByOrdinal();
    updateImage();
}

// Removes the panel of the given id, or the current one for an empty id, after asking the user.
void PanelManagerTree::removePanelHandler(QString sourceId)
{
    if (sourceId.isEmpty() && !currentItem())
        return;
    if (!sourceId.isEmpty()) {
        // Runs before the check, so even an unknown id is echoed to the page and leaves no row
        // current.
        setCurrentItem(sourceId);
        if (!itemBySourceId(sourceId))
            return;
    }
    QTreeWidgetItem *row = currentItem();
    if (!row)
        return;
    const PanelData data = panelData(row);

    DeleteConfirmationBox box(nullptr, true);
    // The choice to delete the content as well is offered only when the panel has some.
    box.setCheckBoxVisible(data.withContent());
    box.setCheckBoxText(tr("Delete Panel View and Text"));
    box.setDetailText(tr("Panel Number :") + row->text(0));
    box.setWindowTitle(tr("Delete Panel"));
    if (!box.exec())
        return;
    const bool removeContent = box.isChecked();
    // The dialog's event loop may have let the page change the list: find the row again.
    row = itemBySourceId(data.sourceId());
    if (!row)
        return;
    // Taken out before the signal: should the page answer with removeOnUndo, it no longer finds
    // the row and cannot delete it a second time. The row itself is freed afterwards.
    takeTopLevelItem(indexOfTopLevelItem(row));
    emit removePanel(data.sourceId(), removeContent);
    delete row;
    emit panelCountChanged();
}

void PanelManagerTree::removeAllPanelHandler()
{
    if (topLevelItemCount() == 0)
        return;
    DeleteConfirmationBox box(nullptr, true);
    box.setMessage(tr("Are you sure you want to delete all the panes?"));
    box.setCheckBoxVisible(false);
    box.setWindowTitle(tr("Delete All Panes"));
    if (!box.exec())
        return;
    // The ids are gathered first, because a receiver of removePanel may change the list while the
    // signals go out.
    QStringList ids;
    for (int i = 0; i < topLevelItemCount(); ++i)
        ids << panelData(topLevelItem(i)).sourceId();
    // False keeps the panels' content: this dialog shows no check box to ask about it.
    for (const QString &id : ids)
        emit removePanel(id, false);
    {
        const QSignalBlocker blocker(this);
        QTreeWidget::clear();
    }
    emit panelCountChanged();
}

// Drops the row without a question and without removePanel, as the request comes from the page
// itself. The count is announced even if no row had the id.
void PanelManagerTree::removeOnUndo(QString sourceId)
{
    if (QTreeWidgetItem *row = itemBySourceId(sourceId)) {
        takeTopLevelItem(indexOfTopLevelItem(row));
        delete row;
    }
    emit panelCountChanged();
}

void PanelManagerTree::clear()
{
    {
        // Emptying the list is no selection: the page may already be gone.
        const QSignalBlocker blocker(this);
        QTreeWidget::clear();
    }
    // Emitted outside the blocker's scope, or the dock would not hear it and its actions would
    // stay enabled over an empty list.
    emit panelCountChanged();
}

void PanelManagerTree::drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    // The option passed in is const, so the layout of text above thumbnail is set on a copy.
    QStyleOptionViewItem opt = option;
    opt.displayAlignment = Qt::AlignBottom;
    opt.decorationAlignment = Qt::AlignCenter;
    opt.decorationPosition = QStyleOptionViewItem::Bottom;
    const QRect row = visualRect(index);
    // The line lies 5 pixels below the row's rectangle, half of the 10 pixel item margin.
    painter->drawLine(row.left() - kIndentation, row.bottom() + kSeparatorOffset, row.right(),
                      row.bottom() + kSeparatorOffset);
    QTreeWidget::drawRow(painter, opt, index);
}
