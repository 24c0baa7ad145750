// A book of text names, named relative to the working folder (inside the book, beside it, above
// it, reached through a link, with "..") opens as the book itself and saves as a plain one.

#include "helpers/PagedBooks.h"

#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"

#include "app/shell/BookController.h"
#include "book/BookLock.h"
#include "book/FixedLayoutBook.h"

#include <QDirIterator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using Vellor::FixedLayoutBook;

namespace {

// Maps each file's path, relative to folder, to its content. Relative keys let two books in
// different places compare equal. Empty folders do not appear.
QMap<QString, QByteArray> folderBytes(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Lock files and logs are left out, so they play no part in the comparison.
        if (it.fileName() == Vellor::BookLock::kFileName || it.fileName().endsWith(QLatin1String(".log")))
            continue;
        QFile file(path);
        // A file that cannot be opened keeps its entry with a marker, so it still differs from a
        // readable copy instead of dropping out of the map.
        files.insert(QDir(folder).relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : "unreadable");
    }
    return files;
}

} // namespace

// Each row puts a control book, opened by its absolute path, and a book opened by a relative name
// through the same two rounds of saving. The two folders must then hold the same bytes, and
// nothing new may lie beside them.
class TestRelativeBookNames : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_sandbox.clear(); }

    void aRelativeNameOpensTheBookItself_data()
    {
        QTest::addColumn<QString>("folder");  // the book's folder, under the temporary one
        QTest::addColumn<QString>("working"); // the working folder, under the temporary one
        QTest::addColumn<QString>("given");   // the package's name as given
        const QString ascii = QStringLiteral("Shelf/Tide");
        // The non-ASCII folder names take the same cases through paths with multi-byte characters.
        const QString wide = QStringLiteral("Caf\u00e9/\u30da\u30fc\u30b8");
        for (const QString &folder : {ascii, wide}) {
            const QString last = folder.section(QLatin1Char('/'), -1);
            const QString tag = folder == ascii ? QStringLiteral("ASCII") : QStringLiteral("UTF-8");
            QTest::newRow(qPrintable(tag + ", from the book folder")) << folder << folder << QStringLiteral("content.opf");
            QTest::newRow(qPrintable(tag + ", from the book folder, ./")) << folder << folder << QStringLiteral("./content.opf");
            QTest::newRow(qPrintable(tag + ", from its pages' folder")) << folder << folder + QStringLiteral("/html")
                                                                         << QStringLiteral("../content.opf");
            // An empty working folder means the temporary folder itself.
            QTest::newRow(qPrintable(tag + ", from above")) << folder << QString() << folder + QStringLiteral("/content.opf");
            QTest::newRow(qPrintable(tag + ", from beside")) << folder << QStringLiteral("beside")
                                                            << QStringLiteral("../") + folder + QStringLiteral("/content.opf");
            QTest::newRow(qPrintable(tag + ", through a link")) << folder << QString() << QStringLiteral("link/content.opf");
            QTest::newRow(qPrintable(tag + ", '..' after a link")) << folder << QString()
                                                                  << QStringLiteral("link/html/../content.opf");
            QTest::newRow(qPrintable(tag + ", from a link as working folder")) << folder << QStringLiteral("link")
                                                                              << QStringLiteral("content.opf");
            // The system resolves the link on entering it, so the working folder is really
            // Shelf/Tide/html. From there "../../" is Shelf, and the name becomes
            // Shelf/Tide/content.opf. Cutting "link/html" as text would give Tide/content.opf in
            // the temporary folder, which does not exist.
            QTest::newRow(qPrintable(tag + ", from a link, '..'")) << folder << QStringLiteral("link/html")
                                                                  << QStringLiteral("../../") + last + QStringLiteral("/content.opf");
        }
    }

    void aRelativeNameOpensTheBookItself()
    {
        QFETCH(QString, folder);
        QFETCH(QString, working);
        QFETCH(QString, given);
        QTemporaryDir dir;
        const QString top = QFileInfo(dir.path()).canonicalFilePath();
        const QString plain = PagedBooks::writeComic(top + QStringLiteral("/plain"), 2);
        const QString opf = PagedBooks::writeComic(top + QLatin1Char('/') + folder, 2);
        QVERIFY(!plain.isEmpty() && !opf.isEmpty());
        QVERIFY(QDir(top).mkpath(QStringLiteral("beside")));
        // The link's target is relative and so is resolved from the folder holding the link:
        // "Shelf/Tide" leads to the book under top.
        QVERIFY(QFile::link(folder, top + QStringLiteral("/link")));
        const QString before = QDir::currentPath();
        // Declared after dir, so it runs first: the working folder is restored before the
        // temporary one is deleted, even when a check fails.
        const auto back = qScopeGuard([&before] { QDir::setCurrent(before); });

        const auto saveTwice = [](const QString &path, QString *opened) {
            // A new controller opens the book in each round, so the second round reads what the
            // first one saved. A name written wrongly by the first save can then show up in the
            // second.
            for (int round = 0; round < 2; ++round) {
                BookController controller;
                PxTest::ModalAnswerer answers;
                controller.openBookAction(path);
                if (!controller.book())
                    return false;
                *opened = controller.book()->opfPath();
                // Nothing was edited, so the book is marked as changed by hand before it is saved.
                controller.book()->setModified();
                // The result is kept until the book is closed, so a failed save does not leave it
                // open.
                const bool saved = controller.saveBook(true);
                controller.closeBook(BookController::DiscardChanges);
                if (!saved)
                    return false;
            }
            return true;
        };
        QString opened;
        // The control book is saved before the working folder changes. Its path in opened is
        // overwritten by the next call.
        QVERIFY(saveTwice(plain, &opened));
        QVERIFY(QDir::setCurrent(top + QLatin1Char('/') + working));
        QVERIFY2(saveTwice(given, &opened), qPrintable(given));
        QVERIFY(QDir::setCurrent(before));
        // The old working folder is back by now, so a path that was kept relative would no longer
        // lead to the book. Only an absolute opfPath() matches here.
        QCOMPARE(QFileInfo(opened).canonicalFilePath(), QFileInfo(opf).canonicalFilePath());
        QCOMPARE(folderBytes(QFileInfo(opf).path()), folderBytes(QFileInfo(plain).path()));
        // Hidden entries are listed too, so a stray file or folder made by resolving the name
        // wrongly shows up here.
        QStringList entries = QDir(top).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
        entries.sort();
        // Only the first part of the book's path lies directly in top: "Shelf/Tide" gives "Shelf".
        QStringList expected{QStringLiteral("beside"), folder.section(QLatin1Char('/'), 0, 0), QStringLiteral("link"),
                             QStringLiteral("plain")};
        expected.sort();
        QCOMPARE(entries, expected);
    }

private:
    SettingsSandbox m_sandbox;
};

QTEST_MAIN(TestRelativeBookNames)
#include "tst_relativebooknames.moc"
