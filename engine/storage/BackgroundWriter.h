#pragma once
// PNG pictures encoded and written on a thread of their own, so that saving a level's
// picture does not hold up the frame it is taken in. Each is written as SavePng writes
// it (atomically; a failure is one log line), in the order queued, so the last picture
// queued for a path is the one that stays.
//
// Nothing queued is lost on a normal quit: a writer finishes its queue before it is
// destroyed. The game's writer is Shared(), destroyed at the end of the process;
// Prefs::Close waits for it too, and LoadPng does, so a read sees the latest save.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/core/Bitmap.h"

namespace engine {

class BackgroundWriter {
public:
    BackgroundWriter();
    ~BackgroundWriter();  // waits for every picture queued
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Queues the picture and returns at once (writes it right here when no thread can
    // be had).
    void SavePng(std::filesystem::path path, Bitmap image);
    // Returns once every picture queued before the call is on disk, or its failure logged.
    void Flush();

    static BackgroundWriter& Shared();

private:
    struct Job {
        std::filesystem::path path;
        Bitmap image;
    };

    bool Started();  // under the lock
    void Run();

    std::mutex mutex;
    std::condition_variable wake, done;
    std::deque<Job> jobs;
    std::uint64_t queued = 0, written = 0;
    bool stopping = false;
    std::thread worker;
};

}  // namespace engine
