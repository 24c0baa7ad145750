#pragma once

#include <QIcon>
#include <QString>

namespace Vellor {

// The one way the editor makes an icon from a file (a resource, mostly): every call with the
// same file, or the same pair of files, hands out the same shared icon. Its file is read and
// parsed once per process, and its pixmaps, keyed by the icon, are drawn once for all the
// widgets that show it, whichever view, dock or tool bar asked first.
//
// Guarded, so that two threads never race on the cache; icons are made and drawn on the
// user-interface thread. The icons go when the application object does, while the plug-ins
// that draw them are still loaded.
class IconCache final
{
public:
    // The icon of file, for every mode and state.
    static QIcon icon(const QString &file);

    // The icon of offFile when unchecked and of onFile when checked.
    static QIcon icon(const QString &offFile, const QString &onFile);

    IconCache() = delete;
};

} // namespace Vellor
