/*
 * Runs one step of a test in a second process of the same program, under a file size limit. run
 * puts a marker option, the limit and the step's name on the command line; runStepIfAsked reads
 * them back from the same positions, so both must change together. Only the exit code brings the
 * outcome back.
 */
#include "FileSizeLimit.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QProcess>

#include <csignal>
#include <sys/resource.h>

namespace FileSizeLimit {

namespace {

// The new process's arguments: this option, the limit, the step's name, then its arguments.
const QString kStepOption = QStringLiteral("-px-limited-step");
constexpr int kStepTimeoutMs = 240000;

bool limitFileSize(qint64 limit)
{
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit size;
    if (getrlimit(RLIMIT_FSIZE, &size) != 0)
        return false;
    size.rlim_cur = rlim_t(limit);
    return setrlimit(RLIMIT_FSIZE, &size) == 0;
}

} // namespace

int run(qint64 limit, const char *step, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  QStringList{kStepOption, QString::number(limit), QString::fromLatin1(step)} + arguments);
    // A step still running after four minutes is killed, then waited for so that the process has
    // ended before its QProcess goes.
    if (!process.waitForStarted() || !process.waitForFinished(kStepTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Exit code 2 means the step never ran: the limit could not be read or set, or no method matched.
// An ordinary start has no marker at position 1 and gets false.
bool runStepIfAsked(QObject *testObject, const QStringList &arguments, int *exitCode)
{
    if (arguments.value(1) != kStepOption)
        return false;
    bool known = false;
    const qint64 limit = arguments.value(2).toLongLong(&known);
    const QByteArray step = arguments.value(3).toLatin1();
    // Set after the program has started, so that only the step meets the limit.
    if (!known || !limitFileSize(limit)) {
        *exitCode = 2;
        return true;
    }
    bool succeeded = false;
    if (!QMetaObject::invokeMethod(testObject, step.constData(), Qt::DirectConnection, Q_RETURN_ARG(bool, succeeded),
                                   Q_ARG(QStringList, arguments.mid(4)))) {
        qWarning("No step %s in this test program", step.constData());
        *exitCode = 2;
        return true;
    }
    *exitCode = succeeded ? 0 : 1;
    return true;
}

} // namespace FileSizeLimit
