// One word for a comic's panel in each language: every text of the editor (its .ts file) and of
// the page scripts (their message tables in messages.js, run as the pages run them) that speaks
// of panels uses the word the docks and menus use, so a finding, a dock and a menu entry name the
// same thing alike.

#include "tests/support/TranslationFiles.h"

#include <QFile>
#include <QRegularExpression>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

namespace {

const QString kMessageScript = QStringLiteral(":/js/js/messages.js");
// English names written the same in every language; they are no use of the word.
const QStringList kNames = {QStringLiteral("Vellor Panel View"), QStringLiteral("Panelora")};

bool speaksOfPanels(QString english)
{
    for (const QString &name : kNames)
        english.remove(name);
    static const QRegularExpression panel(QStringLiteral("\\bpanel|\\bpanes?\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return english.contains(panel);
}

struct Text
{
    QString where;
    QString english;
    QString translation;
};

} // namespace

class TestPanelWording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachLanguageHasOneWordForPanel_data();
    void eachLanguageHasOneWordForPanel();

private:
    // The page scripts' texts of language code beside their English ones.
    QList<Text> scriptTexts(const QString &code);

    QWebPage m_page;
};

void TestPanelWording::initTestCase()
{
    QFile script(kMessageScript);
    QVERIFY(script.open(QIODevice::ReadOnly));
    m_page.mainFrame()->evaluateJavaScript(QString::fromUtf8(script.readAll()));
    QVERIFY(m_page.mainFrame()->evaluateJavaScript(QStringLiteral("typeof Messages_L.en")).toString()
            == QLatin1String("object"));
}

QList<Text> TestPanelWording::scriptTexts(const QString &code)
{
    QList<Text> texts;
    for (const QString &table : {QStringLiteral("Messages_L"), QStringLiteral("MenuLabels_L")}) {
        const QVariantMap english = m_page.mainFrame()->evaluateJavaScript(table + QStringLiteral(".en")).toMap();
        const QVariantMap translated =
            m_page.mainFrame()->evaluateJavaScript(QStringLiteral("%1['%2']").arg(table, code)).toMap();
        for (auto it = english.begin(); it != english.end(); ++it)
            texts.append({table + QLatin1Char('.') + it.key(), it.value().toString(), translated.value(it.key()).toString()});
    }
    return texts;
}

void TestPanelWording::eachLanguageHasOneWordForPanel_data()
{
    QTest::addColumn<QString>("code");
    // The word as the Panel Manager dock and the menus write it, with its inflections.
    QTest::addColumn<QString>("word");
    QTest::newRow("de") << "de" << "panel";
    QTest::newRow("es") << "es" << "viñeta";
    QTest::newRow("fr") << "fr" << "\\bcases?\\b";
    QTest::newRow("it") << "it" << "vignett[ae]";
    QTest::newRow("ja") << "ja" << "パネル";
    QTest::newRow("nl") << "nl" << "pane(el|len)";
    QTest::newRow("pt") << "pt" << "quadros?";
    QTest::newRow("ru") << "ru" << "панел";
    QTest::newRow("zh") << "zh" << "分格";
}

void TestPanelWording::eachLanguageHasOneWordForPanel()
{
    QFETCH(QString, code);
    QFETCH(QString, word);
    QVERIFY(TranslationFiles::translatedLanguages().contains(code));
    const QRegularExpression inflected(word, QRegularExpression::CaseInsensitiveOption
                                                 | QRegularExpression::UseUnicodePropertiesOption);
    QList<Text> editor;
    for (const TranslationFiles::Message &message : TranslationFiles::readMessages(TranslationFiles::tsPath(code)))
        editor.append({message.context, message.source, message.translation});

    QStringList other;
    bool dockUsesIt = false;
    for (const QList<Text> &texts : {editor, scriptTexts(code)}) {
        int checked = 0;
        for (const Text &text : texts) {
            if (!speaksOfPanels(text.english))
                continue;
            ++checked;
            if (text.english == QLatin1String("Panel Manager"))
                dockUsesIt = text.translation.contains(inflected);
            if (!text.translation.contains(inflected))
                other << QStringLiteral("%1: \"%2\" -> \"%3\"").arg(text.where, text.english, text.translation);
        }
        // Both the editor's texts and the page scripts' findings and menu were looked at.
        QVERIFY(checked > 0);
    }
    // The word is the one the Panel Manager dock's title uses.
    QVERIFY(dockUsesIt);
    QVERIFY2(other.isEmpty(), qPrintable(QStringLiteral("%1 text(s) name a panel otherwise:\n  ").arg(other.size())
                                         + other.join(QLatin1String("\n  "))));
}

QTEST_MAIN(TestPanelWording)
#include "tst_panelwording.moc"
