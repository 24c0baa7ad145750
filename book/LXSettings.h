#pragma once

#include <QHash>
#include <QSettings>
#include <QString>
#include <QStringList>

// The editor's settings file (INI, organisation "Orvane", application "PX2") with typed
// access to the device mode, the recent files and the locked developer switches.
class LXSettings : public QSettings
{
public:
    enum Attribute { WebInspector = 0, IgnoreSsl = 1, LogLevel = 2, RecentFiles = 3 };

    static LXSettings *instance();

    QString deviceMode();
    QString deviceModeFor(int bookType);
    void deviceDimensions(int bookType, bool landscape, int *width, int *height);
    void setDeviceMode(const QString &mode);

    QStringList recentFiles();
    void addRecentFile(const QString &path);

    // On only when the MD5 of the stored value followed by the salt is the built-in digest.
    // Safe to call from worker threads.
    bool isAttributeEnabled(int attribute);

    // The 32 lower-case hex digits compared by isAttributeEnabled for a stored value.
    static QString lockDigest(const QString &value);

protected:
    LXSettings();
    void setExpectedDigest(int attribute, const QString &digest) { m_expectedDigests[attribute] = digest; }

private:
    QHash<int, QString> m_attributeKeys;
    QHash<int, QString> m_expectedDigests;
    // Fixed at construction, so that worker threads never read this object's live state.
    QString m_fileName;
    QSettings::Format m_format;
};
