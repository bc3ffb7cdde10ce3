#include "game/tools/painting/spray/SprayPhotos.h"

#include <map>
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

}  // namespace

std::shared_ptr<engine::Texture> Get(TakeImage& booth, const engine::Color& color) {
    const engine::Camera* camera = booth.camera.Get();
    if (!camera) return booth.GetImage(color);
    const Key key{color.r, color.g, color.b, color.a, camera->PixelWidth(), camera->PixelHeight(),
                  engine::Device::Current().IsNull()};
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
