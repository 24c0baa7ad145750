/*
 * Checks how links of a book and file paths turn into each other: an href is split into path and
 * fragment, resolved against a folder, or written from a path. Each test slot runs once per row of
 * the table that the slot of the same name ending in _data fills. QFETCH finds a column by its
 * name and type, so both slots must agree on them.
 */
#include "book/Href.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <QtTest>

class TestHref : public QObject
{
    Q_OBJECT

private slots:
    void splitsAndDecodes_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("plain") << "html/Page-1.html" << "html/Page-1.html" << "";
        QTest::newRow("fragment") << "html/Page-1.html#p2" << "html/Page-1.html" << "#p2";
        QTest::newRow("fragment only") << "#top" << "" << "#top";
        // The path is percent-decoded as UTF-8, so %C3%A1 becomes one letter, while the fragment
        // keeps both its # and its %20.
        QTest::newRow("encoded UTF-8") << "text%20pages/P%C3%A1gina%201.xhtml#a%20b"
                                       << QString::fromUtf8("text pages/Página 1.xhtml") << "#a%20b";
        QTest::newRow("IRI letters") << QString::fromUtf8("日本/ページ.xhtml") << QString::fromUtf8("日本/ページ.xhtml") << "";
        // The split has to come before the decoding: decoded first, %23 would give a # that cuts
        // the path down to "a".
        QTest::newRow("encoded hash") << "a%23b.xhtml#c" << "a#b.xhtml" << "#c";
        QTest::newRow("empty") << "" << "" << "";
    }

    void splitsAndDecodes()
    {
        QFETCH(QString, href);
        QFETCH(QString, path);
        QFETCH(QString, fragment);
        QCOMPARE(Href::path(href), path);
        QCOMPARE(Href::fragment(href), fragment);
    }

    void resolvesFromTheDocumentsFolder_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("existing"); // file made first, relative to the temporary folder
        QTest::addColumn<QString>("resolved"); // relative to the temporary folder
        QTest::newRow("up and down") << "../Text/a.xhtml#x" << "" << "Text/a.xhtml";
        QTest::newRow("encoded") << "../Text/P%C3%A1gina%201.xhtml" << "" << QString::fromUtf8("Text/Página 1.xhtml");
        QTest::newRow("decoded file exists") << "a%20b.xhtml" << "opf/a b.xhtml" << "opf/a b.xhtml";
        // The name as written is the fallback, taken only when a file has it and none has the
        // decoded name.
        QTest::newRow("only the undecoded file exists") << "a%20b.xhtml" << "opf/a%20b.xhtml" << "opf/a%20b.xhtml";
        QTest::newRow("neither exists") << "a%20b.xhtml" << "" << "opf/a b.xhtml";
        QTest::newRow("fragment only") << "#x" << "" << "";
    }

    void resolvesFromTheDocumentsFolder()
    {
        QFETCH(QString, href);
        QFETCH(QString, existing);
        QFETCH(QString, resolved);
        QTemporaryDir dir;
        // Rows without a file leave the opf folder uncreated, so ".." has to resolve without it on
        // disk.
        if (!existing.isEmpty())
            writeBytes(dir.filePath(existing), "x");
        const QString expected = resolved.isEmpty() ? QString() : dir.filePath(resolved);
        QCOMPARE(Href::resolve(QDir(dir.filePath("opf")), href), expected);
    }

    void pathsWrittenAsHrefsReadBackAsThemselves_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("href");
        QTest::newRow("the editor's own names stay") << "html/Page-12.html" << "html/Page-12.html";
        QTest::newRow("up a folder") << "../Text/a.xhtml" << "../Text/a.xhtml";
        QTest::newRow("space, letters stay") << QString::fromUtf8("text pages/Página 1.xhtml")
                                              << QString::fromUtf8("text%20pages/Página%201.xhtml");
        // A bare % would read back as the start of an escape, and a bare # would start the
        // fragment.
        QTest::newRow("percent, hash, question mark") << "100% #1?.xhtml" << "100%25%20%231%3F.xhtml";
        QTest::newRow("control character") << QStringLiteral("a\tb.xhtml") << "a%09b.xhtml";
    }

    void pathsWrittenAsHrefsReadBackAsThemselves()
    {
        QFETCH(QString, path);
        QFETCH(QString, href);
        QCOMPARE(Href::fromPath(path), href);
        QCOMPARE(Href::path(Href::fromPath(path)), path);
    }
};

QTEST_MAIN(TestHref)
#include "tst_href.moc"
