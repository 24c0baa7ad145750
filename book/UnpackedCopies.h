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
    // Only a whole unpacking counts: one that a kill cut short still holds its marker
    // (EPubImporter::kUnpackingMarker) and is never offered.
    static QStringList earlier(const QString &bookFile, const QString &except);

    // Takes the folder of a cancelled or failed unpacking out of the way at once (renamed to a
    // hidden name no open takes for a copy) and removes it in the background: a stop returns
    // first, however many files were written. Removed in place when it cannot be renamed.
    static void discard(const QString &folder);
    // Starts the removal of the folders that earlier discards beside bookFile left when the
    // program ended before they were gone.
    static void sweepDiscarded(const QString &bookFile);
    // Waits at most timeoutMs for the background removals; whether none is left running.
    static bool waitForDiscards(int timeoutMs);

private:
    UnpackedCopies() = delete;
};
