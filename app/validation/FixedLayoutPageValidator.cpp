#include "FixedLayoutPageValidator.h"

#include "app/validation/DeferredScripts.h"
#include "book/LocalizationUtils.h"
#include "book/Page.h"
#include "platform/Logger.h"
#include "platform/Stop.h"
#include "web/core/LXNetworkAccessManager.h"
#include "web/core/LXQWebPage.h"
#include "web/core/LXQWebView.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>
#include <QWebFrame>

namespace Vellor {
namespace Validator {

namespace {

PX_LOGGER("Validator.FixedLayoutPageValidator")

const QString kDefaultFontModule = QStringLiteral(":/js/js/defaultfontvalidator.js");
const QString kDefaultFontCall = QStringLiteral("DefaultFontValidator.validate();");
const QString kPanelOverlapModule = QStringLiteral(":/js/js/paneloverlapvalidator.js");
const QString kPanelOverlapCall = QStringLiteral("PanelOverlapValidator.validate();");

} // namespace

FixedLayoutPageValidator::FixedLayoutPageValidator()
    : m_view(new Utils::LXQWebView(nullptr, Utils::LXNetworkAccessManager::HtmlAndCssOnly))
    , m_deferred(new DeferredScripts(this))
    // Read once: every page of one validation speaks the same language.
    , m_localeScript(QStringLiteral("var locale = '") + LocalizationUtils::locale()
                     + QStringLiteral("';var Messages = Messages_L[locale];var MenuLabels = MenuLabels_L[locale];"))
{
    m_view->setPage(new LXQWebPage(m_view));
    connect(m_view, &QWebView::loadFinished, this, &FixedLayoutPageValidator::loadJSDependancies);
    m_modules << qMakePair(kDefaultFontModule, kDefaultFontCall);
    // The panels that the comic editor marks as overlapping are findings of the build too.
    m_modules << qMakePair(kPanelOverlapModule, kPanelOverlapCall);
}

FixedLayoutPageValidator::~FixedLayoutPageValidator()
{
    delete m_view;
    m_modules.clear();
}

QStringList FixedLayoutPageValidator::dependencies()
{
    // jQuery UI is left out: neither module nor what they call of common.js uses it.
    return {QStringLiteral(":/js/js/custom-values.js"), QStringLiteral(":/js/js/messages.js"),
            QStringLiteral(":/js/js/common.js")};
}

QString FixedLayoutPageValidator::readScript(const QString &path)
{
    // Each page loads the same scripts, which never change while the program runs: each is read
    // and decoded once.
    static QMutex mutex;
    static QHash<QString, QString> kept;
    QMutexLocker locker(&mutex);
    const auto known = kept.constFind(path);
    if (known != kept.constEnd())
        return *known;
    // The scripts are UTF-8: their message tables keep accented and CJK letters.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString script = QString::fromUtf8(file.readAll());
    kept.insert(path, script);
    return script;
}

QList<ValidationMessage> FixedLayoutPageValidator::validate(Vellor::Page *page)
{
    QList<ValidationMessage> findings;
    if (!page) {
        logger()->error(QStringLiteral("can not validate null page"));
        return findings;
    }
    const QString name = page->getPageName();
    // One load serves every module: none changes what a later one sees (the overlap module
    // restores each style it sets).
    const LoadResult loaded = loadPage(page);
    if (loaded == LoadResult::Stopped)
        return findings;
    if (loaded == LoadResult::TimedOut) {
        findings << ValidationMessage{name, tr("Validation timed out")};
        return findings;
    }
    if (loaded == LoadResult::Failed) {
        findings << ValidationMessage{name, tr("The page could not be loaded for validation")};
        return findings;
    }
    for (const auto &module : qAsConst(m_modules)) {
        if (!installModule(module.first))
            continue;
        findings << runModule(page, module.second);
    }
    return findings;
}

FixedLayoutPageValidator::LoadResult FixedLayoutPageValidator::loadPage(Vellor::Page *page)
{
    const QString filePath = page->getFilePath();
    if (!QFileInfo(filePath).isFile()) {
        logger()->error(QStringLiteral("The page file to validate does not exist"));
        logger()->debug(filePath);
        return LoadResult::Failed;
    }
    if (Vellor::Stop::programEnding())
        return LoadResult::Stopped;
    m_expectedUrl = QUrl::fromLocalFile(QFileInfo(filePath).absoluteFilePath());
    m_loadEnded = false;
    m_loadOk = false;

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &FixedLayoutPageValidator::pageLoadEnded, &loop, &QEventLoop::quit);
    timer.start(m_loadTimeoutMs);
    // As the design views read the page: the web engine's XML reader would not know the
    // characters of the XHTML entity sets the page's subset pulls in.
    m_view->page()->mainFrame()->setContent(page->pageFileForView(),
                                            QMimeDatabase().mimeTypeForFile(filePath, QMimeDatabase::MatchExtension).name(),
                                            m_expectedUrl);
    if (!m_loadEnded)
        loop.exec();

    if (!m_loadEnded) {
        // A load that ends later must not count for the next page.
        m_expectedUrl = QUrl();
        m_view->stop();
        if (Vellor::Stop::programEnding())
            return LoadResult::Stopped;
        logger()->error(QStringLiteral("Loading the HTML for validation timed out"));
        logger()->debug(filePath);
        return LoadResult::TimedOut;
    }
    m_expectedUrl = QUrl();
    if (!m_loadOk) {
        logger()->error(QStringLiteral("The HTML for validation could not be loaded"));
        logger()->debug(filePath);
        return LoadResult::Failed;
    }
    return LoadResult::Loaded;
}

void FixedLayoutPageValidator::loadJSDependancies(bool success)
{
    // Only the load that was asked for counts; a late end of an abandoned load does not.
    if (m_expectedUrl.isEmpty() || m_loadEnded || m_view->page()->mainFrame()->url() != m_expectedUrl)
        return;
    m_loadEnded = true;
    m_loadOk = success;
    if (success) {
        QWebFrame *frame = m_view->page()->mainFrame();
        m_deferred->installIn(frame);
        for (const QString &path : dependencies()) {
            const QString script = readScript(path);
            if (script.isEmpty())
                logger()->error(QStringLiteral("failed to install the dependancy module:") + path);
            frame->evaluateJavaScript(script);
        }
        frame->evaluateJavaScript(m_localeScript);
    }
    emit pageLoadEnded();
}

bool FixedLayoutPageValidator::installModule(const QString &modulePath)
{
    const QString script = readScript(modulePath);
    if (script.isEmpty()) {
        logger()->error(QStringLiteral("failed to install the validation module:") + modulePath);
        return false;
    }
    m_view->page()->mainFrame()->evaluateJavaScript(script);
    return true;
}

QList<ValidationMessage> FixedLayoutPageValidator::runModule(Vellor::Page *page, const QString &callExpression)
{
    QList<ValidationMessage> findings;
    const QStringList results = m_view->page()->mainFrame()->evaluateJavaScript(callExpression).toStringList();
    const QString name = page->getPageName();
    for (const QString &text : results) {
        findings << ValidationMessage{name, text};
        logger()->info(QStringLiteral("Page validation result message: %1: %2").arg(name, text));
    }
    return findings;
}

} // namespace Validator
} // namespace Vellor
