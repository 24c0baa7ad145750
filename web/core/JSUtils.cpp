#include "JSUtils.h"

#include "WebFileUtils.h"
#include "platform/Logger.h"

using Vellor::Utils::WebFileUtils;

PX_LOGGER("JSUtils")

QStringList JSUtils::readRequires(const QString &script)
{
    QStringList lines = WebFileUtils::readLines(script + QStringLiteral(".requires"));
    for (QString &line : lines)
        line = line.trimmed();
    return lines;
}

QStringList JSUtils::resolveRequires(const QString &script, QStringList loaded)
{
    QStringList inProgress;
    return resolve(script, loaded, inProgress);
}

QStringList JSUtils::resolve(const QString &script, QStringList loaded, QStringList &inProgress)
{
    if (!WebFileUtils::fileExists(script))
        return loaded;
    inProgress << script;
    for (const QString &dependency : readRequires(script)) {
        if (loaded.contains(dependency))
            continue;
        if (inProgress.contains(dependency)) {
            logger()->warn(QStringLiteral("Dependency cycle: %1 requires %2").arg(script, dependency));
            continue;
        }
        loaded = resolve(dependency, loaded, inProgress);
    }
    inProgress.removeLast();
    loaded << script;
    return loaded;
}
