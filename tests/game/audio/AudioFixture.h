#pragma once
// A fresh run for the audio and settings components: an empty preference store, the
// world wired as the app wires it (input, pointer dispatch, tweens), a portrait screen
// at the canvas's reference size (one unit = one pixel), and ears on the main mixer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixFormat.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/audio/VibrateManager.h"

namespace bindery::test {

// A clip of one constant sample value, long enough for one Heard() and a little more.
inline engine::AudioClip Tone(float value, int frames = 2 * engine::Mixer::kGlideFrames + 16) {
    return engine::AudioClip::FromFloat("tone", std::vector<float>(static_cast<size_t>(frames), value), 1,
                                        engine::MixFormat::sampleRate);
}

// The last left sample of the next `frames` frames of the main mixer.
inline float Heard(int frames = 2 * engine::Mixer::kGlideFrames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    engine::Mixer::Main().Mix(out);
    return out[out.size() - 2];
}

class AudioFixture : public ::testing::Test {
protected:
    AudioFixture() {
        engine::logging::SetStderr(false);
        engine::Prefs::Close();
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        StartRun();
    }
    ~AudioFixture() override {
        EndRun();
        engine::Prefs::Close();
        engine::Screen::width = 720;
        engine::Screen::height = 1280;
        engine::logging::SetStderr(true);
    }

    // Quits this run and launches the next one on the same preference store.
    void Restart() {
        EndRun();
        StartRun();
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) world->Frame(1.0f / 60.0f);
    }
    void Seconds(float seconds) { Frame(static_cast<int>(seconds * 60.0f + 0.5f)); }
    void Tap(engine::Vector2 p) {
        engine::Input::QueuePointer(engine::Input::PointerAction::Down, p);
        Frame();
        engine::Input::QueuePointer(engine::Input::PointerAction::Up, p);
        Frame();
    }

    engine::RectTransform& MakeCanvas() {
        engine::RectTransform& root = engine::CreateUIObject("Canvas");
        root.gameObject().AddComponent<engine::Canvas>();
        return root;
    }
    // A pointer-catching box whose centre sits at `center` on the screen.
    engine::RectTransform& Box(const char* name, engine::RectTransform& parent, engine::Vector2 center,
                               engine::Vector2 size) {
        engine::RectTransform& rect = engine::CreateUIObject(name, engine::Ref<engine::Transform>(&parent));
        rect.SetAnchors(engine::Vector2::zero, engine::Vector2::zero);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(center);
        rect.gameObject().AddComponent<engine::Image>();
        return rect;
    }

    std::unique_ptr<engine::World> world;

private:
    void StartRun() {
        engine::Application::Reset();
        engine::Time::Reset();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        SoundManager::ResetStatics();
        VibrateManager::ResetStatics();
        Heard(4096);  // sounds left over from the last run fade out
        world = std::make_unique<engine::World>();
        world->AddHook(engine::FramePhase::Input, [] { engine::Input::BeginFrame(1.0f / 60.0f); });
        engine::EventSystem::Install(*world);
        world->AddHook(engine::FramePhase::PostUpdate, [] { engine::Tweens::Update(engine::Time::deltaTime); });
        world->RegisterScene("Empty", [](engine::Scene&) {});
        world->LoadScene("Empty");
    }
    void EndRun() {
        engine::Application::NotifyQuitting();
        engine::Tweens::KillAll();
        world.reset();
        engine::Input::Reset();
        engine::EventSystem::Reset();
    }
};

}  // namespace bindery::test
