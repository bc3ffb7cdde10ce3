#pragma once
// Builds PNG files chunk by chunk, so that tests can make exactly the broken or
// unusual files they need (libpng would refuse to write most of them).
#include <cstdint>
#include <string>
#include <string_view>

#include <zlib.h>

namespace engine::test {

inline void AppendU32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

inline std::string Chunk(std::string_view type, std::string_view data) {
    std::string out;
    AppendU32(out, static_cast<std::uint32_t>(data.size()));
    std::string body = std::string(type) + std::string(data);
    out += body;
    AppendU32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
    return out;
}

inline std::string Ihdr(std::uint32_t width, std::uint32_t height, int bitDepth, int colorType) {
    std::string data;
    AppendU32(data, width);
    AppendU32(data, height);
    data += static_cast<char>(bitDepth);
    data += static_cast<char>(colorType);
    data += std::string(3, '\0');  // deflate, adaptive filtering, not interlaced
    return Chunk("IHDR", data);
}

inline std::string Deflate(std::string_view raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
              static_cast<uLong>(raw.size()), 9);
    out.resize(size);
    return out;
}

inline const std::string kSignature("\x89PNG\r\n\x1a\n", 8);

// A whole file: signature, IHDR, the extra chunks, one IDAT of `rows` (each row
// already led by its filter byte) and IEND.
inline std::string PngFile(std::uint32_t width, std::uint32_t height, int bitDepth, int colorType,
                           std::string_view rows, std::string_view extraChunks = "") {
    return kSignature + Ihdr(width, height, bitDepth, colorType) + std::string(extraChunks) +
           Chunk("IDAT", Deflate(rows)) + Chunk("IEND", "");
}

}  // namespace engine::test
