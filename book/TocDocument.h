#pragma once

#include "BookMetadata.h"
#include "FileStamp.h"

#include <QDomDocument>
#include <QDomNode>
#include <QSize>
#include <QString>

class NcxDocument;

// The generated HTML table-of-contents page of a book, written from the NCX's entries.
class TocDocument : public QDomDocument
{
public:
    TocDocument(NcxDocument *ncx, BookMetadata metadata);
    ~TocDocument();

    // Keeps the record and reads the page it names. A page built and not yet written for that
    // same file is built again from the new record; one for another file is dropped.
    void load(BookMetadata metadata);
    // Builds the page from the NCX into this document, to be written by save(). False (and
    // logged) when there is none to write: no loaded NCX, or a page path outside the book folder.
    bool build();
    // Writes the page build() made when it differs from the file; false (and logged) when the
    // write failed, the page then stays to be written.
    bool save();
    // build() and save() at once.
    bool generate();
    // Whether a page was built that the file does not hold yet.
    bool isUnsaved() const { return m_unsaved; }
    // The built page is not written: the document holds the file's page again.
    void dropUnsaved();
    // Whether another program changed the file since the page was read or written here.
    bool isChangedOnDisk() const { return m_disk.isChanged(m_path); }
    void acceptFileOnDisk() { m_disk.noteFile(m_path); }
    // Whether the page is one the editor wrote (or no page has been read yet).
    bool isGeneratedByApp() const;
    QString buildTocList(const QDomNode &node);
    // How the page suits its package: an EPUB 3 package reads pages as HTML, which refuses an
    // external document type, and a fixed-layout one needs the size of every page it shows.
    // Takes effect with the next build().
    void setPackageForm(bool html, const QSize &viewport);

    QString path() const { return m_path; }

private:
    void reload();

    BookMetadata m_metadata;
    QString m_path;
    NcxDocument *m_ncx = nullptr;
    QString m_page;
    bool m_unsaved = false;
    bool m_html = false;
    QSize m_viewport;
    FileStamp m_disk;
};
