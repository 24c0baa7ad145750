/* Loaded with LD_PRELOAD: fsync on a folder fails the way network and FUSE file systems make it
 * fail. PX_FSYNC_FOLDER_ERRNO holds the error number (EINVAL when unset); files sync as usual. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <sys/stat.h>

int fsync(int fd)
{
    static int (*real)(int);
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        const char *code = getenv("PX_FSYNC_FOLDER_ERRNO");
        errno = code ? atoi(code) : EINVAL;
        return -1;
    }
    if (!real)
        real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    return real(fd);
}
