/*
 * Turns WAV bytes into float samples, and clips back into WAV bytes. DecodeWav checks the RIFF
 * header, walks the chunks noting where 'fmt ' and 'data' lie, and only then has ParseFormat vet
 * the format, so the two may come in either order. Every check comes before the samples are
 * allocated, and each refusal fills in error and returns nullopt. EncodeWav lays out a fixed
 * 44-byte header and the samples in one buffer through Writer.
 */
#include "engine/audio/Wav.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixFormat.h"

namespace engine {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::uint32_t kMaxSampleRate = 384000;

// No bounds check here or in U32, Is and ChunkId: callers make sure the bytes exist first.
std::uint16_t U16(Bytes b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); }

std::uint32_t U32(Bytes b, std::size_t at) {
    // Widened before shifting, since a byte of 128 or more shifted by 24 would not fit an int.
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

bool Is(Bytes b, std::size_t at, const char (&tag)[5]) { return std::memcmp(b.data() + at, tag, 4) == 0; }

// A chunk id fit for a log line, whatever bytes the file holds.
std::string ChunkId(Bytes b, std::size_t at) {
    std::string id;
    for (std::size_t i = 0; i < 4; ++i) id += (b[at + i] >= 32 && b[at + i] < 127) ? char(b[at + i]) : '?';
    return id;
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    std::uint32_t sampleRate = 0;
    int blockAlign = 0;
    int bits = 0;
};

// A returned format has 1 or 2 channels, samples of 8, 16 or 32 bits and a nonzero block align,
// which DecodeWav relies on when it divides.
std::optional<Format> ParseFormat(Bytes fmt, std::string& error) {
    if (fmt.size() < 16) {
        error = "'fmt ' chunk is too short (" + std::to_string(fmt.size()) + " bytes)";
        return std::nullopt;
    }
    Format f{U16(fmt, 0), U16(fmt, 2), U32(fmt, 4), U16(fmt, 12), U16(fmt, 14)};
    if (f.tag == kFormatExtensible) {
        // The real format is the first two bytes of the sub-format GUID.
        if (fmt.size() < 40) {
            error = "extensible 'fmt ' chunk is too short (" + std::to_string(fmt.size()) + " bytes)";
            return std::nullopt;
        }
        f.tag = U16(fmt, 24);
    }
    if (f.channels == 0) {
        error = "zero channels";
        return std::nullopt;
    }
    if (f.channels > 2) {
        error = std::to_string(f.channels) + " channels; only mono and stereo are supported";
        return std::nullopt;
    }
    if (f.sampleRate == 0 || f.sampleRate > kMaxSampleRate) {
        error = "sample rate " + std::to_string(f.sampleRate) + " Hz is out of range";
        return std::nullopt;
    }
    const bool pcm = f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16);
    const bool flt = f.tag == kFormatFloat && f.bits == 32;
    if (!pcm && !flt) {
        error = "unsupported sample format (tag " + std::to_string(f.tag) + ", " + std::to_string(f.bits) +
                " bits); PCM 8/16 bit and float 32 bit are read";
        return std::nullopt;
    }
    if (f.blockAlign != f.channels * f.bits / 8) {
        error = "block align " + std::to_string(f.blockAlign) + " does not match " +
                std::to_string(f.channels) + " channels of " + std::to_string(f.bits) + " bits";
        return std::nullopt;
    }
    return f;
}

// PCM maps to [-1, 1): 8-bit 0, 128 and 255 become -1, 0 and about 0.992, and 16-bit -32768
// becomes -1. Floats pass through as stored, even beyond that range.
float DecodeSample(Bytes data, std::size_t at, const Format& f) {
    switch (f.bits) {
        case 8: return (data[at] - 128) / 128.0f;  // 8-bit WAV is unsigned
        case 16: return static_cast<std::int16_t>(U16(data, at)) / 32768.0f;
        default: return std::bit_cast<float>(U32(data, at));
    }
}

// Little-endian writes into a buffer sized up front.
class Writer {
public:
    // The size must cover all that will be written: writes go by index and never grow the buffer.
    explicit Writer(std::size_t size) : bytes(size) {}
    void Tag(const char (&tag)[5]) {
        std::memcpy(bytes.data() + at, tag, 4);
        at += 4;
    }
    void U16(std::uint16_t v) {
        for (int i = 0; i < 2; ++i) bytes[at++] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at++] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    std::vector<std::uint8_t> bytes;

private:
    std::size_t at = 0;
};

}  // namespace

std::optional<WavData> DecodeWav(Bytes bytes, std::string& error) {
    if (bytes.size() < 12) {
        error = "too short for a RIFF header (" + std::to_string(bytes.size()) + " bytes)";
        return std::nullopt;
    }
    if (!Is(bytes, 0, "RIFF") || !Is(bytes, 8, "WAVE")) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    const std::uint32_t riffSize = U32(bytes, 4);
    // The size counts from byte 8, so it holds at least the 4 bytes of 'WAVE'. Bytes after the
    // RIFF chunk are allowed and ignored.
    if (riffSize < 4 || riffSize > bytes.size() - 8) {
        error = "RIFF size " + std::to_string(riffSize) + " does not fit the file's " +
                std::to_string(bytes.size()) + " bytes";
        return std::nullopt;
    }

    const std::size_t end = 8 + std::size_t(riffSize);
    std::optional<Bytes> fmt, data;
    for (std::size_t pos = 12; pos + 8 <= end;) {
        const std::size_t body = pos + 8;
        const std::uint32_t size = U32(bytes, pos + 4);
        const std::string id = ChunkId(bytes, pos);
        // Compared with what is left rather than adding size to body, so a huge size cannot wrap
        // around. The loop condition keeps body at or below end.
        if (size > end - body) {
            error = "chunk '" + id + "' size " + std::to_string(size) + " runs past the end (" +
                    std::to_string(end - body) + " bytes left)";
            return std::nullopt;
        }
        // Unprintable bytes became '?', which neither name contains, so a garbled id cannot match.
        // Other chunks are skipped.
        if (id == "fmt " || id == "data") {
            auto& slot = id == "fmt " ? fmt : data;
            if (slot) {
                error = "two '" + id + "' chunks";
                return std::nullopt;
            }
            slot = bytes.subspan(body, size);
        }
        // A body of 5 bytes advances by 6. If the last chunk lacks its pad byte, pos lands one
        // past end and the loop simply stops.
        pos = body + size + (size & 1);  // chunks are padded to an even size
    }
    if (!fmt || !data) {
        error = !fmt ? "no 'fmt ' chunk" : "no 'data' chunk";
        return std::nullopt;
    }

    auto format = ParseFormat(*fmt, error);
    if (!format) return std::nullopt;
    if (data->size() % format->blockAlign != 0) {
        error = "data size " + std::to_string(data->size()) + " is not a whole number of " +
                std::to_string(format->blockAlign) + "-byte frames";
        return std::nullopt;
    }
    if (data->empty()) {
        error = "no sample frames";
        return std::nullopt;
    }

    WavData wav{format->channels, static_cast<int>(format->sampleRate), {}};
    const std::size_t bytesPerSample = format->bits / 8;
    wav.samples.resize(data->size() / bytesPerSample);
    for (std::size_t i = 0; i < wav.samples.size(); ++i)
        wav.samples[i] = DecodeSample(*data, i * bytesPerSample, *format);
    return wav;
}

std::vector<std::uint8_t> EncodeWav(const AudioClip& clip, WavEncoding encoding) {
    const auto samples = clip.Samples();
    const bool pcm = encoding == WavEncoding::Pcm16;
    const std::uint16_t bits = pcm ? 16 : 32;
    const std::uint16_t blockAlign = MixFormat::channels * bits / 8;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * (bits / 8));

    // 44 is 12 bytes of RIFF header, 24 of 'fmt ' chunk and 8 of 'data' header. The RIFF size
    // leaves out its own first 8 bytes, hence 36 below. Samples take 2 or 4 bytes, so the data
    // never needs a pad byte.
    Writer out(44 + dataSize);
    out.Tag("RIFF");
    out.U32(36 + dataSize);
    out.Tag("WAVE");
    out.Tag("fmt ");
    out.U32(16);
    out.U16(pcm ? kFormatPcm : kFormatFloat);
    out.U16(MixFormat::channels);
    out.U32(MixFormat::sampleRate);
    out.U32(MixFormat::sampleRate * blockAlign);
    out.U16(blockAlign);
    out.U16(bits);
    out.Tag("data");
    out.U32(dataSize);
    for (float s : samples) {
        if (pcm) {
            // Samples out of range would wrap round in the 16-bit cast and be heard as loud
            // clicks; 1 becomes 32767 and -1 becomes -32767.
            const float clamped = std::clamp(s, -1.0f, 1.0f);
            out.U16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0f))));
        } else {
            out.U32(std::bit_cast<std::uint32_t>(s));
        }
    }
    // A member of a local is not moved implicitly, so without std::move the buffer would be
    // copied.
    return std::move(out.bytes);
}

}  // namespace engine
