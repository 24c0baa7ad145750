// Lettering fonts are often named with spaces, dots and apostrophes. An embedded font keeps its
// whole name as its family, its sheet rule parses as written (read back by the web engine's
// CSSOM) and leads to its file, and its package item gets an id that is an XML name and unique.

#include "helpers/TestBook.h"

#include "book/OPFDocument.h"
#include "tests/support/PackageFixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>
#include <QXmlStreamReader>
#include <QtTest>

#include <libxml/tree.h>

namespace {

// One real font is copied under every name tested, so the rows differ in nothing but the file
// name.
const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
const int kLoadTimeoutMs = 20000;
const int kFontFaceRule = 5; // CSSRule.FONT_FACE_RULE

// The text of a CSS string as the CSSOM serialises it, or the value as it is when unquoted.
QString cssStringText(const QString &value)
{
    const QString v = value.trimmed();
    // The length check comes first, so an empty value or a lone quote is returned as it is and
    // at(0) is never reached on empty text.
    if (v.size() < 2 || (v.at(0) != QLatin1Char('"') && v.at(0) != QLatin1Char('\'')) || !v.endsWith(v.at(0)))
        return v;
    QString text;
    for (int i = 1; i < v.size() - 1; ++i) {
        if (v.at(i) != QLatin1Char('\\')) {
            text += v.at(i);
            continue;
        }
        // After a backslash come either up to six hex digits giving a character code, or one
        // character that stands for itself.
        ++i;
        int hexEnd = i;
        while (hexEnd < v.size() - 1 && hexEnd - i < 6 && isxdigit(v.at(hexEnd).toLatin1()))
            ++hexEnd;
        if (hexEnd > i) {
            text += QChar(v.mid(i, hexEnd - i).toUInt(nullptr, 16));
            // One space after the digits belongs to the escape and is skipped. In "Bob\27 s" the
            // code 27 gives an apostrophe, the space is dropped and the loop goes on at s, giving
            // Bob's. Without a space, i stops on the last digit so that the loop's own step
            // reaches the next character.
            i = hexEnd < v.size() - 1 && v.at(hexEnd) == QLatin1Char(' ') ? hexEnd : hexEnd - 1;
        } else if (i < v.size() - 1) {
            text += v.at(i);
        }
    }
    return text;
}

// The URL inside url(...), its quotes taken off.
QString urlText(const QString &src)
{
    const int open = src.indexOf(QLatin1String("url("));
    // The last closing parenthesis is used, so one inside an unquoted file name does not cut the
    // URL short: url(a(1).ttf) gives a(1).ttf.
    const int close = src.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open)
        return QString();
    return cssStringText(src.mid(open + 4, close - open - 4));
}

struct FaceRule
{
    QString family;
    QString file;
};

// The @font-face rules of the sheet as the web engine parsed it; other rules are counted too.
void parseFaces(const QString &sheetPath, QList<FaceRule> *faces, int *otherRules)
{
    QWebPage page;
    // Connected before setHtml, so that the signal cannot be missed.
    QSignalSpy loaded(&page, &QWebPage::loadFinished);
    page.mainFrame()->setHtml(QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1\"/></head><body/></html>")
                                  .arg(QUrl::fromLocalFile(sheetPath).toString().toHtmlEscaped()),
                              QUrl::fromLocalFile(sheetPath));
    // The script gives an empty string while the sheet is not there, which keeps the wait below
    // going. A sheet without rules gives "[]", which ends the wait.
    const QString script = QStringLiteral(
        "(function () { var s = document.styleSheets[0]; if (!s || !s.cssRules) return '';"
        "  return JSON.stringify(Array.prototype.map.call(s.cssRules, function (r) {"
        "    return { type: r.type, family: r.style ? r.style.getPropertyValue('font-family') : '',"
        "             src: r.style ? r.style.getPropertyValue('src') : '' }; })); })()");
    QString json;
    // On a timeout this macro returns from parseFaces only, so the caller has to ask whether the
    // test has failed. The script is not run until loadFinished has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty() && !(json = page.mainFrame()->evaluateJavaScript(script).toString()).isEmpty(),
                             kLoadTimeoutMs);
    *otherRules = 0;
    const QJsonArray rules = QJsonDocument::fromJson(json.toUtf8()).array();
    for (const QJsonValue &value : rules) {
        const QJsonObject rule = value.toObject();
        if (rule.value(QStringLiteral("type")).toInt() != kFontFaceRule) {
            ++*otherRules;
            continue;
        }
        // CSS escapes are undone first, then the URL's percent codes. A # left unencoded in the
        // sheet would start a fragment here and the path would come out too short.
        faces->append({cssStringText(rule.value(QStringLiteral("family")).toString()),
                       QUrl(urlText(rule.value(QStringLiteral("src")).toString())).toLocalFile()});
    }
}

} // namespace

class TestFontNames : public QObject
{
    Q_OBJECT

private slots:
    // When this check fails, Qt Test does not run the tests that follow.
    void initTestCase() { QVERIFY2(QFileInfo::exists(kDejaVu), "fonts-dejavu-core is needed"); }

    void embeddedFontsKeepTheirWholeNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("spaces and dots") << QStringList{"Anime Ace 2.0 BB.ttf", "CC Wild Words Roman.ttf"};
        QTest::newRow("an apostrophe") << QStringList{"Bob's Hand.ttf"};
        QTest::newRow("both quotes, a backslash, a number sign and a percent sign")
            << QStringList{"Bob's \"Big\" Hand\\.ttf", "Issue #1 100%.ttf", "What?.ttf"};
        // The first three differ only in an apostrophe, an underscore and a space, and of these an
        // XML name allows just the underscore. The id uid is already taken by the identifier in
        // the package, and 2nd Wind begins with a digit, which no XML name may.
        QTest::newRow("names whose ids would clash")
            << QStringList{"Bob's Hand.ttf", "Bob_s Hand.ttf", "Bob s Hand.ttf", "uid.ttf", "2nd Wind.ttf"};
        QTest::newRow("an ordinary name") << QStringList{"DejaVuSans.ttf"};
    }

    void embeddedFontsKeepTheirWholeNames()
    {
        QFETCH(QStringList, names);
        QTemporaryDir dir;
        QTemporaryDir sources;
        const QString opfPath = PackageFixture::writePackage(
            dir.filePath(QStringLiteral("Lettering")),
            QStringLiteral("<dc:title>Lettering</dc:title><dc:identifier id=\"uid\">urn:uuid:1</dc:identifier>"), {});
        const QByteArray fontBytes = PackageFixture::readFile(kDejaVu);
        QString sheetPath;
        {
            // The book is gone before anything is compared, so the checks below see what reached
            // the disk. The sheet's path is therefore kept outside the block.
            TestBook book(opfPath);
            for (const QString &name : names) {
                const QString source = sources.filePath(name);
                QVERIFY(QFile::copy(kDejaVu, source));
                QVERIFY2(book.addFont(source), qPrintable(name));
            }
            QVERIFY(book.save());
            sheetPath = book.fontsCssPath();
        }
        const QString fontsFolder = QFileInfo(opfPath).absoluteDir().filePath(QStringLiteral("fonts"));
        for (const QString &name : names)
            QCOMPARE(PackageFixture::readFile(QDir(fontsFolder).filePath(name)), fontBytes);

        // The sheet as a browser reads it: one rule per font, nothing swallowed or split.
        int otherRules = -1;
        QList<FaceRule> faces;
        parseFaces(sheetPath, &faces, &otherRules);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(otherRules, 0);
        QCOMPARE(faces.size(), names.size());
        // Rules are expected in the order the fonts were added. completeBaseName drops only the
        // last suffix, so "Anime Ace 2.0 BB.ttf" must give the family "Anime Ace 2.0 BB" and not
        // stop at the first dot.
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(faces[i].family, QFileInfo(names[i]).completeBaseName());
            QCOMPARE(faces[i].file, QDir(fontsFolder).filePath(names[i]));
        }

        // The package as a strict XML reader reads it: every id an XML name, none twice.
        QFile opf(opfPath);
        QVERIFY(opf.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&opf);
        QSet<QString> ids;
        QMap<QString, QString> fontItems; // href -> id
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QString id = xml.attributes().value(QStringLiteral("id")).toString();
            if (id.isEmpty())
                continue;
            // The libxml2 function returns 0 for a valid name, and its second argument of 0
            // refuses spaces around it.
            QVERIFY2(xmlValidateNCName(reinterpret_cast<const xmlChar *>(id.toUtf8().constData()), 0) == 0,
                     qPrintable(id));
            QVERIFY2(!ids.contains(id), qPrintable(id));
            ids.insert(id);
            if (xml.name() == QLatin1String("item")
                && xml.attributes().value(QStringLiteral("media-type")) == QLatin1String("application/x-font-ttf"))
                fontItems.insert(xml.attributes().value(QStringLiteral("href")).toString(), id);
        }
        // The loop also ends when the reader meets an error, so without this check a broken
        // package could pass as a short one.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(fontItems.size(), names.size());
        // The package item is expected to hold the plain file name, with no percent codes.
        for (const QString &name : names)
            QVERIFY2(fontItems.contains(QStringLiteral("fonts/") + name), qPrintable(name));
        // A name that is already a valid and free id must be used unchanged.
        if (names == QStringList{"DejaVuSans.ttf"})
            QCOMPARE(fontItems.value(QStringLiteral("fonts/DejaVuSans.ttf")), QStringLiteral("DejaVuSans"));
    }
};

QTEST_MAIN(TestFontNames)
#include "tst_fontnames.moc"
