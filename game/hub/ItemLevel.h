#pragma once
// One row of the level list: a level on the left and, unless the list has run out, one
// on the right. A done level shows its finished snapshot and cannot be chosen again;
// the others show their silhouette (a legend's is a question mark), their special
// and legend labels, and an ad badge while an ad must unlock them first.
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Sprite.h"
#include "game/levels/Level.h"

namespace bindery {

class LevelScroller;

class ItemLevel : public engine::Behaviour<ItemLevel, engine::RowView> {
public:
    static constexpr float FadeSeconds = 0.5f;
    static constexpr const char* Placement = "UnlockLevel";

    engine::Ref<engine::Image> image, image2;          // silhouette while not done
    engine::Ref<engine::Image> imageDone, imageDone2;  // the finished snapshot
    engine::Ref<engine::Button> button, button2;
    engine::Ref<engine::GameObject> ads, ads2;
    engine::Ref<engine::GameObject> labelSpecial, labelSpecial2;
    engine::Ref<engine::GameObject> labelLegend, labelLegend2;
    std::function<void(const std::shared_ptr<Level>&)> onClick, onClick2;
    engine::Ref<LevelScroller> levelScroller;
    std::shared_ptr<Level> level, level2;
    std::shared_ptr<engine::Sprite> questionImage;  // a legend level's picture until done

    void LoadData(std::shared_ptr<Level> left, std::shared_ptr<Level> right);
    // Starts the level, after a rewarded ad when one must unlock it first.
    void OnClick(const std::shared_ptr<Level>& chosen);

    void Refs(engine::RefVisitor& visit) override {
        visit(image, image2, imageDone, imageDone2, button, button2, ads, ads2);
        visit(labelSpecial, labelSpecial2, labelLegend, labelLegend2, levelScroller);
    }

protected:
    void Awake() override;

private:
    struct Half {
        engine::Image* image;
        engine::Image* imageDone;
        engine::Button* button;
        engine::GameObject* ads;
        engine::GameObject* labelSpecial;
        engine::GameObject* labelLegend;
    };
    void Fill(const Half& half, Level& shown) const;
    void Play(const std::shared_ptr<Level>& chosen) const;
};

}  // namespace bindery
