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
    // changed first; the folder except is left out. Only a whole unpacking bears a copy's name.
    static QStringList earlier(const QString &bookFile, const QString &except);

    // A new hidden folder beside bookFile to unpack into, locked by *lock (an open descriptor the
    // caller closes once the folder is kept or discarded): a folder of that form that no
    // unpacking holds locked is one a kill cut short. Empty when none could be made.
    static QString startUnpacking(const QString &bookFile, int *lock);
    // Gives the whole unpacking in folder its copy's name, the first one free; the folder under
    // that name, or empty when it could not be renamed.
    static QString keep(const QString &bookFile, const QString &folder);

    // Takes the folder of a cancelled or failed unpacking out of the way at once (renamed to a
    // hidden name no open takes for a copy) and removes it in the background: a stop returns
    // first, however many files were written. Removed in place when it cannot be renamed. The
    // hidden name it went to, or empty when it was removed in place or was no folder.
    static QString discard(const QString &folder);
    // Starts the removal of the folders that earlier discards beside bookFile left when the
    // program ended before they were gone, and discards its unpackings a kill cut short.
    static void sweepDiscarded(const QString &bookFile);
    // Waits at most timeoutMs for the background removals; whether none is left running.
    static bool waitForDiscards(int timeoutMs);

private:
    UnpackedCopies() = delete;
};
