// A book opened through a link to a folder whose name is no UTF-8: that name reads back as
// another folder's (U+FFFD), and the book of that other folder must not be opened or written.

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

#include <climits>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using Vellor::FixedLayoutBook;

namespace {

const QByteArray kUndecodable = "\xff";
const QByteArray kReadBack = "\xef\xbf\xbd";

// Every file under folder (text names only) with its bytes, the lock aside; with relative, named
// from folder and the logs aside too.
QMap<QString, QByteArray> folderBytes(const QString &folder, bool relative = false)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == Vellor::BookLock::kFileName || (relative && it.fileName().endsWith(QLatin1String(".log"))))
            continue;
        QFile file(path);
        files.insert(relative ? QDir(folder).relativeFilePath(path) : path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
    }
    return files;
}

} // namespace

class TestUndecodableBookFolder : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_sandbox.clear(); }

    void theBookOfTheReadBackNameIsNeitherOpenedNorWritten_data()
    {
        QTest::addColumn<bool>("absoluteLink");
        QTest::addColumn<QString>("through"); // what follows the link before the package's name
        QTest::addColumn<bool>("fromInside"); // the package named from the book folder as working folder
        QTest::newRow("relative link") << false << QString() << false;
        QTest::newRow("absolute link") << true << QString() << false;
        QTest::newRow("relative link, '..' after a folder of the book") << false << QStringLiteral("html/../") << false;
        QTest::newRow("named from inside the book folder") << false << QString() << true;
    }

    void theBookOfTheReadBackNameIsNeitherOpenedNorWritten()
    {
        QFETCH(bool, absoluteLink);
        QFETCH(QString, through);
        QFETCH(bool, fromInside);
        QTemporaryDir dir;
        const QByteArray top = QFile::encodeName(dir.path());
        const QString other = QFile::decodeName(top + '/' + kReadBack);
        const QString otherOpf = PagedBooks::writeComic(other, 2);
        QVERIFY(!otherOpf.isEmpty());
        const QString staging = dir.filePath(QStringLiteral("staging"));
        const QString realOpf = PagedBooks::writeComic(staging, 2);
        QVERIFY(!realOpf.isEmpty());
        const QByteArray real = top + '/' + kUndecodable;
        QCOMPARE(::rename(QFile::encodeName(staging).constData(), real.constData()), 0);
        // The temporary folder cannot remove a name that is no text: it gets one back first.
        const auto giveBack = qScopeGuard([&] { ::rename(real.constData(), (top + "/gone").constData()); });
        const QByteArray shelf = top + "/shelf";
        QCOMPARE(::symlink((absoluteLink ? real : kUndecodable).constData(), shelf.constData()), 0);
        const QMap<QString, QByteArray> otherBefore = folderBytes(other);
        QVERIFY(!otherBefore.isEmpty());

        QString given = QFile::decodeName(shelf) + '/' + through + QFileInfo(realOpf).fileName();
        QVERIFY(QFileInfo::exists(given));
        char working[PATH_MAX];
        QVERIFY(::getcwd(working, sizeof working));
        const auto goBack = qScopeGuard([&working] { QCOMPARE(::chdir(working), 0); });
        if (fromInside) {
            QCOMPARE(::chdir(real.constData()), 0);
            given = QFileInfo(realOpf).fileName();
        }
        QString opened;
        {
            BookController controller;
            PxTest::ModalAnswerer answers;
            controller.openBookAction(given);
            if (FixedLayoutBook *book = controller.book()) {
                opened = book->opfPath();
                book->setModified();
                controller.saveBook(true);
                controller.closeBook(BookController::DiscardChanges);
            }
        }
        const QMap<QString, QByteArray> otherAfter = folderBytes(other);
        QStringList changed;
        const QStringList names = otherBefore.keys() + otherAfter.keys();
        for (const QString &path : QSet<QString>(names.begin(), names.end()))
            if (otherBefore.value(path) != otherAfter.value(path) || otherBefore.contains(path) != otherAfter.contains(path))
                changed << QDir(other).relativeFilePath(path);
        changed.sort();
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral(", "))));
        // Whatever was opened, it is not the other folder's book.
        QVERIFY2(!opened.startsWith(other + '/'), qPrintable(opened));
    }

    // Names in UTF-8 beyond ASCII, reached directly, through a link or a "..": the book saves
    // byte for byte as the same book in a plain folder does, twice over.
    void aBookOfTextNamesSavesAsAPlainOne_data()
    {
        QTest::addColumn<QString>("folder"); // the book's folder, under the temporary one
        QTest::addColumn<QString>("given"); // how its package is named, from the temporary one
        QTest::newRow("direct") << QStringLiteral("Caf\u00e9/\u30da\u30fc\u30b8") << QStringLiteral("Caf\u00e9/\u30da\u30fc\u30b8/");
        QTest::newRow("through a link") << QStringLiteral("Caf\u00e9/\u30da\u30fc\u30b8") << QStringLiteral("shelf/");
        QTest::newRow("'..' after a link") << QStringLiteral("Caf\u00e9/\u30da\u30fc\u30b8")
                                           << QStringLiteral("shelf/html/../");
    }

    void aBookOfTextNamesSavesAsAPlainOne()
    {
        QFETCH(QString, folder);
        QFETCH(QString, given);
        QTemporaryDir dir;
        const QString plain = PagedBooks::writeComic(dir.filePath(QStringLiteral("plain")), 2);
        const QString book = dir.filePath(folder);
        const QString opf = PagedBooks::writeComic(book, 2);
        QVERIFY(!plain.isEmpty() && !opf.isEmpty());
        QVERIFY(QFile::link(QFile::encodeName(folder), dir.filePath(QStringLiteral("shelf"))));
        const auto saveTwice = [](const QString &path) {
            for (int round = 0; round < 2; ++round) {
                BookController controller;
                PxTest::ModalAnswerer answers;
                controller.openBookAction(path);
                if (!controller.book())
                    return false;
                controller.book()->setModified();
                const bool saved = controller.saveBook(true);
                controller.closeBook(BookController::DiscardChanges);
                if (!saved)
                    return false;
            }
            return true;
        };
        QVERIFY(saveTwice(plain));
        QVERIFY(saveTwice(dir.filePath(given + QFileInfo(opf).fileName())));
        QCOMPARE(folderBytes(book, true), folderBytes(QFileInfo(plain).path(), true));
    }

private:
    SettingsSandbox m_sandbox;
};

QTEST_MAIN(TestUndecodableBookFolder)
#include "tst_undecodablebookfolder.moc"
