#pragma once
// Writes zip archives for tests, with names stored exactly as given.

#include <QByteArray>
#include <QList>
#include <QString>

struct ZipFixtureEntry
{
    QByteArray name;     // raw bytes as stored in the archive
    QByteArray data;     // empty for a directory entry
    bool utf8Flag = false;
    bool deflate = true;
};

bool writeZipFixture(const QString &path, const QList<ZipFixtureEntry> &entries);

// A small EPUB: mimetype, container naming opfEntry (none when empty), and the given files.
bool writeEpubFixture(const QString &path, const QByteArray &opfEntry, const QList<ZipFixtureEntry> &files);

QByteArray minimalOpf(const QString &title);
