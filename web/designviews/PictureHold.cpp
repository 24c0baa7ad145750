/*
 * Covers a widget with a picture of its own last pixels, copied from the window's backing store.
 * hold() takes the picture and lays this sibling over the target; release() only hides it, and the
 * image stays for reuse. An event filter on the target ends the hold by itself when the geometry
 * changes.
 */
#include "PictureHold.h"

#include <QBackingStore>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

PictureHold::PictureHold(QWidget *target)
    : QWidget(target->parentWidget())
    , m_target(target)
{
    // Opaque: what lies under it is not painted at all.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Clicks go through to the target underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    target->installEventFilter(this);
}

bool PictureHold::takePicture()
{
    QWidget *window = m_target ? m_target->window() : nullptr;
    QBackingStore *store = window ? window->backingStore() : nullptr;
    // Only a backing store that paints into a QImage can be copied; with another kind there is no
    // picture and no hold.
    auto *image = store ? dynamic_cast<QImage *>(store->paintDevice()) : nullptr;
    if (!image || image->isNull() || !m_target->isVisible())
        return false;
    const qreal ratio = image->devicePixelRatio();
    const QRect logical(m_target->mapTo(window, QPoint(0, 0)), m_target->size());
    // Device pixels: at ratio 2, a target at (10, 20) of 100 by 50 is read from (20, 40), 200 by
    // 100.
    const QRect source(QPointF(logical.topLeft()) .toPoint() * ratio, logical.size() * ratio);
    if (!image->rect().contains(source))
        return false;
    if (m_picture.size() != source.size() || m_picture.format() != image->format())
        m_picture = QImage(source.size(), image->format());
    m_picture.setDevicePixelRatio(ratio);
    QPainter painter(&m_picture);
    // Replaces the old pixels, alpha included, instead of blending over the previous picture.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(QPoint(0, 0), m_picture.size() / ratio), *image, source);
    return true;
}

void PictureHold::hold()
{
    if (!takePicture()) {
        // An older picture must not stay up when a new one cannot be taken.
        hide();
        return;
    }
    setGeometry(m_target->geometry());
    raise();
    show();
}

void PictureHold::release()
{
    hide();
}

void PictureHold::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(event->rect(), m_picture, QRectF(QPointF(event->rect().topLeft()) * m_picture.devicePixelRatio(),
                                                        QSizeF(event->rect().size()) * m_picture.devicePixelRatio()));
}

bool PictureHold::eventFilter(QObject *watched, QEvent *event)
{
    // A target moved or resized while held is shown as it is: the picture no longer fits.
    if (watched == m_target && isVisible() && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        // Hidden before the signal, so that listeners already find isHeld() false.
        release();
        emit released();
    }
    return QWidget::eventFilter(watched, event);
}
