#pragma once
// The commands the main window carries out itself: panel detection over the whole book,
// embedding fonts, the user guide and the feedback mail.

#include <QStringList>
#include <QUrl>

class QWidget;
class TabManager;

namespace Vellor {
class FixedLayoutBook;
}

class WindowCommands
{
public:
    // Asks, then detects the panels of every page in book order behind a progress dialog with
    // Cancel; the page being detected when Cancel is pressed is finished, later pages keep
    // their panels. The shown page is committed once before and reloaded without committing
    // after, so its fresh panels are not overwritten. False when nothing ran.
    static bool detectPanesInAllPages(Vellor::FixedLayoutBook *book, TabManager *tabManager);
    // The fonts the user chose, each embedded into the book; empty when the user chose none.
    static QStringList addEmbeddedFonts(QWidget *parent, Vellor::FixedLayoutBook *book);
    // The user guide of the language code, in the program's folder.
    static QUrl userGuideUrl(const QString &languageCode);
    // Opens the user guide of the language code in the desktop's program for it. A guide not
    // installed, or one the desktop cannot open, is logged and told in a message box over
    // parent: the desktop does not tell the author. False then.
    static bool openUserGuide(QWidget *parent, const QString &languageCode);
    static QUrl feedbackUrl(const QString &logFilePath);

private:
    WindowCommands() = delete;
};
