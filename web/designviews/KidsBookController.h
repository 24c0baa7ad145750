#pragma once

#include <QString>
#include <QVariantMap>

// What the children's-book page bridge asks of its design view.
class KidsBookController
{
public:
    virtual QString getStyleSheetFromModel() = 0;
    virtual QString getCSSPath() = 0;
    virtual QVariantMap getSettings() = 0;
    virtual void disableBaseTextToPopup(bool disable) = 0;

protected:
    KidsBookController() = default;
    ~KidsBookController() = default;
};
