#pragma once
// An offscreen LXQWebView running the real page scripts, for tests: load a page with the
// resolved scripts of some entry scripts injected, expose bridge objects, wait for a script
// condition and evaluate script with QVariant results.

#include "web/core/LXQWebPage.h"
#include "web/core/LXQWebView.h"

#include <QObject>
#include <QPair>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVector>

namespace PxTest {

// Keeps every console line and uncaught script error of the page, then logs it as usual.
class RecordingWebPage : public LXQWebPage
{
    Q_OBJECT
public:
    explicit RecordingWebPage(QObject *parent = nullptr) : LXQWebPage(parent) {}
    QStringList consoleMessages;

protected:
    void javaScriptConsoleMessage(const QString &message, int lineNumber, const QString &sourceID) override;
};

// A bridge that records calls; tests subclass it with the slots a page script calls and let
// each slot call record().
class RecordingBridge : public QObject
{
    Q_OBJECT
public:
    explicit RecordingBridge(QObject *parent = nullptr) : QObject(parent) {}

    struct Call
    {
        QString name;
        QVariantList arguments;
    };
    QVector<Call> calls;

    int count(const QString &name) const;
    QVariantList lastArguments(const QString &name) const;
    void record(const QString &name, const QVariantList &arguments = QVariantList());

public slots:
    // A generic entry point scripts can call as bridge.call("name", [args]).
    void call(const QString &name, const QVariantList &arguments = QVariantList()) { record(name, arguments); }
};

class ScriptPage : public QObject
{
    Q_OBJECT
public:
    explicit ScriptPage(int accessMode = 0, Vellor::Utils::LXNetworkAccessManager *manager = nullptr,
                        QObject *parent = nullptr);
    ~ScriptPage() override;

    Vellor::Utils::LXQWebView *view() const { return m_view; }
    RecordingWebPage *page() const { return m_page; }
    QWebFrame *frame() const;
    QStringList consoleMessages() const { return m_page->consoleMessages; }

    // Exposed under name every time the page's script context is cleared, before any script runs.
    void addBridge(const QString &name, QObject *object);
    // Defines the global `locale` before the page's scripts run; empty leaves it undefined.
    void setLocale(const QString &locale) { m_locale = locale; }

    // The script elements for the resolved load order of the entry scripts, in order.
    static QStringList resolveScripts(const QStringList &entryScripts);
    static QString scriptTags(const QStringList &scripts);

    // Puts the scripts of the entries at the end of the head and loads the page; true when
    // loading finished within the time-out.
    bool load(const QString &html, const QStringList &entryScripts = QStringList(),
              const QUrl &baseUrl = QUrl(QStringLiteral("qrc:/html/html/test-page.html")), int timeoutMs = 10000);
    bool loadUrl(const QUrl &url, int timeoutMs = 10000);

    QVariant eval(const QString &script);
    // Evaluates condition again and again until it is true; false after the time-out.
    bool waitFor(const QString &condition, int timeoutMs = 5000);

    // The JSON text of a script value, convenient for comparing structures.
    QString json(const QString &expression);

private:
    bool waitForLoad(int timeoutMs);

    Vellor::Utils::LXQWebView *m_view;
    RecordingWebPage *m_page;
    QVector<QPair<QString, QObject *>> m_bridges;
    QString m_locale;
    bool m_loaded = false;
    bool m_loadOk = false;
};

} // namespace PxTest
