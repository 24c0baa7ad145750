#pragma once
// A programming error says where, and the caller recovers:
//     PX_CHECK(book, return false);
// logs "Check failed: book at BookController.cpp:42" on the "Check" logger and runs the action.

#include "platform/Logger.h"

#include <QtGlobal>

namespace Vellor {
namespace Log {

void checkFailed(const char *condition, const char *file, int line);

} // namespace Log
} // namespace Vellor

#define PX_CHECK(condition, action)                                                                \
    if (Q_LIKELY(condition)) {                                                                     \
    } else {                                                                                       \
        Vellor::Log::checkFailed(#condition, __FILE__, __LINE__);                                  \
        action;                                                                                    \
    }                                                                                              \
    do {                                                                                           \
    } while (false)
