/*
 * Checks that a page loaded by the web engine shows nothing from a local file named by one of its
 * entities once the policy is set. The policy is installed once, before the first page is loaded.
 * Each row then writes an entity file holding a marker word and a page that points at it, and
 * searches the text shown for the marker.
 */
#include "web/core/XmlEntityPolicy.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

using Vellor::Utils::XmlEntityPolicy;

// The web engine reads a page file named .xhtml with the process's libxml2, under the policy.
class TestXmlEntityPolicy : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        // A short write counts as a failure too; the empty path lets the caller stop before
        // loading a broken page.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return file.fileName();
    }

    // The text of the page file as the engine shows it.
    static QString shown(const QString &path)
    {
        QWebPage page;
        QSignalSpy loaded(&page, &QWebPage::loadFinished);
        page.mainFrame()->setUrl(QUrl::fromLocalFile(path));
        // The load may finish inside setUrl, and waiting for a second signal would then run into
        // the time-out.
        if (loaded.isEmpty() && !loaded.wait(20000))
            return {};
        return page.mainFrame()->documentElement().toPlainText();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        XmlEntityPolicy::refuseExternalEntities();
    }

    // A file the page names is not read, under whatever identifier.
    void anyOtherExternalEntityIsNotRead_data()
    {
        QTest::addColumn<QString>("subset");
        QTest::addColumn<QString>("body");
        QTest::newRow("a general entity naming a local file")
            << "<!ENTITY secret SYSTEM \"%1\">" << "<p>[&secret;]</p>";
        QTest::newRow("a parameter entity naming a local file") << "<!ENTITY % secret SYSTEM \"%1\">%secret;"
                                                               << "<p>[]</p>";
        // The identifier is that of a standard XHTML entity set, but the address is the local
        // file, so a familiar identifier alone must not get the file read.
        QTest::newRow("a local file under a set's public identifier")
            << "<!ENTITY % secret PUBLIC \"-//W3C//ENTITIES Latin 1 for XHTML//EN\" \"%1\">%secret;"
            << "<p>[]</p>";
    }
    void anyOtherExternalEntityIsNotRead()
    {
        QFETCH(QString, subset);
        QFETCH(QString, body);
        const QString secret = write("secret.ent", "<!ENTITY leaked \"LEAKED\">LEAKED");
        QVERIFY(!secret.isEmpty());
        // arg replaces only %1. The signs in "% secret" and "%secret;" are not followed by a digit
        // and stay as they are.
        const QString page = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html [" + subset.arg(QUrl::fromLocalFile(secret).toString())
                             + "]>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head><body>"
                             + body + "</body></html>\n";
        const QString path = write("other.xhtml", page.toUtf8());
        QVERIFY(!path.isEmpty());
        const QString seen = shown(path);
        // A load that timed out gives empty text, which would pass the marker check without
        // proving anything.
        QVERIFY(!seen.isEmpty());
        QVERIFY2(!seen.contains("LEAKED"), qPrintable(seen));
    }
};

QTEST_MAIN(TestXmlEntityPolicy)
#include "tst_xmlentitypolicy.moc"
