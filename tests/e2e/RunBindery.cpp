/*
 * Starts programs as child processes and collects how they ended and what they printed. RunProgram
 * blocks until the child is done and takes both output streams through a pipe, while Background
 * sends them to a file and keeps the pid, so a test can act on the child as it plays. Running
 * reaps a child that has ended and stores its status; Wait polls it, and the destructor looks at
 * that status before it kills. The helpers at the end poll a file for text, make empty folders and
 * parse reports without throwing.
 */
#include "RunBindery.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

extern char** environ;

namespace e2e {
namespace {

// The pid in the name keeps test programs that run at the same time from emptying each other's
// folders.
std::filesystem::path ProgramFolder() {
    return std::filesystem::temp_directory_path() / ("bindery-e2e-" + std::to_string(getpid()));
}

// Removes the program's folder once every test has run; set BINDERY_KEEP_E2E to look
// at what a run left.
class RemoveFolders : public ::testing::Environment {
public:
    void TearDown() override {
        if (const char* keep = std::getenv("BINDERY_KEEP_E2E"); keep && *keep) return;
        // With an error code, a removal that fails is ignored instead of throwing out of the
        // teardown.
        std::error_code ec;
        std::filesystem::remove_all(ProgramFolder(), ec);
    }
};

// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// object and deletes it, so nothing here may.
[[maybe_unused]] const auto* const kRemoveFolders = ::testing::AddGlobalTestEnvironment(new RemoveFolders);

}  // namespace

// A variable that is set but empty counts as unset.
std::string BinderyExe() {
    const char* exe = std::getenv("BINDERY_EXE");
    return exe && *exe ? exe : BINDERY_EXE;
}

Run RunBindery(const std::vector<std::string>& args) { return RunProgram(BinderyExe(), args); }

Run RunProgram(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& env) {
    Run run;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);

    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `all`, which must stay unchanged until the spawn.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> environment = env;
    for (char** e = environ; *e; ++e) {
        const char* equals = std::strchr(*e, '=');
        // The name keeps its '=', so the prefix test below matches whole names: an entry "PATH=/x"
        // replaces the inherited "PATH=/bin" but leaves "PATHS=/y" alone.
        const std::string name(*e, equals ? std::size_t(equals - *e + 1) : std::strlen(*e));
        bool replaced = false;
        for (const auto& entry : env) replaced = replaced || entry.rfind(name, 0) == 0;
        if (!replaced) environment.emplace_back(*e);
    }
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid;
    int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // This process must give up its own write end, or the read below would never see the end of
    // the output.
    close(pipeFds[1]);
    if (spawned == 0) {
        char buffer[4096];
        // The pipe is drained before waitpid: a child with more output than the pipe holds would
        // block on writing, and waiting for it first would hang both.
        ssize_t n;
        while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, size_t(n));
        int status = 0;
        waitpid(pid, &status, 0);
        // Death by a signal gives -1, the same as a program that could not be started; Background
        // tells the signals apart.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    close(pipeFds[0]);
    return run;
}

Background::Background(const std::vector<std::string>& args, const std::filesystem::path& output,
                       const std::string& program) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Actions run in the order they were added, so descriptor 1 must be opened before it is
    // duplicated. Sharing one open file also shares its offset, so the two streams do not
    // overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    // After a failed spawn pid stays -1: Running is then false, Signal does nothing and Wait
    // returns -1.
    if (posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) pid = child;
    posix_spawn_file_actions_destroy(&actions);
}

Background::~Background() {
    // A stored status means the child is already reaped and its pid may belong to another process,
    // so it must not be killed.
    if (pid > 0 && !status) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

void Background::Signal(int signal) const {
    if (pid > 0) kill(pid, signal);
}

int Background::Wait(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (Running()) {
        if (std::chrono::steady_clock::now() >= end) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            // Storing a status here also keeps the destructor from killing the pid again.
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status.value_or(-1);
}

bool Background::Running() {
    if (status || pid <= 0) return false;
    int raw = 0;
    if (waitpid(pid, &raw, WNOHANG) == 0) return true;
    // SIGTERM is 15, so a run it ends gives 143.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : -1;
    return false;
}

// The whole file is read again on each pass. One that does not exist yet reads as empty, so a test
// may call this right after starting the run.
bool WaitForText(const std::filesystem::path& file, const std::string& text, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        std::ifstream in(file);
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (all.find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// Only the named folder is emptied; reports that tests write beside it, in the parent, are left
// alone.
std::filesystem::path FreshDir(const std::string& name) {
    auto dir = ProgramFolder() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::optional<nlohmann::json> ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    // The last argument turns exceptions off, so a malformed or cut-off report becomes nullopt, as
    // a missing one does.
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

}  // namespace e2e
