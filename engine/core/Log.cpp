#include "engine/core/Log.h"

#include "engine/core/Utf8.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    // Sinks are called one line at a time even when a worker thread logs (a picture
    // writer's failure), so a sink needs no lock of its own; recursive, so a sink may log.
    std::recursive_mutex dispatch;
    std::vector<std::pair<logging::SinkId, logging::Sink>> sinks;
    logging::SinkId nextId = 1;
    std::ofstream file;
    bool toStderr = true;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
    // A line may quote bytes from a damaged file: what reaches the file, the terminal
    // and the run report is always UTF-8.
    std::string repaired;
    if (!IsValidUtf8(text)) repaired = ToValidUtf8(text);
    const std::string_view line = repaired.empty() ? text : std::string_view(repaired);
    auto& s = State();
    std::vector<logging::Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.toStderr) {
            std::fwrite(line.data(), 1, line.size(), stderr);
            std::fputc('\n', stderr);
        }
        if (s.file.is_open()) {
            s.file << line << '\n';
            s.file.flush();
        }
        sinks.reserve(s.sinks.size());
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    // Outside the state's lock, so that a sink may log or remove itself.
    std::lock_guard dispatching(s.dispatch);
    for (auto& sink : sinks) sink(level, line);
}

void Log(std::string_view line) { Log(LogLevel::Info, line); }
void LogWarning(std::string_view line) { Log(LogLevel::Warning, line); }
void LogError(std::string_view line) { Log(LogLevel::Error, line); }

namespace logging {

SinkId AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    SinkId id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void RemoveSink(SinkId id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

bool OpenFile(const std::filesystem::path& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.file.close();
    s.file.clear();
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

void CloseFile() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.file.close();
}

void SetStderr(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.toStderr = enabled;
}

}  // namespace logging

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

LogCapture::LogCapture(LogLevel minimum) : state(std::make_unique<State>()) {
    id = logging::AddSink([st = state.get(), minimum](LogLevel level, std::string_view line) {
        if (level < minimum) return;
        std::lock_guard lock(st->mutex);
        st->lines.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    logging::RemoveSink(id);
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(state->mutex);
    return state->lines;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(state->mutex);
    for (const auto& l : state->lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(std::string_view line) const {
    std::lock_guard lock(state->mutex);
    int n = 0;
    for (const auto& l : state->lines) n += (l == line);
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(state->mutex);
    state->lines.clear();
}

}  // namespace engine
