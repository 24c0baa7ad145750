#include "FileSizeLimit.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace FileSizeLimit {

int run(qint64 limit, const std::function<bool()> &work)
{
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit: a program work starts may lift it for itself.
        struct rlimit size;
        if (getrlimit(RLIMIT_FSIZE, &size) != 0)
            _exit(2);
        size.rlim_cur = rlim_t(limit);
        if (setrlimit(RLIMIT_FSIZE, &size) != 0)
            _exit(2);
        // _exit: the parent's exit handlers and buffers are not the child's to run.
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace FileSizeLimit
