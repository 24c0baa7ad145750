// Makes every new thread fail to start, as a process at its thread limit sees (loaded with
// LD_PRELOAD into a child of tst_pagereadahead).
#include <errno.h>
#include <pthread.h>

int pthread_create(pthread_t *thread, const pthread_attr_t *attributes, void *(*start)(void *), void *argument)
{
    (void)thread;
    (void)attributes;
    (void)start;
    (void)argument;
    return EAGAIN;
}
