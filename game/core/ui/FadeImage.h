#pragma once
// The scene's full-screen fader, a UI image over everything. Fading in clears it (the
// scene shows, taps pass through); fading out covers the scene and swallows every tap
// meant for the controls beneath.
//
// A scene opening with autoFadeIn stays covered while the renderer's warm-up is
// pending (engine/render/Warmup.h), so no one sees the frames it slows.
//
// Each fade replaces a fade still running. onComplete, when given, runs once at the
// end of the fade; without an image there is nothing to fade and it runs on the next
// tween update.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace bindery {

class FadeImage : public engine::Behaviour<FadeImage> {
public:
    static constexpr float AutoFadeInSeconds = 0.5f;

    bool autoFadeIn = false;  // FadeIn(0.5) when the fader first becomes active
    engine::Ref<engine::Image> image;

    // The fader of the current scene (the one created last); nullptr once it is gone.
    static FadeImage* Instance() { return instance.Get(); }

    // Opaque white at once, then alpha to 0 over duration; taps pass through at once.
    void FadeIn(float duration, std::function<void()> onComplete = {});
    // Taps are caught at once; alpha to 1 over duration.
    void FadeOut(float duration, std::function<void()> onComplete = {});

    void Refs(engine::RefVisitor& visit) override { visit(image); }

protected:
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

private:
    void Fade(float alpha, float duration, std::function<void()> onComplete);

    bool waitingForWarmup = false;
    static inline engine::Ref<FadeImage> instance;
};

}  // namespace bindery
