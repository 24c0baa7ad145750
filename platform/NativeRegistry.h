#pragma once
// Per-user stand-in for the Windows registry values the editor reads and writes
// (the uninstall entries' "Language" and "InstallLocation"). Keys keep their registry
// names; the values live in an INI file in the user's config folder, so a registry path is
// never handed to a native-format QSettings (on Linux that would create a file of that
// name in the current folder).

#include <QString>
#include <QVariant>

namespace Vellor {
namespace Platform {

class NativeRegistry
{
public:
    // keyPath as on Windows, e.g. "HKEY_CURRENT_USER\\Software\\...\\Uninstall\\PX2".
    static QVariant value(const QString &keyPath, const QString &name,
                          const QVariant &defaultValue = QVariant());
    static bool contains(const QString &keyPath, const QString &name);
    static void setValue(const QString &keyPath, const QString &name, const QVariant &value);
    static void remove(const QString &keyPath, const QString &name);

    // The INI file that holds the values (follows QSettings::setPath for the user scope).
    static QString storePath();

private:
    NativeRegistry() = delete;
};

} // namespace Platform
} // namespace Vellor
