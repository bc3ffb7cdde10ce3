/*
 * Pays out a finished level once and stages the payout on screen. Awake saves the photograph,
 * shows the wallet and rolls a preset bonus; after that Next pays the base reward, or one of the
 * Claim overloads pays a bonus through ClaimBonus. These paths share the claimed flag, so the
 * first one to run shuts out the rest. CreditCoins stores the money at once, and the flying coins
 * and counting labels only illustrate it. Callbacks that use scene objects hold Refs and test them
 * when they fire.
 */
#include "game/results/WinPanel.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/Cooldown.h"
#include "game/core/Storage.h"
#include "game/core/audio/SoundManager.h"
#include "game/levels/LevelManager.h"
#include "game/play/GameState.h"
#include "game/results/CoinText.h"
#include "game/services/ads/AdManager.h"

namespace bindery {

using engine::Ref;

void CreditCoins(int amount, std::string_view how) {
    const int balance = Storage::Coin() + amount;
    Storage::SetCoin(balance);
    engine::Log("Coins +" + std::to_string(amount) + " (" + std::string(how) + "), balance " +
                std::to_string(balance));
}

namespace {

// "00", "07", "20": the base reward's counter keeps two digits.
std::string TwoDigits(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", engine::Mathf::RoundToInt(value));
    return text;
}

void SetText(const Ref<engine::TextMesh>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

// The level was recorded won at the win; here it gets its photograph and its reward.
void WinPanel::Awake() {
    Save();
    SetText(allCoin, CoinText(Storage::Coin()));
    SetReward();
}

void WinPanel::Save() {
    GameState* game = gameState.Get();
    TakeImage* camera = takeImage.Get();
    if (!game || !game->level || !camera) return;
    // A level with the id "cat" is saved under "cat_image_done".
    camera->Save(game->level->id + DoneImageSuffix);
}

void WinPanel::SetReward() {
    // The upper bound is exclusive: the factor is 2, 3 or 4. A claim from the multiplier button
    // replaces this value later.
    bonusCoin = BaseCoin * engine::Random::Range(2, 5);
    SetText(coin, CoinText(0));
    // The X2 button says what it pays: the preset bonus and its multiple.
    SetText(coinBonus, CoinText(bonusCoin));
    SetText(bonusText, "X" + std::to_string(bonusCoin / BaseCoin));
    auto shown = std::make_shared<float>(0.0f);
    engine::Tweens::To([shown] { return *shown; },
                       [shown, label = coin](float value) {
                           *shown = value;
                           SetText(label, CoinSprite + TwoDigits(value));
                       },
                       static_cast<float>(BaseCoin), CountUpSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(InstanceId().Key(), [self = Ref<WinPanel>(this)] { return bool(self); });
    if (BonusButton* bonus = buttonBonus.Get())
        bonus->Init(BaseCoin, [self = Ref<WinPanel>(this)](int amount) {
            if (self) self->Claim(amount);
        });
}

void WinPanel::WatchVideo() {
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    // The ad outlasts this call, and the panel may be gone when the reward arrives, so the
    // callback holds a Ref instead of a bare this.
    ads->ShowAdRewarded([self = Ref<WinPanel>(this)] {
        if (self) self->Claim();
    });
}

void WinPanel::Claim() {
    if (claimed) return;
    ClaimBonus();
}

void WinPanel::Claim(int amountCoin) {
    // Checked before bonusCoin is touched, so a late reward cannot alter the amount of a claim
    // already made.
    if (claimed) return;
    bonusCoin = amountCoin;
    ClaimBonus();
}

void WinPanel::ClaimBonus() {
    // Set before anything else, so that a call to Next during the wait for the hub adds no second
    // payment.
    claimed = true;
    if (AdManager* ads = AdManager::Instance()) ads->ReportEventAds(AdsType::AdReward, Placement);
    for (const Ref<engine::Button>& b : {buttonContinue, buttonX2})
        if (b) b->SetInteractable(false);
    // One claim a panel: the multiplier goes dark with the others.
    if (BonusButton* bonus = buttonBonus.Get()) bonus->SetInteract(false);
    Cooldown::Create(
        HubDelay,
        [] {
            if (LevelManager* manager = LevelManager::Instance()) manager->BackToRoom();
        },
        "", false);
    const int coins = engine::Random::Range(MinCoins, MaxCoins + 1);
    // Must be read before the credit. With 100 in the wallet and a bonus of 60 the label counts
    // from 100 to 160; read afterwards, it would run from 160 to 220.
    const int countFrom = Storage::Coin();
    CreditCoins(bonusCoin, "bonus");
    SetText(coinBonus, CoinText(bonusCoin));
    SetText(bonusText, "X" + std::to_string(bonusCoin / BaseCoin));
    for (int i = 0; i < coins; ++i) LaunchCoin(i, countFrom, bonusCoin);
}

void WinPanel::LaunchCoin(int index, int countFrom, int amount) {
    engine::RectTransform* prefab = coinPrefabs.Get();
    engine::RectTransform* label = coin.Get() ? coin->rectTransform() : nullptr;
    // Without these the coin is skipped, but the payment stands: ClaimBonus has stored it before
    // the first launch.
    if (!prefab || !label || !start || !end) return;
    engine::GameObject& clone = engine::Instantiate(prefab->gameObject(), label->Parent());
    auto* rect = dynamic_cast<engine::RectTransform*>(&clone.transform());
    if (!rect) return;
    rect->SetAnchoredPosition(start->AnchoredPosition() + engine::Random::InsideUnitCircle() * CoinSpread);
    clone.SetActive(true);
    const engine::Vector3 size = prefab->LocalScale();
    rect->SetLocalScale(engine::Vector3::zero);
    const float grow = engine::Random::Range(1.0f, 3.0f) * 0.1f;
    // Local copies for the nested callbacks: naming the members there would make [=] capture the
    // panel itself, which may be destroyed before the coins land.
    Ref<engine::RectTransform> flying(rect);
    Ref<engine::RectTransform> target = end;
    Ref<engine::TextMesh> wallet = allCoin;
    engine::DOScale(*rect, size, grow).OnComplete([=] {
        if (!flying || !target) return;
        // Coins leave one after another: coin 0 waits 0.25 s after growing, coin 13 waits 0.9 s.
        // At the slowest, 0.3 s of growing, 0.9 s of waiting and 1 s of flight make 2.2 s, inside
        // the 2.5 s of HubDelay.
        engine::DOJump(*flying, target->Position(), CoinJumpPower, 1, CoinFlySeconds)
            .SetEase(engine::Ease::Linear)
            .SetDelay(0.25f + 0.05f * static_cast<float>(index))
            .OnComplete([=] {
                if (index == 0) {
                    // The wallet counts up when the first coin launched lands.
                    auto shown = std::make_shared<float>(static_cast<float>(countFrom));
                    engine::Tweens::To([shown] { return *shown; },
                                       [shown, wallet](float value) {
                                           *shown = value;
                                           SetText(wallet, CoinText(engine::Mathf::RoundToInt(value)));
                                       },
                                       static_cast<float>(countFrom + amount), WalletCountSeconds)
                        .SetEase(engine::Ease::Linear);
                }
                if (flying) engine::Destroy(flying->gameObject());
            });
    });
}

void WinPanel::Next() {
    if (claimed) return;
    claimed = true;
    CreditCoins(BaseCoin, "continue");
    if (LevelManager* manager = LevelManager::Instance()) manager->BackToRoom();
}

// The index picks the badge the star leaves from and its sound; currentIndex picks the slot, so
// slots fill in call order. A refused call uses up no slot.
void WinPanel::CreateStar(int index) {
    engine::GameObject* prefab = star.Get();
    if (!prefab || currentIndex >= static_cast<int>(pos.size()) || index < 0 ||
        index >= static_cast<int>(image.size()))
        return;
    engine::Transform* slot = pos[static_cast<size_t>(currentIndex)].Get();
    Reaction* badge = image[static_cast<size_t>(index)].Get();
    if (!slot || !badge) return;
    engine::GameObject& clone = engine::Instantiate(*prefab, Ref<engine::Transform>(slot));
    // The clone is a child of the slot, so it is first put at the badge in world space; the tween
    // to local zero then carries it from there to the slot.
    clone.transform().SetPosition(badge->GetPos());
    const engine::AudioClip* clip =
        index < static_cast<int>(audioClips.size()) ? &audioClips[static_cast<size_t>(index)] : nullptr;
    engine::AudioClip sound = clip ? *clip : engine::AudioClip{};
    engine::DOLocalMove(clone.transform(), engine::Vector3::zero, StarFlySeconds).OnComplete([sound] {
        if (SoundManager* manager = SoundManager::Instance()) manager->PlayOneShot(sound);
    });
    clone.SetActive(true);
    ++currentIndex;
}

}  // namespace bindery
