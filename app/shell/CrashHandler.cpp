/*
 * Installs one handler for the fatal signals and, when one strikes, writes a stack trace to a text
 * file, or to stderr if the file cannot be opened, then raises the signal again. The constructor
 * turns the folder, product code and version into plain strings first, because the handler reads
 * them from these globals while the process is dying. The destructor puts back the default
 * actions.
 */
#include "CrashHandler.h"

#include "AppInfo.h"
#include "platform/Logger.h"

#include <QDir>

// Defined before the include, because the library's header reads it there to choose libdw as its
// source of debug information.
#define BACKWARD_HAS_DW 1
#include <backward.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unistd.h>
#include <ucontext.h>

namespace {

const int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSYS};
// A stack overflow leaves no room on the normal stack, so the installing thread gives the handler
// one of its own.
constexpr size_t kAltStackSize = 1024 * 1024;
constexpr int kMaxFrames = 64;
constexpr unsigned kReportSeconds = 60;

// Fixed at installation: the handler must not touch Qt.
std::string reportFolder;
std::string crashFilePrefix;
std::string productCode;
std::string versionText;
char *altStack = nullptr;

void writeReport(FILE *out, int signo, siginfo_t *info, void *context)
{
    // The address of the interrupted instruction lets the trace start where the crash happened; on
    // another processor it stays null and the trace starts here.
    auto *uctx = static_cast<ucontext_t *>(context);
    void *errorAddress = nullptr;
#if defined(__x86_64__)
    errorAddress = reinterpret_cast<void *>(uctx->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    errorAddress = reinterpret_cast<void *>(uctx->uc_mcontext.pc);
#endif
    std::fprintf(out, "%s crashed: signal %d (%s), fault address %p\n%s\n\n", productCode.c_str(), signo,
                 strsignal(signo), info ? info->si_addr : nullptr, versionText.c_str());
    backward::StackTrace trace;
    if (errorAddress)
        trace.load_from(errorAddress, kMaxFrames, context, info ? info->si_addr : nullptr);
    else
        trace.load_here(kMaxFrames, context, info ? info->si_addr : nullptr);
    backward::Printer printer;
    printer.color_mode = backward::ColorMode::never;
    printer.address = true;
    printer.snippet = true;
    printer.print(trace, out);
    std::fflush(out);
}

void onFatalSignal(int signo, siginfo_t *info, void *context)
{
    // Writing the report is not async-signal-safe; should it hang (a lock held by the crashed
    // code), the alarm still ends the process.
    alarm(kReportSeconds);
    // The last lines logged say most of what led here.
    Vellor::Log::writeHeldLinesAtCrash();
    char path[4096];
    std::snprintf(path, sizeof path, "%s/%s%ld-%d.txt", reportFolder.c_str(), crashFilePrefix.c_str(),
                  long(std::time(nullptr)), int(getpid()));
    if (FILE *file = std::fopen(path, "w")) {
        writeReport(file, signo, info, context);
        std::fclose(file);
        std::fprintf(stderr, "Crash report written to %s\n", path);
    } else {
        writeReport(stderr, signo, info, context);
    }
    // The handler was reset on entry (SA_RESETHAND): the signal now ends the process as usual.
    raise(signo);
    // Reached only if raise returns. The status follows the shell's convention: SIGSEGV, 11, gives
    // 139.
    _exit(128 + signo);
}

} // namespace

QString CrashHandler::reportPrefix()
{
    return AppInfo::kProductCode + QStringLiteral("-crash-");
}

CrashHandler::CrashHandler(const QString &folder)
{
    reportFolder = QDir(folder).absolutePath().toStdString();
    crashFilePrefix = reportPrefix().toStdString();
    productCode = AppInfo::kProductCode.toStdString();
    versionText = QStringLiteral("Version: %1 and Revision:%2").arg(AppInfo::kVersion, AppInfo::kRevision).toStdString();
    // Allocated once and kept, so a second CrashHandler reuses it. Without memory the handlers are
    // still installed and run on the normal stack.
    if (!altStack)
        altStack = static_cast<char *>(std::malloc(kAltStackSize));
    if (altStack) {
        stack_t stack{};
        stack.ss_sp = altStack;
        stack.ss_size = kAltStackSize;
        sigaltstack(&stack, nullptr);
    }
    for (int signo : kFatalSignals) {
        struct sigaction action {};
        action.sa_sigaction = &onFatalSignal;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER | SA_RESETHAND;
        sigfillset(&action.sa_mask);
        // Left unblocked so that raise in the handler takes effect at once, with the default
        // action SA_RESETHAND has restored.
        sigdelset(&action.sa_mask, signo);
        sigaction(signo, &action, nullptr);
    }
}

CrashHandler::~CrashHandler()
{
    for (int signo : kFatalSignals)
        std::signal(signo, SIG_DFL);
}
