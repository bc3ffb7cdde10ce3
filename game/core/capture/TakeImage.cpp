/*
 * Photographs the capture camera's view, optionally after tinting the models. RTImage is the plain
 * path: render, read the pixels back, restore the active target; GetImage and Save build on it.
 * GetImages avoids the read-back by drawing each colour into a separate target and copying on the
 * GPU, and falls back to GetImage when the camera has no target texture.
 */
#include "game/core/capture/TakeImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/render/Device.h"
#include "engine/render/RenderTexture.h"

namespace bindery {

void TakeImage::Awake() {
    if (instance) registered = this;
}

std::shared_ptr<engine::Texture> TakeImage::RTImage() {
    if (!camera) {
        engine::LogError("TakeImage '" + gameObject().Name() + "': no capture camera; nothing captured");
        return nullptr;
    }
    // Texture::ReadPixels reads the active target; whoever set it gets it back.
    const std::shared_ptr<engine::RenderTexture> previous = engine::RenderTexture::Active();
    engine::RenderTexture::SetActive(camera->targetTexture);
    camera->Render();
    const int width = camera->PixelWidth(), height = camera->PixelHeight();
    auto picture = std::make_shared<engine::Texture>(width, height);
    picture->ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    picture->Apply();
    engine::RenderTexture::SetActive(previous);
    return picture;
}

// The colour stays on the materials afterwards, so a later RTImage shows the last tint.
void TakeImage::Tint(const engine::Color& color) {
    for (const engine::Ref<engine::Renderer>& model : {renderer, renderer2}) {
        if (!model) continue;
        if (std::shared_ptr<engine::Material> material = model->material()) material->color = color;
    }
}

std::shared_ptr<engine::Texture> TakeImage::GetImage(const engine::Color& color) {
    Tint(color);
    return RTImage();
}

std::vector<std::shared_ptr<engine::Texture>> TakeImage::GetImages(const std::vector<engine::Color>& colors) {
    if (!camera) {
        RTImage();  // says there is no camera, once
        return {};
    }
    std::vector<std::shared_ptr<engine::Texture>> pictures;
    const std::shared_ptr<engine::RenderTexture> own = camera->targetTexture;
    if (!own) {
        for (const engine::Color& color : colors) pictures.push_back(GetImage(color));
        return pictures;
    }
    std::vector<std::shared_ptr<engine::RenderTexture>> targets;
    for (const engine::Color& color : colors) {
        // The first colour reuses the camera's own target and the others get new ones of equal
        // size and depth: three colours create two.
        targets.push_back(targets.empty() ? own
                                          : std::make_shared<engine::RenderTexture>(own->Width(), own->Height(), own->HasDepth()));
        Tint(color);
        // The copies are made only after all the drawing, so a single shared target would leave
        // every picture with the last colour.
        camera->targetTexture = targets.back();
        camera->Render();
    }
    // Later captures draw into the camera's target and take their size from it, so its own one
    // must be back before returning.
    camera->targetTexture = own;
    for (const std::shared_ptr<engine::RenderTexture>& target : targets) {
        auto picture = std::make_shared<engine::Texture>(own->Width(), own->Height());
        picture->Apply(true);  // keeps no pixels: its GPU copy is the picture
        engine::Device::Current().CopyToTexture(*target, *picture);
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

bool TakeImage::Save(std::string_view name) {
    const std::shared_ptr<engine::Texture> picture = RTImage();
    // A null picture has already been logged by RTImage, and the short circuit keeps it from being
    // dereferenced.
    return picture && SaveTexture(name, *picture);
}

}  // namespace bindery
