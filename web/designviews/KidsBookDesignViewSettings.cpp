/*
 * Keeps two on/off settings in static members in front of QSettings: the getters read the stored
 * values at first use, and the setters update member and store together.
 */
#include "KidsBookDesignViewSettings.h"

#include "platform/Logger.h"

#include <QSettings>

namespace {

PX_LOGGER("FixedLayoutBook.KidsBook.KidsBookDesignViewSettings")

const QString kShowBothKey = QStringLiteral("kidsbook.showboth");
const QString kOverridePopupKey = QStringLiteral("kidsbook.overridepopup");

} // namespace

bool KidsBookDesignViewSettings::s_showBoth = false;
bool KidsBookDesignViewSettings::s_overridePopup = false;
bool KidsBookDesignViewSettings::s_loaded = false;

void KidsBookDesignViewSettings::load()
{
    if (s_loaded)
        return;
    QSettings settings;
    // A key that was never written gives an invalid QVariant, which toBool turns into false, so
    // both settings start switched off.
    s_showBoth = settings.value(kShowBothKey).toBool();
    s_overridePopup = settings.value(kOverridePopupKey).toBool();
    s_loaded = true;
}

void KidsBookDesignViewSettings::reset()
{
    // Clears the copies in memory only; the stored values remain and are read again by the next
    // getter.
    s_loaded = false;
    s_showBoth = false;
    s_overridePopup = false;
}

bool KidsBookDesignViewSettings::showBoth()
{
    load();
    return s_showBoth;
}

bool KidsBookDesignViewSettings::overridePopup()
{
    load();
    return s_overridePopup;
}

void KidsBookDesignViewSettings::setShowBoth(bool value)
{
    if (value != s_showBoth)
        logger()->info(QStringLiteral("Show Both set to %1").arg(value));
    s_showBoth = value;
    // Written at once, so that a load that happens only after this call reads the same value back.
    QSettings().setValue(kShowBothKey, value);
}

void KidsBookDesignViewSettings::setOverridePopup(bool value)
{
    if (value != s_overridePopup)
        logger()->info(QStringLiteral("Override popup set to %1").arg(value));
    s_overridePopup = value;
    // Stored at once, for the same reason as in setShowBoth.
    QSettings().setValue(kOverridePopupKey, value);
}

QVariantMap KidsBookDesignViewSettings::getSettings()
{
    load();
    return {{QStringLiteral("show-both"), s_showBoth}, {QStringLiteral("override-popup"), s_overridePopup}};
}
