#pragma once
// PNG pictures, through libpng. Whatever is wrong with a file, decoding gives "no
// picture" and one log line; it never crashes and never allocates more than the
// picture's own size.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Bitmap.h"

namespace engine {

// Pictures wider or taller than this are refused before any pixel memory is taken.
inline constexpr int kMaxPngSide = 8192;

// Nothing (logged) for an invalid image or one larger than kMaxPngSide.
std::optional<std::string> EncodePng(const Bitmap& image);

// Always RGBA with 8 bits per channel, whatever the file holds (grey, palette,
// 16-bit, transparency key), so that textures have one format. `name` is what the
// log line calls the bytes.
std::optional<Bitmap> DecodePng(std::string_view bytes, std::string_view name);

struct PngSize {
    int width = 0, height = 0;
};

// The size a PNG's header claims, read without decoding (so a huge picture costs
// nothing); nothing when the bytes do not start like a PNG.
std::optional<PngSize> ReadPngSize(std::string_view bytes);

// Encodes and writes atomically, replacing any file of that name; false (logged) on failure.
bool SavePng(const std::filesystem::path& path, const Bitmap& image);

// Nothing, silently, when there is no such file; nothing, logged, when it does not decode.
// Pictures still queued on the shared BackgroundWriter are written first.
std::optional<Bitmap> LoadPng(const std::filesystem::path& path);

}  // namespace engine
