/*
 * Writes and reads fixture files and takes snapshots of folder trees. treeBytes() maps relative
 * paths to contents, and treeWithout() drops expected differences before two maps are compared.
 * fileIdentity() covers what contents cannot show, a rewrite with the same bytes.
 */
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // On failure QVERIFY marks the test failed and returns from this function only; the caller
    // carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesUnder(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

QMap<QString, QByteArray> treeBytes(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    const QDir root(folder);
    // QDir::System also lists links whose target is gone.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QByteArray value;
        // Links are tested first because isDir() follows them and would report a link to a folder
        // as a folder. The target is given as an absolute path.
        if (info.isSymLink())
            value = "-> " + QFile::encodeName(info.symLinkTarget());
        else if (info.isDir())
            value = "<folder>";
        else
            value = bytesOf(path);
        entries.insert(root.relativeFilePath(path), value);
    }
    return entries;
}

QMap<QString, QByteArray> treeWithout(QMap<QString, QByteArray> tree, const QStringList &names)
{
    // Removes exact keys only: dropping "a" keeps "a/b".
    for (const QString &name : names)
        tree.remove(name);
    return tree;
}

QByteArray fileIdentity(const QString &path)
{
    struct stat st;
    // The change time also moves when a writer sets the modification time back.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QByteArrayLiteral("<missing>");
    return QByteArray::number(qulonglong(st.st_dev)) + ':' + QByteArray::number(qulonglong(st.st_ino)) + " mtime "
           + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.' + QByteArray::number(qlonglong(st.st_mtim.tv_nsec))
           + " ctime " + QByteArray::number(qlonglong(st.st_ctim.tv_sec)) + '.'
           + QByteArray::number(qlonglong(st.st_ctim.tv_nsec));
}
