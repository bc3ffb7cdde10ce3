#include "game/play/notebook/NoteBookController.h"

#include <algorithm>
#include <vector>

#include "engine/paint/ColorCounter.h"
#include "engine/paint/SurfaceMap.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/capture/TextureScale.h"
#include "game/play/notebook/PaintUpload.h"

namespace bindery {

namespace {
constexpr float MeasureSeconds = 1.0f;
constexpr float TopFaceMinUp = 0.9f;  // the normal's up part above which a texel is on the top face
}

void NoteBookController::Awake() {
    if (!col) return;
    col->onChangeValue.AddListener([self = engine::Ref<NoteBookController>(this)](float covered) {
        if (self && self->fill) self->fill->fillAmount = covered;
    });
}

engine::Event<float>& NoteBookController::CoverChanged() { return col ? col->onChangeValue : noGrid; }

void NoteBookController::Active(bool value, bool value2) {
    if (paint) paint->SetActive(value);
    if (notPaint) notPaint->SetActive(value2);
}

const std::vector<std::uint8_t>& NoteBookController::TopFace() {
    if (!topFace.empty() || !counter) return topFace;
    const engine::SurfaceMap* surface = counter->Surface();
    if (!surface) return topFace;
    topFace.assign(surface->Texels().size(), 0);
    topFaceCount = 0;
    for (size_t i = 0; i < topFace.size(); ++i) {
        const engine::SurfaceMap::Texel& texel = surface->Texels()[i];
        // Rounded edges lean away from up; only what faces the camera from above counts.
        if (!texel.Empty() && !texel.padded && texel.Normal().y > TopFaceMinUp) {
            topFace[i] = 1;
            ++topFaceCount;
        }
    }
    return topFace;
}

std::int64_t NoteBookController::TopFaceTexels() {
    TopFace();
    return topFaceCount;
}

std::int64_t NoteBookController::CountColor() {
    if (!counter) return 0;
    const std::vector<std::uint8_t>& face = TopFace();
    return engine::ColorCounter(color).Count(counter->BasePixels(), face);
}

void NoteBookController::GetResult(std::function<void(float)> onComplete) {
    counting = true;
    engine::Ref<NoteBookController> self(this);
    // Matched to the notebook, so the measurement dies with it and never calls back.
    engine::Tweens::DelayedCall(MeasureSeconds,
                                [self, onComplete = std::move(onComplete)] {
                                    if (!self) return;
                                    const std::int64_t count = self->CountColor();
                                    const std::int64_t face = self->TopFaceTexels();
                                    self->counting = false;
                                    const float covered = face > 0 ? static_cast<float>(count) / static_cast<float>(face) : 0.0f;
                                    if (onComplete) onComplete(covered);
                                })
        .SetTarget(InstanceId().Key(), [self] { return bool(self); });
}

std::shared_ptr<engine::Texture> NoteBookController::GetImage() {
    auto picture = std::make_shared<engine::Texture>(ImageSize, ImageSize, engine::TextureFormat::RGB24);
    picture->name = "Book Texture";
    auto* renderer = target ? target->GetComponent<engine::Renderer>() : nullptr;
    if (renderer && renderer->sharedMaterial()) {
        // Stamps of this very frame are not in the texture until the late update.
        if (auto* upload = target->GetComponent<PaintUpload>()) upload->Sync();
        if (std::shared_ptr<engine::Texture> source = renderer->sharedMaterial()->GetTexture("_MainTex");
            source && source->IsReadable())
            TextureScale::Point(PaintSizedPixels(*source), PaintSize, PaintSize, *picture, ImageSize, ImageSize);
    }
    // Without a readable cover the picture stays black: what a blank read scales to.
    picture->Apply();
    return picture;
}

std::span<const engine::Color32> NoteBookController::PaintSizedPixels(const engine::Texture& source) {
    const std::vector<engine::Color32>& from = source.GetPixels32();
    if (source.Width() == PaintSize && source.Height() == PaintSize) return from;
    // The read starts at (0, 0) and spans PaintSize each way; what falls outside the
    // source is opaque black, what the source has beyond it is dropped.
    canvas.assign(size_t(PaintSize) * PaintSize, engine::Color32{0, 0, 0, 255});
    const int width = std::min(PaintSize, source.Width()), height = std::min(PaintSize, source.Height());
    for (int y = 0; y < height; ++y)
        std::copy_n(&from[size_t(y) * size_t(source.Width())], width, &canvas[size_t(y) * PaintSize]);
    return canvas;
}

}  // namespace bindery
