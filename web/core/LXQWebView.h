#pragma once

#include <QWebView>

namespace Vellor {
namespace Utils {

class LXNetworkAccessManager;

// The editor's web view: an LXQWebPage whose every load goes through the access policy,
// with WebKit's object cache switched off and drops refused.
class LXQWebView : public QWebView
{
    Q_OBJECT
public:
    // Without a manager the view makes one for its access mode and owns it; a manager passed
    // in stays the creator's and decides by its own mode.
    explicit LXQWebView(QWidget *parent = nullptr, int accessMode = 0, LXNetworkAccessManager *manager = nullptr);
    ~LXQWebView() override;

    // Gives the page the view's manager before installing it.
    void setPage(QWebPage *page);

    int viewAccessMode() const { return accessMode; }
    LXNetworkAccessManager *networkManager() const { return manager; }

private:
    static void disableObjectCache();

    int accessMode;
    LXNetworkAccessManager *manager;
    bool ownsManager;
};

} // namespace Utils
} // namespace Vellor
