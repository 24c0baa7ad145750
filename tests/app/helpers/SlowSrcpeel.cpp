/*
 * Puts a shell script in the place of srcpeel and watches its process from outside, through its
 * pid file, kill and /proc.
 */
#include "SlowSrcpeel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace SlowSrcpeel {

// The script writes its id to a .part file and renames it, so a reader finds either no pidFile or
// a whole number. The path stands in single quotes in the script and must not contain one.
bool write(const QString &folder, const QString &pidFile)
{
    if (!QDir().mkpath(folder))
        return false;
    QFile script(QDir(folder).filePath(QStringLiteral("srcpeel")));
    if (!script.open(QIODevice::WriteOnly))
        return false;
    // Called as: srcpeel BOOK -outdir=FOLDER. Exec keeps the process id the editor started.
    const QByteArray body = "#!/bin/sh\n"
                            "out=\"${2#-outdir=}\"\n"
                            "printf 'PK\\003\\004' > \"$out/source.epub\"\n"
                            "echo $$ > '" + QFile::encodeName(pidFile) + ".part'\n"
                            "mv '" + QFile::encodeName(pidFile) + ".part' '" + QFile::encodeName(pidFile) + "'\n"
                            "exec sleep 60\n";
    if (script.write(body) != body.size())
        return false;
    // Closed before it is made executable: running a file that is still open for writing can fail.
    script.close();
    return script.setPermissions(script.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

// Neither link nor copy overwrites, so a folder that already has a PX2 gives an empty path.
QString placeEditor(const QString &folder)
{
    const QString program = QStringLiteral(PX_BINARY_DIR "/bin/PX2");
    const QString placed = QDir(folder).filePath(QStringLiteral("PX2"));
    if (!QDir().mkpath(folder))
        return QString();
    // A hard link keeps the 70 MB program in one copy; across file systems it is copied.
    if (::link(QFile::encodeName(program).constData(), QFile::encodeName(placed).constData()) == 0
        || QFile::copy(program, placed))
        return placed;
    return QString();
}

qint64 pid(const QString &pidFile)
{
    QFile file(pidFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

bool exists(qint64 pid)
{
    // Signal 0 is not delivered, just checked. An error such as EPERM still means the process
    // exists; ids of 0 or below would address process groups.
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH);
}

// The mask is hexadecimal with signal n at bit n - 1: 1000 has bit 12 set, which is signal 13,
// SIGPIPE.
qint64 signalMask(qint64 pid, const QString &line)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = line.toLatin1() + ':';
    for (const QByteArray &text : status.readAll().split('\n'))
        if (text.startsWith(prefix))
            return text.mid(prefix.size()).trimmed().toLongLong(nullptr, 16);
    return -1;
}

} // namespace SlowSrcpeel
