#pragma once

#include <QDir>
#include <QString>

// An href as packages, outlines and guides hold it: a path relative to the document it is in,
// percent-encoded as an IRI, with an optional fragment. Every href the book reads is split,
// decoded and cleaned here, and every path it writes as an href is encoded here.
class Href
{
public:
    // The path part, percent-decoded (UTF-8); empty for a fragment-only href.
    static QString path(const QString &href);
    // The fragment with its '#', or empty.
    static QString fragment(const QString &href);
    // The cleaned absolute path of the file the href names from folder; empty when it names
    // none. Books the editor wrote kept file names with a '%' as they were: when the decoded
    // file does not exist and the undecoded one does, that one is meant.
    static QString resolve(const QDir &folder, const QString &href);
    // A relative path as an href: what an IRI path cannot hold is percent-encoded, letters of
    // any script stay as they are.
    static QString fromPath(const QString &relativePath);

private:
    Href() = delete;
};
