#include "JSUtils.h"

#include "WebFileUtils.h"
#include "platform/Logger.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

using Vellor::Utils::WebFileUtils;

PX_LOGGER("JSUtils")

namespace {

// Embedded resources never change while the program runs: what is read from them is kept.
bool isResource(const QString &path)
{
    return path.startsWith(QLatin1String(":/"));
}

QMutex &knownMutex()
{
    static QMutex mutex;
    return mutex;
}

QHash<QString, QStringList> &knownRequires()
{
    static QHash<QString, QStringList> lists;
    return lists;
}

QHash<QString, QStringList> &knownOrders()
{
    static QHash<QString, QStringList> orders;
    return orders;
}

QHash<QString, QByteArray> &knownTexts()
{
    static QHash<QString, QByteArray> texts;
    return texts;
}

} // namespace

const QString JSUtils::kWithRequiresQuery = QStringLiteral("requires");

QStringList JSUtils::scriptsToInject(const QString &script, bool pageHasScripts)
{
    if (pageHasScripts)
        return resolveRequires(script, QStringList());
    return {script + QLatin1Char('?') + kWithRequiresQuery};
}

QByteArray JSUtils::textWithRequires(const QString &script)
{
    {
        QMutexLocker locker(&knownMutex());
        const auto known = knownTexts().constFind(script);
        if (known != knownTexts().constEnd())
            return *known;
    }
    QByteArray text;
    for (const QString &path : resolveRequires(script, QStringList())) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            logger()->error(QStringLiteral("Page script %1 could not be read").arg(path));
            return QByteArray();
        }
        text += file.readAll();
        // A file may end in a line comment or without a semicolon.
        text += "\n;\n";
    }
    if (isResource(script)) {
        QMutexLocker locker(&knownMutex());
        knownTexts().insert(script, text);
    }
    return text;
}

QStringList JSUtils::readRequires(const QString &script)
{
    if (isResource(script)) {
        QMutexLocker locker(&knownMutex());
        const auto known = knownRequires().constFind(script);
        if (known != knownRequires().constEnd())
            return *known;
    }
    QStringList lines = WebFileUtils::readLines(script + QStringLiteral(".requires"));
    for (QString &line : lines)
        line = line.trimmed();
    if (isResource(script)) {
        QMutexLocker locker(&knownMutex());
        knownRequires().insert(script, lines);
    }
    return lines;
}

QStringList JSUtils::resolveRequires(const QString &script, QStringList loaded)
{
    const bool keep = loaded.isEmpty() && isResource(script);
    if (keep) {
        QMutexLocker locker(&knownMutex());
        const auto known = knownOrders().constFind(script);
        if (known != knownOrders().constEnd())
            return *known;
    }
    QStringList inProgress;
    const QStringList order = resolve(script, loaded, inProgress);
    if (keep) {
        QMutexLocker locker(&knownMutex());
        knownOrders().insert(script, order);
    }
    return order;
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
