/*
 * Holds the update service's fixed values and builds its user agent and document address.
 */
#include "UpdateConstants.h"

#ifndef PX_UPDATE_DOCUMENT_URL
#define PX_UPDATE_DOCUMENT_URL "https://updates.panelora.org/update.xml"
#endif

namespace Vellor {
namespace Update {

const int kRunningMajor = 1;
const int kRunningMinor = 160;
const char kUpdateUrlVariable[] = "PX2_UPDATE_URL";
const int kMaxChecksumFailures = 3;
const qint64 kMaxDocumentSize = 1024 * 1024;

QByteArray userAgent()
{
    // Gives "PX3 v1.160" for the numbers above.
    return QStringLiteral("PX3 v%1.%2").arg(kRunningMajor).arg(kRunningMinor).toLatin1();
}

QUrl updateDocumentUrl()
{
    // Read on each call; a variable set to nothing counts as unset.
    const QByteArray overridden = qgetenv(kUpdateUrlVariable);
    if (!overridden.isEmpty())
        return QUrl(QString::fromUtf8(overridden));
    return QUrl(QStringLiteral(PX_UPDATE_DOCUMENT_URL));
}

} // namespace Update
} // namespace Vellor
