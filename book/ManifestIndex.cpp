/*
 * Keeps hash tables from id and href values to manifest elements, so that repeated lookups need no
 * walk over the children. Lookups first call sync, which rebuilds the tables when the manifest or
 * its last child differs from what was remembered. The change reports update the tables in place
 * where the result is certain and otherwise mark them invalid, leaving the rebuild to the next
 * lookup.
 */
#include "ManifestIndex.h"

#include "QDomUtils.h"

namespace {

const QString kId = QStringLiteral("id");
const QString kHref = QStringLiteral("href");

} // namespace

ManifestIndex::Values *ManifestIndex::valuesOf(const QString &attribute)
{
    if (attribute == kId)
        return &m_ids;
    if (attribute == kHref)
        return &m_hrefs;
    return nullptr;
}

void ManifestIndex::sync(const QDomElement &manifest)
{
    // A cheap test that sees changes at the end only; for edits elsewhere, find checks its hit
    // again.
    if (m_valid && m_manifest == manifest && m_last == manifest.lastChild())
        return;
    m_ids = Values();
    m_hrefs = Values();
    m_children = 0;
    m_manifest = manifest;
    m_last = manifest.lastChild();
    for (QDomNode n = manifest.firstChild(); !n.isNull(); n = n.nextSibling()) {
        // Counts text and comment nodes too, though add() skips them.
        ++m_children;
        add(n.toElement());
    }
    m_valid = true;
}

void ManifestIndex::add(const QDomElement &item)
{
    if (item.isNull())
        return;
    for (Values *values : {&m_ids, &m_hrefs}) {
        const QString value = item.attribute(values == &m_ids ? kId : kHref, QString());
        if (value.isEmpty())
            continue;
        Holders &holders = values->held[value];
        // The walk runs in document order, so the first holder stays: for ids a, b, a, the entry
        // for a keeps the first element with count 2.
        if (holders.count++ == 0)
            holders.first = item;
    }
}

bool ManifestIndex::drop(Values &values, const QString &value, const QDomElement &item)
{
    if (value.isEmpty())
        return true;
    auto holders = values.held.find(value);
    if (holders == values.held.end())
        return false;
    if (--holders->count == 0) {
        values.held.erase(holders);
        return true;
    }
    // With two holders, dropping the later one leaves the entry right; dropping the first leaves
    // no record of which element follows it.
    return holders->first != item;
}

QDomElement ManifestIndex::find(const QDomElement &manifest, const QString &attribute, const QString &value)
{
    // An empty value also matches children without the attribute, comments and text among them.
    if (value.isEmpty() || !valuesOf(attribute))
        return QDomUtils::getChildElementByAttribute(manifest, attribute, value);
    sync(manifest);
    QDomElement found = valuesOf(attribute)->first(value);
    if (found.isNull() || (found.parentNode() == manifest && found.attribute(attribute, QString()) == value))
        return found;
    // The hit was moved or changed without a report, so the tables are rebuilt once and asked
    // again.
    m_valid = false;
    sync(manifest);
    return valuesOf(attribute)->first(value);
}

int ManifestIndex::childCount(const QDomElement &manifest)
{
    sync(manifest);
    return m_children;
}

void ManifestIndex::appended(const QDomElement &manifest, const QDomElement &item)
{
    // The new item must directly follow the remembered last child. For an empty manifest both are
    // null nodes and compare equal.
    if (!m_valid || m_manifest != manifest || m_last != item.previousSibling()) {
        m_valid = false;
        return;
    }
    m_last = item;
    ++m_children;
    add(item);
}

void ManifestIndex::removed(const QDomElement &manifest, const QDomElement &item)
{
    if (!m_valid || m_manifest != manifest)
        return;
    // The item has already left the manifest, so lastChild() is the new end. If another node was
    // last, it must still be last.
    if (m_last == item)
        m_last = manifest.lastChild();
    else if (m_last != manifest.lastChild())
        m_valid = false;
    --m_children;
    if (!drop(m_ids, item.attribute(kId, QString()), item) || !drop(m_hrefs, item.attribute(kHref, QString()), item))
        m_valid = false;
}

void ManifestIndex::renamed(const QDomElement &item, const QString &attribute, const QString &oldValue)
{
    Values *values = valuesOf(attribute);
    if (!m_valid || !values || item.parentNode() != m_manifest)
        return;
    // The element already carries its new value, which is why the caller passes the old one.
    const QString value = item.attribute(attribute, QString());
    if (value == oldValue)
        return;
    // Which of two holders of the new value comes first is not known here.
    if (!drop(*values, oldValue, item) || (!value.isEmpty() && values->held.value(value).count > 0)) {
        m_valid = false;
        return;
    }
    // Reached only when the new value is free or empty. Renaming a to c adds c with count 1, while
    // an empty value is left out, as in add().
    if (!value.isEmpty())
        values->held.insert(value, Holders{item, 1});
}
