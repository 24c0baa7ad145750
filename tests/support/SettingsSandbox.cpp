/*
 * Redirects the configuration and temporary folders of the whole process into a private folder,
 * through environment variables and QSettings paths. Create it before the code under test opens
 * any settings, since QSettings::setPath() does not affect objects that already exist.
 */
#include "tests/support/SettingsSandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

SettingsSandbox::SettingsSandbox()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("config"));
    QDir(m_dir.path()).mkpath(QStringLiteral("tmp"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configPath()));
    m_oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tempPath()));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configPath());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configPath());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("PX2"));
}

SettingsSandbox::~SettingsSandbox()
{
    // A null value means TMPDIR was unset, while an empty one means it was set to nothing; each
    // state is put back as it was.
    if (m_oldTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_oldTmp);
}

QString SettingsSandbox::configPath() const
{
    return m_dir.path() + QStringLiteral("/config");
}

QString SettingsSandbox::tempPath() const
{
    return m_dir.path() + QStringLiteral("/tmp");
}

void SettingsSandbox::clear()
{
    // Finds its file through the names and default format set in the constructor.
    QSettings settings;
    settings.clear();
    settings.sync();
    QSettings registry(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvane"),
                       QStringLiteral("registry"));
    registry.clear();
    registry.sync();
}
