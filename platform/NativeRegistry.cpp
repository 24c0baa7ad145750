/*
 * Keeps registry-style values in a per-user INI file. Reads and writes each open a fresh store
 * under one process-wide mutex and address it by a single slash-separated key built from path and
 * name. Writers sync before they unlock.
 */
#include "NativeRegistry.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

namespace Vellor {
namespace Platform {

namespace {

// Serialises the read-modify-write of the store between threads of this process.
QMutex storeMutex;

// The caller owns the result. Where a lock is taken, the store is declared after it, so it is
// destroyed before the mutex is released.
QSettings *openStore()
{
    return new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvane"),
                         QStringLiteral("registry"));
}

// Registry paths separate with backslashes; QSettings groups use slashes.
QString settingsKey(const QString &keyPath, const QString &name)
{
    QString group = keyPath;
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Without this, "A\B\" and "A\B" would differ in spelling; with the name "Language" both give
    // "A/B/Language".
    while (group.endsWith(QLatin1Char('/')))
        group.chop(1);
    return group + QLatin1Char('/') + name;
}

} // namespace

QVariant NativeRegistry::value(const QString &keyPath, const QString &name, const QVariant &defaultValue)
{
    QMutexLocker locker(&storeMutex);
    QScopedPointer<QSettings> store(openStore());
    return store->value(settingsKey(keyPath, name), defaultValue);
}

bool NativeRegistry::contains(const QString &keyPath, const QString &name)
{
    QMutexLocker locker(&storeMutex);
    QScopedPointer<QSettings> store(openStore());
    return store->contains(settingsKey(keyPath, name));
}

void NativeRegistry::setValue(const QString &keyPath, const QString &name, const QVariant &value)
{
    QMutexLocker locker(&storeMutex);
    QScopedPointer<QSettings> store(openStore());
    store->setValue(settingsKey(keyPath, name), value);
    store->sync();
}

void NativeRegistry::remove(const QString &keyPath, const QString &name)
{
    QMutexLocker locker(&storeMutex);
    QScopedPointer<QSettings> store(openStore());
    // QSettings also removes whatever is grouped beneath this key; a key that doesn't exist is no
    // error.
    store->remove(settingsKey(keyPath, name));
    store->sync();
}

QString NativeRegistry::storePath()
{
    QScopedPointer<QSettings> store(openStore());
    return store->fileName();
}

} // namespace Platform
} // namespace Vellor
