/*
 * Edits a page's own CSS and its linked style sheets in one web-based editor. The combo box holds
 * the data of each entry, and m_current is a working copy of the one shown. A change of entry
 * takes the editor's text back into the old item, loads the new one if needed and builds the
 * editor page afresh, with the bridge object added to it. Saving collects the last edits, asks
 * about files changed on disk, writes them, and closes the dialog only if no write failed.
 */
#include "CSSEditingDialog.h"
#include "ui_CSSEditingDialog.h"

#include "book/BookType.h"
#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "book/HtmlUtils.h"
#include "book/OPFDocument.h"
#include "book/Page.h"
#include "platform/Logger.h"
#include "web/bridges/CSSEditingJSB.h"
#include "web/core/JSUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

PX_LOGGER("CSSEditingDialog")

namespace {

const QString kTemplate = QStringLiteral(":/html/html/edit-css-template.html");
const QString kEditorScript = QStringLiteral(":/js/js/css-edit.js");

// Accepts a file URL, an absolute path or a path relative to the page's folder: "../css/a.css"
// with the folder "/b/pages" gives "/b/css/a.css".
QString absoluteStyleSheetPath(const QString &path, const QString &pageFolder)
{
    const QUrl url(path);
    if (url.isLocalFile())
        return QDir::cleanPath(url.toLocalFile());
    const QFileInfo file(path);
    if (file.isAbsolute())
        return file.absoluteFilePath();
    return QDir::cleanPath(QFileInfo(pageFolder).absoluteFilePath() + QLatin1Char('/') + path);
}

// The same file however it was named: a link may lead through another folder.
QString samePathKey(const QString &path)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    // The canonical path is empty for a file that does not exist; the cleaned absolute path then
    // serves as the key.
    return canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : canonical;
}

// The editor page: the template with the editor's scripts and style sheets linked, built
// without running any of them.
QString editorPageHtml()
{
    QFile file(kTemplate);
    file.open(QIODevice::ReadOnly);
    QWebPage builder;
    builder.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    builder.mainFrame()->setHtml(QString::fromUtf8(file.readAll()));
    const QWebElement root = builder.mainFrame()->documentElement();
    HtmlUtils::injectScripts(root, JSUtils::resolveRequires(kEditorScript, QStringList()), QString());
    HtmlUtils::addStyleSheetLink(root, QStringLiteral(":/codemirror/codemirror/lib/codemirror.css"));
    HtmlUtils::addStyleSheetLink(root, QStringLiteral(":/css/css/css-edit.css"));
    return builder.mainFrame()->toHtml();
}

} // namespace

CSSEditingDialog::CSSEditingDialog(const QStringList &styleSheetPaths, const QString &pageCss,
                                   const QString &pageFolder, const QString &bookFolder,
                                   const RebuiltSheets &rebuiltSheets, QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint),
      ui(new Ui::CSSEditingDialog)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    m_bridge = new Vellor::CSSEditingJSB(this);

    // Connected before the first page is set below, so that the bridge is already there when the
    // editor's scripts run.
    connect(ui->wvEditor->page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &CSSEditingDialog::addBridgeObject);

    const Vellor::CSSEditingData pageEntry(pageCss);
    ui->cbCSSFiles->addItem(pageEntry.name(), QVariant::fromValue(pageEntry));
    QMap<QString, Vellor::CSSEditingData::RebuiltBy> rebuilt;
    // Keys are brought to the same form as the lookups below, or a sheet reached through a link
    // would count as rebuilt by nobody.
    for (auto it = rebuiltSheets.constBegin(); it != rebuiltSheets.constEnd(); ++it)
        rebuilt.insert(samePathKey(it.key()), it.value());
    for (const QString &path : styleSheetPaths) {
        Vellor::CSSEditingData fileEntry(absoluteStyleSheetPath(path, pageFolder), path, bookFolder);
        fileEntry.setRebuiltBy(rebuilt.value(samePathKey(fileEntry.path()), Vellor::CSSEditingData::RebuiltBy::Nobody));
        ui->cbCSSFiles->addItem(fileEntry.name(), QVariant::fromValue(fileEntry));
    }

    // Connected only after the box is filled: the first item added becomes current at once and
    // would start cssFileChanged too early.
    connect(ui->cbCSSFiles, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CSSEditingDialog::cssFileChanged);
    ui->cbCSSFiles->setCurrentIndex(0);
    // The index is already 0, so setting it emits no signal and the first entry must be shown by
    // hand.
    cssFileChanged(0);

    connect(ui->pbSaveAll, &QPushButton::clicked, this, &CSSEditingDialog::saveAllCSS);
    connect(ui->pbCancel, &QPushButton::clicked, this, &QDialog::close);
    ui->wvEditor->setContextMenuPolicy(Qt::CustomContextMenu);
}

CSSEditingDialog::~CSSEditingDialog()
{
    delete m_bridge;
    delete ui;
}

Vellor::CSSEditingData CSSEditingDialog::cssInfo()
{
    // A copy of the shown entry; text typed since the last keepEdits is not in it.
    return m_current;
}

CSSEditingDialog::RebuiltSheets CSSEditingDialog::sheetsRebuiltBy(const Vellor::FixedLayoutBook *book)
{
    RebuiltSheets sheets;
    if (!book)
        return sheets;
    for (int i = 0; i < book->pageCount(); ++i) {
        const Vellor::Page *page = book->page(i);
        if (!page || page->pageCssHref().isEmpty())
            continue;
        // The href counts from the page's own folder, so the same href on pages in different
        // folders names different files.
        const QDir folder = QFileInfo(page->getFilePath()).absoluteDir();
        sheets.insert(QDir::cleanPath(folder.absoluteFilePath(page->pageCssHref())),
                      Vellor::CSSEditingData::RebuiltBy::PageModel);
    }
    // The template's sheet is listed for comic books only, and only when the book names one.
    if (book->bookType() == Vellor::ComicBookType && !book->templateCssPath().isEmpty())
        sheets.insert(QDir::cleanPath(QFileInfo(book->templateCssPath()).absoluteFilePath()),
                      Vellor::CSSEditingData::RebuiltBy::BookTemplate);
    return sheets;
}

Vellor::CSSEditingData CSSEditingDialog::entry(int index) const
{
    // Returns a copy: a change to it must be put back with setItemData to last.
    return ui->cbCSSFiles->itemData(index).value<Vellor::CSSEditingData>();
}

// Moves the text from the editor into m_current and from there into its combo box item. It relies
// on m_currentIndex still naming the entry that the editor shows.
void CSSEditingDialog::keepEdits()
{
    if (!m_current.isValid())
        return;
    // For a sheet that cannot be written the editor is not asked, so its text stays as loaded.
    if (m_current.writable()) {
        const QVariant edited =
            ui->wvEditor->page()->mainFrame()->evaluateJavaScript(QStringLiteral("LXCSSEdit.getEditedCSS();"));
        // Before the editor page has run there is no text to take: the entry keeps its own.
        if (edited.userType() == QMetaType::QString)
            m_current.setCssText(edited.toString());
        else
            logger()->debug(QStringLiteral("The editor gave no text for %1; keeping it as it was").arg(m_current.name()));
    }
    ui->cbCSSFiles->setItemData(m_currentIndex, QVariant::fromValue(m_current));
}

void CSSEditingDialog::cssFileChanged(int newIndex)
{
    // Must run before the index changes, or the old entry's text would be stored in the new
    // entry's item.
    keepEdits();
    m_currentIndex = newIndex;
    // An index of -1, when nothing is selected, leads to a default entry instead of a lookup.
    const QVariant data = newIndex >= 0 ? ui->cbCSSFiles->itemData(newIndex) : QVariant();
    m_current = data.canConvert<Vellor::CSSEditingData>() ? data.value<Vellor::CSSEditingData>()
                                                          : Vellor::CSSEditingData();
    showEntry();
}

void CSSEditingDialog::showEntry()
{
    if (!m_current.isValid())
        return;
    // Read from disk at the first showing only. The loaded entry goes back into its item, so
    // returning to it later brings up the kept edits and does not read the file again.
    if (!m_current.loaded()) {
        m_current.load();
        ui->cbCSSFiles->setItemData(m_currentIndex, QVariant::fromValue(m_current));
    }
    // Setting the page anew clears its script window, which calls addBridgeObject. The base
    // address lets the template's relative links resolve among the resources.
    ui->wvEditor->setHtml(editorPageHtml(), QUrl(QStringLiteral("qrc:/html/html/edit-css-template.html")));
}

void CSSEditingDialog::addBridgeObject()
{
    // Runs for each new editor page: connections made for the page before are dropped, so that
    // they do not pile up on the one bridge.
    QObject::disconnect(m_bridge, nullptr, nullptr, nullptr);
    ui->wvEditor->page()->mainFrame()->addToJavaScriptWindowObject(QStringLiteral("bridge"), m_bridge);
}

void CSSEditingDialog::saveAllCSS()
{
    // The shown entry's latest text is still only in the editor; without this step it would be
    // missing from what is saved.
    keepEdits();
    logger()->info(QStringLiteral("Saving edits to CSS"));
    // Asked once, before anything is written, as a save of the book asks: Cancel keeps every
    // file as the other program left it and the edits here.
    QStringList changed;
    // Goes through the whole box before the first write, so one question covers all the changed
    // files.
    for (int index = 0; index < ui->cbCSSFiles->count(); ++index) {
        if (entry(index).changedOnDisk())
            changed << entry(index).path();
    }
    if (!changed.isEmpty()) {
        logger()->warn(QStringLiteral("Style sheets changed on disk since they were read: %1").arg(changed.join(", ")));
        if (!OPFDocument::askOverwrite(QString(), changed, OPFDocument::ReadBy::CssEditor)) {
            logger()->info(QStringLiteral("Style sheets not written: they changed on disk"));
            return;
        }
    }
    QStringList failed;
    for (int index = 0; index < ui->cbCSSFiles->count(); ++index) {
        Vellor::CSSEditingData data = entry(index);
        if (data.pageSpecific()) {
            // The page's CSS has no file here and is handed to the listener. This happens even if
            // a style sheet fails, and again when the user saves once more.
            emit pageSpecificCSSModified(data.cssText());
            continue;
        }
        QString why;
        if (!data.save(&why)) {
            logger()->error(QStringLiteral("Could not write %1: %2").arg(data.path(), why));
            failed << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(data.path()), why);
        }
        // What was written is the file's text now; what failed keeps its edits.
        ui->cbCSSFiles->setItemData(index, QVariant::fromValue(data));
        // The working copy must follow the saved item; otherwise the next keepEdits would put the
        // state from before the save back over it.
        if (index == m_currentIndex)
            m_current = data;
    }
    if (!failed.isEmpty()) {
        // The dialog stays, with every edit, so that nothing is lost while the author frees
        // the disk or copies the text.
        QMessageBox::warning(this, kProductName,
                             tr("These style sheets could not be saved; your edits are still here:\n%1")
                                 .arg(failed.join(QLatin1Char('\n'))));
        return;
    }
    // Reached only when no write failed, so an accepted dialog has no unsaved sheets.
    done(QDialog::Accepted);
}
