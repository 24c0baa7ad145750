#pragma once

#include "book/FileStamp.h"

#include <QMetaType>
#include <QString>

namespace Vellor {

// One style sheet of the CSS editor: a linked file, or the page-level style sheet. An entry
// without a path that is not page-level is the empty entry: never loaded, changed or saved.
class CSSEditingData
{
public:
    // Who writes the file again at every save of the book, from its own model: an edit made
    // here would be thrown away or taken for another program's change.
    enum class RebuiltBy { Nobody, BookTemplate, PageModel };

    CSSEditingData() = default;
    // A file whose real location lies outside bookFolder, the book's, is read-only (every file
    // without one too).
    CSSEditingData(const QString &path, const QString &name, const QString &bookFolder);
    // The page-level entry, always readable and writable.
    explicit CSSEditingData(const QString &pageCss);

    bool isValid() const { return !m_path.isEmpty() || m_pageSpecific; }

    // Reads the file once; a page-level entry counts as loaded from the start.
    void load();
    // Writes a writable file entry whole (UTF-8) when it holds edits; false, with the reason in
    // error, when it was due and failed. Once written, the text is what the file holds.
    bool save(QString *error = nullptr);
    // Whether the entry holds edits to write and its file was changed since it was read, by
    // another program: writing would lose what that program saved.
    bool changedOnDisk() const;

    // Kept only for a valid, writable entry.
    void setCssText(const QString &css);
    // Before the entry is loaded: a sheet the book rebuilds is shown, never written.
    void setRebuiltBy(RebuiltBy owner) { m_rebuiltBy = owner; }

    QString path() const { return m_path; }
    QString name() const { return m_name; }
    QString cssText() const { return m_cssText; }
    bool readable() const { return m_readable; }
    // Larger than a style sheet of a book may be: not read, shown empty and never written.
    bool tooLarge() const { return m_tooLarge; }
    bool writable() const { return m_writable; }
    bool loaded() const { return m_loaded; }
    bool pageSpecific() const { return m_pageSpecific; }
    // Shown but never written: the file lies outside the book (another book's, perhaps).
    bool outsideBook() const { return m_outsideBook; }
    RebuiltBy rebuiltBy() const { return m_rebuiltBy; }

private:
    QString m_path;
    QString m_name;
    QString m_cssText;
    QString m_loadedText;
    QString m_bookFolder;
    // What the file held when read or last written here.
    FileStamp m_disk;
    bool m_readable = false;
    bool m_writable = false;
    bool m_loaded = false;
    bool m_pageSpecific = false;
    bool m_outsideBook = false;
    bool m_tooLarge = false;
    RebuiltBy m_rebuiltBy = RebuiltBy::Nobody;
};

} // namespace Vellor

Q_DECLARE_METATYPE(Vellor::CSSEditingData)
