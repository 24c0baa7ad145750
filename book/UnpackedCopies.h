#pragma once
// The folders beside an EPUB or Zeno book that opens of it unpacked it into: each open makes a
// new one, so the author's edits of an earlier open live in a folder the author never chose.

#include <QString>
#include <QStringList>

class UnpackedCopies
{
public:
    // The folder beside bookFile that holds opfPath, as an open unpacks it; empty when opfPath
    // does not lie in such a folder.
    static QString folderOf(const QString &bookFile, const QString &opfPath);
    // The package documents of the other unpacked copies of bookFile, the most recently
    // changed first; the folder except is left out.
    static QStringList earlier(const QString &bookFile, const QString &except);

private:
    UnpackedCopies() = delete;
};
