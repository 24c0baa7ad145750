/*
 * Loads HTML with injected page scripts into a web view and lets a test drive it step by step. A
 * load clears the finished flag, starts the frame and then runs the event loop until the
 * loadFinished handler sets the flag or the time runs out. Bridges and the locale go in when the
 * frame clears its script window object, so they must be set before the load that is to see them.
 * The recording classes keep console lines and bridge calls for the test to check afterwards.
 */
#include "tests/support/ScriptPage.h"

#include "web/core/JSUtils.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTest>
#include <QWebFrame>

namespace PxTest {

void RecordingWebPage::javaScriptConsoleMessage(const QString &message, int lineNumber, const QString &sourceID)
{
    consoleMessages << message;
    LXQWebPage::javaScriptConsoleMessage(message, lineNumber, sourceID);
}

int RecordingBridge::count(const QString &name) const
{
    int n = 0;
    for (const Call &c : calls)
        n += c.name == name;
    return n;
}

QVariantList RecordingBridge::lastArguments(const QString &name) const
{
    // Searches from the newest call back: after a(1), b(2), a(3) the name a gives [3]. An unknown
    // name gives an empty list, just like a call without arguments, so use count() to tell them
    // apart.
    for (int i = calls.size() - 1; i >= 0; --i) {
        if (calls[i].name == name)
            return calls[i].arguments;
    }
    return QVariantList();
}

void RecordingBridge::record(const QString &name, const QVariantList &arguments)
{
    calls.append(Call{name, arguments});
}

ScriptPage::ScriptPage(int accessMode, Vellor::Utils::LXNetworkAccessManager *manager, QObject *parent)
    : QObject(parent)
{
    m_view = new Vellor::Utils::LXQWebView(nullptr, accessMode, manager);
    m_page = new RecordingWebPage(m_view);
    m_view->setPage(m_page);
    m_view->resize(1024, 768);
    m_page->setViewportSize(QSize(1024, 768));
    connect(m_page->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this, [this]() {
        for (const auto &bridge : m_bridges)
            m_page->mainFrame()->addToJavaScriptWindowObject(bridge.first, bridge.second);
        if (!m_locale.isEmpty())
            m_page->mainFrame()->evaluateJavaScript(QStringLiteral("var locale = '%1';").arg(m_locale));
    });
    connect(m_page, &QWebPage::loadFinished, this, [this](bool ok) {
        m_loaded = true;
        m_loadOk = ok;
    });
    m_view->show();
}

ScriptPage::~ScriptPage()
{
    // The view was not given this object as its parent, so nothing else here would delete it.
    delete m_view;
}

QWebFrame *ScriptPage::frame() const
{
    return m_page->mainFrame();
}

void ScriptPage::addBridge(const QString &name, QObject *object)
{
    m_bridges.append(qMakePair(name, object));
}

QStringList ScriptPage::resolveScripts(const QStringList &entryScripts)
{
    QStringList loaded;
    // Passes in the list so far and takes back the new one, so each entry is resolved against the
    // entries before it.
    for (const QString &entry : entryScripts)
        loaded = JSUtils::resolveRequires(entry, loaded);
    return loaded;
}

QString ScriptPage::scriptTags(const QStringList &scripts)
{
    QString tags;
    for (const QString &script : scripts) {
        // The leading colon of a resource path completes the scheme: ":/js/a.js" becomes
        // "qrc:/js/a.js".
        tags += QStringLiteral("<script type=\"text/javascript\" class=\"data-app-orvn-lx-injected-script\" src=\"qrc")
                + script.toHtmlEscaped() + QStringLiteral("\"></script>\n");
    }
    return tags;
}

bool ScriptPage::load(const QString &html, const QStringList &entryScripts, const QUrl &baseUrl, int timeoutMs)
{
    QString page = html;
    const QString tags = scriptTags(resolveScripts(entryScripts));
    const int headEnd = page.indexOf(QStringLiteral("</head>"), 0, Qt::CaseInsensitive);
    if (headEnd >= 0)
        page.insert(headEnd, tags);
    else
        page.prepend(QStringLiteral("<head>") + tags + QStringLiteral("</head>"));
    // Must come before the load starts, as loadFinished may arrive during the call and a later
    // reset would lose it. m_loadOk can keep its old value because it is read only once m_loaded
    // is true.
    m_loaded = false;
    m_page->mainFrame()->setHtml(page, baseUrl);
    return waitForLoad(timeoutMs);
}

bool ScriptPage::loadUrl(const QUrl &url, int timeoutMs)
{
    m_loaded = false;
    m_page->mainFrame()->load(url);
    return waitForLoad(timeoutMs);
}

bool ScriptPage::waitForLoad(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!m_loaded && !deadline.hasExpired())
        QTest::qWait(5);
    return m_loaded && m_loadOk;
}

QVariant ScriptPage::eval(const QString &script)
{
    return m_page->mainFrame()->evaluateJavaScript(script);
}

bool ScriptPage::waitFor(const QString &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Tests the condition before the deadline, so even a time-out of 0 evaluates it once.
    for (;;) {
        if (eval(condition).toBool())
            return true;
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
}

QString ScriptPage::json(const QString &expression)
{
    // As an argument, {a: 1} is read as an object rather than a block. An undefined value gives an
    // empty string.
    return eval(QStringLiteral("JSON.stringify(%1)").arg(expression)).toString();
}

} // namespace PxTest
