#include "IconCache.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPair>

namespace Vellor {

namespace {

using Key = QPair<QString, QString>;

QMutex &lock()
{
    static QMutex mutex;
    return mutex;
}

// Never destroyed with the other statics: icon engines come from plug-ins that are unloaded
// before them, so the icons are dropped when the application object goes.
QHash<Key, QIcon> &icons()
{
    static auto *all = new QHash<Key, QIcon>;
    return *all;
}

void dropAll()
{
    QHash<Key, QIcon> dropped;
    {
        QMutexLocker locker(&lock());
        dropped.swap(icons());
    }
}

QIcon shared(const QString &offFile, const QString &onFile)
{
    QMutexLocker locker(&lock());
    QHash<Key, QIcon> &all = icons();
    const Key key(offFile, onFile);
    const auto found = all.constFind(key);
    if (found != all.constEnd())
        return *found;
    QIcon made;
    made.addFile(offFile, QSize(), QIcon::Normal, QIcon::Off);
    if (!onFile.isEmpty())
        made.addFile(onFile, QSize(), QIcon::Normal, QIcon::On);
    // Registered again after each drop: a later application object gets its icons dropped too.
    if (all.isEmpty() && QCoreApplication::instance())
        qAddPostRoutine(dropAll);
    all.insert(key, made);
    return made;
}

} // namespace

QIcon IconCache::icon(const QString &file)
{
    return shared(file, QString());
}

QIcon IconCache::icon(const QString &offFile, const QString &onFile)
{
    return shared(offFile, onFile);
}

} // namespace Vellor
