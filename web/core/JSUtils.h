#pragma once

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

private:
    static QStringList resolve(const QString &script, QStringList loaded, QStringList &inProgress);
};
