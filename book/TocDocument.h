#pragma once

#include "BookMetadata.h"

#include <QDomDocument>
#include <QDomNode>
#include <QString>

class NcxDocument;

// The generated HTML table-of-contents page of a book, written from the NCX's entries.
class TocDocument : public QDomDocument
{
public:
    TocDocument(NcxDocument *ncx, BookMetadata metadata);
    ~TocDocument();

    // Keeps the record and reads the page it names.
    void load(BookMetadata metadata);
    // Writes the page from the NCX and reads it back. False (and logged) when it was not
    // written: no loaded NCX, a page path outside the book folder, or a failed write.
    bool generate();
    // Whether the page is one the editor wrote (or no page has been read yet).
    bool isGeneratedByApp() const;
    QString buildTocList(const QDomNode &node);

    QString path() const { return m_path; }

private:
    void reload();

    BookMetadata m_metadata;
    QString m_path;
    NcxDocument *m_ncx = nullptr;
};
