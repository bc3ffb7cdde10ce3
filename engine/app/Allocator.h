#pragma once
// How the process's allocator treats the game's large blocks (paint layers, surface
// maps, decoded pictures, sound clips: megabytes each, made per level and freed when
// the level goes), and how much memory the process holds.
namespace engine {

// Blocks of a megabyte and more are mapped from the system one by one and given back
// the moment they are freed, so the memory a level used is returned when its scene is
// torn down instead of staying behind as the heap's high-water mark. Hosts call it
// once at start-up, before the first level; where the C library has no such setting,
// nothing changes.
void ReturnLargeBlocksWhenFreed();

// Gives the system back the free pages inside the heap (what a scene's many small
// blocks leave when it goes), so that the next scene starts from what is in use.
// Hosts call it once a scene's objects and caches are freed; a few milliseconds.
void ReturnFreedMemory();

// The process's memory, in MB (in a web page, its WebAssembly memory). Zero where this
// system cannot say.
struct MemoryUse {
    double resident = 0;      // resident now
    double peakResident = 0;  // the most resident at any time so far
    double heapInUse = 0;     // allocated through malloc and not freed yet
    double heapFree = 0;      // freed, but still held by the allocator
};
MemoryUse MeasureMemory();

}  // namespace engine
