#pragma once
// Starts the bindery executable with arguments and waits for it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

struct Run {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// The game under test: $BINDERY_EXE when set (a copy kept apart from rebuilds, an
// installed game), else the one this build made.
std::string BinderyExe();

Run RunBindery(const std::vector<std::string>& args);
// Any program, found on PATH when the name has no slash; `env` entries ("NAME=value")
// are added to this process's environment for it.
Run RunProgram(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& env = {});

// A run in the background, its output going to a file, for tests that signal or kill
// it while it plays.
class Background {
public:
    Background(const std::vector<std::string>& args, const std::filesystem::path& output,
               const std::string& program = BinderyExe());
    ~Background();  // kills the run if it is still going
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    int Pid() const { return pid; }
    void Signal(int signal) const;
    // The exit code, or 128 + the signal that ended it (as a shell reports it); -1, with
    // the run killed, when it has not ended within `seconds`.
    int Wait(double seconds = 60);
    bool Running();

private:
    int pid = -1;
    std::optional<int> status;
};

// Waits (up to `seconds`) until the file holds `text`; true when it does.
bool WaitForText(const std::filesystem::path& file, const std::string& text, double seconds);

// A fresh empty folder under this test program's own folder of the temp dir
// ("bindery-e2e-<pid>"), which is removed with everything in it when the program ends.
std::filesystem::path FreshDir(const std::string& name);

std::optional<nlohmann::json> ReadJson(const std::filesystem::path& path);

}  // namespace e2e
