// The translation files: each of the nine languages translates every text the code and the
// forms show, keeps its placeholders, markup and shortcuts, and holds nothing else. lupdate,
// run as the px2_lupdate target runs it, on copies of the files finds what the sources have.

#include "tests/support/TranslationFiles.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QKeySequence>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace TranslationFiles;

namespace {

// Failures listed in full would drown the report: the count and the first few.
const int kListed = 15;

// Identifies a text by context, source and comment. The translation is left out, so two files
// compare equal when they cover the same texts, however they translate them. The comment separates
// equal sources with different meanings.
QString key(const Message &message)
{
    return message.context + QLatin1String(" | ") + message.source
        + (message.comment.isEmpty() ? QString() : QLatin1String(" | ") + message.comment);
}

QString report(const QStringList &problems)
{
    // The number is that of all problems, even when the list is cut: 40 problems give "40
    // problem(s)" and the first 15 lines.
    return QStringLiteral("%1 problem(s):\n  ").arg(problems.size()) + problems.mid(0, kListed).join("\n  ");
}

// Shortcuts are known by how the note to translators begins, so a shortcut whose note is worded
// differently escapes the shortcut check.
bool isShortcut(const Message &message)
{
    return message.extraComment.startsWith(QLatin1String("Keyboard shortcut"));
}

} // namespace

class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void theFilesHoldExactlyTheTextsOfTheSources_data();
    void theFilesHoldExactlyTheTextsOfTheSources();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void placeholdersMarkupAndShortcutsAreKept_data();
    void placeholdersMarkupAndShortcutsAreKept();
    void eachFileNamesItsLanguage_data();
    void eachFileNamesItsLanguage();
    void theFeatureNamesAreTranslated_data();
    void theFeatureNamesAreTranslated();
    void frenchSetsASpaceBeforeTwoPartMarks();

private:
    void addLanguages();

    // Holds the copies that lupdate brings up to date; they are made once and read by the
    // comparison for each language.
    QTemporaryDir m_dir;
};

// Runs once before the tests. If it fails, none of them runs, because the comparison needs the
// updated copies.
void TestTranslationFiles::initTestCase()
{
    const QString lupdate = qtTool("lupdate");
    QVERIFY(!lupdate.isEmpty());
    // The build passes the options as one text with "|" between them, so an option may contain
    // spaces.
    QStringList arguments = QString::fromUtf8(PX2_LUPDATE_OPTIONS).split(QLatin1Char('|'));
    arguments.prepend("-silent");
    // What follows -ts is taken as translation files, so this has to come after the other options,
    // with nothing but the copies behind it.
    arguments << "-ts";
    for (const QString &code : translatedLanguages()) {
        const QString copy = m_dir.filePath(QStringLiteral("px2_%1.ts").arg(code));
        // lupdate writes into the files it is given. Working on copies keeps the source tree as it
        // is and leaves the shipped state for the comparison.
        QVERIFY(QFile::copy(tsPath(code), copy));
        arguments << copy;
    }
    QProcess run;
    // Relative paths among the options are resolved from the source directory, wherever the test
    // itself was started.
    run.setWorkingDirectory(QStringLiteral(PX_SOURCE_DIR));
    run.start(lupdate, arguments);
    // Two minutes instead of the default 30 seconds. The wait also fails when the program could
    // not be started.
    QVERIFY(run.waitForFinished(120000));
    QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
}

void TestTranslationFiles::addLanguages()
{
    QTest::addColumn<QString>("code");
    // One row per language, named by its code, so a failure names the language and a single one
    // can be run alone.
    for (const QString &code : translatedLanguages())
        QTest::newRow(qPrintable(code)) << code;
}

void TestTranslationFiles::theFilesHoldExactlyTheTextsOfTheSources_data()
{
    addLanguages();
}

void TestTranslationFiles::theFilesHoldExactlyTheTextsOfTheSources()
{
    QFETCH(QString, code);
    QSet<QString> shipped;
    for (const Message &message : readMessages(tsPath(code)))
        shipped.insert(key(message));
    QSet<QString> current;
    for (const Message &message : readMessages(m_dir.filePath(QStringLiteral("px2_%1.ts").arg(code))))
        current.insert(key(message));
    // If neither file held a message, both differences below would be empty and the test would
    // pass without having compared anything.
    QVERIFY(!current.isEmpty());
    QStringList problems;
    for (const QString &text : current - shipped)
        problems << QStringLiteral("missing (run the px2_lupdate target): ") + text;
    for (const QString &text : shipped - current)
        problems << QStringLiteral("no longer in the sources: ") + text;
    // A QSet has no fixed order. Sorting keeps the report the same from run to run, which also
    // settles which problems make the first 15.
    problems.sort();
    QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
}

void TestTranslationFiles::everyTextIsTranslated_data()
{
    addLanguages();
}

void TestTranslationFiles::everyTextIsTranslated()
{
    QFETCH(QString, code);
    const QList<Message> messages = readMessages(tsPath(code));
    QVERIFY(!messages.isEmpty());
    QStringList problems;
    for (const Message &message : messages) {
        // A finished translation has no type; a type such as "unfinished" marks one that is still
        // open, even if it has text. A finished one of nothing but blanks is caught by the second
        // branch.
        if (!message.type.isEmpty())
            problems << message.type + QLatin1String(": ") + key(message);
        else if (message.translation.trimmed().isEmpty())
            problems << QStringLiteral("empty: ") + key(message);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
}

void TestTranslationFiles::placeholdersMarkupAndShortcutsAreKept_data()
{
    addLanguages();
}

void TestTranslationFiles::placeholdersMarkupAndShortcutsAreKept()
{
    QFETCH(QString, code);
    QStringList problems;
    for (const Message &message : readMessages(tsPath(code))) {
        // An empty translation is already reported by everyTextIsTranslated() and would fail here
        // a second time for its missing placeholders.
        if (message.translation.isEmpty())
            continue;
        // A text that depends on a number has several forms, and each is checked by itself, so a
        // placeholder lost in the plural alone is found too.
        const QStringList texts = message.forms.isEmpty() ? QStringList{message.translation} : message.forms;
        for (const QString &text : texts) {
            if (placeholders(text) != placeholders(message.source))
                problems << QStringLiteral("placeholders %1 instead of %2: %3")
                                .arg(placeholders(text).join(' '), placeholders(message.source).join(' '), key(message));
            if (markup(text) != markup(message.source))
                problems << QStringLiteral("markup differs: ") + key(message);
        }
        // Qt reads the shortcut in its portable form: "Strg+S" would be no shortcut at all.
        if (isShortcut(message)) {
            const QKeySequence sequence(message.translation, QKeySequence::PortableText);
            // The emptiness test comes first because sequence[0] needs a key. The way back to text
            // then has to give the translation again, apart from case: "ctrl+s" passes, while a
            // text that Qt reads differently does not.
            if (sequence.isEmpty() || sequence[0] == Qt::Key_unknown
                || sequence.toString(QKeySequence::PortableText).compare(message.translation, Qt::CaseInsensitive) != 0)
                problems << QStringLiteral("not a shortcut: \"%1\" for ").arg(message.translation) + key(message);
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
}

void TestTranslationFiles::eachFileNamesItsLanguage_data()
{
    addLanguages();
    // English is the source language and not among the translated ones, so its row is added by
    // hand.
    QTest::newRow("en") << QStringLiteral("en");
}

void TestTranslationFiles::eachFileNamesItsLanguage()
{
    QFETCH(QString, code);
    const QList<Message> messages = readMessages(tsPath(code));
    QString name;
    for (const Message &message : messages) {
        // A language names itself by its finished translation of the word "English" in this
        // context. Without such an entry the name stays empty and the check below fails.
        if (message.context == QLatin1String("MainWindow") && message.source == QLatin1String("English")
            && message.type.isEmpty())
            name = message.translation;
    }
    QVERIFY2(!name.trimmed().isEmpty(), qPrintable(code));
    // Compares two conditions, so it works both ways: the English file must say "English", and no
    // other file may leave the word untranslated.
    QCOMPARE(name == QLatin1String("English"), code == QLatin1String("en"));
    // The source language needs nothing else: its texts are the sources.
    if (code == QLatin1String("en"))
        QCOMPARE(messages.size(), 1);
}

void TestTranslationFiles::theFeatureNamesAreTranslated_data()
{
    addLanguages();
}

// Only the maker's name stays: "Vellor Panel View" reads as a foreign word in a translated sentence.
void TestTranslationFiles::theFeatureNamesAreTranslated()
{
    QFETCH(QString, code);
    QStringList problems;
    for (const Message &message : readMessages(tsPath(code))) {
        // Finding the English words inside a translation is enough to report it, whatever stands
        // around them.
        if (message.translation.contains(QLatin1String("Panel View")))
            problems << message.translation;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
}

void TestTranslationFiles::frenchSetsASpaceBeforeTwoPartMarks()
{
    // Markup, addresses and file-dialog filters ("*.ttf);;All") are not prose.
    const QRegularExpression notProse(QStringLiteral("<[^>]*>|\\w+://\\S+|\\([^)]*\\*[^)]*\\)|;;"));
    // Finds a mark with a character other than a space right before it: "Fichier: x" is reported,
    // "Fichier : x" is not. A mark that opens the text has nothing before it and passes.
    const QRegularExpression unspaced(QStringLiteral("[^\\s][:;?!]"));
    QStringList problems;
    for (const Message &message : readMessages(tsPath(QStringLiteral("fr")))) {
        const QStringList texts = message.forms.isEmpty() ? QStringList{message.translation} : message.forms;
        // Taken by value, because the next line cuts pieces out of it; the report still shows the
        // translation unshortened. "Polices (*.ttf);;Tout", for instance, is tested as "Polices
        // Tout".
        for (QString text : texts) {
            text.remove(notProse);
            if (unspaced.match(text).hasMatch())
                problems << message.translation;
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
}

// Nothing here opens a window, so a QCoreApplication is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestTranslationFiles)

#include "tst_translationfiles.moc"
