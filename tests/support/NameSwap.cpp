/*
 * Replaces a file by another kind of object under the same name, for tests of code that must
 * notice the exchange. The strings from kinds() are the ones swap() compares against, so the two
 * must change together.
 */
#include "NameSwap.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace NameSwap {

QStringList kinds()
{
    return {QStringLiteral("link out"), QStringLiteral("pipe"), QStringLiteral("folder"),
            QStringLiteral("past the bound"), QStringLiteral("another file")};
}

bool swap(const QString &path, const QString &kind, const QString &elsewhere, qint64 bound)
{
    // The file keeps its inode while open elsewhere: only the name is taken from it.
    if (!QFile::remove(path))
        return false;
    // The target is written and closed before the link is made, so the link never points at a
    // missing or half-written file.
    if (kind == QLatin1String("link out")) {
        QFile target(elsewhere);
        return target.open(QIODevice::WriteOnly) && target.write("elsewhere") == 9 && (target.close(), true)
            && QFile::link(elsewhere, path);
    }
    // Creating the pipe does not open it, so this cannot block waiting for a writer.
    if (kind == QLatin1String("pipe"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (kind == QLatin1String("past the bound"))
        return file.resize(bound + 1);
    // An unknown kind also ends here: it returns false, with an empty file already at path.
    return kind == QLatin1String("another file") && file.write("another") == 7;
}

} // namespace NameSwap
