#pragma once
// A small well-formedness checker and element tree for the package's XML files (OPF,
// container, XHTML pages). Checks what a browser's XML parser refuses: one root, matched
// tags, quoted and unique attributes, known entities, valid UTF-8.

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct XmlElement
{
    std::string name; // as written, with its prefix
    std::vector<std::pair<std::string, std::string>> attributes; // values with entities resolved
    std::vector<std::unique_ptr<XmlElement>> children;
    std::string text; // all character data directly inside, entities resolved

    // The name without its prefix.
    std::string localName() const;
    // Matches by local name (prefix ignored); empty when absent.
    std::string attribute(const std::string &local) const;
    bool hasAttribute(const std::string &local) const;
    // Direct children of that local name.
    std::vector<const XmlElement *> childrenNamed(const std::string &local) const;
    const XmlElement *firstChild(const std::string &local) const;
    // Every element below (depth first, document order) of that local name.
    void collect(const std::string &local, std::vector<const XmlElement *> &out) const;
};

class XmlDocument
{
public:
    // False with a message ("line N: ...") when the text is not well-formed. In HTML mode
    // (pages the editor writes as HTML) names ignore case, void elements need no end tag,
    // attributes may go unquoted or without value, and script and style hold raw text.
    bool parse(const std::string &text, bool html = false);
    // HTML unless the file's text declares itself XML or it is named ".xhtml".
    static bool looksLikeHtml(const std::string &path, const std::string &text);

    const XmlElement *root() const { return m_root.get(); }
    const std::string &error() const { return m_error; }

private:
    std::unique_ptr<XmlElement> m_root;
    std::string m_error;
};
