#include "engine/app/CrashReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Ended {
    int signal = 0;  // 0 when the child exited instead
    std::string stderrText;
};

// Runs `crash` in a child whose stderr is a pipe, and says how the child ended.
template <class Crash>
Ended RunChild(Crash crash) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        engine::ReportCrashes();
        crash();
        _exit(0);
    }
    close(pipeFds[1]);
    Ended ended;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) ended.stderrText.append(buffer, size_t(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) ended.signal = WTERMSIG(status);
    return ended;
}

}  // namespace

// The report adds words and a stack; the crash itself ends the process as it would have.
TEST(CrashReport, NamesTheSignalAndTheStackThenEndsWithTheSameSignal) {
    const struct {
        int signal;
        const char* words;
    } cases[] = {{SIGSEGV, "Segmentation fault"}, {SIGABRT, "Aborted"}, {SIGFPE, "Floating point exception"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        const Ended ended = RunChild([&] { std::raise(c.signal); });
        EXPECT_EQ(ended.signal, c.signal);
        EXPECT_NE(ended.stderrText.find(std::string("bindery: crashed: ") + c.words), std::string::npos)
            << ended.stderrText;
        EXPECT_NE(ended.stderrText.find("innermost first:\n"), std::string::npos);
        // At least the handler's own frame and the one that raised it.
        EXPECT_GE(std::count(ended.stderrText.begin(), ended.stderrText.end(), '\n'), 3) << ended.stderrText;
    }
}

TEST(CrashReport, LeavesARunThatDoesNotCrashAlone) {
    const Ended ended = RunChild([] {});
    EXPECT_EQ(ended.signal, 0);
    EXPECT_EQ(ended.stderrText, "");
}
