/*
 * Checks the CSS editing dialog, the entries it lists and the bridge that describes an entry to
 * the editor page. Entries and bridge are tested on their own first; the later tests drive the
 * real dialog through its file list, its buttons and the script of its web view. The editor page
 * loads asynchronously, so a test waits for it after opening the dialog or choosing another entry
 * before it reads or changes the text. The style sheets lie in one temporary folder and are
 * written afresh before each test, and saving is judged by what is then on disk.
 */
#include "tests/support/CaptureAppender.h"

#include "platform/Logger.h"
#include "web/bridges/CSSEditingJSB.h"
#include "web/dialogs/CSSEditingDialog.h"
#include "web/editing/CSSEditingController.h"
#include "web/editing/CSSEditingData.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>



namespace {

// An upper limit only: the wait ends as soon as the editor is there.
const int kEditorTimeoutMs = 15000;
const QByteArray kUtf8Bom("\xEF\xBB\xBF");
// The umlauts, the dash and the Japanese characters make a wrong text encoding visible anywhere
// between file, entry, script and saved sheet. Plain ASCII would come through unharmed.
const QString kPageCss = QStringLiteral("#panel-1 { left: 10%; top: 5%; } /* Seite 1 – ページ */");
const QString kSheetA = QStringLiteral("h1 { font-family: \"Überschrift\"; content: \"見出し\"; }\n");
const QString kSheetB = QStringLiteral("p { color: #333; }\n");

// A file that cannot be opened gives the same empty result as an empty one, so a test that a file
// was not created has to ask QFile::exists() instead.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads a sheet as text whether or not it starts with a byte order mark. The bytes EF BB BF 70 and
// the single byte 70 both give "p".
QString readUtf8(const QString &path)
{
    QByteArray bytes = readBytes(path);
    if (bytes.startsWith(kUtf8Bom))
        bytes.remove(0, kUtf8Bom.size());
    return QString::fromUtf8(bytes);
}

// Turns a text into a JavaScript string literal in single quotes, so double quotes can stay as
// they are.
QString quoted(const QString &text)
{
    QString escaped = text;
    // Backslashes have to be doubled first. Done last, that step would also double the ones just
    // added before quotes and for line breaks, and the script would see a literal backslash where
    // a line break was meant.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// Stands in for the dialog: it hands the bridge one prepared entry, so the bridge can be tested
// without a web view.
class FixedController : public CSSEditingController
{
public:
    explicit FixedController(const Vellor::CSSEditingData &data) : m_data(data) {}
    Vellor::CSSEditingData cssInfo() override { return m_data; }

private:
    Vellor::CSSEditingData m_data;
};

} // namespace

// The folder is shared by all tests of a run, while each test makes its own dialog. init() puts
// the two sheets back before each one, so the tests don't depend on their order.
class TestCssEditor : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::shared_ptr<Vellor::Log::CaptureAppender> capture;

    QString pageFolder() const { return dir.filePath(QStringLiteral("html")); }
    QString sheetA() const { return dir.filePath(QStringLiteral("html/css/a.css")); }
    // Lies beside the page's folder, not in it. Whether it belongs to the book is therefore
    // decided by the book folder a test passes: with dir it is inside, with pageFolder() outside.
    QString sheetB() const { return dir.filePath(QStringLiteral("b.css")); }

    // QFile creates no folders, so the path is made first. Opening for writing empties an existing
    // file, and the bytes are on disk when the function returns, as the QFile closes at its end.
    void writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The linked sheets as a design view lists them: relative to the page, absolute, missing,
    // and one that cannot be written.
    QStringList linkedSheets() const
    {
        // The tests choose these by their place in the dialog's list, where the page's own CSS
        // comes first: css/a.css is 1, b.css 2, missing.css 3 and the built-in sheet 4. The last
        // is a Qt resource, which can be read but not written.
        return {QStringLiteral("css/a.css"), sheetB(), QStringLiteral("missing.css"),
                QStringLiteral(":/css/css/common.css")};
    }

    static QWebFrame *editorFrame(CSSEditingDialog &dialog)
    {
        return dialog.findChild<QWebView *>(QStringLiteral("wvEditor"))->page()->mainFrame();
    }
    // A script without a result gives an invalid QVariant, which reads as an empty string or as
    // false.
    static QVariant eval(CSSEditingDialog &dialog, const QString &script)
    {
        return editorFrame(dialog)->evaluateJavaScript(script);
    }
    // CodeMirror has been created by the editor page for the entry now shown.
    static bool waitForEditor(CSSEditingDialog &dialog)
    {
        // Asking typeof first avoids the script error that naming LXCSSEdit would cause before the
        // page has defined it. The wait keeps the event loop running, without which the page would
        // not load at all.
        return QTest::qWaitFor(
            [&] { return eval(dialog, QStringLiteral("typeof LXCSSEdit !== 'undefined' && LXCSSEdit.editor !== null")).toBool(); },
            kEditorTimeoutMs);
    }
    static QComboBox *files(CSSEditingDialog &dialog)
    {
        return dialog.findChild<QComboBox *>(QStringLiteral("cbCSSFiles"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // The pointer is kept in a member because cleanupTestCase() needs the same appender to
        // take it off the logger again.
        capture = std::make_shared<Vellor::Log::CaptureAppender>();
        Vellor::Log::Logger::addAppender(capture);
    }
    void cleanupTestCase() { Vellor::Log::Logger::removeAppender(capture); }

    // Runs before every test and every data row. It undoes what the one before left on disk, such
    // as a saved edit in the first sheet.
    void init()
    {
        writeFile(sheetA(), kSheetA.toUtf8());
        writeFile(sheetB(), kSheetB.toUtf8());
    }

    void entriesFollowTheirConstructors()
    {
        const Vellor::CSSEditingData empty;
        QVERIFY(!empty.isValid());
        // A copy, because the entry above is const and can't be changed. An entry without content
        // takes neither a text nor a load.
        Vellor::CSSEditingData emptyCopy = empty;
        emptyCopy.setCssText(QStringLiteral("x"));
        emptyCopy.load();
        QVERIFY(emptyCopy.cssText().isEmpty());
        QVERIFY(!emptyCopy.loaded());

        // The page's CSS is handed over as text, so this entry counts as loaded from the start and
        // has no path to read from or write to.
        const Vellor::CSSEditingData page(kPageCss);
        QVERIFY(page.isValid() && page.pageSpecific() && page.readable() && page.writable() && page.loaded());
        QCOMPARE(page.name(), QStringLiteral("Page Specific CSS"));
        QVERIFY(page.path().isEmpty());

        // An entry for a file knows only its path at first. It reports itself as neither readable
        // nor writable until load() has looked at the file.
        Vellor::CSSEditingData file(sheetA(), QStringLiteral("css/a.css"), dir.path());
        QVERIFY(file.isValid() && !file.readable() && !file.writable() && !file.loaded());
        // Before loading there is no text to replace, so the call has no effect, and load() then
        // brings the text of the file.
        file.setCssText(QStringLiteral("ignored before loading"));
        QVERIFY(file.cssText().isEmpty());
        file.load();
        QVERIFY(file.readable() && file.writable() && file.loaded());
        QCOMPARE(file.cssText(), kSheetA);
        // The file now differs from the entry. A second load() must not read it again, as that
        // would throw away text changed in the entry since the first one.
        writeFile(sheetA(), "changed on disk");
        file.load(); // tried once only
        QCOMPARE(file.cssText(), kSheetA);

        // The type has to be known to QVariant under its full name, and the value taken out again
        // has to carry the loaded text with it.
        const QVariant stored = QVariant::fromValue(file);
        QCOMPARE(QString::fromLatin1(stored.typeName()), QStringLiteral("Vellor::CSSEditingData"));
        QCOMPARE(stored.value<Vellor::CSSEditingData>().cssText(), kSheetA);
    }

    void theBridgeDescribesTheShownEntry_data()
    {
        // The short names "a" and "missing" are turned into paths by the test; a path that starts
        // with a colon is used as it stands.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("load");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("cssText");

        QTest::newRow("writable file") << QStringLiteral("a") << true << false << QString() << kSheetA;
        QTest::newRow("read-only file") << QStringLiteral(":/css/css/common.css") << true << true
                                        << QStringLiteral("Read Only CSS File!") << QStringLiteral("common");
        QTest::newRow("missing file") << QStringLiteral("missing") << true << true
                                      << QStringLiteral("File inaccessible or does not exist!") << QString();
        // An entry that was not loaded is not readable either, so it gets the same status as a
        // missing file although its sheet exists.
        QTest::newRow("never loaded") << QStringLiteral("a") << false << true
                                      << QStringLiteral("File inaccessible or does not exist!") << QString();
    }
    void theBridgeDescribesTheShownEntry()
    {
        QFETCH(QString, path);
        QFETCH(bool, load);
        QFETCH(bool, readOnly);
        QFETCH(QString, status);
        QFETCH(QString, cssText);
        const QString file = path == QLatin1String("a") ? sheetA()
                           : path == QLatin1String("missing") ? dir.filePath(QStringLiteral("missing.css")) : path;
        Vellor::CSSEditingData data(file, path, dir.path());
        if (load)
            data.load();
        // The controller keeps a copy of the entry, so loading has to come before this line; a
        // later load() would not reach the bridge.
        FixedController controller(data);
        Vellor::CSSEditingJSB bridge(&controller);
        const QVariantMap info = bridge.getCSSInfo();
        QCOMPARE(info.value(QStringLiteral("readOnly")).toBool(), readOnly);
        QCOMPARE(info.value(QStringLiteral("status")).toString(), status);
        // The built-in sheet's wording is no concern of this test, so it only has to be non-empty;
        // the text in the cssText column is compared for the other rows alone.
        if (path.startsWith(QLatin1Char(':')))
            QVERIFY(!info.value(QStringLiteral("cssText")).toString().isEmpty());
        else
            QCOMPARE(info.value(QStringLiteral("cssText")).toString(), cssText);
    }

    void theBridgeWithoutAControllerGivesAnEditableEmptyText()
    {
        Vellor::CSSEditingJSB bridge(nullptr);
        const QVariantMap info = bridge.getCSSInfo();
        QCOMPARE(info.value(QStringLiteral("readOnly")).toBool(), false);
        QVERIFY(info.value(QStringLiteral("status")).toString().isEmpty());
        QVERIFY(info.value(QStringLiteral("cssText")).toString().isEmpty());
    }

    void listsPageSpecificCssFirstThenTheLinkedSheetsAsListed()
    {
        // The links are resolved from the page's folder, the third argument: css/a.css becomes
        // html/css/a.css, while an absolute path stays as it is. The fourth argument is the book
        // folder.
        CSSEditingDialog dialog(linkedSheets(), kPageCss, pageFolder(), dir.path());
        QCOMPARE(dialog.objectName(), QStringLiteral("CSSEditingDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("CSS Editor"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QComboBox *list = files(dialog);
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->itemText(i);
        QCOMPARE(names, (QStringList{QStringLiteral("Page Specific CSS")} + linkedSheets()));
        QCOMPARE(list->currentIndex(), 0);
        QVERIFY(dialog.cssInfo().pageSpecific());
        QCOMPARE(dialog.entry(1).path(), sheetA());
        QCOMPARE(dialog.entry(2).path(), sheetB());
        QCOMPARE(dialog.entry(3).path(), dir.filePath(QStringLiteral("html/missing.css")));
        // Opening the dialog shows the page's own CSS and reads no sheet. Each file is loaded only
        // when its entry is chosen.
        for (int i = 1; i < list->count(); ++i)
            QVERIFY(!dialog.entry(i).loaded());

        QVERIFY(waitForEditor(dialog));
        QCOMPARE(eval(dialog, QStringLiteral("LXCSSEdit.getEditedCSS()")).toString(), kPageCss);
        QCOMPARE(eval(dialog, QStringLiteral("LXCSSEdit.editor.getOption('mode')")).toString(), QStringLiteral("css"));
        QCOMPARE(eval(dialog, QStringLiteral("LXCSSEdit.editor.getOption('readOnly')")).toBool(), false);
        QVERIFY(eval(dialog, QStringLiteral("document.getElementById('status').innerHTML")).toString().isEmpty());
        // CodeMirror's CSS mode coloured the text.
        QVERIFY(editorFrame(dialog)->findAllElements(QStringLiteral(".cm-property")).count() > 0);
    }

    void readOnlyAndMissingSheetsAreShownReadOnlyWithTheirStatus_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("status");
        QTest::newRow("missing") << 3 << QStringLiteral("File inaccessible or does not exist!");
        QTest::newRow("read-only") << 4 << QStringLiteral("Read Only CSS File!");
    }
    void readOnlyAndMissingSheetsAreShownReadOnlyWithTheirStatus()
    {
        QFETCH(int, index);
        QFETCH(QString, status);
        CSSEditingDialog dialog(linkedSheets(), kPageCss, pageFolder(), dir.path());
        // The entry is chosen before the editor page has run, so the wait that follows is for this
        // entry and not for the page's CSS.
        files(dialog)->setCurrentIndex(index);
        QVERIFY(waitForEditor(dialog));
        QCOMPARE(eval(dialog, QStringLiteral("document.getElementById('status').innerHTML")).toString(), status);
        QCOMPARE(eval(dialog, QStringLiteral("document.getElementById('status').className")).toString(),
                 QStringLiteral("highlight"));
        QCOMPARE(eval(dialog, QStringLiteral("LXCSSEdit.editor.getOption('readOnly')")).toBool(), true);
        // A missing sheet counts as loaded as well: the flag says that loading was tried, not that
        // there was a text.
        QVERIFY(dialog.entry(index).loaded());
        QVERIFY(!dialog.entry(index).writable());
    }

    // The page's folder stands for the book: b.css beside it is another book's sheet.
    void aSheetOutsideTheBookIsShownReadOnlyAndNeverWritten()
    {
        const QByteArray before = readBytes(sheetB());
        CSSEditingDialog dialog(linkedSheets(), kPageCss, pageFolder(), pageFolder());
        files(dialog)->setCurrentIndex(2);
        QVERIFY(waitForEditor(dialog));
        QCOMPARE(eval(dialog, QStringLiteral("LXCSSEdit.getEditedCSS()")).toString(), kSheetB);
        QCOMPARE(eval(dialog, QStringLiteral("document.getElementById('status').innerHTML")).toString(),
                 QStringLiteral("This style sheet lies outside the book folder: it is shown, not changed"));
        QCOMPARE(eval(dialog, QStringLiteral("LXCSSEdit.editor.getOption('readOnly')")).toBool(), true);
        QVERIFY(dialog.entry(2).outsideBook());
        QVERIFY(!dialog.entry(2).writable());
        // CodeMirror's read-only option stops typing but not setValue(), so the editor really
        // holds a changed text now. Keeping it off the disk is left to the entry and to saving.
        eval(dialog, QStringLiteral("LXCSSEdit.editor.setValue('p { color: red; }')"));
        // Moving to another entry gives the dialog a chance to take over the changed text. The
        // sheet in the page's folder is still writable, which shows that the limit is set per
        // entry.
        files(dialog)->setCurrentIndex(1);
        QVERIFY(waitForEditor(dialog));
        QVERIFY(dialog.entry(1).writable());

        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pbSaveAll")), Qt::LeftButton);
        QCOMPARE(readBytes(sheetB()), before);
    }

    // Edits are carried by the entries while the user moves between them. The test changes two,
    // leaves both and comes back to each.
    void switchingKeepsEachEntrysEdits()
    {
        CSSEditingDialog dialog(linkedSheets(), kPageCss, pageFolder(), dir.path());
        QVERIFY(waitForEditor(dialog));
        const QString editedPage = kPageCss + QStringLiteral("\n#panel-2 { left: 50%; }");
        eval(dialog, QStringLiteral("LXCSSEdit.editor.setValue(%1)").arg(quoted(editedPage)));

        files(dialog)->setCurrentIndex(1);
        QVERIFY(waitForEditor(dialog));
        QCOMPARE(eval(dialog, QStringLiteral("LXCSSEdit.getEditedCSS()")).toString(), kSheetA);
        const QString editedA = kSheetA + QStringLiteral("h2 { color: grün; }\n");
        eval(dialog, QStringLiteral("LXCSSEdit.editor.setValue(%1)").arg(quoted(editedA)));

        // A third entry is shown in between, so the text seen on return has to come from the entry
        // and can't simply have been left standing in the editor.
        files(dialog)->setCurrentIndex(2);
        QVERIFY(waitForEditor(dialog));
        files(dialog)->setCurrentIndex(1);
        QVERIFY(waitForEditor(dialog));
        QCOMPARE(eval(dialog, QStringLiteral("LXCSSEdit.getEditedCSS()")).toString(), editedA);
        files(dialog)->setCurrentIndex(0);
        QVERIFY(waitForEditor(dialog));
        QCOMPARE(eval(dialog, QStringLiteral("LXCSSEdit.getEditedCSS()")).toString(), editedPage);
        // Nothing reached the disk.
        QCOMPARE(readBytes(sheetA()), kSheetA.toUtf8());
    }

    void saveAllWritesOnlyShownWritableSheetsAndHandsBackThePageCss()
    {
        CSSEditingDialog dialog(linkedSheets(), kPageCss, pageFolder(), dir.path());
        // Both spies have to exist before the click, since saving and closing send their signals
        // during it.
        QSignalSpy pageCss(&dialog, &CSSEditingDialog::pageSpecificCSSModified);
        QSignalSpy finished(&dialog, &QDialog::finished);
        QVERIFY(waitForEditor(dialog));
        files(dialog)->setCurrentIndex(1);
        QVERIFY(waitForEditor(dialog));
        const QString editedA = QStringLiteral("h1 { font-family: \"Überschrift\", serif; } /* 変更 */\n");
        eval(dialog, QStringLiteral("LXCSSEdit.editor.setValue(%1)").arg(quoted(editedA)));
        files(dialog)->setCurrentIndex(3); // missing: never written
        QVERIFY(waitForEditor(dialog));

        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pbSaveAll")), Qt::LeftButton);

        // Read without a byte order mark, so this compares the text alone. The sheet below is
        // compared byte by byte, because a file that was not shown must not change at all.
        QCOMPARE(readUtf8(sheetA()), editedA);
        QCOMPARE(readBytes(sheetB()), kSheetB.toUtf8()); // never shown
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("html/missing.css"))));
        QCOMPARE(pageCss.count(), 1);
        QCOMPARE(pageCss.at(0).at(0).toString(), kPageCss); // unchanged, still handed back
        QCOMPARE(finished.count(), 1);
        // Save All also closes the dialog, once and as accepted, so the caller can tell it from a
        // cancelled one.
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    }

    void saveAllBeforeTheEditorRanKeepsEveryText()
    {
        // Save All at once: the editor page has not run, so there is no edited text to take.
        CSSEditingDialog dialog(linkedSheets(), kPageCss, pageFolder(), dir.path());
        // There is no wait after this on purpose: without a turn of the event loop the editor page
        // has no text to give. Saving must then keep the text the entry already holds and not
        // write an empty one over it.
        files(dialog)->setCurrentIndex(1);
        QSignalSpy pageCss(&dialog, &CSSEditingDialog::pageSpecificCSSModified);
        dialog.saveAllCSS();
        QCOMPARE(pageCss.count(), 1);
        QCOMPARE(pageCss.at(0).at(0).toString(), kPageCss);
        QCOMPARE(readUtf8(sheetA()), kSheetA);
    }

    void cancelWritesNothing()
    {
        CSSEditingDialog dialog(linkedSheets(), kPageCss, pageFolder(), dir.path());
        dialog.show();
        QSignalSpy pageCss(&dialog, &CSSEditingDialog::pageSpecificCSSModified);
        QSignalSpy finished(&dialog, &QDialog::finished);
        files(dialog)->setCurrentIndex(1);
        QVERIFY(waitForEditor(dialog));
        // A changed text in a writable sheet gives Cancel something to drop. Without it the file
        // would stay the same even if Cancel saved.
        eval(dialog, QStringLiteral("LXCSSEdit.editor.setValue('p { }')"));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pbCancel")), Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
        QCOMPARE(pageCss.count(), 0);
        QCOMPARE(readBytes(sheetA()), kSheetA.toUtf8());
    }

    void withoutLinkedSheetsOnlyThePageCssIsListedAndEditable()
    {
        // The book folder is left out here, and both the list of links and the page's CSS are
        // empty. The list still has its one entry, and an empty text can be edited like any other.
        CSSEditingDialog dialog(QStringList(), QString(), pageFolder());
        QCOMPARE(files(dialog)->count(), 1);
        QVERIFY(waitForEditor(dialog));
        eval(dialog, QStringLiteral("LXCSSEdit.editor.setValue('#a { top: 1%; }')"));
        QSignalSpy pageCss(&dialog, &CSSEditingDialog::pageSpecificCSSModified);
        // No other entry was chosen after the edit, so saving itself has to fetch the text from
        // the editor for the entry that is being shown.
        dialog.saveAllCSS();
        QCOMPARE(pageCss.at(0).at(0).toString(), QStringLiteral("#a { top: 1%; }"));
    }
};

QTEST_MAIN(TestCssEditor)
#include "tst_csseditor.moc"
