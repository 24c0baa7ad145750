// The page-level CSS put into a shown page as a style element: its relative references must
// lead where they led from the sheet's own folder.

#include "web/editing/PageShownHtml.h"

#include <QtTest>

// One data-driven case: a row gives a sheet's folder, its CSS and the text expected, and
// PageShownHtml::rebasedCss is called with the page's folder fixed at /book/OEBPS/html. Quotes,
// blanks and the letter case of URL must come back as they were written.
class TestPageShownHtml : public QObject
{
    Q_OBJECT

private slots:
    void relativeReferencesLeadWhereTheSheetsLed_data()
    {
        QTest::addColumn<QString>("sheetFolder");
        QTest::addColumn<QString>("css");
        QTest::addColumn<QString>("expected");
        const QString page = QStringLiteral("/book/OEBPS/html");
        QTest::newRow("sheet beside the page") << page << "a { background: url(img/x.png); }"
                                               << "a { background: url(img/x.png); }";
        // The way from the html folder to the sheet is ../css, and it is put before the reference
        // as it stands: ../images/x.png becomes ../css/../images/x.png, not shortened. An @import
        // with a bare string is rebased like a url().
        QTest::newRow("sheet in a sibling folder")
            << "/book/OEBPS/css" << "a { background: url('../images/x.png'); }\n@import \"more.css\";"
            << "a { background: url('../css/../images/x.png'); }\n@import \"../css/more.css\";";
        QTest::newRow("sheet in a sub-folder, double quotes and blanks")
            << "/book/OEBPS/html/style" << "a { background: URL( \"x y.png\" ); }"
            << "a { background: URL( \"style/x y.png\" ); }";
        QTest::newRow("absolute, data and fragment references stay")
            << "/book/OEBPS/css"
            << "a { b: url(/abs.png); c: url(data:image/png;base64,AA==); d: url(#f); e: url(qrc:/x.png); }"
            << "a { b: url(/abs.png); c: url(data:image/png;base64,AA==); d: url(#f); e: url(qrc:/x.png); }";
        // An unquoted url() cannot hold a blank, so the added folder name is percent-encoded.
        QTest::newRow("a folder name that needs escaping")
            << "/book/OEBPS/my sheets" << "a { b: url(x.png); }" << "a { b: url(../my%20sheets/x.png); }";
    }
    void relativeReferencesLeadWhereTheSheetsLed()
    {
        QFETCH(QString, sheetFolder);
        QFETCH(QString, css);
        QFETCH(QString, expected);
        QCOMPARE(PageShownHtml::rebasedCss(css, sheetFolder, QStringLiteral("/book/OEBPS/html")), expected);
    }
};

QTEST_MAIN(TestPageShownHtml)
#include "tst_pageshownhtml.moc"
