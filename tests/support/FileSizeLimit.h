#pragma once
// A full disk, made small: work runs in a forked child whose files may not grow past limit
// bytes (the soft limit; a program that work starts may lift it with "ulimit -S -f"). SIGXFSZ is ignored there, so a write past the limit fails with EFBIG instead of
// ending the child, as a write to a full disk fails.

#include <QtGlobal>

#include <functional>

namespace FileSizeLimit {

// The child's exit code: 0 when work returned true, 1 when false; -1 when the child did not
// end by itself.
int run(qint64 limit, const std::function<bool()> &work);

} // namespace FileSizeLimit
