#pragma once
// Builds WAV files byte by byte, independently of EncodeWav, so that the reader is
// checked against the file layout itself and tests can corrupt any field.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace wavtest {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, std::uint16_t v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
}

inline void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}

inline void Set32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

inline void PutChunk(Bytes& b, const char* id, const Bytes& body) {
    b.insert(b.end(), id, id + 4);
    Put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2) b.push_back(0);
}

inline Bytes FmtBody(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    Bytes f;
    const std::uint16_t align = static_cast<std::uint16_t>(channels * bits / 8);
    Put16(f, tag);
    Put16(f, channels);
    Put32(f, rate);
    Put32(f, rate * align);
    Put16(f, align);
    Put16(f, bits);
    return f;
}

// RIFF header around already built chunks.
inline Bytes Riff(const Bytes& chunks) {
    Bytes b{'R', 'I', 'F', 'F'};
    Put32(b, static_cast<std::uint32_t>(4 + chunks.size()));
    b.insert(b.end(), {'W', 'A', 'V', 'E'});
    b.insert(b.end(), chunks.begin(), chunks.end());
    return b;
}

inline Bytes Wav(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                 const Bytes& data) {
    Bytes chunks;
    PutChunk(chunks, "fmt ", FmtBody(tag, channels, rate, bits));
    PutChunk(chunks, "data", data);
    return Riff(chunks);
}

inline Bytes Pcm16(std::initializer_list<std::int16_t> samples) {
    Bytes b;
    for (auto s : samples) Put16(b, static_cast<std::uint16_t>(s));
    return b;
}

inline Bytes Float32(std::initializer_list<float> samples) {
    Bytes b;
    for (float s : samples) {
        std::uint32_t u;
        std::memcpy(&u, &s, 4);
        Put32(b, u);
    }
    return b;
}

// Offsets in a file made by Wav(): header 12, fmt chunk 8 + 16, then data.
constexpr std::size_t kFmtSizeAt = 16;
constexpr std::size_t kChannelsAt = 22;
constexpr std::size_t kRateAt = 24;
constexpr std::size_t kAlignAt = 32;
constexpr std::size_t kDataSizeAt = 40;

}  // namespace wavtest
