#pragma once
// Runs a check in a child process as a user without root's powers (nobody), so that
// read-only files and folders refuse writes as they do for a player. The check's
// result is the child's exit status: 0 passed; anything else names the failure.
#include <functional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace engine::test {

inline int RunUnprivileged(const std::function<int()>& check) {
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        _exit(check());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace engine::test
