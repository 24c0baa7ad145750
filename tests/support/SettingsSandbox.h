#pragma once
// Points every settings file of the process (application settings and the registry
// stand-in) and the temporary folder at a private folder, so tests never touch the user's.

#include <QString>
#include <QTemporaryDir>

class SettingsSandbox
{
public:
    SettingsSandbox();
    ~SettingsSandbox();
    QString configPath() const;
    QString tempPath() const;
    // Empties the application settings and the registry stand-in.
    void clear();

private:
    QTemporaryDir m_dir;
    QByteArray m_oldTmp;
};
