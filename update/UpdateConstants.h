#pragma once

#include <QString>
#include <QUrl>

namespace Vellor {
namespace Update {

// The version of this program; an update record that names it is no update.
extern const int kRunningMajor;
extern const int kRunningMinor;

// Sent with every request of the update service.
QByteArray userAgent();

// The update document: the built-in address, unless PX2_UPDATE_URL names another one.
QUrl updateDocumentUrl();
extern const char kUpdateUrlVariable[];

// Waits of the update service, all in milliseconds. Tests shorten them; the program keeps these.
struct UpdateTimings
{
    int checkInterval = 3600000;
    int replyTimeout = 30000;
    int inactivityTimeout = 60000;
    int retryPause = 90000;
};

// A download that fails its checksum this many times in one run is given up.
extern const int kMaxChecksumFailures;

// The update document is small; anything larger is not one.
extern const qint64 kMaxDocumentSize;

} // namespace Update
} // namespace Vellor
