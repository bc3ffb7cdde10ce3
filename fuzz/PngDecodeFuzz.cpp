// Any bytes through the PNG decoder, as a damaged picture in the data folder would
// reach it: a picture or "no picture", never a crash, a hang or a huge allocation.
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/storage/Png.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::logging::SetStderr(false);  // one line per bad input would drown the fuzzer's own
        return true;
    }();
    (void)quiet;
    auto picture = engine::DecodePng(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    if (picture && (!picture->IsValid() || picture->channels != 4)) std::abort();  // whole, and RGBA
    if (picture) {
        // What decodes must encode again and decode to the same pixels.
        auto again = engine::EncodePng(*picture);
        if (!again) std::abort();
        auto back = engine::DecodePng(*again, "fuzz again");
        if (!back || back->pixels != picture->pixels) std::abort();
    }
    return 0;
}
