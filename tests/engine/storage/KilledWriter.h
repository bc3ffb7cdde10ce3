#pragma once
// The frame of a kill test: a forked writer reports fixed-size records through a pipe
// (one before each write, one after it returns); the parent kills it at a random moment
// after its first report and collects every record it made.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine::test {

// `write(fd)` runs in the child and must never return; it reports records of type R on fd.
// Fails the test when the child does not start or stops before it is killed.
template <class R>
void RunAndKillWriter(std::mt19937& rng, int maxMs, const std::function<void(int fd)>& writer,
                      std::vector<R>& records) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        writer(fds[1]);
        _exit(6);
    }
    close(fds[1]);
    auto readOne = [&](int timeoutMs) {
        pollfd p{fds[0], POLLIN, 0};
        R r;
        if (poll(&p, 1, timeoutMs) <= 0 || read(fds[0], &r, sizeof r) != sizeof r) return false;
        records.push_back(r);
        return true;
    };
    const bool started = readOne(10000);
    const auto killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(rng() % maxMs);
    while (started && std::chrono::steady_clock::now() < killAt) readOne(1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (readOne(0)) {
    }
    close(fds[0]);
    ASSERT_TRUE(started) << "the writer never started";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
}

}  // namespace engine::test
