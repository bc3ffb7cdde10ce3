#include "engine/storage/Png.h"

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

}  // namespace engine
