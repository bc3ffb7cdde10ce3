// The picture files of TakeImage: plain names in the application's data folder.
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/Files.h"
#include "engine/storage/Png.h"
#include "game/core/capture/TakeImage.h"

namespace bindery {
namespace {

// The name as a log line can show it: control characters would break the line.
std::string Printable(std::string_view name) {
    std::string shown(name);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return shown;
}

}  // namespace

std::optional<std::filesystem::path> TakeImage::PicturePath(std::string_view name) {
    if (!engine::IsPlainName(name)) {
        engine::LogError("Picture name '" + Printable(name) + "' is not a plain name; refused");
        return std::nullopt;
    }
    if (engine::Application::persistentDataPath.empty()) {
        engine::LogError("No data folder for the picture '" + std::string(name) + "'; refused");
        return std::nullopt;
    }
    return std::filesystem::path(engine::Application::persistentDataPath + "/" + std::string(name) + ".png");
}

bool TakeImage::SaveTexture(std::string_view name, const engine::Texture& texture) {
    const auto path = PicturePath(name);
    if (!path) return false;
    if (!texture.IsReadable()) {
        engine::LogError("Picture '" + std::string(name) + "': texture '" + texture.name + "' keeps no pixels; not saved");
        return false;
    }
    // The pixels are taken now; encoding and the disk wait on the writer's thread.
    engine::BackgroundWriter::Shared().SavePng(*path, texture.ToImage());
    return true;
}

std::shared_ptr<engine::Texture> TakeImage::LoadImage(std::string_view name) {
    const auto path = PicturePath(name);
    if (!path) return nullptr;
    std::optional<engine::Bitmap> bitmap = engine::LoadPng(*path);
    if (!bitmap) return nullptr;
    auto texture = std::make_shared<engine::Texture>(*bitmap);
    texture->name = std::string(name);
    texture->Apply();
    return texture;
}

}  // namespace bindery
