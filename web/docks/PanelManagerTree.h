#pragma once

#include "web/bridges/PanelData.h"

#include <QDateTime>
#include <QFuture>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTreeWidget>
#include <QVariantMap>

class QMenu;
class QWebElement;
#include <QWebView>

// The current comic page's panels in reading order, each row its ordinal above a thumbnail of
// the panel's part of the rendered page. The page script fills it through the panel manager bridge; every change
// the user makes here goes back to the page script as a signal, never into the page itself.
class PanelManagerTree : public QTreeWidget
{
    Q_OBJECT

public:
    explicit PanelManagerTree(QWidget *parent = nullptr);
    ~PanelManagerTree() override;

    // The design view's web view, whose page the thumbnails are cut from; null is refused.
    void setView(QWebView *view);
    QWebView *view() const { return m_view; }
    // Renames the action to the name and hands it to the context menu, which owns it from then on.
    void addContextAction(const QString &name, QAction *action);
    QMenu *contextMenu() const { return m_contextMenu; }
    // While held, thumbnails are not drawn: a page being shown takes input first. A request
    // made meanwhile is carried out once released.
    void holdThumbnails(bool hold);
    // Every row shows its thumbnail of the page as it was last asked for.
    bool thumbnailsCurrent() const;
    // The page about to be shown has this image: it is read on a worker thread while the
    // page loads, and the thumbnails of the panels that show only it are cut from it.
    void preparePageImage(const QString &path);
    // Rows whose last thumbnail was cut from the page image, and drawn from the view.
    int thumbnailsCut() const { return m_cut; }
    int thumbnailsRendered() const { return m_rendered; }
    // The row of a panel by its source id, or null.
    QTreeWidgetItem *itemBySourceId(const QString &sourceId) const;
    static PanelData panelData(const QTreeWidgetItem *item);

    using QTreeWidget::setCurrentItem;

signals:
    void ordinalModified(QVariantMap ordinalMap);
    void itemSelectionChanged(QString sourceId);
    void removePanel(QString sourceId, bool removeContent);
    void panelUpdated(PanelData panelData);
    void panelCountChanged();
    void thumbnailsDrawn();

public slots:
    void addPanel(QString sourceId, PanelData paneData, int ordinalNum = -1);
    void addPanel(QString sourceId, bool withContent, int x, int y, int width, int height, int ordinalNum = -1);
    void updatePanel(QString sourceId, int x, int y, int width, int height);
    void removePanelHandler(QString sourceId = QString());
    void removeAllPanelHandler();
    void removeOnUndo(QString sourceId);
    void clear();
    // Asks for fresh thumbnails; a burst of requests draws once, on the next turn of the event
    // loop.
    void updateImage();
    void setCurrentItem(QString sourceId);
    void moveCurrentPanel(int targetIndex);
    void updateOrdinals(QVariantMap ordinalMap);
    void itemSelectionChangedHandler();
    void showContextMenu(QPoint pos);
    void updateActions();

protected:
    void dropEvent(QDropEvent *event) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void renderPage();
    // The panel's part of the page drawn at the size the row shows it.
    QPixmap thumbnail(QWebElement &page, const QRect &rect, qreal zoom) const;
    // The panel's part of the page image (placed at imageBox in document pixels) at the
    // size the row shows it.
    QPixmap cutThumbnail(const QRect &rect, const QRectF &imageBox) const;
    // The page image, read and still the file the page shows at src; null otherwise.
    const QImage *readPageImage(const QString &src);
    QSize thumbnailSize(const QRect &rect) const;
    void fitRow(QTreeWidgetItem *row) const;
    QTreeWidgetItem *itemByOrdinal(int ordinal) const;
    void sortByOrdinal();

    QPointer<QWebView> m_view;
    QMenu *m_contextMenu;
    // Thumbnails asked for and not drawn yet; a drawing queued for the next turn; held.
    bool m_renderWanted = false;
    bool m_renderQueued = false;
    bool m_held = false;
    // Read into again for each page, never shared: same-sized pages reuse its memory, as
    // fresh memory is slow to fill.
    QImage m_pageImage;
    QString m_pageImagePath;
    QDateTime m_pageImageStamp;
    qint64 m_pageImageBytes = -1;
    QFuture<bool> m_pageImageRead;
    bool m_pageImagePending = false;
    bool m_pageImageOk = false;
    int m_cut = 0;
    int m_rendered = 0;
};
