#pragma once

#include "platform/WholeFile.h"

#include <QByteArray>
#include <QDomElement>
#include <QDomNode>
#include <QString>

// Static DOM helpers: child lookup by attribute, the page HTML comparison and a
// deterministic writer for the book's XML documents.
class QDomUtils
{
public:
    QDomUtils() = delete;

    // The first direct child of parent whose attribute (read with the default "") equals value.
    static QDomElement getChildElementByAttribute(const QDomNode &parent, const QString &attribute,
                                                  const QString &value);

    // Whether the page HTML held by the model and the one a web view holds count as the same page.
    static bool compareHTML(const QString &modelHtml, const QString &viewHtml);

    // The largest file of a book that is read whole (package, NCX, page, style sheet, EPUB
    // container): past it the work and memory a parsed tree takes grow far beyond any book's (a
    // package lists a page in some hundred bytes).
    static constexpr qint64 kLargestDocument = Vellor::WholeFile::kLargestText;

    // The document in UTF-8, as Qt's DOM writer lays it out (same indentation and escaping),
    // except that each element's attributes come in a fixed order (Qt's own order follows a
    // per-process hash seed, so two saves of one tree could differ byte for byte), and that a
    // document starting with a declaration or another instruction starts with a declaration
    // of UTF-8, whatever it declared before.
    static QByteArray toByteArray(const QDomDocument &document, int indent);
    // The text of an XML file's bytes, in the encoding its byte order mark or declaration
    // gives, else UTF-8. Qt's reader takes the encoding from any instruction the bytes start
    // with ("<?xml-stylesheet ... encoding=...?>"): parsed from this text it is not misled.
    static QString xmlText(const QByteArray &bytes);
};
