/*
 * Writes a style sheet just past the size limit and follows it through loading, an attempted
 * change and save, and the bridge that reports to the editor. The sheet data is loaded first and
 * then copied into a small controller, from which the bridge takes its status. At the end the file
 * must hold the same bytes as before.
 */
#include "tests/support/CaptureAppender.h"

#include "book/QDomUtils.h"
#include "web/bridges/CSSEditingJSB.h"
#include "web/editing/CSSEditingController.h"
#include "web/editing/CSSEditingData.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Vellor;
using namespace Vellor::Log;

namespace {

class OneSheet : public CSSEditingController
{
public:
    explicit OneSheet(const CSSEditingData &data) : m_data(data) {}
    CSSEditingData cssInfo() override { return m_data; }

private:
    CSSEditingData m_data;
};

} // namespace

class TestCssSheetBound : public QObject
{
    Q_OBJECT

private slots:
    // A sheet past the bound of a page's sheets is neither read nor written: the editor says so.
    void aStyleSheetPastTheBoundIsNotReadNorWritten()
    {
        auto capture = std::make_shared<CaptureAppender>();
        Logger::addAppender(capture);
        QTemporaryDir book;
        const QString path = book.filePath("large.css");
        const QByteArray rule = "p { color: red; }\n/*";
        // The filler alone has the size of the limit, so the rule and the comment's end push the
        // sheet over it.
        const QByteArray bytes = rule + QByteArray(int(QDomUtils::kLargestDocument), '*') + "*/\n";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();

        CSSEditingData data(path, "large.css", book.path());
        data.load();
        QVERIFY(data.tooLarge());
        QVERIFY(!data.readable());
        QVERIFY(!data.writable());
        QVERIFY(data.cssText().isEmpty());
        data.setCssText("p { color: blue; }");
        // Saving reports success although nothing is written; the byte comparison at the end
        // proves the latter.
        QVERIFY(data.save());
        OneSheet controller(data);
        CSSEditingJSB bridge(&controller);
        const QVariantMap info = bridge.getCSSInfo();
        QCOMPARE(info.value("readOnly").toBool(), true);
        QVERIFY2(info.value("status").toString().contains("larger than 16 MB"), qPrintable(info.value("status").toString()));
        QVERIFY(capture->containsText(path));
        Logger::removeAppender(capture);

        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == bytes);
    }
};

QTEST_MAIN(TestCssSheetBound)
#include "tst_csssheetbound.moc"
