#pragma once
// Slices run on a worker thread (in place where no thread can be had); their results
// come back on the main thread, from the
// frame loop, on a frame after the one that asked. The queue's hook (Install) hands
// them out before the frame's Update, in the order the slices finished.
//
// The worker gets its own copy of the mesh, so the scene may go on changing the
// original meanwhile. A result whose receiver has gone simply drops: the receiver's
// callback decides that (see Sliceable), and the pieces are freed with the result.
#include <cstdint>
#include <functional>

#include "engine/core/World.h"
#include "engine/geometry/Slicer.h"

namespace engine {

class SliceQueue {
public:
    using Done = std::function<void(SlicedMesh)>;

    // Queues Slice(mesh, plane, capSubMesh); done runs on the main thread in a later frame.
    static void Submit(Mesh mesh, const Plane& plane, int capSubMesh, Done done);
    // Runs the callbacks of the slices that are finished and were asked for before this
    // frame; returns how many ran. What Install's hook calls once a frame.
    static int Deliver();
    // Slices asked for whose callbacks have not run yet.
    static int InFlight();
    // Blocks until the worker has finished everything queued (tests, benchmarks).
    static void WaitIdle();
    // Hands results out once a frame, before Update.
    static ListenerId Install(World& world);
};

}  // namespace engine
