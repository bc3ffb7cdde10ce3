// PNG pictures through stb (the web build, which has no libpng): the same promises as
// PngDecode.cpp and PngEncode.cpp, with the header checked before any pixel memory
// is taken.
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Png.h"

#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
// Has to be defined before stb_image.h is included; stb then refuses larger sides by itself while
// parsing the header.
#define STBI_MAX_DIMENSIONS 8192
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {
namespace {

// The macro is compiled into stb and the constant is used by the checks below; changing only one
// of them stops the build.
static_assert(STBI_MAX_DIMENSIONS == kMaxPngSide);

std::optional<Bitmap> Refuse(std::string_view name, const std::string& why) {
    LogWarning(std::string(name) + ": not a usable PNG picture (" + why + ")");
    return std::nullopt;
}

// stb passes back as `context` the string given to stbi_write_png_to_func; appending keeps the
// bytes in order however many calls it makes.
void Append(void* context, void* data, int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); }

}  // namespace

// Works in two passes over the same bytes: stbi_info_from_memory reads only the header for the
// size, and the full decode runs once that size is accepted. Either pass can fail, with the reason
// taken from stb.
std::optional<Bitmap> DecodePng(std::string_view bytes, std::string_view name) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < sizeof(kSignature) || bytes.substr(0, sizeof(kSignature)) != std::string_view(reinterpret_cast<const char*>(kSignature), sizeof(kSignature)))
        return Refuse(name, "no PNG signature");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &w, &h, &channels)) return Refuse(name, stbi_failure_reason());
    if (w > kMaxPngSide || h > kMaxPngSide)
        return Refuse(name, std::to_string(w) + "x" + std::to_string(h) + " is larger than " + std::to_string(kMaxPngSide) +
                                "x" + std::to_string(kMaxPngSide));
    // The last argument asks for four channels whatever the file holds, while `channels` receives
    // the file's own count. A grey picture may report 1 there and still yield 4 bytes per pixel,
    // which is why the bitmap's count is set to 4 and not to `channels`.
    stbi_uc* pixels = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!pixels) return Refuse(name, stbi_failure_reason());
    Bitmap image;
    image.width = w;
    image.height = h;
    image.channels = 4;
    // The bitmap keeps its own copy, so stb's buffer has to be released separately, and only after
    // this line.
    image.pixels.assign(pixels, pixels + image.RowBytes() * static_cast<std::size_t>(h));
    stbi_image_free(pixels);
    return image;
}

// The channel count goes straight to stb, where 3 means RGB and 4 RGBA, and RowBytes() is the
// distance between row starts. On failure the partly filled string is dropped and a fixed message
// is logged.
std::optional<std::string> EncodePng(const Bitmap& image) {
    if (!image.IsValid() || image.width > kMaxPngSide || image.height > kMaxPngSide) {
        LogWarning("Cannot encode a " + std::to_string(image.width) + "x" + std::to_string(image.height) + " picture with " +
                   std::to_string(image.channels) + " channels and " + std::to_string(image.pixels.size()) +
                   " bytes as PNG");
        return std::nullopt;
    }
    std::string bytes;
    if (!stbi_write_png_to_func(Append, &bytes, image.width, image.height, image.channels, image.pixels.data(),
                                static_cast<int>(image.RowBytes()))) {
        LogWarning("Cannot encode PNG: stb could not write it");
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
