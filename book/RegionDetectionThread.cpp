/*
 * Runs the page's panel detection on its own thread and turns anything thrown into a logged
 * failure. A null page ends the run at once, with ok still false.
 */
#include "RegionDetectionThread.h"

#include "platform/Logger.h"

#include <exception>

namespace Vellor {

namespace {
PX_LOGGER("RegionDetectionThread")
}

void RegionDetectionThread::run()
{
    if (!page)
        return;
    try {
        ok = page->detectRegions();
    } catch (const std::exception &e) {
        ok = false;
        logger()->error(QStringLiteral("Panel detection of %1 failed: %2").arg(page->getImagePath(), e.what()));
    } catch (...) {
        ok = false;
        logger()->error(QStringLiteral("Panel detection of %1 failed").arg(page->getImagePath()));
    }
}

} // namespace Vellor
