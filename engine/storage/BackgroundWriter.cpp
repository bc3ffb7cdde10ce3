#include "engine/storage/BackgroundWriter.h"

#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/Png.h"

namespace engine {

BackgroundWriter::BackgroundWriter() {
    // The last writes of the shared writer, at the end of the process, may log: the
    // log's state, made before ours by this call, is then destroyed after us.
    logging::RemoveSink(logging::AddSink([](LogLevel, std::string_view) {}));
}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();  // the thread drains the queue first
}

BackgroundWriter& BackgroundWriter::Shared() {
    static BackgroundWriter writer;
    return writer;
}

void BackgroundWriter::SavePng(std::filesystem::path path, Bitmap image) {
    {
        std::lock_guard lock(mutex);
        if (Started()) {
            jobs.push_back({std::move(path), std::move(image)});
            ++queued;
            wake.notify_all();
            return;
        }
    }
    engine::SavePng(path, image);
}

void BackgroundWriter::Flush() {
    std::unique_lock lock(mutex);
    const std::uint64_t target = queued;
    done.wait(lock, [&] { return written >= target; });
}

bool BackgroundWriter::Started() {
    if (worker.joinable()) return true;
    try {
        worker = std::thread([this] { Run(); });
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return stopping || !jobs.empty(); });
        if (jobs.empty()) return;  // stopping, and nothing left
        Job job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        engine::SavePng(job.path, job.image);  // logs its own failures
        lock.lock();
        ++written;
        done.notify_all();
    }
}

}  // namespace engine
