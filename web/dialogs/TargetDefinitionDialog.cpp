/*
 * Shows a page with an injected script and exchanges one rectangle with it. setPage() or
 * setShownPage() hands HTML to load(), which starts the visible view's load; setRectAndExec()
 * waits for that load, passes the rectangle in and opens the dialog. accept() reads the rectangle
 * back and emits it before closing. A page has to be given first: on the initial blank page the
 * script call fails and the dialog does not open.
 */
#include "TargetDefinitionDialog.h"

#include "book/HtmlUtils.h"
#include "book/LXSettings.h"
#include "book/Page.h"
#include "platform/Logger.h"
#include "web/core/JSUtils.h"
#include "web/core/LXNetworkAccessManager.h"
#include "web/core/LXQWebView.h"
#include "web/editing/PageShownHtml.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebFrame>
#include <QWebSettings>

namespace {

PX_LOGGER("DesignView.DefineTarget")

const QString kTargetDefinitionScript = QStringLiteral(":/js/js/target-definition.js");
const int kLayoutSpacing = 4;
const int kLoadWaitMs = 10000;

} // namespace

TargetDefinitionDialog::TargetDefinitionDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TargetDefinitionDialog"));
    setWindowModality(Qt::ApplicationModal);
    resize(600, 600);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(kLayoutSpacing);
    layout->setContentsMargins(kLayoutSpacing, kLayoutSpacing, kLayoutSpacing, kLayoutSpacing);
    m_webView = new Vellor::Utils::LXQWebView(this, Vellor::Utils::LXNetworkAccessManager::AnyLocalResource);
    m_webView->setObjectName(QStringLiteral("webView"));
    m_webView->setUrl(QUrl(QStringLiteral("about:blank")));
    layout->addWidget(m_webView);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &TargetDefinitionDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Failed loads emit loadFinished as well, so m_loading only says whether a load is under way;
    // the setRect call shows whether the script answers.
    connect(m_webView, &QWebView::loadFinished, this, [this] { m_loading = false; });
    retranslate();

    if (LXSettings::instance()->isAttributeEnabled(LXSettings::WebInspector))
        m_webView->page()->settings()->setAttribute(QWebSettings::DeveloperExtrasEnabled, true);
    else
        m_webView->setContextMenuPolicy(Qt::CustomContextMenu);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void TargetDefinitionDialog::setPage(Vellor::Page *page)
{
    if (page)
        load(page, PageShownHtml::ofPage(page));
}

void TargetDefinitionDialog::setShownPage(Vellor::Page *page, const QString &html, const QString &css)
{
    if (page)
        load(page, PageShownHtml::ofDesignView(page, html, css));
}

void TargetDefinitionDialog::load(Vellor::Page *page, const QString &html)
{
    if (html.isEmpty()) {
        logger()->warn(QStringLiteral("Page is empty"));
        return;
    }
    const QUrl baseUrl = QUrl::fromLocalFile(page->getFilePath());
    // Both have to match: edited HTML of the same file needs a new load, and the same HTML under
    // another path resolves its relative addresses elsewhere. m_loading is left alone, so a load
    // still running is still waited for.
    if (baseUrl == m_loadedUrl && html == m_loadedHtml)
        return;
    m_loadedUrl = baseUrl;
    m_loadedHtml = html;
    auto *scratch = new Vellor::Utils::LXQWebView(this, Vellor::Utils::LXNetworkAccessManager::HtmlOnly);
    scratch->setHtml(html, baseUrl);
    QWebElement root = scratch->page()->mainFrame()->documentElement();
    HtmlUtils::injectScripts(root, JSUtils::resolveRequires(kTargetDefinitionScript, QStringList()), QString());
    // Set before setHtml(), so that a loadFinished sent from within that call can clear it; set
    // afterwards, it could stay true and cost setRectAndExec() the full wait.
    m_loading = true;
    m_webView->setHtml(scratch->page()->mainFrame()->toHtml(), baseUrl);
    delete scratch;
}

void TargetDefinitionDialog::setRectAndExec(QVariant x, QVariant y, QVariant w, QVariant h)
{
    // The page may have been given just now: its script must have run first.
    if (m_loading) {
        QEventLoop loop;
        connect(m_webView, &QWebView::loadFinished, &loop, &QEventLoop::quit);
        // Limits the wait to ten seconds, after which the script is called anyway. With loop as
        // the receiver, a timer that outlasts it calls nothing.
        QTimer::singleShot(kLoadWaitMs, &loop, &QEventLoop::quit);
        if (m_loading)
            loop.exec();
    }
    // For 10, 20, 300 and 150 this gives targetDefinition.setRect('10', '20', '300', '150');
    const QString call = QStringLiteral("targetDefinition.setRect('%1', '%2', '%3', '%4');")
                             .arg(x.toString(), y.toString(), w.toString(), h.toString());
    if (!m_webView->page()->mainFrame()->evaluateJavaScript(call).toBool()) {
        logger()->error(QStringLiteral("Error in setting the coordinates for rectangle"));
        return;
    }
    exec();
}

void TargetDefinitionDialog::accept()
{
    // If the script returns no object, the map is empty and rectChanged carries four invalid
    // QVariants.
    const QVariantMap rect =
        m_webView->page()->mainFrame()->evaluateJavaScript(QStringLiteral("targetDefinition.getRect();")).toMap();
    emit rectChanged(rect.value(QStringLiteral("x")), rect.value(QStringLiteral("y")),
                     rect.value(QStringLiteral("width")), rect.value(QStringLiteral("height")));
    QDialog::accept();
}

void TargetDefinitionDialog::retranslate()
{
    setWindowTitle(tr("Edit Panel View"));
}

void TargetDefinitionDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
