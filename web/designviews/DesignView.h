#pragma once

#include <QFrame>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

class CSSEditingDialog;
class PageLoadHold;
class PluginWidget;
class QRecursiveMutex;
class QWebFrame;
class QWebView;

namespace Vellor { class Page; }

// Base of the page editors that the design tab shows. It keeps the current page, the ready
// protocol (a view is ready only after its page script reported loading done, and saving is
// refused until then), the device frame around the page, and the CSS editor hooks.
class DesignView : public QFrame
{
    Q_OBJECT

public:
    explicit DesignView(QWidget *parent = nullptr);
    ~DesignView() override;

    virtual QWidget *widget() = 0;
    // Empties the web view and resets the view's plug-ins; the tab calls it before showPage.
    virtual void clearView() = 0;
    // Stops a page still loading (one the author has already passed); it never becomes ready.
    virtual void stopLoading() {}
    virtual QList<PluginWidget *> plugins() const;
    // Whether the page in the view differs from the page model.
    virtual bool isModified() = 0;
    // Only through save(): writes the view's HTML and CSS into the current page.
    virtual void savePage() = 0;
    // Only through refresh(): rebuilds the web view content from the current page.
    virtual void reloadPage() = 0;
    virtual void setPage(Vellor::Page *page) = 0;
    virtual void injectLocale() = 0;
    virtual QString generateCSS() = 0;
    virtual QString generateHTML() = 0;
    virtual QStringList getStyleSheetPaths() = 0;

    void refresh();
    void showPage(Vellor::Page *page);
    void save();
    void saveAndRefresh();
    void viewReadyWrapper();
    bool isReady() const;
    Vellor::Page *currentPage() const { return m_currentPage; }
    // Whether the screen still shows the page before, the current one not drawn yet.
    bool isPictureHeld() const;

    // The view for a book type (0 comic, 1 children's book, 2 manga); null for any other.
    static DesignView *create(int bookType);
    // The device frame's inline frame, which holds the page; the main frame when there is none.
    static QWebFrame *designFrame(QWebView *view);
    // The device frame document around the current page; "NULL" without a page. A page that
    // declares a size larger than the book's pages is scaled down into the frame, as a reading
    // device would show it; the scaling lives in the frame document only.
    QString deviceFrameHtml(const QUrl &pageUrl, const QSize &declaredSize = QSize()) const;
    // The width and height a page's viewport meta declares; invalid when it declares none.
    static QSize declaredPageSize(const QString &html);

signals:
    // The current page's script reported loading done: the view is ready.
    void pageReady();
    // The page-level style sheet was changed outside the page scripts (by the CSS editor).
    void pageSpecificCSSModified(QString css);
    // Requests the main window answers; the design tab or the window connects them.
    void detectPanesInAllPagesRequested();
    void viewModeRequested(int viewMode);

public slots:
    // Opens the CSS editor on the shown page; the dialog deletes itself when closed.
    CSSEditingDialog *showCSSEditingDialog();
    void cssEditingDialogClosed(int result);

protected:
    void setCurrentPage(Vellor::Page *page) { m_currentPage = page; }

    // While a page loads, the web view keeps showing what it showed before, so that no blank
    // or half-built frame reaches the screen: holdPicture as the load starts, showPictureAgain
    // once the page is drawn; a page that never is shows as it is after a bound. webView is
    // the view's web view, given once.
    void keepPictureOf(QWidget *webView);
    void holdPicture();
    void showPictureAgain();
    // The view was emptied: it shows so once the event loop turns, unless a page loads first.
    void showPictureAgainUnlessReloaded();

private:
    Vellor::Page *m_currentPage = nullptr;
    QRecursiveMutex *m_readyMutex;
    bool m_ready = false;
    PageLoadHold *m_pictureHold = nullptr;
};
