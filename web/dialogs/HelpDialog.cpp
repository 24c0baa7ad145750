/*
 * Renders help HTML with a script built into it and sends links clicked there to the desktop.
 * setText() fills the wrapper page and passes it to setHtml(), which finishes the document in a
 * scratch view before the visible view gets it. Whenever the visible frame clears its JavaScript
 * window object, initBridge() adds the bridge again; the bridge's signal ends in openLink().
 */
#include "HelpDialog.h"
#include "ui_HelpDialog.h"

#include "book/HtmlUtils.h"
#include "book/QFileUtils.h"
#include "book/StringUtils.h"
#include "platform/Logger.h"
#include "web/bridges/HelpBridge.h"
#include "web/core/JSUtils.h"
#include "web/core/LXNetworkAccessManager.h"
#include "web/core/LXQWebView.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebSettings>

PX_LOGGER("HelpDialog")

namespace {

const QString kHelpScript = QStringLiteral(":/js/js/help.js");
const QString kWrapper = QStringLiteral(":/help/help/generic_wrapper.html");

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace

HelpDialog::HelpDialog(QWidget *parent) : QDialog(parent), ui(new Ui::HelpDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_bridge = new HelpBridge(this);
    connect(m_bridge, &HelpBridge::linkActivated, this, &HelpDialog::openLink);
    // Has to be connected before the first setHtml(), or that document would run its scripts
    // without the bridge.
    connect(ui->webView->page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &HelpDialog::initBridge);
}

HelpDialog::~HelpDialog()
{
    delete m_bridge;
    delete ui;
}

Vellor::Utils::LXQWebView *HelpDialog::webView() const
{
    return ui->webView;
}

void HelpDialog::setText(const QString &text)
{
    QMap<QString, QString> replacements;
    replacements.insert(QStringLiteral("%%TEXT%%"), text);
    setHtml(StringUtils::replacePlaceholders(QFileUtils::readTextFile(kWrapper), replacements));
}

void HelpDialog::setHtml(const QString &html)
{
    const QUrl base = QUrl::fromLocalFile(QDir(programFolder()).filePath(QStringLiteral("help.html")));
    // The scratch view only builds the document: nothing in it runs or loads.
    Vellor::Utils::LXQWebView scratch(nullptr, Vellor::Utils::LXNetworkAccessManager::HtmlOnly);
    scratch.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    scratch.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    scratch.setHtml(html, base);
    HtmlUtils::injectScripts(scratch.page()->mainFrame()->documentElement(),
                             JSUtils::resolveRequires(kHelpScript, QStringList()), QString());
    // The empty base URL leaves relative addresses nothing to resolve against, which is why
    // resources have to be absolute.
    ui->webView->setHtml(scratch.page()->mainFrame()->toHtml(), QUrl());
}

void HelpDialog::initBridge()
{
    ui->webView->page()->mainFrame()->addToJavaScriptWindowObject(QStringLiteral("bridge"), m_bridge);
}

void HelpDialog::openLink(QString link)
{
    // An anchor without a target would otherwise open the program's folder itself.
    if (link.isEmpty()) {
        logger()->debug(QStringLiteral("Ignoring a link without a target"));
        return;
    }
    // One prefix covers both http and https.
    if (link.startsWith(QLatin1String("http"))) {
        QDesktopServices::openUrl(QUrl(link));
        return;
    }
    // Other links are taken from the program folder: in /opt/app, "help/../a.html" opens
    // /opt/app/a.html. An absolute path passes through absoluteFilePath() unchanged.
    const QString file = QDir::cleanPath(QDir(programFolder()).absoluteFilePath(link));
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}
