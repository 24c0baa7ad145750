#pragma once
// Writes small EPUB files for tests.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// files: entry name and content; the container names opfEntry unless it is empty.
bool writeEpub(const QString &path, const QByteArray &opfEntry, const QList<QPair<QByteArray, QByteArray>> &files);

// A plain zip archive of the given entries (no mimetype, no container).
bool writeZip(const QString &path, const QList<QPair<QByteArray, QByteArray>> &files);
