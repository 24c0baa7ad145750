/*
 * Supplies font files for tests and reads a font's family name, using Python and fc-scan as
 * outside programs. extractCffFont takes the first font out of the installed Noto CJK collection,
 * with an interpreter that pythonWithFontTools finds by trial. Failures of these steps come back
 * as empty strings, while dejaVuSansPath returns its path without checking that the file exists.
 */
#include "FontFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace FontFixtures {

QString dejaVuSansPath()
{
    return QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

static QString pythonWithFontTools()
{
    // A user-level interpreter on the PATH may lack the Debian module, so prefer the system one.
    QStringList candidates{QStringLiteral("/usr/bin/python3")};
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!onPath.isEmpty())
        candidates << onPath;
    for (const QString &python : candidates) {
        if (!QFileInfo(python).isExecutable())
            continue;
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import fontTools")});
        // The import is the test: Python exits with a non-zero code when the module is missing.
        // The exit code means something only after a normal exit, so that is checked first.
        if (probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit
            && probe.exitCode() == 0)
            return python;
    }
    return QString();
}

// The error pointer must be valid, as each failure path writes to it; on success it is left
// untouched.
QString extractCffFont(const QString &folder, QString *error)
{
    const QString collection = QStringLiteral("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc");
    if (!QFileInfo::exists(collection)) {
        *error = QStringLiteral("missing ") + collection;
        return QString();
    }
    const QString python = pythonWithFontTools();
    if (python.isEmpty()) {
        *error = QStringLiteral("no python3 with fontTools");
        return QString();
    }
    const QString target = QDir(folder).filePath(QStringLiteral("NotoSansCJK-0.otf"));
    QProcess p;
    // With -c the script's own arguments start at argv[1]: the collection, then the target. The
    // assert turns a font without CFF outlines into a failed run.
    p.start(python, {QStringLiteral("-c"),
                     QStringLiteral("import sys\nfrom fontTools.ttLib import TTCollection\n"
                                    "f = TTCollection(sys.argv[1]).fonts[0]\n"
                                    "assert 'CFF ' in f\nf.save(sys.argv[2])\n"),
                     collection, target});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QString::fromLocal8Bit(p.readAllStandardError());
        return QString();
    }
    return target;
}

QString fcScanFamily(const QString &path)
{
    QProcess p;
    // The format has no separator, so the names of several faces in one file would run together.
    p.start(QStringLiteral("fc-scan"), {QStringLiteral("--format"), QStringLiteral("%{family}"), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace FontFixtures
