/*
 * Connects picture files on disk with the in-memory PNG codec: saving encodes first and touches
 * the disk only once that has succeeded, while loading flushes queued writes, reads the whole file
 * and decodes it. The size reader stands apart and looks at header bytes alone.
 */
#include "engine/storage/Png.h"

#include <cstdint>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/Files.h"

namespace engine {

bool SavePng(const std::filesystem::path& path, const Bitmap& image) {
    auto bytes = EncodePng(image);
    if (!bytes) return false;  // EncodePng said why
    if (WriteFileAtomic(path, *bytes)) return true;
    LogWarning("Cannot write the picture " + path.string());
    return false;
}

std::optional<Bitmap> LoadPng(const std::filesystem::path& path) {
    BackgroundWriter::Shared().Flush();  // a picture still queued would read as its older self
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    auto bytes = ReadFile(path);
    if (!bytes) {
        LogWarning("Cannot read the picture " + path.string());
        return std::nullopt;
    }
    return DecodePng(*bytes, path.string());
}

std::optional<PngSize> ReadPngSize(std::string_view bytes) {
    // Signature (8 bytes), then the IHDR chunk: length (4), type (4), width (4), height (4).
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach exactly to the end of the height field, so substr(12, 4) and word(20) stay in
    // range.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    auto word = [&](std::size_t at) {
        std::uint32_t v = 0;
        // PNG numbers are big-endian: 00 00 02 80 gives 640. Without the unsigned cast a byte from
        // 0x80 up could sign-extend over the higher bits.
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    const std::uint32_t width = word(16), height = word(20);
    // PNG limits a side to 2^31 - 1, which also makes the casts to int below lossless.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return std::nullopt;
    return PngSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace engine
