#pragma once
// Plain file reads and writes for test fixtures.

#include <QByteArray>
#include <QString>

// Creates the parent folders; a file that cannot be written fails the running test.
void writeBytes(const QString &path, const QByteArray &bytes);

// The whole file, or empty when it cannot be read.
QByteArray bytesOf(const QString &path);

#include <QMap>
#include <QStringList>

// The paths of every entry under folder (hidden ones too), relative to folder and sorted.
QStringList entriesUnder(const QString &folder);

// Every entry under folder by its path relative to folder, links not followed: a file's bytes,
// a link's "-> target", a folder's "<folder>". Two snapshots compare a whole tree byte for byte.
QMap<QString, QByteArray> treeBytes(const QString &folder);

// A tree as treeBytes gives it, without the names given.
QMap<QString, QByteArray> treeWithout(QMap<QString, QByteArray> tree, const QStringList &names);

// The file's device, inode, modification and change times, the name not followed when it is a
// link; "<missing>" when there is none. Equal before and after a write only when the write left
// the file alone: a file replaced by one of the same bytes, or written in place, differs.
QByteArray fileIdentity(const QString &path);
