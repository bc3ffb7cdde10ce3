#include "engine/app/CrashReport.h"

#include <csignal>
#include <cstdlib>  // defines __GLIBC__ where the C library is glibc
#include <cstring>

#if defined(__GLIBC__)
#include <execinfo.h>
#include <unistd.h>
#endif

namespace engine {

#if defined(__GLIBC__)
namespace {

constexpr int kFatal[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

void Write(const char* text) {
    // Nothing to do about a short write to stderr in a dying process.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, text, std::strlen(text));
}

void OnFatalSignal(int signal) {
    Write("bindery: crashed: ");
    Write(strsignal(signal));
    Write("; the stack, innermost first:\n");
    void* frames[64];
    const int depth = backtrace(frames, 64);
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    // The handler was reset on entry: raised again, the signal ends the process as usual.
    std::raise(signal);
}

}  // namespace

void ReportCrashes() {
    // The first backtrace loads the unwinder; in the handler it would have to allocate.
    void* warm[1];
    backtrace(warm, 1);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (int signal : kFatal) sigaction(signal, &action, nullptr);
}
#else
void ReportCrashes() {}
#endif

}  // namespace engine
