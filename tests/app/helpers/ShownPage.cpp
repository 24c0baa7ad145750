#include "ShownPage.h"

#include "app/shell/MainWindow.h"
#include "app/tabs/DesignViewTab.h"
#include "app/tabs/TabManager.h"
#include "web/designviews/ComicDesignView.h"

#include <QVariantMap>
#include <QWebFrame>
#include <QWebView>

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

QString quoted(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QPoint pointOf(const QString &selector, double fx, double fy)
{
    QWebView *view = designView()->webView();
    const QVariantMap frame = view->page()->mainFrame()->evaluateJavaScript(QStringLiteral(
        "(function(){var r=document.querySelector('iframe').getBoundingClientRect(); return {x:r.left,y:r.top};})()"))
                                  .toMap();
    const QVariantMap r = js(QStringLiteral("(function(){var e=$(%1)[0]; if(!e) return null;"
                                            "var r=e.getBoundingClientRect();"
                                            "return {x:r.left+r.width*%2,y:r.top+r.height*%3};})()")
                                 .arg(quoted(selector))
                                 .arg(fx)
                                 .arg(fy))
                              .toMap();
    const double zoom = view->zoomFactor();
    return QPoint(qRound((frame.value("x").toDouble() + r.value("x").toDouble()) * zoom),
                  qRound((frame.value("y").toDouble() + r.value("y").toDouble()) * zoom));
}

} // namespace ShownPage
