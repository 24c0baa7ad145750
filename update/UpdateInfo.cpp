/*
 * Fills an update record from an update document or from the program's settings, and stores it
 * there again. Both parsing overloads build a DOM tree and pass it to one reader, which first
 * picks the entries that fit the running version and then takes version, address, hash and notes
 * from a single "windows" block. Saving and restoring use the same settings keys, so a record
 * saved in one run can be picked up in the next. The mutex is a member of the record, so it orders
 * these settings operations on one object but not between two records.
 */
#include "UpdateInfo.h"

#include "UpdateConstants.h"

#include "platform/Logger.h"

#include <QDomDocument>
#include <QDomElement>
#include <QMutexLocker>
#include <QSettings>

namespace Vellor {
namespace Update {

namespace {

const QString kUpdateElement = QStringLiteral("update");
const QString kWindowsElement = QStringLiteral("windows");
const QString kMajorAttribute = QStringLiteral("major");
const QString kMinorAttribute = QStringLiteral("minor");
const QString kLocaleAttribute = QStringLiteral("locale");
const QString kAnyVersion = QStringLiteral("any");

// Saved records are found again by these names, so a renamed key makes values stored earlier
// unreadable. The keys that clearUpdateInfo() has to remove must keep the prefix held in
// kUpdateGroup.
const QString kMajorKey = QStringLiteral("update/majorversion");
const QString kMinorKey = QStringLiteral("update/minorversion");
const QString kUrlKey = QStringLiteral("update/url");
const QString kHashKey = QStringLiteral("update/hash");
const QString kNotesGroup = QStringLiteral("releasenotes");
const QString kSaveLocationKey = QStringLiteral("update/savelocation");
const QString kSavedBytesKey = QStringLiteral("update/savedbytes");
const QString kForgetKey = QStringLiteral("update/forget");
const QString kCompletedKey = QStringLiteral("update/completed");
const QString kUpdateGroup = QStringLiteral("update");

PX_LOGGER("UpdateInfo")

// The "update" entries for the running version, the running major with any minor, and any
// version, in that order of preference; the first kind present wins.
QList<QDomElement> matchingEntries(const QDomDocument &document)
{
    // The comparison is made on text, so an attribute has to be written as QString::number()
    // writes it: for a running minor of 5, "5" matches but "05" does not.
    const QString major = QString::number(kRunningMajor);
    const QString minor = QString::number(kRunningMinor);
    const QList<QPair<QString, QString>> selectors = {
        {major, minor}, {major, kAnyVersion}, {kAnyVersion, kAnyVersion}};

    const QDomNodeList entries = document.elementsByTagName(kUpdateElement);
    // For a running version 2.5, entries marked 2/5 are looked for first, then 2/any, then
    // any/any. Entries of different kinds are not mixed: one 2/5 entry hides every 2/any entry,
    // even if it turns out to hold nothing usable.
    for (const auto &selector : selectors) {
        QList<QDomElement> found;
        for (int i = 0; i < entries.size(); ++i) {
            const QDomElement entry = entries.at(i).toElement();
            if (entry.hasAttribute(kMajorAttribute) && entry.hasAttribute(kMinorAttribute)
                && entry.attribute(kMajorAttribute) == selector.first
                && entry.attribute(kMinorAttribute) == selector.second)
                found << entry;
        }
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QString firstChildText(const QDomNode &node)
{
    // Reads just the first child: "<url>a<!-- x -->b</url>" gives "a". An element without children
    // gives an empty string, because a null node has an empty value.
    return node.firstChild().nodeValue();
}

} // namespace

UpdateInfo::UpdateInfo()
{
    logger()->debug(QStringLiteral("UpdateInfo: Constructor-none"));
}

UpdateInfo::UpdateInfo(int major, int minor, const QString &url, const QString &hash,
                       const QMap<QString, QString> &notes)
{
    logger()->debug(QStringLiteral("UpdateInfo: Constructor-args"));
    // Assigned, not initialised: glibc's major()/minor() macros would swallow an initialiser.
    this->major = major;
    this->minor = minor;
    this->url = url;
    this->hash = hash;
    this->notes = notes;
}

UpdateInfo::UpdateInfo(const QByteArray &document)
{
    logger()->debug(QStringLiteral("UpdateInfo: Constructor-xml"));
    parseXML(document);
}

bool UpdateInfo::isNewer() const
{
    // The minor number counts only when the majors are equal. Against a running 2.5, both 2.6 and
    // 3.0 are newer, while 2.5 itself and 1.900 are not.
    return major > kRunningMajor || (major == kRunningMajor && minor > kRunningMinor);
}

void UpdateInfo::parseXML(const QString &xml)
{
    logger()->debug(QStringLiteral("UpdateInfo: parseXML"));
    QDomDocument document;
    // Text that does not parse leaves the record as it was, so after a failed parse the fields
    // still hold their earlier or default values and the caller gets no error from here.
    if (document.setContent(xml))
        readDocument(document);
}

void UpdateInfo::parseXML(const QByteArray &document)
{
    logger()->debug(QStringLiteral("UpdateInfo: parseXML"));
    QDomDocument dom;
    if (dom.setContent(document))
        readDocument(dom);
}

void UpdateInfo::readDocument(const QDomDocument &document)
{
    // The first "windows" child of the winning entries, in document order.
    QDomElement windows;
    // An entry without a "windows" child is passed over for the next one of the same kind. The
    // inner break leaves only the loop over children, so the null test after it is needed to end
    // the outer loop too.
    for (const QDomElement &entry : matchingEntries(document)) {
        for (QDomNode child = entry.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (child.isElement() && child.nodeName() == kWindowsElement) {
                windows = child.toElement();
                break;
            }
        }
        if (!windows.isNull())
            break;
    }
    if (windows.isNull())
        return;
    // Both version attributes are required before anything is assigned, so a block without them
    // changes no field.
    if (!windows.hasAttribute(kMajorAttribute) || !windows.hasAttribute(kMinorAttribute))
        return;

    // toInt() gives 0 for text that is not a number, so a malformed attribute becomes version part
    // 0 and is not reported.
    major = windows.attribute(kMajorAttribute).toInt();
    minor = windows.attribute(kMinorAttribute).toInt();

    // Element names are matched without regard to case here, unlike "update" and "windows" above.
    // When an element is repeated, the later one wins; for notes this holds per locale, since
    // insert() replaces the text under an existing key.
    for (QDomNode child = windows.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString name = child.nodeName();
        if (name.compare(QLatin1String("url"), Qt::CaseInsensitive) == 0) {
            url = firstChildText(child);
        } else if (name.compare(QLatin1String("notes"), Qt::CaseInsensitive) == 0) {
            const QString text = firstChildText(child);
            const QDomElement element = child.toElement();
            if (!element.hasAttribute(kLocaleAttribute))
                logger()->error(QStringLiteral("Ignoring the release notes since no locale is specified"));
            else if (element.attribute(kLocaleAttribute).isEmpty())
                logger()->error(QStringLiteral("Ignoring the release notes since no locale is empty"));
            else
                notes.insert(element.attribute(kLocaleAttribute), text.trimmed());
        } else if (name.compare(QLatin1String("hash"), Qt::CaseInsensitive) == 0) {
            hash = firstChildText(child);
        }
    }
}

void UpdateInfo::saveUpdateInfo()
{
    logger()->debug(QStringLiteral("UpdateInfo: saveUpdateInfo"));
    QMutexLocker locker(&mutex);
    QSettings settings;
    settings.setValue(kMajorKey, major);
    settings.setValue(kMinorKey, minor);
    settings.setValue(kUrlKey, url);
    settings.setValue(kHashKey, hash);
    settings.beginGroup(kNotesGroup);
    for (auto it = notes.constBegin(); it != notes.constEnd(); ++it)
        settings.setValue(it.key(), it.value());
    settings.endGroup();
    settings.setValue(kSaveLocationKey, saveLocation);
    // Stored unsigned and read back through toULongLong() in restoreUpdateInfo(), so the two
    // conversions have to be changed together.
    settings.setValue(kSavedBytesKey, static_cast<quint64>(savedBytes));
    settings.setValue(kForgetKey, forget);
    settings.setValue(kCompletedKey, completed);
    // Writes the values out at once, so they do not depend on a later flush if the program ends
    // abruptly.
    settings.sync();
}

void UpdateInfo::restoreUpdateInfo()
{
    logger()->debug(QStringLiteral("UpdateInfo: restoreUpdateInfo"));
    QMutexLocker locker(&mutex);
    QSettings settings;
    // Picks up what other processes have written to the settings before the values are read.
    settings.sync();
    // With nothing stored, the version defaults to the running one, so isNewer() is false, and the
    // empty address and hash keep UpdateManager::init() from starting a download.
    major = settings.value(kMajorKey, kRunningMajor).toInt();
    minor = settings.value(kMinorKey, kRunningMinor).toInt();
    url = settings.value(kUrlKey).toString();
    hash = settings.value(kHashKey).toString();
    settings.beginGroup(kNotesGroup);
    // Stored notes are merged into those the record already has; for a locale present in both, the
    // stored text wins.
    for (const QString &locale : settings.childKeys())
        notes.insert(locale, settings.value(locale).toString());
    settings.endGroup();
    saveLocation = settings.value(kSaveLocationKey).toString();
    savedBytes = static_cast<qint64>(settings.value(kSavedBytesKey, 0).toULongLong());
    forget = settings.value(kForgetKey, false).toBool();
    completed = settings.value(kCompletedKey, false).toBool();
}

void UpdateInfo::clearUpdateInfo()
{
    logger()->debug(QStringLiteral("UpdateInfo: clearUpdateInfo"));
    QMutexLocker locker(&mutex);
    QSettings settings;
    // Given a group name, remove() deletes the keys beneath it, so one call covers the version,
    // address, hash and download state.
    settings.remove(kUpdateGroup);
    settings.sync();
}

} // namespace Update
} // namespace Vellor
