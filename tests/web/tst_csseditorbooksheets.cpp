// The CSS editor on the pages of a real comic book, through the book's own save: the sheets
// the book writes anew from its model are shown read-only with the reason, an edit of the
// author's own sheet stays on disk through every save, and no save asks about a file the
// editor wrote itself.

#include "tests/support/SettingsSandbox.h"

#include "book/BookFactory.h"
#include "book/BookType.h"
#include "book/ComicBook.h"
#include "book/ComicPage.h"
#include "book/Constants.h"
#include "book/LXSettings.h"
#include "book/OPFDocument.h"
#include "book/QFileUtils.h"
#include "web/PluginWidget.h"
#include "web/designviews/ComicDesignView.h"
#include "web/dialogs/CSSEditingDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWebFrame>
#include <QWebView>

#include <memory>

using Vellor::ComicBook;
using Vellor::ComicPage;
using Vellor::CSSEditingData;

namespace {

// The book's original width and height and the scan image both take this size, so the scan matches
// the page format it is set on.
const QSize kPageSize(600, 800);
const int kReadyTimeoutMs = 20000;
// Relative to the folder of the page file. It serves both as the href written into the page and as
// the path of the file on disk, so the two cannot drift apart.
const QString kAuthorSheet = QStringLiteral("css/author.css");
const QByteArray kAuthorCss("p.caption { color: #223344; }\n");
// Compared word for word with the status text in the editor, as is the reason below. A change of
// wording in the dialog has to be made here too.
const QString kTemplateReason = QStringLiteral(
    "The book writes this style sheet anew at every save, from the panel border colour and width of its Book "
    "Settings: it is shown, not changed");
const QString kPageSheetReason = QStringLiteral(
    "This is a page's own style sheet, which the editor writes anew from that page when it is saved: it is "
    "shown, not changed. Edit it as Page Specific CSS of its page");

// A file that cannot be opened gives the same empty array as an empty file. A test that compares
// two reads should therefore know first that the file exists, or two failed reads would count as
// equal.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes a JavaScript string literal of the text. Backslashes are doubled first: done later, that
// step would also double the ones added for quotes and line breaks. The text a'b followed by a
// line break becomes 'a\'b\n', with the break as two characters.
QString quoted(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

} // namespace

class TestCssEditorBookSheets : public QObject
{
    Q_OBJECT

    SettingsSandbox sandbox;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Vellor::FixedLayoutBook> book;
    QString opfPath;
    std::unique_ptr<ComicDesignView> view;
    // Collects the files named in each overwrite question since init(). An empty list after a save
    // means that the book asked nothing.
    QStringList asked;

    // A book of two pages saved as the editor saves it; the second page links a sheet of the
    // author's and, with linkFirstPagesSheet, the first page's own sheet. Opened again from disk.
    void makeBook(bool linkFirstPagesSheet)
    {
        dir = std::make_unique<QTemporaryDir>();
        {
            // This book lives only in the inner block. It is destroyed before the files are opened
            // again, so the tests work on what was read from disk and not on the model that wrote
            // it.
            ComicBook made(QStringLiteral("Lantern"), dir->filePath(QStringLiteral("Lantern")));
            opfPath = made.opfPath();
            BookMetadata metadata = made.bookMetadata();
            metadata.setOriginalWidth(kPageSize.width());
            metadata.setOriginalHeight(kPageSize.height());
            made.setBookMetadata(metadata);
            const QString scan = dir->filePath(QStringLiteral("scan.png"));
            QImage image(kPageSize, QImage::Format_RGB32);
            image.fill(Qt::white);
            // The painter is a temporary and ends with this statement, so the image is no longer
            // being painted on when it is saved.
            QPainter(&image).fillRect(QRect(40, 40, 300, 300), Qt::darkBlue);
            QVERIFY(image.save(scan));
            for (int i = 0; i < 2; ++i) {
                Vellor::Page *p = made.insertPage(Vellor::ComicBookType, i);
                QVERIFY(p);
                p->scaleImage(scan, QString(), QRect());
                // Scaling goes on after scaleImage() returns. The wait lets it finish before the
                // panel regions are set and the next page is added.
                QTRY_VERIFY_WITH_TIMEOUT(!p->isScaling(), 30000);
                qobject_cast<ComicPage *>(p)->setRegions({PanelRegion(10, 10, 40, 30)});
            }
            // The book must be ready to save before its files are generated. The check for
            // isModified() below then proves that nothing was left unsaved before the page file is
            // edited by hand.
            QTRY_VERIFY_WITH_TIMEOUT(made.isSaveEnabled(), 30000);
            made.generateNCX(true);
            made.generateOPF();
            QVERIFY(!made.isModified());

            const QString second = made.page(1)->getFilePath();
            const QDir html = QFileInfo(second).absoluteDir();
            QVERIFY(html.mkpath(QStringLiteral("css")));
            QFile sheet(html.absoluteFilePath(kAuthorSheet));
            QVERIFY(sheet.open(QIODevice::WriteOnly));
            sheet.write(kAuthorCss);
            sheet.close();
            QString links = QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"/>").arg(kAuthorSheet);
            if (linkFirstPagesSheet) {
                // The href is taken over as it stands, which works because it is used from the
                // second page just as from the first one.
                const QString firstSheet = made.page(0)->pageCssHref();
                QVERIFY(!firstSheet.isEmpty());
                links += QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"/>").arg(firstSheet);
            }
            QString text = QFileUtils::readTextFile(second);
            // Without this check a page lacking the closing tag would pass through replace()
            // unchanged, and the tests would run without the links. Placed before the tag, the new
            // links come after those the head already has.
            QVERIFY(text.contains(QStringLiteral("</head>")));
            text.replace(QStringLiteral("</head>"), links + QStringLiteral("</head>"));
            QVERIFY(QFileUtils::writeTextFile(second, text));
        }
        book.reset(Vellor::BookFactory::instance()->openBook(opfPath));
        QVERIFY(book);
        QCOMPARE(book->bookType(), int(Vellor::ComicBookType));
        // The author has looked at the first page before.
        book->page(0)->parsePage();
        // The cast is unchecked. It relies on create() giving a comic view for the comic type, the
        // same type the book was just checked to have.
        view.reset(static_cast<ComicDesignView *>(DesignView::create(Vellor::ComicBookType)));
        view->clearView();
        view->showPage(book->page(1));
        QVERIFY(QTest::qWaitFor([this] { return view->isReady(); }, kReadyTimeoutMs));
    }

    QString pageFolder() const { return QFileInfo(book->page(1)->getFilePath()).absolutePath(); }
    QString authorSheetPath() const { return QDir(pageFolder()).absoluteFilePath(kAuthorSheet); }
    QString firstPagesSheetPath() const
    {
        // The href is resolved against the first page's folder, and cleanPath() folds any ".." in
        // it. The result is looked up as a key among the rebuilt sheets, where a path spelt
        // differently would not be found.
        return QDir::cleanPath(QDir(QFileInfo(book->page(0)->getFilePath()).absolutePath())
                                   .absoluteFilePath(book->page(0)->pageCssHref()));
    }

    static QWebFrame *editorFrame(CSSEditingDialog *dialog)
    {
        return dialog->findChild<QWebView *>(QStringLiteral("wvEditor"))->page()->mainFrame();
    }
    static bool waitForEditor(CSSEditingDialog *dialog)
    {
        // The typeof test comes first because naming an undeclared variable would raise a script
        // error while the page is still loading. Only a non-null editor counts as ready.
        QWebFrame *frame = editorFrame(dialog);
        return QTest::qWaitFor(
            [frame] {
                return frame->evaluateJavaScript(
                    QStringLiteral("typeof LXCSSEdit !== 'undefined' && LXCSSEdit.editor !== null")).toBool();
            },
            kReadyTimeoutMs);
    }
    // Shows the entry of the file at path and waits for its editor.
    static int show(CSSEditingDialog *dialog, const QString &path)
    {
        // The combo box and the dialog's entries are taken to share one index. Canonical paths are
        // compared, so links and different spellings of a path still match; path must name an
        // existing file, since a missing one has an empty canonical path.
        auto *files = dialog->findChild<QComboBox *>(QStringLiteral("cbCSSFiles"));
        for (int i = 0; i < files->count(); ++i) {
            if (QFileInfo(dialog->entry(i).path()).canonicalFilePath() == QFileInfo(path).canonicalFilePath()) {
                files->setCurrentIndex(i);
                // An editor that never gets ready gives -1, the same as a file not listed. Callers
                // ask for an index above 0, so landing on the first entry fails them as well.
                return waitForEditor(dialog) ? i : -1;
            }
        }
        return -1;
    }

    // What the book controller does at File > Save.
    void saveBook()
    {
        // The view goes first, so that the shown page is saved before the book writes its package
        // file.
        view->save();
        book->generateOPF();
    }

private slots:
    void init()
    {
        sandbox.clear();
        LXSettings::instance()->setDeviceMode(kTabletDeviceName);
        asked.clear();
        // Stands in for the question to the user: it notes the files and answers no. It captures
        // this object, which is why cleanup() takes it out again.
        OPFDocument::setOverwriteAsker([this](const QString &, const QStringList &files, OPFDocument::ReadBy) {
            asked << files;
            return false;
        });
    }
    void cleanup()
    {
        OPFDocument::setOverwriteAsker(nullptr);
        if (view) {
            // A plugin widget without a parent is deleted by no parent, so it is deleted here.
            // This must happen while the view still exists, as the list comes from it; a view
            // never made, after a failed makeBook(), is passed over.
            for (PluginWidget *plugin : view->plugins()) {
                if (auto *widget = dynamic_cast<QWidget *>(plugin); widget && !widget->parent())
                    delete widget;
            }
        }
        // The order matters: the view shows a page of the book, and the book's files lie in the
        // temporary folder.
        view.reset();
        book.reset();
        dir.reset();
    }

    void aSheetTheBookWritesAnewIsShownReadOnlyWithTheReason_data()
    {
        QTest::addColumn<bool>("templateSheet");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the book's template sheet") << true << kTemplateReason;
        QTest::newRow("another page's own sheet") << false << kPageSheetReason;
    }
    void aSheetTheBookWritesAnewIsShownReadOnlyWithTheReason()
    {
        QFETCH(bool, templateSheet);
        QFETCH(QString, reason);
        makeBook(true);
        // A failed QVERIFY inside makeBook() returns from that helper only. Without this check the
        // test would go on with a book or view that may be null.
        if (QTest::currentTestFailed())
            return;
        const QString path = templateSheet ? book->templateCssPath() : firstPagesSheetPath();
        QVERIFY(QFileInfo(path).isFile());
        const QByteArray before = readBytes(path);

        // The guarded pointer turns null when the dialog is deleted, which is how the test later
        // sees that it has closed.
        QPointer<CSSEditingDialog> dialog = view->showCSSEditingDialog();
        QVERIFY(dialog);
        const int index = show(dialog, path);
        QVERIFY2(index > 0, qPrintable(path));
        // The text is read as innerHTML, so the comparison holds only while the reason has no
        // character that HTML escapes, such as an ampersand.
        QCOMPARE(editorFrame(dialog)->evaluateJavaScript(QStringLiteral("document.getElementById('status').innerHTML"))
                     .toString(),
                 reason);
        QVERIFY(editorFrame(dialog)->evaluateJavaScript(QStringLiteral("LXCSSEdit.editor.getOption('readOnly')")).toBool());
        QVERIFY(!dialog->entry(index).writable());
        QCOMPARE(dialog->entry(index).cssText().toUtf8(), before);
        // Typed in or not, nothing of it goes to the file.
        editorFrame(dialog)->evaluateJavaScript(QStringLiteral("LXCSSEdit.editor.setValue('div.fs { outline: 1px solid red; }')"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pbSaveAll")), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        QCOMPARE(readBytes(path), before);

        saveBook();
        QVERIFY2(asked.isEmpty(), qPrintable(asked.join(QStringLiteral(", "))));
        QVERIFY(!book->isModified());
        QCOMPARE(readBytes(path), before);
    }

    void anEditOfTheAuthorsSheetStaysThroughEverySave()
    {
        makeBook(false);
        if (QTest::currentTestFailed())
            return;
        const QByteArray templateBefore = readBytes(book->templateCssPath());
        QPointer<CSSEditingDialog> dialog = view->showCSSEditingDialog();
        QVERIFY(dialog);
        const int index = show(dialog, authorSheetPath());
        QVERIFY(index > 0);
        QVERIFY(dialog->entry(index).writable());
        // The old text stays and a second rule is added, so a loss of either part would show.
        const QString edited = QString::fromUtf8(kAuthorCss) + QStringLiteral("p.caption { font-size: 1.2em; }\n");
        editorFrame(dialog)->evaluateJavaScript(QStringLiteral("LXCSSEdit.editor.setValue(%1)").arg(quoted(edited)));
        // Moves to another entry before saving. The edit must therefore outlive its editor being
        // replaced by that of a read-only sheet, and Save All must write a sheet that is no longer
        // shown.
        QVERIFY(show(dialog, book->templateCssPath()) > 0);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pbSaveAll")), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        QCOMPARE(QFileUtils::readTextFile(authorSheetPath()), edited);
        // Later comparisons use the bytes the editor really wrote, not the text that was typed.
        const QByteArray written = readBytes(authorSheetPath());

        // Two saves, one after more edits to the page's panels: no question, nothing lost.
        saveBook();
        // Moves a panel in the shown page itself, so the second save has a changed page to deal
        // with.
        view->frame()->evaluateJavaScript(QStringLiteral("$('#reg-1').css('left', '120px');"));
        saveBook();
        QVERIFY2(asked.isEmpty(), qPrintable(asked.join(QStringLiteral(", "))));
        QVERIFY(!book->isModified());
        QCOMPARE(readBytes(authorSheetPath()), written);
        QCOMPARE(readBytes(book->templateCssPath()), templateBefore);
    }

    void saveAllLeavesAnAuthorsSheetShownButNotEditedByteForByte()
    {
        makeBook(false);
        if (QTest::currentTestFailed())
            return;
        const QByteArray before = readBytes(authorSheetPath());
        // Makes sure that saving, reopening and showing the book left the sheet alone, before the
        // dialog is tested for the same.
        QCOMPARE(before, kAuthorCss);
        QPointer<CSSEditingDialog> dialog = view->showCSSEditingDialog();
        QVERIFY(dialog);
        const int index = show(dialog, authorSheetPath());
        QVERIFY(index > 0);
        QVERIFY(dialog->entry(index).writable());
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pbSaveAll")), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        QCOMPARE(readBytes(authorSheetPath()), before);

        saveBook();
        QVERIFY2(asked.isEmpty(), qPrintable(asked.join(QStringLiteral(", "))));
        QCOMPARE(readBytes(authorSheetPath()), before);
    }

    void theSheetsTheBookWritesAnewAreItsTemplateAndItsPagesOwn()
    {
        makeBook(false);
        if (QTest::currentTestFailed())
            return;
        // The first page's sheet is not linked from the second page here, yet it must be listed:
        // the map follows the book's pages, not the links in the page shown.
        const CSSEditingDialog::RebuiltSheets sheets = CSSEditingDialog::sheetsRebuiltBy(book.get());
        QCOMPARE(sheets.value(QDir::cleanPath(book->templateCssPath())), CSSEditingData::RebuiltBy::BookTemplate);
        QCOMPARE(sheets.value(firstPagesSheetPath()), CSSEditingData::RebuiltBy::PageModel);
        QVERIFY(!sheets.contains(authorSheetPath()));
        // No book is valid input and gives an empty map.
        QVERIFY(CSSEditingDialog::sheetsRebuiltBy(nullptr).isEmpty());
    }
};

QTEST_MAIN(TestCssEditorBookSheets)
#include "tst_csseditorbooksheets.moc"
