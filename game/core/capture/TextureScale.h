#pragma once
// Nearest-neighbour resizing of a texture in place, or from a picture into a texture.
// The rows are cut into one band per processor core so that shrinking the 1024² cover
// snapshot to 256² does not stall the frame for long: the calling thread scales the
// last band itself, then waits until every band has been counted done (woken by each
// worker as it finishes, so the wait ends the moment the last band does).
//
// The work lives in class-wide state, so scalings must not overlap: call it from the
// main thread only. Workers touch nothing but their own destination rows and the
// finished count, which a mutex guards.
#include <condition_variable>
#include <mutex>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace bindery {

class TextureScale {
public:
    // One band of destination rows: [start, end).
    struct ThreadData {
        int start = 0;
        int end = 0;
        bool operator==(const ThreadData&) const = default;
    };

    // Destination pixel (x, y) takes source pixel (⌊x·width/newWidth⌋, ⌊y·height/newHeight⌋),
    // rows counted from the bottom. A size below 1 or a texture that keeps no pixels is
    // refused with a log line and the texture stays as it is.
    static void Point(engine::Texture& tex, int newWidth, int newHeight);
    // The same as if the machine had processorCount cores (tests and benchmarks).
    static void Point(engine::Texture& tex, int newWidth, int newHeight, int processorCount);
    // The same rule from a width x height picture (bottom row first) left where it is,
    // into `into`, which becomes newWidth x newHeight: the cover is scaled straight from
    // the paint texture, with no full-size copy. A source of another pixel count or an
    // `into` that keeps no pixels is refused with a log line and `into` stays as it is.
    static void Point(std::span<const engine::Color32> source, int width, int height, engine::Texture& into,
                      int newWidth, int newHeight);
    static void Point(std::span<const engine::Color32> source, int width, int height, engine::Texture& into,
                      int newWidth, int newHeight, int processorCount);

    // The bands for newHeight rows: min(processorCount, newHeight) of them, each
    // newHeight / n rows, the last (the calling thread's) also taking the rows the
    // division leaves over; all rows in one band when that makes fewer than two.
    static std::vector<ThreadData> Bands(int processorCount, int newHeight);

private:
    static void ScaleBand(ThreadData band);

    static inline std::span<const engine::Color32> texColors;  // the source, bottom row first
    static inline std::vector<engine::Color32> newColors;
    static inline int w = 0;   // source width
    static inline int w2 = 0;  // destination width
    static inline float ratioX = 0.0f;
    static inline float ratioY = 0.0f;
    static inline int finishCount = 0;
    static inline std::mutex finishMutex;
    static inline std::condition_variable finished;  // signalled as each band is counted
};

}  // namespace bindery
