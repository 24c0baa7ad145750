/*
 * Checks the helpers that work out which scripts a web page needs and in what order, and the small
 * file helpers used beside them. Most cases lay out little .js files with .requires files next to
 * them in a temporary folder, resolve an entry script and compare the resulting list; others read
 * the scripts and styles compiled into the program's resources. The load order puts what a script
 * requires before the script itself, so the entry comes last. That same order decides how
 * textWithRequires joins the files into one text.
 */
#include "web/core/JSUtils.h"
#include "web/core/WebFileUtils.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using Vellor::Utils::WebFileUtils;

// One temporary folder serves the whole run, so scripts written by one test are still there for
// the next. Tests therefore use names of their own, except orderAndRepeats, which empties the
// folder for each of its rows.
class TestJSUtils : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Writes name.js and, when requires is given, name.js.requires with that exact text.
    QString script(const QString &name, const QByteArray &requires = QByteArray(), bool withRequires = true)
    {
        // Returns the full path, which is also the form in which dependencies are written into
        // .requires files here. A null requires leaves the script without a .requires file, while
        // an empty but non-null one would create an empty file. An existing .requires file is not
        // removed.
        const QString path = dir.filePath(name + QStringLiteral(".js"));
        QFile js(path);
        if (!js.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        // This text matters to the joined-text test below, where it appears as the body of
        // main.js.
        js.write("// test\n");
        if (withRequires && !requires.isNull()) {
            QFile req(path + QStringLiteral(".requires"));
            if (!req.open(QIODevice::WriteOnly))
                qFatal("cannot write requires");
            req.write(requires);
        }
        return path;
    }
    QString p(const QString &name) const { return dir.filePath(name + QStringLiteral(".js")); }
    QStringList names(const QStringList &paths) const
    {
        // Cuts "/tmp/x/b.js" down to "b", so that expected lists can be written without the
        // temporary path.
        QStringList out;
        for (const QString &path : paths)
            out << QFileInfo(path).completeBaseName();
        return out;
    }

private slots:
    void resourcesAreThereWithoutAnyCall()
    {
        QFile style(QStringLiteral(":/css/css/template-style.css"));
        QVERIFY(style.open(QIODevice::ReadOnly));
        QVERIFY(style.readAll().contains("%%lx-border-width%%px solid  %%lx-border-color%%"));
    }

    void resolvesShippedEntryScripts_data()
    {
        // Expected lists are exact: order, number of entries and the entry script at the end all
        // count. A script added to a .requires file in the resources has to be added here at the
        // right place too.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("expected");
        const QString j = QStringLiteral(":/js/js/");
        // The design pages take jQuery UI once shown; every other page loads it first.
        const QStringList design{j + "jquery.min.js", j + "custom-values.js", j + "messages.js",
                                 j + "lx-draggable.js", j + "lx-toolbar.js", j + "common.js"};
        const QStringList common{j + "jquery.min.js", j + "jquery-ui.min.js", j + "custom-values.js",
                                 j + "messages.js",  j + "lx-draggable.js",  j + "lx-toolbar.js",
                                 j + "common.js"};
        const QString menu = QStringLiteral(":/contextmenu/contextmenu/jquery.contextMenu.js");
        QTest::newRow("comic-edit")
            << j + "comic-edit.js"
            << design + QStringList{j + "toolModel.js", j + "toolController.js", j + "toolView.js",
                                    j + "jquery.json-2.3.js", menu, j + "lx-styler.js", j + "richtext.js",
                                    j + "properties.js", j + "panelmanager.js", j + "comic-edit.js"};
        QTest::newRow("kids-book-edit-loader")
            << j + "kids-book-edit-loader.js"
            << design + QStringList{menu, j + "lx-styler.js", j + "richtext.js", j + "properties.js",
                                    j + "kids-book-add-popup.js", j + "kids-book-hybrid-text.js",
                                    j + "kids-book-edit.js", j + "kids-book-edit-loader.js"};
        QTest::newRow("previewer") << j + "previewer.js" << common + QStringList{j + "previewer.js"};
        QTest::newRow("help") << j + "help.js" << common + QStringList{j + "jquery.json-2.3.js", j + "help.js"};
        QTest::newRow("target-definition")
            << j + "target-definition.js"
            << common + QStringList{j + "jquery.json-2.3.js", j + "target-definition.js"};
        QTest::newRow("css-edit") << j + "css-edit.js"
                                  << QStringList{":/codemirror/codemirror/lib/codemirror.js",
                                                 ":/codemirror/codemirror/mode/css/css.js"}
                                         + common + QStringList{j + "css-edit.js"};
        // The list passed in is empty, so a missing entry gives an empty list back rather than a
        // list holding the missing path.
        QTest::newRow("missing entry") << j + "no-such-script.js" << QStringList();
    }
    void resolvesShippedEntryScripts()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, expected);
        const QStringList resolved = JSUtils::resolveRequires(entry, QStringList());
        QCOMPARE(resolved, expected);
        // QFile::size() is 0 for a file that does not exist, so this catches a required path that
        // is not in the resources as well as an empty script.
        for (const QString &path : resolved)
            QVERIFY2(QFile(path).size() > 0, qPrintable(path));
    }

    void readRequiresKeepsEmptyLinesTrimmed()
    {
        // The blank line in this file comes back as an empty string. readRequires does not drop
        // it, so whoever walks the list has to cope with empty entries.
        QCOMPARE(JSUtils::readRequires(QStringLiteral(":/js/js/kids-book-hybrid-text.js")),
                 (QStringList{QStringLiteral(":/js/js/common.js"), QString()}));
        QCOMPARE(JSUtils::readRequires(QStringLiteral(":/js/js/custom-values.js")), QStringList());
        // Spaces, tabs and carriage returns around a name go, the blank line in the middle stays
        // as an empty entry, and the final newline adds no fourth entry.
        script(QStringLiteral("ws"), "  a.js \r\n\r\n\tb.js\t\n");
        QCOMPARE(JSUtils::readRequires(p(QStringLiteral("ws"))),
                 (QStringList{QStringLiteral("a.js"), QString(), QStringLiteral("b.js")}));
    }

    void orderAndRepeats_data()
    {
        // A layout such as "a:b,c;b:c;c:" means that a requires b and c, b requires c, and c has
        // no .requires file. Walking from a goes to b first, from there to c, and gives c, b, a;
        // the second mention of c adds nothing.
        QTest::addColumn<QString>("layout"); // name:dep,dep;name:dep...
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no requires") << "solo:" << "solo" << QStringList() << QStringList{"solo"};
        QTest::newRow("B needs C") << "a:b,c;b:c;c:" << "a" << QStringList() << QStringList{"c", "b", "a"};
        QTest::newRow("C first, not repeated") << "a:c,b;b:c;c:" << "a" << QStringList() << QStringList{"c", "b", "a"};
        QTest::newRow("already loaded kept first") << "a:b,c;b:;c:" << "a" << QStringList{"c"}
                                                   << QStringList{"c", "b", "a"};
        QTest::newRow("missing dependency skipped") << "a:gone,b;b:" << "a" << QStringList() << QStringList{"b", "a"};
        // A script already being visited is not entered again, so a to b to c and back to a ends
        // with one entry per script: c, b, a.
        QTest::newRow("cycle") << "a:b;b:c;c:a" << "a" << QStringList() << QStringList{"c", "b", "a"};
        QTest::newRow("self cycle") << "a:a,b;b:" << "a" << QStringList() << QStringList{"b", "a"};
    }
    void orderAndRepeats()
    {
        QFETCH(QString, layout);
        QFETCH(QString, entry);
        QFETCH(QStringList, loaded);
        QFETCH(QStringList, expected);
        QVERIFY(dir.isValid());
        // Leftovers would change results. A b.js.requires naming c from an earlier row would turn
        // the expected b, a of "missing dependency skipped" into c, b, a. The folder itself goes
        // with its contents, so it has to be made again.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        for (const QString &item : layout.split(QLatin1Char(';'))) {
            const QString name = item.section(QLatin1Char(':'), 0, 0);
            const QString deps = item.section(QLatin1Char(':'), 1);
            QByteArray req;
            for (const QString &dep : deps.split(QLatin1Char(','), Qt::SkipEmptyParts))
                req += p(dep).toUtf8() + "\n";
            script(name, req.isEmpty() ? QByteArray() : req);
        }
        QStringList loadedPaths;
        for (const QString &name : loaded)
            loadedPaths << p(name);
        QCOMPARE(names(JSUtils::resolveRequires(p(entry), loadedPaths)), expected);
    }

    void linesAreTrimmedAndCaseSensitive()
    {
        // The two names differ in case alone and count as two scripts, even on a file system where
        // both lead to the same file. The blank line between them in top.js.requires adds no entry
        // to the result.
        const QString upper = dir.filePath(QStringLiteral("Dep.js"));
        script(QStringLiteral("dep"));
        script(QStringLiteral("Dep"));
        script(QStringLiteral("top"), "  " + p(QStringLiteral("dep")).toUtf8() + "  \r\n\r\n" + upper.toUtf8() + "\r\n");
        const QStringList resolved = JSUtils::resolveRequires(p(QStringLiteral("top")), QStringList());
        QCOMPARE(resolved, (QStringList{p(QStringLiteral("dep")), upper, p(QStringLiteral("top"))}));
    }

    void missingEntryLeavesTheListAlone()
    {
        const QStringList given{QStringLiteral("x"), QStringLiteral("y")};
        // The entry is not appended when its file cannot be found, and what was already loaded
        // keeps its order. An empty path is treated the same way.
        QCOMPARE(JSUtils::resolveRequires(dir.filePath(QStringLiteral("absent.js")), given), given);
        QCOMPARE(JSUtils::resolveRequires(QString(), given), given);
    }

    // The scripts fetched as one are each file whole, in load order, and a file ending in a line
    // comment or without a semicolon leaves the next one its own statements.
    void textWithRequiresIsEachScriptInLoadOrder()
    {
        const QString entry = QStringLiteral(":/js/js/comic-edit.js");
        QByteArray expected;
        for (const QString &path : JSUtils::resolveRequires(entry, QStringList())) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The newline ends a trailing line comment and the semicolon ends a statement left
            // open. Without the newline, the text of head.js below would become part of the
            // comment that closes tail.js.
            expected += file.readAll() + "\n;\n";
        }
        QCOMPARE(JSUtils::textWithRequires(entry), expected);
        // Guards against two empty texts comparing equal, and shows that jQuery comes before the
        // scripts that use it.
        QVERIFY(expected.startsWith("/*! jQuery"));

        QFile first(dir.filePath(QStringLiteral("tail.js")));
        QVERIFY(first.open(QIODevice::WriteOnly));
        first.write("var order = ['tail'] // no line end");
        // Closing writes out the buffered text, which textWithRequires then reads through a second
        // handle on the same path.
        first.close();
        QFile second(dir.filePath(QStringLiteral("head.js")));
        QVERIFY(second.open(QIODevice::WriteOnly));
        second.write("order.push('head')");
        second.close();
        script(QStringLiteral("main"), p(QStringLiteral("tail")).toUtf8() + "\n" + p(QStringLiteral("head")).toUtf8() + "\n");
        QCOMPARE(JSUtils::textWithRequires(p(QStringLiteral("main"))), QByteArray("var order = ['tail'] // no line end\n;\norder.push('head')\n;\n// test\n\n;\n"));
        QCOMPARE(JSUtils::textWithRequires(dir.filePath(QStringLiteral("none.js"))), QByteArray());
    }

    void fileHelpers()
    {
        QSet<QString> seen;
        for (int i = 0; i < 200; ++i) {
            const QString name = WebFileUtils::generateUniqueName();
            // 22 letters or digits followed by 33, which makes 24 characters in total.
            QVERIFY2(QRegularExpression(QStringLiteral("^[A-Za-z0-9]{22}33$")).match(name).hasMatch(),
                     qPrintable(name));
            seen.insert(name);
        }
        QCOMPARE(seen.size(), 200);

        QVERIFY(WebFileUtils::isHtmlSuffix(QStringLiteral("XHTML")));
        QVERIFY(WebFileUtils::isHtmlSuffix(QStringLiteral("xml")));
        QVERIFY(!WebFileUtils::isHtmlSuffix(QStringLiteral("shtml")));
        QVERIFY(WebFileUtils::isCssSuffix(QStringLiteral("CSS")));
        QVERIFY(WebFileUtils::isFontSuffix(QStringLiteral("OTF")));
        QVERIFY(!WebFileUtils::isFontSuffix(QStringLiteral("woff")));
        // The suffix checks above accept capitals, but isImageFile turns down "PNG" in capitals,
        // and a .tif too.
        QVERIFY(WebFileUtils::isImageFile(QStringLiteral("/a/drawing.svg")));
        QVERIFY(!WebFileUtils::isImageFile(QStringLiteral("/a/cover.PNG")));
        QVERIFY(!WebFileUtils::isImageFile(QStringLiteral("/a/scan.tif")));
        // A folder counts as existing, and so does a resource path; an empty path does not.
        QVERIFY(WebFileUtils::fileExists(dir.path()));
        QVERIFY(WebFileUtils::fileExists(QStringLiteral(":/js/js/common.js")));
        QVERIFY(!WebFileUtils::fileExists(QString()));
        QCOMPARE(WebFileUtils::readLines(dir.filePath(QStringLiteral("none"))), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestJSUtils)
#include "tst_jsutils.moc"
