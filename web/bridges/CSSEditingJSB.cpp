/*
 * Gathers the text and status line that the CSS editor page shows for the controller's current
 * entry. The status is built in two steps: first why the sheet may not be written, then why it
 * could not be read, and the later step overwrites the earlier.
 */
#include "CSSEditingJSB.h"

#include "book/QDomUtils.h"
#include "web/editing/CSSEditingController.h"

namespace Vellor {

CSSEditingJSB::CSSEditingJSB(CSSEditingController *controller)
    : QObject(nullptr), m_controller(controller)
{
}

QVariantMap CSSEditingJSB::getCSSInfo()
{
    bool readOnly = false;
    QString status;
    QString cssText;
    // Without a controller the page gets an empty, editable entry with no status.
    if (m_controller) {
        const CSSEditingData info = m_controller->cssInfo();
        cssText = info.cssText();
        if (!info.writable()) {
            readOnly = true;
            // The order sets which reason is named: a sheet outside the book is reported as such
            // even when it is also rebuilt.
            if (info.outsideBook())
                status = tr("This style sheet lies outside the book folder: it is shown, not changed");
            else if (info.rebuiltBy() == CSSEditingData::RebuiltBy::BookTemplate)
                status = tr("The book writes this style sheet anew at every save, from the panel border colour and "
                            "width of its Book Settings: it is shown, not changed");
            else if (info.rebuiltBy() == CSSEditingData::RebuiltBy::PageModel)
                status = tr("This is a page's own style sheet, which the editor writes anew from that page when it "
                            "is saved: it is shown, not changed. Edit it as Page Specific CSS of its page");
            else
                status = tr("Read Only CSS File!");
        }
        // Size is tested first, so it wins over the general message when both hold. The shift by
        // 20 turns bytes into MB: 16777216 gives 16.
        if (info.tooLarge())
            status = tr("This style sheet is larger than %1 MB, more than a style sheet of a book may be: it is not "
                        "read, and it is kept as it is")
                         .arg(QDomUtils::kLargestDocument >> 20);
        else if (!info.readable())
            status = tr("File inaccessible or does not exist!");
    }
    QVariantMap result;
    result.insert(QStringLiteral("readOnly"), readOnly);
    result.insert(QStringLiteral("status"), status);
    result.insert(QStringLiteral("cssText"), cssText);
    return result;
}

} // namespace Vellor
