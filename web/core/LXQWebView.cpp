/*
 * Builds a web view whose pages load through one network access manager, passed in or made here.
 * The constructor and setPage both hand a page that manager before installing it, and the
 * destructor deletes the manager only when the view made it.
 */
#include "LXQWebView.h"

#include "LXNetworkAccessManager.h"
#include "LXQWebPage.h"

#include <QWebSettings>

namespace Vellor {
namespace Utils {

LXQWebView::LXQWebView(QWidget *parent, int mode, LXNetworkAccessManager *givenManager)
    : QWebView(parent)
{
    auto *firstPage = new LXQWebPage(this);
    accessMode = mode;
    ownsManager = givenManager == nullptr;
    manager = givenManager ? givenManager : new LXNetworkAccessManager(mode);
    firstPage->setNetworkAccessManager(manager);
    disableObjectCache();
    QWebView::setPage(firstPage);
    setAcceptDrops(false);
}

LXQWebView::~LXQWebView()
{
    // Pages are children of the view and still hold the manager: release them first.
    if (ownsManager) {
        // findChildren returns a separate list, so deleting a page does not disturb the loop.
        for (QWebPage *page : findChildren<QWebPage *>(QString(), Qt::FindDirectChildrenOnly))
            delete page;
        delete manager;
    }
}

void LXQWebView::setPage(QWebPage *newPage)
{
    newPage->setNetworkAccessManager(manager);
    disableObjectCache();
    QWebView::setPage(newPage);
}

void LXQWebView::disableObjectCache()
{
    QWebSettings::setObjectCacheCapacities(0, 0, 0);
}

} // namespace Utils
} // namespace Vellor
