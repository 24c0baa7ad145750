/*
 * Logs one error for a failed check, with the condition, the line and the file's name without its
 * folders.
 */
#include "Check.h"

#include <QFileInfo>

namespace Vellor {
namespace Log {

void checkFailed(const char *condition, const char *file, int line)
{
    Logger::logger(QStringLiteral("Check"))
        ->error(QStringLiteral("Check failed: %1 at %2:%3")
                    .arg(QString::fromUtf8(condition), QFileInfo(QString::fromUtf8(file)).fileName())
                    .arg(line));
}

} // namespace Log
} // namespace Vellor
