#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

// A page file read with libxml2: XML when the text is well-formed, HTML otherwise. Reading a
// page for the model needs no layout and no script, so no web view is made for it.
class PageDocument
{
public:
    explicit PageDocument(const QString &text);
    ~PageDocument();
    PageDocument(const PageDocument &) = delete;
    PageDocument &operator=(const PageDocument &) = delete;

    bool isNull() const;
    // The text was well-formed XML.
    bool isXml() const { return m_xml; }
    // No reader stopped short of the text's end: elements nested deeper than the readers
    // follow leave no document at all.
    bool isWhole() const { return m_whole; }
    // The text is XML whose internal entities grow past what a page may hold (in its text
    // and attributes together): there is no document, and the file must not be rewritten.
    bool entitiesTooLarge() const { return m_entitiesTooLarge; }

    // How deep elements nest, the root element being 1, with the elements of each internal
    // entity counted where it is referred to, as toXhtml writes them; 0 without a document.
    int depth() const;

    // The src of the page image: the first img inside a div, else the first img of the body,
    // else the href of the first image of an inline SVG.
    QString imageSrc() const;
    // Whether the image came from the fallback (an img that is not inside a div).
    bool imageOutsideDiv() const;
    // Elements with that tag whose attribute has exactly that value.
    int countElements(const QString &tag, const QString &attribute, const QString &value) const;
    // Whether an element of that tag, in any namespace, is in the page.
    bool hasElement(const QString &tag) const;
    // The content of the first meta with that name; empty when there is none.
    QString metaContent(const QString &name) const;
    // The hrefs of the link elements whose attribute has that value, in document order.
    QStringList linkHrefs(const QString &attribute, const QString &value) const;
    // The hrefs of the link elements that have attribute, in document order, by its value: one
    // walk for what several linkHrefs would ask.
    QHash<QString, QStringList> linkHrefsByValue(const QString &attribute) const;
    // Replaces the links whose attribute has that value by one style sheet link to href, the
    // head's last child; with an empty href they are only removed.
    void setStyleSheetLink(const QString &attribute, const QString &value, const QString &href);

    // The href of the first link element; empty when there is none.
    QString firstLinkHref() const;
    // Takes the panels the design view's script wrote in designed into this page, which must
    // be XML: the children of the panel frame (div.fs) that hold the page image, a panel or a
    // panel's view are designed's, the image's own element keeps its attributes and gains
    // designed's class and changed src, and every other node of the page stays as it is. A
    // page without a frame gets designed's in place of the body's child that holds its image.
    // False, with nothing changed, when either has no place for the panels.
    bool takePanelsFrom(const PageDocument &designed);

    // The document as well-formed XHTML: XML declaration, doctype, the XHTML namespace,
    // empty elements closed, and no character that XML does not allow. What XML cannot hold
    // (names it does not allow, undeclared prefixes, external entities) is left out and named
    // in dropped. whole is set false when the text was not read whole or markup nested too
    // deep was left out: such a document must not replace the page.
    // doctype, when not empty, is written in place of the HTML document type (see xhtmlDoctype).
    // So that a page keeps the names its file uses (see characterNamesIn): a character is
    // written by the first of characterNames that names it and that an entity set the internal
    // subset of doctype pulls in defines (a page of an XHTML DTD keeps its characters), and a
    // reference to an entity that subset declares stays a reference.
    QString toXhtml(QStringList *dropped = nullptr, bool *whole = nullptr, const QString &doctype = QString(),
                    const QStringList &characterNames = QStringList()) const;
    // The HTML character names text refers to (not the five XML defines), each once, in the
    // order met.
    static QStringList characterNamesIn(const QString &text);
    // The document type declaration that opens text's prolog, without its internal subset,
    // when it names a W3C XHTML DTD by its public and system identifiers; empty otherwise. The validator of
    // an XHTML 1 book requires it on every page. Identifiers XML does not allow there are not
    // taken. One that names no such DTD but whose well-formed internal subset pulls in an XHTML
    // entity set is taken whole, as written: the page's character names mean what it says.
    // cut, when given, is set when text ends before its prolog does: more of the same file may
    // hold one.
    static QString xhtmlDoctypeOf(const QString &text, bool *cut = nullptr);
    static QString toXhtml(const QString &text) { return PageDocument(text).toXhtml(); }
    // Whether text is well-formed XML that is read as such: not nested too deep, and with
    // entities that do not grow too large (isXml() of the same text).
    static bool isWellFormedXml(const QString &text);

    // The document and what was found in it (opaque).
    struct Data;

private:
    std::unique_ptr<Data> d;
    bool m_xml = false;
    bool m_whole = true;
    bool m_entitiesTooLarge = false;
};
