/*
 * Resolves a program name to a path, preferring the copy beside the application.
 */
#include "ExternalTool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString ExternalTool::path(const QString &program)
{
    const QString besideEditor = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(program);
    const QFileInfo info(besideEditor);
    // A folder can carry the executable permission too, hence the isFile test.
    if (info.isFile() && info.isExecutable())
        return besideEditor;
    const QString found = QStandardPaths::findExecutable(program);
    return found.isEmpty() ? besideEditor : found;
}
