/*
 * Switches the badge, its picture and its tick on and off, and fires emoji bursts timed by the
 * frame count.
 */
#include "game/play/Require.h"

#include "engine/core/Time.h"

namespace bindery {

void Require::Init(std::shared_ptr<engine::Sprite> sprite) {
    if (sticker) {
        sticker->sprite = std::move(sprite);
        sticker->gameObject().SetActive(true);
    }
    Show();
    SetNonDone();
}

void Require::Show() { gameObject().SetActive(true); }

void Require::Hide() { gameObject().SetActive(false); }

void Require::SetDone() {
    if (check) check->SetActive(true);
}

void Require::SetNonDone() {
    if (check) check->SetActive(false);
}

// With rate 5, frames 10 and 15 emit and 11 to 14 do not; rate is tested first, so % never divides
// by zero.
void Require::Emit(Emoji emoji) {
    // Spraying calls this every frame; the rate keeps the badge from spewing emoji.
    if (rate < 1 || engine::Time::frameCount % rate != 0) return;
    engine::ParticleSystem* burst = nullptr;
    if (emoji == Emoji::Happy) burst = particleHappy.Get();
    if (emoji == Emoji::Angry) burst = particleAngry.Get();
    if (burst) burst->Emit(emitCount);
}

}  // namespace bindery
