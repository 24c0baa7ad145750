#pragma once
// Checks one page by loading its XHTML file into an offscreen web view and running the
// validation scripts inside it; each string a script returns is one finding. The findings are
// in the user-interface language at the validator's making.

#include "app/validation/ValidationMessage.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

namespace Vellor {
class Page;
namespace Utils {
class LXQWebView;
}

namespace Validator {

class DeferredScripts;

class FixedLayoutPageValidator : public QObject
{
    Q_OBJECT

public:
    // A page normally loads in milliseconds; the limit is for a machine under load.
    static const int kDefaultLoadTimeoutMs = 10000;

    FixedLayoutPageValidator();
    ~FixedLayoutPageValidator() override;

    QList<ValidationMessage> validate(Vellor::Page *page);

    int loadTimeout() const { return m_loadTimeoutMs; }
    void setLoadTimeout(int milliseconds) { m_loadTimeoutMs = milliseconds; }

    // The scripts put into every loaded page before any module runs, in order. jQuery is not
    // among them: it is loaded into a page at a module's first use of it (DeferredScripts).
    static QStringList dependencies();
    // An embedded script's text, read and decoded once in the program's run.
    static QString readScript(const QString &path);

signals:
    void pageLoadEnded();

private slots:
    void loadJSDependancies(bool success);

private:
    // Stopped: the program is ending; its quit ends every event loop, so the wait says nothing.
    enum class LoadResult { Loaded, Failed, TimedOut, Stopped };

    LoadResult loadPage(Vellor::Page *page);
    bool installModule(const QString &modulePath);
    QList<ValidationMessage> runModule(Vellor::Page *page, const QString &callExpression);

    Utils::LXQWebView *m_view;
    DeferredScripts *m_deferred;
    const QString m_localeScript;
    QList<QPair<QString, QString>> m_modules;
    int m_loadTimeoutMs = kDefaultLoadTimeoutMs;
    QUrl m_expectedUrl;
    bool m_loadEnded = false;
    bool m_loadOk = false;
};

} // namespace Validator
} // namespace Vellor
