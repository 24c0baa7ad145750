#pragma once
// The project's translation files (app/translations/px2_<code>.ts) as the tests read them, and
// Qt's translation tools.

#include <QList>
#include <QString>
#include <QStringList>

namespace TranslationFiles {

// The languages translated from the English source texts.
QStringList translatedLanguages();

struct Message
{
    QString context;
    QString source;
    QString translation;
    // Empty for a finished translation, else "unfinished", "vanished" or "obsolete".
    QString type;
    QString comment;
    QString extraComment;
    // The plural forms of a message that has them (translation then holds them line by line).
    QStringList forms;
};

// lupdate, lrelease: Qt's own copy first, then the search path; empty when missing.
QString qtTool(const QString &name);
// Inline: PX_SOURCE_DIR is defined for the test programs, not for this library.
#ifdef PX_SOURCE_DIR
inline QString folder()
{
    return QStringLiteral(PX_SOURCE_DIR "/app/translations");
}
inline QString tsPath(const QString &code)
{
    return folder() + QStringLiteral("/px2_%1.ts").arg(code);
}
#endif
// The messages of a .ts file in file order; empty when it cannot be read.
QList<Message> readMessages(const QString &tsPath);
// The argument placeholders (%1, %L2, %n) and the page scripts' (#1#), sorted.
QStringList placeholders(const QString &text);
// The HTML tags, attributes included, sorted.
QStringList markup(const QString &text);

} // namespace TranslationFiles
