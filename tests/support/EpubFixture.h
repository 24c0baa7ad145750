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

// An EPUB of the given files and then an entry of zeroBytes zero bytes, deflated to about a
// thousandth of that. The compressed data is one piece repeated, so gigabytes take a moment.
bool writeEpubWithZeros(const QString &path, const QByteArray &opfEntry,
                        const QList<QPair<QByteArray, QByteArray>> &files, const QByteArray &zerosName,
                        qint64 zeroBytes);

// An EPUB of the given files and then count small entries (one in a thousand not empty), a
// thousand to a folder.
bool writeEpubWithManyEntries(const QString &path, const QByteArray &opfEntry,
                              const QList<QPair<QByteArray, QByteArray>> &files, int count);
// The name and content of the index-th of those entries.
QByteArray manyEntriesName(int index);
QByteArray manyEntriesContent(int index);

// The hidden folder in folder that an unpacking of a book there fills until it is whole; empty
// when there is none.
QString unpackingFolderIn(const QString &folder);

// Rewrites the end of the zip archive at path as a writer does that keeps no count: the zip64
// end records (which minizip writes past 65,534 entries) are dropped, and the end record's
// counts say 0xFFFF. The central directory must start below 4 GiB.
bool hideEntryCount(const QString &path);
