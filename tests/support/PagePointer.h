#pragma once
// A design view's page under the author's pointer, the view in a window of the test's: where an
// element of the page lies in the window (the device frame scrolled to bring it into sight),
// which point of the page a pixel of the window shows, and the page's context menu, chosen from
// with mouse events sent through the window as the platform delivers them.

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QComboBox;
class QWebFrame;
class QWebView;
class QWidget;
class QWindow;

class PagePointer
{
public:
    // The context menu while it is open.
    static inline const QString kVisibleMenu = QStringLiteral("ul.context-menu-list:visible");

    // The page's scripts run in frame() (inside the device frame), which web shows in window.
    PagePointer(QWidget *window, QWebView *web, std::function<QWebFrame *()> frame);

    QVariant js(const QString &script) const;
    QWindow *handle() const;
    // How many elements the page's jQuery finds for selector.
    int count(const QString &selector) const;
    // The context menu is open and has stopped moving.
    bool menuShown() const;
    // The page's point under the middle of a pixel of the window, in pixels of "div.fs".
    QPointF pagePoint(QPoint inWindow) const;
    // Where a point of an element (fractions of its box) lies in the window: null when there is
    // no such element. The device frame is scrolled first when the point is out of sight, or,
    // for a place of the view (fractions of it) other than its centre, to bring the point there.
    QPoint pointOf(const QString &selector, QPointF fraction = {0.5, 0.5}, QPointF inView = {0.5, 0.5}) const;
    // Moves the pointer through the entries of path that open sub-menus and clicks the last one.
    // False, with the failure said through QTest, when an entry is missing or the menu stays.
    bool chooseEntry(const QStringList &path) const;
    // Picks percent from the view's zoom box; false when the view's zoom is not that then.
    bool pickZoom(QComboBox *box, int percent) const;

    // Shows window at the size the pointer tests use and makes it the active window, which
    // keys go to; false when the platform did neither.
    static bool showActive(QWidget *window);
    // text as a JavaScript string literal.
    static QString quoted(const QString &text);
    // Where a point of an element of frame's page (fractions of its box) lies now in web, in
    // web's coordinates: nothing is scrolled. The frame's corner when there is no such element.
    static QPoint inView(QWebView *web, QWebFrame *frame, const QString &selector, QPointF fraction = {0.5, 0.5});
    // The selector of the shown entry of the open menu whose text holds text.
    static QString entry(const QString &text);

private:
    // Where the device frame's inner frame starts in the web view's page.
    QPointF frameCorner() const;

    QWidget *m_window;
    QWebView *m_web;
    std::function<QWebFrame *()> m_frame;
};
