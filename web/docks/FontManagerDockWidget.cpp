/*
 * Lists the font families a book's style sheets declare and replaces chosen ones with fallback
 * fonts. refreshFonts() loads the pages one after another in a view that is never shown; the
 * tracker reports the fonts and style sheets they request, and trackCssFile() turns declared
 * families into rows. applyChanges() then reads each row's combo box and rewrites the sheets. Tree
 * rows, m_fontItems and m_fallbackCombos are matched by index, so an insertion has to land at the
 * same place in all three. setContextBook() has to come before a refresh, which otherwise leaves
 * the list empty.
 */
#include "FontManagerDockWidget.h"
#include "ui_FontManagerDockWidget.h"

#include "book/BookPath.h"
#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "book/OPFDocument.h"
#include "book/Page.h"
#include "platform/Logger.h"
#include "web/core/CSSUtils.h"
#include "web/core/FontResourceTracker.h"
#include "web/core/LXNetworkAccessManager.h"
#include "web/core/LXQWebView.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontDatabase>
#include <QProgressDialog>
#include <QTimer>
#include <QToolBar>

PX_LOGGER("FontManagerDockWidget")

FontManagerDockWidget::FontManagerDockWidget(QWidget *parent)
    : QDockWidget(parent), ui(new Ui::FontManagerDockWidget)
{
    ui->setupUi(this);
    setWidget(ui->dockWidgetContents);
    setAllowedAreas(Qt::AllDockWidgetAreas);

    toolBar = new QToolBar(tr("Font Manager Controls"));
    toolBar->addAction(ui->actionRefresh);
    toolBar->addAction(ui->actionApply);
    ui->verticalLayout->setMenuBar(toolBar);

    tracker = new FontResourceTracker;
    connect(tracker, &FontResourceTracker::fontRequested, this, &FontManagerDockWidget::trackEmbeddedFont);
    connect(tracker, &FontResourceTracker::cssFileRequested, this, &FontManagerDockWidget::trackCssFile);

    // Created after the tracker, which its constructor takes; it has no parent, so the destructor
    // deletes it by hand.
    scanView = new Vellor::Utils::LXQWebView(nullptr, Vellor::Utils::LXNetworkAccessManager::HtmlOnly, tracker);

    connect(ui->actionRefresh, &QAction::triggered, this, &FontManagerDockWidget::refreshFonts);
    connect(ui->actionApply, &QAction::triggered, this, &FontManagerDockWidget::applyChanges);

    retranslate();
}

FontManagerDockWidget::~FontManagerDockWidget()
{
    // The view's pages still hold the tracker until the view is gone.
    delete scanView;
    delete tracker;
    delete toolBar;
    delete ui;
}

void FontManagerDockWidget::retranslate()
{
    ui->retranslateUi(this);
    // The tool bar is made in code, so retranslateUi() does not reach its title.
    toolBar->setWindowTitle(tr("Font Manager Controls"));
}

void FontManagerDockWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDockWidget::changeEvent(event);
}

void FontManagerDockWidget::setContextBook(Vellor::FixedLayoutBook *contextBook)
{
    logger()->debug(QStringLiteral("setting book inside Font Manager"));
    book = contextBook;
}

void FontManagerDockWidget::trackEmbeddedFont(QString localFile)
{
    // Several pages may request the same font; one entry is enough for applyChanges().
    if (!m_fontFiles.contains(localFile))
        m_fontFiles << localFile;
}

void FontManagerDockWidget::trackCssFile(QString localFile)
{
    // Pages often share a sheet; it is parsed only for the first one.
    if (m_trackedCssFiles.contains(localFile))
        return;
    logger()->debug(QStringLiteral("Tracking CSS file %1").arg(localFile));
    m_trackedCssFiles << localFile;

    QList<QTreeWidgetItem *> newItems;
    for (const QString &family : CSSUtils::listFontFaces(localFile, QString())) {
        logger()->debug(QStringLiteral("Adding font family %1").arg(family));
        if (m_fontFamilies.contains(family))
            continue;
        m_fontFamilies << family;
        auto *item = new QTreeWidgetItem;
        item->setText(0, family);
        // Only the drawing uses the normalised name. The text keeps the name as listed, because
        // applyChanges() reads it back and compares it with what listFontFaces() returns.
        item->setFont(0, QFont(CSSUtils::normalizedFamily(family)));
        newItems << item;
    }
    ui->treeWidget->insertTopLevelItems(0, newItems);
    // Prepended as in the tree: with A and B present and C and D new, both read C, D, A, B. The
    // combo boxes wait until refreshFonts() has seen the last sheet.
    m_fontItems = newItems + m_fontItems;
}

void FontManagerDockWidget::clearRows()
{
    // The tree disposes of its items and the combo boxes set on them, so both pointer lists have
    // to be emptied along with it.
    ui->treeWidget->clear();
    m_fontItems.clear();
    m_fallbackCombos.clear();
}

void FontManagerDockWidget::clearFontManager()
{
    m_fontFamilies.clear();
    clearRows();
    m_trackedCssFiles.clear();
    book = nullptr;
    hide();
}

QComboBox *FontManagerDockWidget::newFallbackCombo()
{
    auto *combo = new QComboBox;
    // Has to stay at index 0: applyChanges() recognises an unchanged row by its index, since this
    // text is translated.
    combo->addItem(tr("No Change"));
    // The text of this and the following entries is handed to replaceFont() as the new font, so it
    // is not translated.
    combo->addItem(kFallbackFontCeacillia);
    combo->addItem(kFallbackFontGeorgia);
    combo->addItem(kFallbackFontLucida);
    return combo;
}

void FontManagerDockWidget::addNewFont(QString localFile)
{
    if (!book || m_fontFiles.contains(localFile))
        return;
    m_fontFiles << localFile;
    if (QFontDatabase::addApplicationFont(localFile) < 0)
        emit consoleMessage(tr("Trying to add invalid font file %1").arg(localFile).toHtmlEscaped());

    auto *item = new QTreeWidgetItem;
    item->setText(0, QFileInfo(localFile).baseName());
    ui->treeWidget->insertTopLevelItem(0, item);
    QComboBox *combo = newFallbackCombo();
    ui->treeWidget->setItemWidget(item, 1, combo);
    // Both lists are prepended because the row went in at the top of the tree.
    m_fontItems.prepend(item);
    m_fallbackCombos.prepend(combo);
}

void FontManagerDockWidget::refreshFonts()
{
    logger()->debug(QStringLiteral("Refreshing list of fonts"));
    // Cleared before the book is checked, so a refresh without a book empties the list.
    m_fontFamilies.clear();
    clearRows();
    m_trackedCssFiles.clear();

    QProgressDialog progress(tr("Refreshing list of fonts ..."), tr("Cancel"), 0, 0, nullptr);
    progress.setWindowTitle(kProductName);
    progress.setWindowFlags(progress.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.show();

    if (!book) {
        logger()->debug(QStringLiteral("No book opened"));
        progress.close();
        return;
    }

    QStringList timedOut;
    // Cancel takes effect between pages: the current page still finishes or times out, and
    // families found so far stay listed.
    for (int index = 0; index < book->pageCount() && !progress.wasCanceled(); ++index) {
        Vellor::Page *page = book->page(index);
        if (!page)
            continue;
        const QString path = page->getFilePath();
        logger()->debug(QStringLiteral("Processing page number %1 file %2").arg(index).arg(path));
        if (!loadPage(path)) {
            logger()->debug(QStringLiteral("page loading timed out"));
            timedOut << path;
        }
    }
    // Whatever a page that timed out had not asked for yet is missing from the list.
    for (const QString &path : timedOut)
        emit consoleMessage(tr("The page %1 did not finish loading; fonts it uses may be missing from the font list")
                                .arg(path)
                                .toHtmlEscaped());

    // Includes the book's own font sheet even if no page links it; trackCssFile() skips it if a
    // page already brought the same path.
    if (book && QFileInfo(book->fontsCssPath()).isFile())
        trackCssFile(book->fontsCssPath());
    progress.close();

    // The row order is final only now, as each sheet puts its families on top. Appending one combo
    // box per item, in list order, gives both lists the same indexes.
    for (QTreeWidgetItem *item : qAsConst(m_fontItems)) {
        QComboBox *combo = newFallbackCombo();
        ui->treeWidget->setItemWidget(item, 1, combo);
        m_fallbackCombos << combo;
    }
    emit fontManagerLoaded();
}

bool FontManagerDockWidget::loadPage(const QString &path)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // Tells a finished load from a timeout, as both quit the loop. It also covers a load that ends
    // inside setUrl(), when quitting a loop not yet running would have no effect. A failed load
    // counts as finished.
    bool finished = false;
    const auto connection = connect(scanView, &QWebView::loadFinished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(m_pageLoadTimeoutMs);
    scanView->setUrl(QUrl::fromLocalFile(path));
    if (!finished)
        loop.exec();
    disconnect(connection);
    if (!finished) {
        // The next page uses the same view; a late loadFinished from this one would end that wait
        // too early.
        scanView->stop();
        logger()->error(QStringLiteral("Loading the HTML for validation timed out"));
        logger()->debug(path);
        return false;
    }
    return true;
}

void FontManagerDockWidget::applyChanges()
{
    logger()->debug(QStringLiteral("Applying changes"));
    if (!book)
        return;

    OPFDocument *opf = book->opfDocument();
    const QDir packageFolder = QFileInfo(book->opfPath()).absoluteDir();
    const QString bookFolder = book->packageRoot();
    // Worked out first, so that a sheet outside the book is reported only when there is a change
    // it would have received.
    bool anyChange = false;
    for (QComboBox *combo : qAsConst(m_fallbackCombos))
        anyChange = anyChange || (combo && combo->currentIndex() != 0);
    for (const QString &css : qAsConst(m_trackedCssFiles)) {
        logger()->debug(QStringLiteral("Processing CSS File %1").arg(css));
        // A sheet the page links from outside the book may be another book's: shown, never changed.
        if (!BookPath::isInside(bookFolder, css)) {
            if (anyChange) {
                logger()->warn(QStringLiteral("The style sheet %1 lies outside the book folder; not changed").arg(css));
                emit consoleMessage(BookPath::refusal(css, bookFolder).toHtmlEscaped());
            }
            continue;
        }
        for (int row = 0; row < m_fontItems.size(); ++row) {
            // value() gives null for a row without a combo box, and such a row is skipped like "No
            // Change".
            QComboBox *combo = m_fallbackCombos.value(row);
            if (!combo || combo->currentIndex() == 0) {
                logger()->debug(QStringLiteral("Ignoring row %1").arg(row + 1));
                continue;
            }
            const QString family = m_fontItems.at(row)->text(0);
            for (const QString &fontFile : qAsConst(m_fontFiles)) {
                // The sheet itself ties a font file to a family, by bare file name, so this lookup
                // has to come before the family's rule is removed below.
                const QStringList families = CSSUtils::listFontFaces(css, QFileInfo(fontFile).fileName());
                if (!families.contains(family) || !opf)
                    continue;
                // Manifest addresses are relative to the package document's folder: with that in
                // /b/OEBPS, /b/OEBPS/fonts/a.ttf becomes fonts/a.ttf.
                opf->removeManifestItemByHref(packageFolder.relativeFilePath(fontFile));
            }
            logger()->info(QStringLiteral("Replacing with default font %1").arg(combo->currentText()));
            // The replacement runs only if the removal succeeded. A failure is reported and the
            // loop goes on with the next row.
            if (!CSSUtils::removeFontFace(css, family, bookFolder)
                || !CSSUtils::replaceFont(css, family, combo->currentText(), bookFolder))
                emit consoleMessage(
                    tr("ERROR: The style sheet %1 could not be rewritten; it keeps its old text").arg(css).toHtmlEscaped());
        }
    }
    // Saved once after the last sheet, since several rows and sheets may each have removed
    // manifest items.
    if (opf && !opf->save())
        emit consoleMessage(tr("ERROR: The package document could not be saved"));
    emit fontManagerLoaded();
}
