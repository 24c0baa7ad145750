#pragma once

#include <QVariantMap>

// The children's-book view's two settings, read once per run from the application settings.
class KidsBookDesignViewSettings
{
public:
    static bool showBoth();
    static bool overridePopup();
    // Written even when unchanged.
    static void setShowBoth(bool value);
    static void setOverridePopup(bool value);
    // "show-both" and "override-popup".
    static QVariantMap getSettings();

    // Forgets what was read, so the next use reads the settings again (tests).
    static void reset();

private:
    static void load();

    static bool s_showBoth;
    static bool s_overridePopup;
    static bool s_loaded;
};
