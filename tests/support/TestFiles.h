#pragma once
// Plain file reads and writes for test fixtures.

#include <QByteArray>
#include <QString>

// Creates the parent folders; a file that cannot be written fails the running test.
void writeBytes(const QString &path, const QByteArray &bytes);

// The whole file, or empty when it cannot be read.
QByteArray bytesOf(const QString &path);

#include <QMap>

// Every entry under folder by its path relative to folder, links not followed: a file's bytes,
// a link's "-> target", a folder's "<folder>". Two snapshots compare a whole tree byte for byte.
QMap<QString, QByteArray> treeBytes(const QString &folder);
