#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Load order of page scripts from their ".requires" companion resources.
class JSUtils
{
public:
    // The trimmed lines of script + ".requires", empty lines included; none when missing.
    static QStringList readRequires(const QString &script);

    // Appends script's dependencies (depth first, each once) and then script to loaded.
    // A missing script leaves loaded as it is; a dependency cycle is cut where it closes.
    static QStringList resolveRequires(const QString &script, QStringList loaded);

    // The query of a script's qrc URL that asks for the script with everything it requires, as
    // one text: a page that loads them one by one pays a fetch, and with the page's object cache
    // off a second one, for each.
    static const QString kWithRequiresQuery;

    // What a page loads to run script: the URL path of the whole as one text, or, on a page with
    // scripts of its own, each of resolveRequires(script). One text declares every name of all,
    // so a page script declaring one with let, const or class would stop it whole, where it
    // stops only the script of that name when each is its own.
    static QStringList scriptsToInject(const QString &script, bool pageHasScripts);

    // The texts of resolveRequires(script), in that order, each ending a statement.
    static QByteArray textWithRequires(const QString &script);

private:
    static QStringList resolve(const QString &script, QStringList loaded, QStringList &inProgress);
};
