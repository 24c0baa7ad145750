// Save All of the CSS editor on a book's own style sheet, with the editor's question installed:
// a sheet another program changed while the editor was open is asked about as every file of
// the book is, and a write the disk refuses keeps the dialog open with the reason and every
// edit. Nothing is lost either way.

#include "helpers/PagedBooks.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"

#include "app/shell/BookController.h"
#include "web/dialogs/CSSEditingDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebView>
#include <QtTest>

#include <memory>

namespace {

const int kEditorTimeoutMs = 20000;
const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QString kSheet = QStringLiteral("css/author.css");
const QByteArray kAuthorCss("p.caption { color: #223344; }\n");
const QByteArray kTheirRule("h1.theirs { color: red; }\n");
const QString kMine = QStringLiteral("p.caption { color: #223344; }\np.mine { margin: 0; } /* ページ */\n");
const QString kChangedQuestion =
    QStringLiteral("These style sheets were changed on disk since the CSS editor read or saved them");
const QString kNotSaved = QStringLiteral("These style sheets could not be saved; your edits are still here:");

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QString quoted(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\''), QStringLiteral("\\'"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// The dialog as the design view opens it, on the book's own sheet, shown with its editor ready.
class SheetEditor
{
public:
    explicit SheetEditor(const QString &bookFolder)
        : m_dialog({kSheet}, QString(), bookFolder + QStringLiteral("/html"), bookFolder)
    {
        m_dialog.show();
        files()->setCurrentIndex(1);
    }

    CSSEditingDialog &dialog() { return m_dialog; }
    QComboBox *files() { return m_dialog.findChild<QComboBox *>(QStringLiteral("cbCSSFiles")); }
    QVariant eval(const QString &script)
    {
        return m_dialog.findChild<QWebView *>(QStringLiteral("wvEditor"))->page()->mainFrame()->evaluateJavaScript(script);
    }
    bool ready()
    {
        return QTest::qWaitFor(
            [this] { return eval(QStringLiteral("typeof LXCSSEdit !== 'undefined' && LXCSSEdit.editor !== null")).toBool(); },
            kEditorTimeoutMs);
    }
    void setText(const QString &css) { eval(QStringLiteral("LXCSSEdit.editor.setValue(%1)").arg(quoted(css))); }
    QString text() { return eval(QStringLiteral("LXCSSEdit.getEditedCSS()")).toString(); }
    void saveAll() { QTest::mouseClick(m_dialog.findChild<QPushButton *>(QStringLiteral("pbSaveAll")), Qt::LeftButton); }

private:
    CSSEditingDialog m_dialog;
};

} // namespace

class TestCssEditorSaves : public QObject
{
    Q_OBJECT

public:
    // The step under the file-size limit: Save All of a sheet grown past the limit tells why
    // and keeps the dialog and the text; once the text fits, Save All writes it and closes.
    Q_INVOKABLE bool saveAllOnAFullDisk(const QStringList &arguments);

private slots:
    void init();
    void cleanup();

    void aSheetChangedOnDiskIsAskedAboutBeforeAnythingIsWritten_data();
    void aSheetChangedOnDiskIsAskedAboutBeforeAnythingIsWritten();
    void aWriteTheDiskRefusesKeepsTheDialogTheTextAndTheFile();

private:
    QString sheetPath() const { return m_folder + QStringLiteral("/html/") + kSheet; }

    SettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BookController> m_controller;
    QString m_folder;
};

void TestCssEditorSaves::init()
{
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    // The controller puts the question every file of the book is asked with.
    m_controller = std::make_unique<BookController>();
    m_folder = m_dir->filePath(QStringLiteral("Harbour"));
    PagedBooks::writeComic(m_folder, 1);
    QVERIFY(QDir().mkpath(QFileInfo(sheetPath()).absolutePath()));
    QVERIFY(writeBytes(sheetPath(), kAuthorCss));
}

void TestCssEditorSaves::cleanup()
{
    m_controller.reset();
}

void TestCssEditorSaves::aSheetChangedOnDiskIsAskedAboutBeforeAnythingIsWritten_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("keep theirs") << "Cancel";
    QTest::newRow("write mine") << "Save";
}

void TestCssEditorSaves::aSheetChangedOnDiskIsAskedAboutBeforeAnythingIsWritten()
{
    QFETCH(QString, answer);
    SheetEditor editor(m_folder);
    QSignalSpy finished(&editor.dialog(), &QDialog::finished);
    QVERIFY(editor.ready());
    QCOMPARE(editor.text(), QString::fromUtf8(kAuthorCss));
    editor.setText(kMine);
    // Another program adds a rule while the editor is open.
    const QByteArray theirs = kAuthorCss + kTheirRule;
    QVERIFY(writeBytes(sheetPath(), theirs));

    {
        PxTest::ModalAnswerer answerer;
        answerer.queueButton(answer);
        editor.saveAll();
        QCOMPARE(answerer.answered(), 1);
        const QString asked = answerer.texts().value(0);
        QVERIFY2(asked.startsWith(kChangedQuestion) && asked.contains(sheetPath()), qPrintable(asked));
    }
    if (answer == QLatin1String("Cancel")) {
        // Their rule stays; the dialog and the author's text too, to be saved later.
        QCOMPARE(readBytes(sheetPath()), theirs);
        QCOMPARE(finished.count(), 0);
        QVERIFY(editor.dialog().isVisible());
        QCOMPARE(editor.text(), kMine);
        // Asked again at the next Save All: nothing was taken for agreed.
        PxTest::ModalAnswerer again;
        again.queueButton(QStringLiteral("Cancel"));
        editor.saveAll();
        QCOMPARE(again.answered(), 1);
        QCOMPARE(readBytes(sheetPath()), theirs);
        return;
    }
    QCOMPARE(readBytes(sheetPath()), kUtf8Bom + kMine.toUtf8());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
}

bool TestCssEditorSaves::saveAllOnAFullDisk(const QStringList &arguments)
{
    const QString folder = arguments.value(0);
    const qint64 limit = arguments.value(1).toLongLong();
    const QString sheet = folder + QStringLiteral("/html/") + kSheet;
    BookController controller;
    SheetEditor editor(folder);
    QSignalSpy finished(&editor.dialog(), &QDialog::finished);
    if (!editor.ready())
        return false;
    // More than the disk has room for.
    QString grown = kMine;
    while (grown.toUtf8().size() <= limit)
        grown += QStringLiteral("p.more { padding: 1px 2px 3px 4px; } /* ページ */\n");
    editor.setText(grown);
    PxTest::ModalAnswerer answerer;
    editor.saveAll();
    const QString told = answerer.texts().join('\n');
    bool ok = answerer.answered() == 1 && told.startsWith(kNotSaved) && told.contains(sheet)
        && told.contains(QString::fromLocal8Bit(strerror(EFBIG)));
    ok = ok && finished.isEmpty() && editor.dialog().isVisible() && editor.text() == grown;
    ok = ok && readBytes(sheet) == kAuthorCss;
    if (!ok)
        qWarning("told: %s; finished %d; sheet %s", qPrintable(told), int(finished.count()), readBytes(sheet).constData());
    // Room made (a shorter text): the same dialog saves it, and asks nothing of its own write.
    editor.setText(kMine);
    editor.saveAll();
    ok = ok && answerer.answered() == 1 && finished.count() == 1
        && finished.at(0).at(0).toInt() == int(QDialog::Accepted) && readBytes(sheet) == kUtf8Bom + kMine.toUtf8();
    return ok;
}

void TestCssEditorSaves::aWriteTheDiskRefusesKeepsTheDialogTheTextAndTheFile()
{
    const qint64 limit = 16 * 1024;
    QCOMPARE(FileSizeLimit::run(limit, "saveAllOnAFullDisk", {m_folder, QString::number(limit)}), 0);
    QCOMPARE(readBytes(sheetPath()), kUtf8Bom + kMine.toUtf8());
    QCOMPARE(QDir(QFileInfo(sheetPath()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(sheetPath()).fileName()});
}

PX_TEST_MAIN_WITH_STEPS(TestCssEditorSaves)
#include "tst_csseditorsaves.moc"
