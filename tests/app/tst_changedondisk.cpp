// Another program edits a file of an open book (a label of the NCX, a page, the template sheet)
// while the author has unsaved edits: the save asks once, before writing anything. Cancel leaves
// every file as it was and the edits in the editor; Save anyway writes the book over them.

#include "helpers/PagedBooks.h"

#include "tests/support/ModalAnswerer.h"
#include "tests/support/PackageFixture.h"
#include "tests/support/SettingsSandbox.h"

#include "app/shell/BookController.h"
#include "book/BookLock.h"
#include "book/FixedLayoutBook.h"
#include "book/NcxDocument.h"
#include "book/Page.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Vellor::FixedLayoutBook;

namespace {

const QByteArray kTheirMark = "changed by another program";

// Every file under folder with its bytes, the book's mark and the logs aside.
QMap<QString, QByteArray> folderBytes(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() != Vellor::BookLock::kFileName && !it.fileName().endsWith(QLatin1String(".log")))
            files.insert(path, PackageFixture::readFile(path));
    }
    return files;
}

// Writes bytes as another program does: in place, with a later time.
void writeAsAnotherProgram(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
}

// The first navigation label of the NCX gets a new text.
QByteArray relabelled(QByteArray ncx)
{
    const int label = ncx.indexOf("<navLabel>");
    const int end = label < 0 ? -1 : ncx.indexOf("</text>", label);
    if (end >= 0)
        ncx.insert(end, " (" + kTheirMark + ")");
    return ncx;
}

} // namespace

class TestChangedOnDisk : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aSaveOverFilesChangedOnDiskAsksOnceFirst_data();
    void aSaveOverFilesChangedOnDiskAsksOnceFirst();

private:
    SettingsSandbox m_sandbox;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BookController> m_controller;
};

void TestChangedOnDisk::init()
{
    m_sandbox.clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_controller = std::make_unique<BookController>();
}

void TestChangedOnDisk::cleanup()
{
    if (m_controller->book())
        m_controller->closeBook(BookController::DiscardChanges);
    m_controller.reset();
}

void TestChangedOnDisk::aSaveOverFilesChangedOnDiskAsksOnceFirst_data()
{
    QTest::addColumn<QStringList>("changed"); // paths relative to the book folder
    QTest::addColumn<QString>("answer");
    const QList<QPair<const char *, QStringList>> cases{
        {"a label of toc.ncx", {"toc.ncx"}},
        {"a page the save writes", {"html/p1.html"}},
        {"the template sheet", {"html/orvn-lx-style-template.css"}},
        {"toc.ncx and the package", {"content.opf", "toc.ncx"}},
    };
    for (const auto &c : cases) {
        for (const char *answer : {"Cancel", "Save"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(c.first, answer))) << c.second << answer;
    }
}

void TestChangedOnDisk::aSaveOverFilesChangedOnDiskAsksOnceFirst()
{
    QFETCH(QStringList, changed);
    QFETCH(QString, answer);
    const QString folder = m_dir->filePath("Harbour");
    const QString opf = PagedBooks::writeComic(folder, 2);
    m_controller->openBookAction(opf);
    FixedLayoutBook *mine = m_controller->book();
    QVERIFY(mine);
    // Saved once by this editor: every file is in the editor's shape and known to it.
    {
        PxTest::ModalAnswerer none;
        mine->setModified();
        QVERIFY(m_controller->saveBook(true));
        QCOMPARE(none.answered(), 0);
    }
    QStringList paths;
    for (const QString &file : changed) {
        paths << QDir(folder).filePath(file);
        QVERIFY2(QFileInfo::exists(paths.last()), qPrintable(paths.last()));
    }
    QCOMPARE(mine->templateCssPath(), QDir(folder).filePath("html/orvn-lx-style-template.css"));

    // The author edits the first page; another program saves its own change meanwhile.
    Vellor::Page *edited = mine->page(0);
    const QString pageText = QString::fromUtf8(PackageFixture::readFile(edited->getFilePath()));
    QVERIFY(pageText.contains("</title>"));
    edited->setEditedHTML(QString(pageText).replace("</title>", " (edited)</title>"));
    QVERIFY(edited->needsSave());
    mine->setModified();
    for (const QString &path : qAsConst(paths)) {
        QByteArray bytes = PackageFixture::readFile(path);
        if (path.endsWith(QLatin1String(".ncx")))
            bytes = relabelled(bytes);
        else if (path.endsWith(QLatin1String(".css")))
            bytes += "/* " + kTheirMark + " */\n";
        else if (path.endsWith(QLatin1String(".opf")))
            bytes.replace("</dc:title>", " (" + kTheirMark + ")</dc:title>");
        else
            bytes.replace("</head>", "<!-- " + kTheirMark + " --></head>");
        QVERIFY(bytes.contains(kTheirMark));
        writeAsAnotherProgram(path, bytes);
    }
    const QMap<QString, QByteArray> theirs = folderBytes(folder);

    QSignalSpy console(mine, &FixedLayoutBook::emitConsoleMessage);
    {
        PxTest::ModalAnswerer answerer;
        answerer.queueButton(answer);
        QCOMPARE(m_controller->saveBook(true), answer == QLatin1String("Save"));
        // One question for the whole save, naming what changed.
        QCOMPARE(answerer.answered(), 1);
        const QString text = answerer.texts().value(0);
        QVERIFY2(text.startsWith(QStringLiteral("These files of the book were changed on disk since it was opened")),
                 qPrintable(text));
        for (const QString &path : qAsConst(paths))
            QVERIFY2(text.contains(path), qPrintable(text));
    }

    if (answer == QLatin1String("Cancel")) {
        // Nothing written at all: every file byte for byte as the other program left it.
        const QMap<QString, QByteArray> after = folderBytes(folder);
        QCOMPARE(after.keys(), theirs.keys());
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QVERIFY2(theirs.value(it.key()) == it.value(), qPrintable(it.key()));
        QVERIFY(mine->isModified());
        QVERIFY(edited->needsSave());
        bool reported = false;
        for (const QList<QVariant> &args : console)
            reported |= args.value(0).toString().startsWith(QStringLiteral("The book was not saved"));
        QVERIFY(reported);
        return;
    }
    // Written over: the book is this editor's again, and the next save asks nothing.
    QVERIFY(!mine->isModified());
    for (const QString &path : qAsConst(paths))
        QVERIFY2(!PackageFixture::readFile(path).contains(kTheirMark), qPrintable(path));
    QVERIFY(PackageFixture::readFile(edited->getFilePath()).contains("(edited)</title>"));
    QVERIFY(mine->ncxDocument());
    QCOMPARE(PackageFixture::parse(mine->ncxDocument()->path()).elementsByTagName("navPoint").size(), 2);
    PxTest::ModalAnswerer none;
    mine->page(0)->setDirty();
    mine->setModified();
    QVERIFY(m_controller->saveBook(true));
    QCOMPARE(none.answered(), 0);
}

QTEST_MAIN(TestChangedOnDisk)
#include "tst_changedondisk.moc"
