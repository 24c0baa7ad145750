#pragma once

#include <QDomElement>
#include <QDomNode>
#include <QHash>
#include <QString>

// Finds a manifest's children by "id" or "href" without walking the manifest: the first child
// in document order with that value, as QDomUtils::getChildElementByAttribute finds it, and
// the number of child nodes. The package document reports each child it appends, removes or
// renames; a plain DOM edit elsewhere is noticed when it changes the manifest's last child or
// leaves a found element behind, and then the index is built again.
class ManifestIndex
{
public:
    QDomElement find(const QDomElement &manifest, const QString &attribute, const QString &value);
    int childCount(const QDomElement &manifest);

    // Each after the DOM change, with the manifest the element was appended to or removed from.
    void appended(const QDomElement &manifest, const QDomElement &item);
    void removed(const QDomElement &manifest, const QDomElement &item);
    void renamed(const QDomElement &item, const QString &attribute, const QString &oldValue);

private:
    // One attribute's values: the first element holding each, and how many hold it.
    struct Holders
    {
        QDomElement first;
        int count = 0;
    };
    struct Values
    {
        QHash<QString, Holders> held;
        QDomElement first(const QString &value) const { return held.value(value).first; }
    };

    Values *valuesOf(const QString &attribute);
    void sync(const QDomElement &manifest);
    void add(const QDomElement &item);
    // False when another element now comes first with that value: only a new walk finds it.
    bool drop(Values &values, const QString &value, const QDomElement &item);

    bool m_valid = false;
    QDomElement m_manifest;
    QDomNode m_last;
    int m_children = 0;
    Values m_ids;
    Values m_hrefs;
};
