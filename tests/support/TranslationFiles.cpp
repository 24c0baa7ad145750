/*
 * Reads Qt .ts files into messages and extracts the placeholders and tags of a text. readMessages
 * walks the XML once, filling one Message at a time; placeholders and markup each pass their own
 * pattern to matches, whose sorted lists can be compared between a source and its translation.
 */
#include "TranslationFiles.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace TranslationFiles {

namespace {

QStringList matches(const QString &text, const QRegularExpression &pattern)
{
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(0);
    // Sorting removes word order: "%2 of %1" and "%1 of %2" give the same list. Repeats stay in,
    // so a lost second "%1" still shows.
    found.sort();
    return found;
}

} // namespace

QStringList translatedLanguages()
{
    return {"de", "es", "fr", "it", "ja", "nl", "pt", "ru", "zh"};
}

QString qtTool(const QString &name)
{
    // Given folders, findExecutable looks only there, so the search path needs the second call.
    const QString tool = QStandardPaths::findExecutable(name, {"/usr/lib/qt5/bin", "/usr/lib/x86_64-linux-gnu/qt5/bin"});
    return tool.isEmpty() ? QStandardPaths::findExecutable(name) : tool;
}

QList<Message> readMessages(const QString &tsPath)
{
    QList<Message> messages;
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    // The context's name comes before its messages, so it is held here and copied into each of
    // them.
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Stored only at the end tag, once all child elements have been read.
            messages << message;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starting afresh keeps a comment or plural forms of the previous message out of one
            // that has none.
            message = Message{context, QString(), QString(), QString(), QString(), QString(), {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("extracomment")) {
            message.extraComment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value("type").toString();
            // A plural message holds one form per number class; each is a translation of its own.
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
                // In a truncated file the closing tag never comes; without this check the loop
                // would not end.
                if (xml.atEnd())
                    break;
                if (xml.isCharacters())
                    message.translation += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.forms << xml.readElementText();
            }
            // The loop also collected the white space between the plural forms; the joined forms
            // replace it.
            if (!message.forms.isEmpty())
                message.translation = message.forms.join(QLatin1Char('\n'));
        }
    }
    // Messages completed before the error are still returned.
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(tsPath), qPrintable(xml.errorString()));
    return messages;
}

QStringList placeholders(const QString &text)
{
    // "%L1 of %2, #3#" gives "#3#", "%2", "%L1"; "%10" is one placeholder, not "%1" and a zero.
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d+|n)|#\\d+#"));
    return matches(text, pattern);
}

QStringList markup(const QString &text)
{
    // Named tags only: "<<Incase ...>>" in a plain text is no markup.
    static const QRegularExpression pattern(
        QStringLiteral("</?(a|b|i|u|p|br|hr|ul|ol|li|center|html|head|body|img|span|div|font|strong|em|table|tr|td)"
                       "(\\s[^<>]*)?/?>"),
        QRegularExpression::CaseInsensitiveOption);
    // After the tag name only white space, a slash or the closing bracket may follow, so br is not
    // cut short to b.
    return matches(text, pattern);
}

} // namespace TranslationFiles
