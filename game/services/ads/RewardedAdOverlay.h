#pragma once
// The ad a person watches on a desktop: a dimmed screen under a card that counts down
// `seconds` and then grants the reward, with a close button that ends it early without
// one. The content's prefab builds it (panel hidden), sets the fields and wires the
// close button to Close; the stand-in ad network (AdMediation) plays its ads on the
// first active overlay it finds in the loaded scenes.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace bindery {

class RewardedAdOverlay : public engine::Behaviour<RewardedAdOverlay> {
public:
    enum class Outcome { Rewarded, Closed };

    engine::Ref<engine::GameObject> panel;  // the dim and the card: shown only while an ad plays
    engine::Ref<engine::Transform> card;    // pops in when an ad starts
    engine::Ref<engine::Text> countdown;    // "Reward in 5"
    float seconds = 5.0f;           // how long an ad runs before it grants
    float selfCloseSeconds = 1.0f;  // when an ad that closes by itself does

    // Plays one ad. onEnd runs once, from this component's Update, with how the ad
    // ended; an ad cut off because the overlay is switched off ends Closed. False
    // (and onEnd dropped) while another ad plays.
    bool Play(bool closesByItself, std::function<void(Outcome)> onEnd);
    bool IsPlaying() const { return playing; }
    float Remaining() const { return remaining; }
    // What the close button does. The ad ends at this frame's Update; when the
    // countdown runs out in that same frame, it was watched to the end and grants.
    void Close();

    void Refs(engine::RefVisitor& visit) override { visit(panel, card, countdown); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void End(Outcome outcome);
    void ShowCountdown();

    std::function<void(Outcome)> onEnd;
    float remaining = 0.0f;
    float elapsed = 0.0f;
    bool playing = false;
    bool closesByItself = false;
    bool closeAsked = false;
};

}  // namespace bindery
