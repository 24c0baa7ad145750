// A second copy of the program for the lock tests: it uses the same settings and temporary
// folder as the test that starts it (both come from the environment).
//   take           tryStart and print 1 or 0; end without giving the mark back
//   finish         give the mark back
//   race FILE      wait until FILE exists, then as "take"
//   hold           take the named lock, print "held" and wait until killed

#include "update/CrossProcessSemaphore.h"
#include "update/UpdateSynchronizer.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QThread>

#include <cstdio>

using Vellor::Update::CrossProcessSemaphore;
using Vellor::Update::UpdateSynchronizer;

namespace {

const int kPollMs = 2;

int take()
{
    std::printf("%d\n", UpdateSynchronizer::instance()->tryStart() ? 1 : 0);
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("PX2"));
    QSettings::setDefaultFormat(QSettings::IniFormat);

    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("take"))
        return take();
    if (mode == QLatin1String("finish")) {
        UpdateSynchronizer::instance()->finish();
        return 0;
    }
    if (mode == QLatin1String("race")) {
        while (!QFile::exists(args.value(2)))
            QThread::msleep(kPollMs);
        return take();
    }
    if (mode == QLatin1String("hold")) {
        CrossProcessSemaphore semaphore(UpdateSynchronizer::lockKey());
        if (!semaphore.acquire())
            return 2;
        std::printf("held\n");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    }
    return 1;
}
