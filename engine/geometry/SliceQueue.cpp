/*
 * Passes slicing jobs from the caller to one background thread and back. A job is stamped with the
 * current frame, waits in queued, is sliced, and then sits in finished until Deliver runs its
 * callback on the calling thread. One mutex guards both queues, the counter and the flags, and it
 * is released during the background slicing and the callbacks.
 */
#include "engine/geometry/SliceQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/Time.h"

namespace engine {
namespace {

struct Job {
    Mesh mesh;
    Plane plane;
    int capSubMesh = 0;
    SliceQueue::Done done;
    int askedFrame = 0;
    SlicedMesh result;
};

// One worker for the whole run, started on the first slice and joined at exit.
class Worker {
public:
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            // Set under the lock, so the worker cannot miss it between testing its condition and
            // going to sleep. A slice under way is completed before the join returns; jobs still
            // queued are discarded.
            stopping = true;
        }
        wake.notify_all();
        if (thread.joinable()) thread.join();
    }

    void Push(Job job) {
        std::unique_lock lock(mutex);
        ++inFlight;
        if (!Started()) {
            // No thread to be had (the web build has none): sliced here and now, and
            // handed out on a later frame all the same.
            job.result = Slice(job.mesh, job.plane, job.capSubMesh);
            // Only the result is needed from here on, so the source mesh is freed while the job
            // waits.
            job.mesh = Mesh();
            finished.push_back(std::move(job));
            return;
        }
        queued.push_back(std::move(job));
        lock.unlock();
        wake.notify_one();
    }

    // Finished jobs asked for before `frame`, in finishing order.
    std::vector<Job> TakeFinished(int frame) {
        std::vector<Job> due;
        std::lock_guard lock(mutex);
        for (auto it = finished.begin(); it != finished.end();) {
            // A job asked for in frame 10 is handed out in frame 11 at the earliest, however fast
            // it finished.
            if (it->askedFrame < frame) {
                due.push_back(std::move(*it));
                it = finished.erase(it);
            } else {
                ++it;
            }
        }
        inFlight -= int(due.size());
        return due;
    }

    int InFlight() {
        std::lock_guard lock(mutex);
        return inFlight;
    }

    void WaitIdle() {
        std::unique_lock lock(mutex);
        // Finished jobs may still await Deliver. busy covers the job that has left the queue but
        // is still being sliced.
        idle.wait(lock, [this] { return queued.empty() && !busy; });
    }

private:
    // Under the lock: the worker is running, started now if it was not.
    bool Started() {
        if (thread.joinable()) return true;
        try {
            thread = std::thread([this] { Run(); });
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }

    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !queued.empty(); });
            if (stopping) return;
            Job job = std::move(queued.front());
            queued.pop_front();
            // Set under the same lock as the pop; otherwise WaitIdle could see an empty queue and
            // return with a slice still to run.
            busy = true;
            lock.unlock();
            job.result = Slice(job.mesh, job.plane, job.capSubMesh);
            job.mesh = Mesh();
            lock.lock();
            busy = false;
            finished.push_back(std::move(job));
            idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Job> queued;
    std::deque<Job> finished;
    int inFlight = 0;
    bool busy = false;
    bool stopping = false;
    std::thread thread;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

void SliceQueue::Submit(Mesh mesh, const Plane& plane, int capSubMesh, Done done) {
    TheWorker().Push({std::move(mesh), plane, capSubMesh, std::move(done), Time::frameCount, {}});
}

int SliceQueue::Deliver() {
    // The lock is free again once this returns, so a callback may call Submit without deadlock;
    // its new job carries the current frame and waits for a later one.
    std::vector<Job> due = TheWorker().TakeFinished(Time::frameCount);
    for (Job& job : due)
        if (job.done) job.done(std::move(job.result));
    return int(due.size());
}

int SliceQueue::InFlight() { return TheWorker().InFlight(); }

void SliceQueue::WaitIdle() { TheWorker().WaitIdle(); }

ListenerId SliceQueue::Install(World& world) { return world.AddHook(FramePhase::PreUpdate, [] { Deliver(); }); }

}  // namespace engine
