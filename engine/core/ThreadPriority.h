#pragma once
// Work drawn ahead of need on a worker (art for a level not yet played) should never
// take the CPU from the frame: such a worker lowers its own priority first.
namespace engine {

// Lowers the calling thread's scheduling priority (its nice value on Linux); does
// nothing where the platform has no such control.
void MakeThisThreadBackground();

}  // namespace engine
