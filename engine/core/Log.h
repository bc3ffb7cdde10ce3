#pragma once
// The game's log: plain lines, exactly as written (bytes that are not UTF-8 become
// U+FFFD), to stderr and to a log file in the data folder. Sinks let tests and the run
// report see every line.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);
void Log(LogLevel level, std::string_view line);

namespace logging {

using SinkId = std::uint64_t;
using Sink = std::function<void(LogLevel, std::string_view)>;

SinkId AddSink(Sink sink);
void RemoveSink(SinkId id);

// Lines also go to this file (appended); false when it cannot be opened.
bool OpenFile(const std::filesystem::path& path);
void CloseFile();

// Stderr is on by default; quiet tests turn it off.
void SetStderr(bool enabled);

}  // namespace logging

// Collects the lines logged while it lives, from `minimum` up (every line by
// default; LogLevel::Warning keeps only the problems). Thread-safe like the log.
class LogCapture {
public:
    explicit LogCapture(LogLevel minimum = LogLevel::Info);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view text) const;  // some line contains text
    int Count(std::string_view line) const;      // lines exactly equal to line
    void Clear();

private:
    struct State;
    std::unique_ptr<State> state;
    logging::SinkId id;
};

}  // namespace engine
