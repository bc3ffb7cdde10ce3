#pragma once
// The scene's capture camera: photographs what it sees into a texture, and keeps such
// photographs as PNG files named "<data folder>/<name>.png". Names come from level ids
// and must be plain names; anything else is refused with one log line.
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace bindery {

class TakeImage : public engine::Behaviour<TakeImage> {
public:
    // Renders into its target texture (the screen without one), whose size is the size
    // of every capture.
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Renderer> renderer;   // tinted by GetImage, first material
    engine::Ref<engine::Renderer> renderer2;  // tinted too when present
    bool instance = false;                    // register as Instance when first active

    // The registered capture component; nullptr when there is none (or it is gone).
    static TakeImage* Instance() { return registered.Get(); }

    // One frame of the camera, read back from its target in one call, as a new RGBA
    // texture of the target's size. The active render target is left as it was.
    // nullptr, logged, without a camera.
    std::shared_ptr<engine::Texture> RTImage();
    // The models tinted with color, then RTImage(): the palette's spray can in a colour.
    std::shared_ptr<engine::Texture> GetImage(const engine::Color& color);
    // The models in each colour, in order, as pictures to show that keep no pixels: each
    // colour is drawn into a target of its own and copied to its picture on the GPU, so
    // nothing waits for the drawing (a read-back would wait for every frame still being
    // drawn). Without a target of its own the camera draws on the screen, and each
    // colour is GetImage as usual. Empty, logged, without a camera.
    std::vector<std::shared_ptr<engine::Texture>> GetImages(const std::vector<engine::Color>& colors);
    // RTImage() saved as the picture `name` (see SaveTexture); false, logged, when it
    // could not be taken or saved.
    bool Save(std::string_view name);

    // The picture `name` at its stored size; nullptr when there is no such file
    // (silently) or it does not decode (one line from the decoder).
    static std::shared_ptr<engine::Texture> LoadImage(std::string_view name);
    // Any readable texture saved as the picture `name`, replacing any earlier one: its
    // pixels are taken now and written atomically on the background writer, so the
    // frame does not wait for the encoder and the disk (a read waits for the write).
    // False, logged, for a refused name, no data folder or a texture that keeps no
    // pixels; a write that fails later is logged by the writer.
    static bool SaveTexture(std::string_view name, const engine::Texture& texture);
    // "<data folder>/<name>.png"; nothing, logged, for a name that is not plain or when
    // the application has no data folder.
    static std::optional<std::filesystem::path> PicturePath(std::string_view name);

    void Refs(engine::RefVisitor& visit) override { visit(camera, renderer, renderer2); }

protected:
    void Awake() override;

private:
    void Tint(const engine::Color& color);  // the models' first materials

    static inline engine::Ref<TakeImage> registered;
};

}  // namespace bindery
