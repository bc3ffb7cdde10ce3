/*
 * Caches textures in a map that lives as long as the process. Take fills it in a batch with the
 * colours it lacks, and Get looks up a single colour, photographing it alone on a miss. Both build
 * their key from the booth's camera, so a changed picture size leads to a new photograph beside
 * the old one.
 */
#include "game/tools/painting/spray/SprayPhotos.h"

#include <map>
#include <set>
#include <tuple>

#include "engine/render/Device.h"

namespace bindery::SprayPhotos {
namespace {

// The colour's exact channels, the picture's size, and whether the null device took it.
using Key = std::tuple<float, float, float, float, int, int, bool>;

std::map<Key, std::shared_ptr<engine::Texture>>& Photos() {
    static std::map<Key, std::shared_ptr<engine::Texture>> photos;
    return photos;
}

Key KeyOf(const engine::Camera& camera, const engine::Color& color) {
    return {color.r, color.g, color.b, color.a, camera.PixelWidth(), camera.PixelHeight(),
            engine::Device::Current().IsNull()};
}

}  // namespace

void Take(TakeImage& booth, const std::vector<engine::Color>& colors) {
    const engine::Camera* camera = booth.camera.Get();
    if (!camera) return;  // Get logs it
    std::vector<engine::Color> missing;
    std::set<Key> asked;
    for (const engine::Color& color : colors) {
        const Key key = KeyOf(*camera, color);
        // The set drops repeats within one palette: red, blue, red with nothing stored yet asks
        // for red and blue only.
        if (!Photos().contains(key) && asked.insert(key).second) missing.push_back(color);
    }
    if (missing.empty()) return;
    std::vector<std::shared_ptr<engine::Texture>> photos = booth.GetImages(missing);
    // Photo i belongs to missing[i]. A null photo is not stored, so a later Get tries that colour
    // again.
    for (size_t i = 0; i < photos.size() && i < missing.size(); ++i)
        if (photos[i]) Photos().emplace(KeyOf(*camera, missing[i]), std::move(photos[i]));
}

std::shared_ptr<engine::Texture> Get(TakeImage& booth, const engine::Color& color) {
    const engine::Camera* camera = booth.camera.Get();
    if (!camera) return booth.GetImage(color);
    const Key key = KeyOf(*camera, color);
    auto it = Photos().find(key);
    if (it == Photos().end()) {
        std::shared_ptr<engine::Texture> photo = booth.GetImage(color);
        if (!photo) return nullptr;
        it = Photos().emplace(key, std::move(photo)).first;
    }
    return it->second;
}

void Clear() { Photos().clear(); }

}  // namespace bindery::SprayPhotos
