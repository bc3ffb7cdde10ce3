#pragma once
// The win panel: shown by level play's win event list once the notebook has posed. The
// win itself (counted, done, gallery slot, binding) was recorded at the moment of the
// win (WinRecord); the panel photographs the finished notebook, shows the reward and
// offers three ways out:
//   continue     +20 coins, the hub at once
//   X2           a rewarded ad for the preset bonus (40, 60 or 80)
//   multiplier   stop the swinging marker, a rewarded ad for 20 x its zone (40 to 100)
// A claim pays the bonus alone (never the 20 as well) at the moment of the reward, sends
// 10 to 14 coins flying into the wallet label while it counts up, and loads the hub 2.5 s
// later. Only one claim is paid per panel; an ad not watched to the end pays nothing.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMesh.h"
#include "game/core/capture/TakeImage.h"
#include "game/results/BonusButton.h"
#include "game/results/Reaction.h"

namespace bindery {

class GameState;

class WinPanel : public engine::Behaviour<WinPanel> {
public:
    static constexpr int BaseCoin = 20;
    static constexpr float CountUpSeconds = 1.0f;     // the base reward's counter
    static constexpr float HubDelay = 2.5f;           // a claim to the hub
    static constexpr int MinCoins = 10, MaxCoins = 14;  // coins that fly, inclusive
    static constexpr float CoinSpread = 100.0f;       // around `start`, in canvas units
    static constexpr float CoinFlySeconds = 1.0f;
    static constexpr float CoinJumpPower = 0.03f;
    static constexpr float WalletCountSeconds = 0.55f;
    static constexpr float StarFlySeconds = 0.5f;
    static constexpr const char* Placement = "BonusCoin";
    static constexpr const char* DoneImageSuffix = "_image_done";

    std::vector<engine::Ref<Reaction>> image;  // the result badges
    engine::Ref<GameState> gameState;
    std::vector<engine::Ref<engine::Transform>> pos;  // the star slots, filled in order
    int currentIndex = 0;
    engine::Ref<engine::GameObject> star;  // template
    std::vector<engine::AudioClip> audioClips;  // per badge: a star from it lands
    engine::Ref<engine::TextMesh> coin;       // the base reward's counter
    engine::Ref<engine::TextMesh> coinBonus;
    engine::Ref<engine::TextMesh> bonusText;
    engine::Ref<engine::TextMesh> allCoin;    // the wallet on the panel
    engine::Ref<engine::RectTransform> coinPrefabs;  // one flying coin (template)
    engine::Ref<engine::RectTransform> start;
    engine::Ref<engine::RectTransform> end;
    engine::Ref<TakeImage> takeImage;
    engine::Ref<engine::Button> buttonContinue;
    engine::Ref<engine::Button> buttonX2;
    engine::Ref<BonusButton> buttonBonus;
    int bonusCoin = 0;

    void SetReward();
    void WatchVideo();
    void Claim();
    void Claim(int amountCoin);
    void Save();
    void Next();
    void CreateStar(int index);

    void Refs(engine::RefVisitor& visit) override {
        visit(image, gameState, pos, star, coin, coinBonus, bonusText, allCoin, coinPrefabs, start, end,
              takeImage, buttonContinue, buttonX2, buttonBonus);
    }

protected:
    void Awake() override;

private:
    void ClaimBonus();
    void LaunchCoin(int index, int countFrom, int amount);
    bool claimed = false;
};

// Adds to the wallet and logs the credit ("Coins +20 (continue), balance 140"), the
// line a run's coin ledger is checked against.
void CreditCoins(int amount, std::string_view how);

}  // namespace bindery
