#include "game/play/notebook/NoteBookController.h"

#include <algorithm>
#include <vector>

#include "engine/paint/ColorCounter.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/capture/TextureScale.h"
#include "game/play/notebook/PaintUpload.h"

namespace bindery {

namespace {
constexpr float MeasureSeconds = 1.0f;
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

std::int64_t NoteBookController::CountColor() {
    if (!counter) return 0;
    return engine::ColorCounter(color).Count(counter->BasePixels());
}

void NoteBookController::GetResult(std::function<void(float)> onComplete) {
    counting = true;
    engine::Ref<NoteBookController> self(this);
    // Matched to the notebook, so the measurement dies with it and never calls back.
    engine::Tweens::DelayedCall(MeasureSeconds,
                                [self, onComplete = std::move(onComplete)] {
                                    if (!self) return;
                                    const std::int64_t count = self->CountColor();
                                    self->counting = false;
                                    if (onComplete) onComplete(static_cast<float>(count) / MaxColor);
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
