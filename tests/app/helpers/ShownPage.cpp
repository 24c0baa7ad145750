/*
 * Reaches the comic view through the main window's design tab, looked up again at each call, so
 * that scripts and points go to the view the tab holds at that moment. js and pointOf need a comic
 * view there.
 */
#include "ShownPage.h"

#include "app/shell/MainWindow.h"
#include "app/tabs/DesignViewTab.h"
#include "app/tabs/TabManager.h"
#include "tests/support/PagePointer.h"
#include "web/designviews/ComicDesignView.h"

#include <QWebFrame>

namespace ShownPage {

ComicDesignView *designView()
{
    auto *tab = static_cast<DesignViewTab *>(MainWindow::instance()->tabManager()->tab(TabManager::DesignTabIndex));
    return qobject_cast<ComicDesignView *>(tab->designView());
}

QVariant js(const QString &script)
{
    return designView()->frame()->evaluateJavaScript(script);
}

QPoint pointOf(const QString &selector, double fx, double fy)
{
    return PagePointer::inView(designView()->webView(), designView()->frame(), selector, {fx, fy});
}

} // namespace ShownPage
