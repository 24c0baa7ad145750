#include "PageLoadHold.h"

#include "web/designviews/PictureHold.h"
#include "platform/Logger.h"

#include <QTimer>
#include <QWidget>

namespace {

// A page that is never drawn is shown as it is after this long.
const int kLimitMs = 3000;

PX_LOGGER("PageLoadHold")

} // namespace

PageLoadHold::PageLoadHold(QWidget *view, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_picture(new PictureHold(view))
    , m_limit(new QTimer(this))
{
    m_limit->setSingleShot(true);
    m_limit->setInterval(kLimitMs);
    connect(m_limit, &QTimer::timeout, this, [this] {
        // Said, so that a half-built frame on the screen has its reason in the log.
        logger()->info(QStringLiteral("The page was not drawn within %1 ms: the view shows it as it is").arg(kLimitMs));
        showAgain();
    });
    // A hold given up on its own (the view was resized) shows the view as it is.
    connect(m_picture.data(), &PictureHold::released, this, &PageLoadHold::showAgain);
}

PageLoadHold::~PageLoadHold()
{
    // The picture lives in the view's parent, which may outlive the holder.
    delete m_picture.data();
}

void PageLoadHold::hold()
{
    m_emptiedOnly = false;
    if (!m_view || !m_picture)
        return;
    m_picture->hold();
    // Nothing the view draws meanwhile is seen: it need not draw it.
    m_view->setUpdatesEnabled(false);
    m_limit->start();
}

void PageLoadHold::showAgain()
{
    m_emptiedOnly = false;
    m_limit->stop();
    if (m_view && !m_view->updatesEnabled())
        m_view->setUpdatesEnabled(true);
    if (m_picture)
        m_picture->release();
}

void PageLoadHold::showAgainUnlessHeldAgain()
{
    m_emptiedOnly = true;
    QTimer::singleShot(0, this, [this] {
        if (m_emptiedOnly)
            showAgain();
    });
}

bool PageLoadHold::isHeld() const
{
    return m_picture && m_picture->isHeld();
}
