/*
 * Gives typed access to one persistent settings store, reached through an instance created on
 * first use. The device mode is checked against lists of known names when it is read, and the mode
 * allowed for a book type is then turned into a pixel size. Recent files are kept as one string
 * list, newest first. Developer switches are read through a separate QSettings object and count as
 * on when the digest of the stored text equals a built-in one.
 */
#include "LXSettings.h"

#include "BookType.h"
#include "Constants.h"

#include "platform/Logger.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex instanceMutex;
LXSettings *store = nullptr;

// Part of every digest: changing it means new expected digests for all the switches set in the
// constructor.
const QString kLockSalt = QStringLiteral("zmxqwvbnpoiuytrelkjhgfdsaqp");
const QString kDeviceModeKey = QStringLiteral("device-mode");
const int kMaxRecentFiles = 10;

PX_LOGGER("LXSettings")

} // namespace

LXSettings *LXSettings::instance()
{
    // Held over both the test and the creation, so two threads calling first cannot each make a
    // store.
    QMutexLocker locker(&instanceMutex);
    if (!store)
        store = new LXSettings;
    return store;
}

// The default QSettings constructor takes its organisation and application names from
// QCoreApplication, so they must be set before the first call to instance().
LXSettings::LXSettings()
    : QSettings()
{
    m_fileName = fileName();
    m_format = format();
    m_attributeKeys.insert(WebInspector, QStringLiteral("settings/webinspector"));
    m_attributeKeys.insert(IgnoreSsl, QStringLiteral("settings/ignore-ssl"));
    m_attributeKeys.insert(LogLevel, QStringLiteral("settings/loglevel"));
    m_attributeKeys.insert(RecentFiles, QStringLiteral("ui/recent"));
    m_expectedDigests.insert(WebInspector, QStringLiteral("c47a19e0b3d82f65e9a104c7d3b6285f"));
    m_expectedDigests.insert(IgnoreSsl, QStringLiteral("5e0c3a9d71f2b84e6a0d93c7152fe8b4"));
    m_expectedDigests.insert(LogLevel, QStringLiteral("2d9f6b031ae47c58f0b29d6e8c1a4735"));
}

QString LXSettings::deviceMode()
{
    const QString mode = value(kDeviceModeKey, kTabletDeviceName).toString();
    if (kDeviceModes.contains(mode))
        return mode;
    // The fallback is not written back, so an unknown stored mode warns again on each read until
    // setDeviceMode replaces it.
    logger()->warn(QStringLiteral("Settings: Invalid Device Mode. Fallback to Vellor Ember"));
    return kDeviceModes.first();
}

QString LXSettings::deviceModeFor(int bookType)
{
    const QString mode = deviceMode();
    const QStringList &allowed = bookType == Vellor::MangaBookType ? kMangaDeviceModes : kBookDeviceModes;
    // A mode the book type does not allow gives way to the first allowed one; the stored setting
    // stays as it is.
    return allowed.contains(mode) ? mode : allowed.first();
}

void LXSettings::deviceDimensions(int bookType, bool landscape, int *width, int *height)
{
    const QString mode = deviceModeFor(bookType);
    int shortSide = 600;
    if (mode == kTabletDeviceName) {
        shortSide = 600;
    } else if (mode == kEinkDeviceName) {
        shortSide = 758;
    } else {
        logger()->warn(QStringLiteral("Cannot Get Dimension for Device. Invalid Device Mode!"));
    }
    const int longSide = 1024;
    // The tablet gives 600 x 1024 upright and 1024 x 600 in landscape. Either pointer may be null
    // when only one side is wanted.
    if (width)
        *width = landscape ? longSide : shortSide;
    if (height)
        *height = landscape ? shortSide : longSide;
}

void LXSettings::setDeviceMode(const QString &mode)
{
    if (mode.isEmpty())
        return;
    setValue(kDeviceModeKey, mode);
}

QStringList LXSettings::recentFiles()
{
    return value(m_attributeKeys.value(RecentFiles), QStringList()).toStringList();
}

void LXSettings::addRecentFile(const QString &path)
{
    QStringList files = recentFiles();
    files.prepend(path);
    if (files.size() > kMaxRecentFiles)
        files.removeLast();
    files.removeDuplicates();
    setValue(m_attributeKeys.value(RecentFiles), files);
}

bool LXSettings::isAttributeEnabled(int attribute)
{
    const QString key = m_attributeKeys.value(attribute);
    if (key.isEmpty()) {
        logger()->error(QStringLiteral("Failed to find string mapping for the attribtue"));
        return false;
    }
    const QString expected = m_expectedDigests.value(attribute);
    // RecentFiles ends here: it has a key but no digest, so it is never reported as enabled.
    if (expected.isEmpty()) {
        logger()->error(QStringLiteral("Failed to find expected value for the attribtue"));
        return false;
    }
    // A settings object of its own, so that worker threads never share this one's state;
    // objects on the same file see the same values.
    const QSettings reader(m_fileName, m_format);
    const QString stored = reader.value(key, QString()).toString();
    return lockDigest(stored) == expected;
}

QString LXSettings::lockDigest(const QString &value)
{
    const QByteArray digest = QCryptographicHash::hash((value + kLockSalt).toUtf8(), QCryptographicHash::Md5);
    // toHex writes lower-case digits and the comparison is case-sensitive, so expected digests
    // must be lower case too.
    return QString::fromLatin1(digest.toHex());
}
