/*
 * Chooses the interface language from two stores, the application settings and a value under the
 * native settings path, and keeps them in step. A language counts only when it is in the supported
 * list; otherwise the default is worked out and written to both stores.
 */
#include "LocalizationUtils.h"

#include "platform/Logger.h"
#include "platform/NativeRegistry.h"

#include <QSettings>

using Vellor::Platform::NativeRegistry;

namespace {

const QString kLocaleSettingsKey = QStringLiteral("ui/locale");
const QStringList kSupportedLocales = {"en", "de", "es", "fr", "it", "zh", "ja", "pt", "ru", "nl"};
const QString kDefaultLocale = QStringLiteral("en");
const QString kNativeSettingsPath =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") +
    QStringLiteral("PX2");
const QString kNativeLanguageValue = QStringLiteral("Language");

PX_LOGGER("LocalizationUtils")

} // namespace

QStringList LocalizationUtils::supportedLocales()
{
    return kSupportedLocales;
}

QString LocalizationUtils::nativeSettingsPath()
{
    return kNativeSettingsPath;
}

QString LocalizationUtils::locale()
{
    // The application's own setting serves only as the fallback handed to the native lookup that
    // follows.
    QString value = QSettings().value(kLocaleSettingsKey, QString()).toString();
    value = NativeRegistry::value(kNativeSettingsPath, kNativeLanguageValue, value).toString();
    if (!value.isEmpty() && kSupportedLocales.contains(value))
        return value;

    value = defaultLocale();
    // Storing the result lets the next call find a supported value. With "sv" in the native store,
    // defaultLocale() rejects it as well, and both stores become "en".
    setLocale(value);
    return value;
}

QString LocalizationUtils::defaultLocale()
{
    const QString value =
        NativeRegistry::value(kNativeSettingsPath, kNativeLanguageValue, kDefaultLocale).toString();
    // The match is exact and case-sensitive: "EN" or "en_US" falls back to "en".
    if (kSupportedLocales.contains(value)) {
        logger()->info(QStringLiteral("Using %1").arg(value));
        return value;
    }
    logger()->warn(QStringLiteral("Falling back to default locale"));
    return kDefaultLocale;
}

void LocalizationUtils::setLocale(const QString &locale)
{
    {
        // The inner scope destroys the QSettings object, which writes out pending changes, before
        // the native value is set. The locale is not checked here; locale() does that on reading.
        QSettings settings;
        settings.setValue(kLocaleSettingsKey, locale);
    }
    NativeRegistry::setValue(kNativeSettingsPath, kNativeLanguageValue, locale);
}
