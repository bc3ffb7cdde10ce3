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
    auto picture = std::make_shared<engine::Texture>(PaintSize, PaintSize, engine::TextureFormat::RGB24);
    picture->name = "Book Texture";
    auto* renderer = target ? target->GetComponent<engine::Renderer>() : nullptr;
    if (renderer && renderer->sharedMaterial()) {
        // Stamps of this very frame are not in the texture until the late update.
        if (auto* upload = target->GetComponent<PaintUpload>()) upload->Sync();
        if (std::shared_ptr<engine::Texture> source = renderer->sharedMaterial()->GetTexture("_MainTex");
            source && source->IsReadable()) {
            // The read starts at (0, 0) and spans the source; what falls outside is dropped.
            std::vector<engine::Color32> pixels(size_t(PaintSize) * PaintSize, engine::Color32{0, 0, 0, 255});
            const auto& from = source->GetPixels32();
            const int width = std::min(PaintSize, source->Width()), height = std::min(PaintSize, source->Height());
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    pixels[size_t(y) * PaintSize + size_t(x)] = from[size_t(y) * size_t(source->Width()) + size_t(x)];
            picture->SetPixels32(std::move(pixels));
        }
    }
    TextureScale::Point(*picture, ImageSize, ImageSize);
    picture->Apply();
    return picture;
}

}  // namespace bindery
