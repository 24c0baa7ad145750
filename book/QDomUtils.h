#pragma once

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

    // The document as Qt's DOM writer lays it out (same indentation, escaping and encoding),
    // except that each element's attributes come in a fixed order: Qt's own order follows a
    // per-process hash seed, so two saves of one tree could differ byte for byte.
    static QByteArray toByteArray(const QDomDocument &document, int indent);
};
