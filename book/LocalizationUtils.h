#pragma once

#include <QString>
#include <QStringList>

class LocalizationUtils
{
public:
    // The user-interface language to use now; stores the fallback when none is supported.
    static QString locale();
    // The installer's language when supported, else "en".
    static QString defaultLocale();
    // Stores the choice in the application settings and in the installer's value.
    static void setLocale(const QString &locale);

    static QStringList supportedLocales();
    static QString nativeSettingsPath();

private:
    LocalizationUtils() = delete;
};
