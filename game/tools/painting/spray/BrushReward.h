#pragma once
// BrushReward: the occasional offer of a new brush model. Every fifth counted start of
// a level with a stencil shows the panel with a randomly chosen brush; the player
// claims it by watching a rewarded ad, and the claimed brush replaces the default one
// under the spray can for the rest of the level. The count is kept in "CountShow", so
// it survives restarts of the app.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/play/BrushRewardApi.h"
#include "game/tools/painting/spray/Spray.h"

namespace bindery {

class BrushReward : public engine::Behaviour<BrushReward, BrushRewardApi> {
public:
    static constexpr int OfferEvery = 5;  // counted starts per offer
    static constexpr const char* ClaimPlacement = "Claim Brush";

    std::vector<engine::Ref<engine::GameObject>> brushes;  // templates that can be offered, each with BrushAnimation
    engine::Ref<Spray> spray;                    // receives a claimed brush
    engine::Ref<engine::GameObject> currentBrushes;  // the template offered now
    engine::Ref<engine::Transform> content;      // where the offered model shows in the panel
    engine::Ref<engine::GameObject> defaultBrush;  // the brush under the can, hidden on a claim
    std::vector<engine::Ref<engine::GameObject>> active;  // hidden while the offer shows

    // Level starts counted towards the next offer, straight through the preference store.
    static int CountShow();
    static void SetCountShow(int value);

    // Counts one start and shows the offer when it is due; isShow tells whether it did.
    void GetTry(bool& isShow) override;
    void GetTry();
    void ActiveObject(bool value);
    // Asks for a rewarded ad; only a granted reward hands the brush to the spray.
    void Claim();

    void Refs(engine::RefVisitor& visit) override {
        visit(brushes, spray, currentBrushes, content, defaultBrush, active);
    }

private:
    void Offer();
    void GiveBrush();
};

}  // namespace bindery
