#pragma once
// A judged-result badge of the win panel: an emoji face and its words for how much of
// the level was achieved (0 nothing, 1 everything):
//   below 0.4  "Bad!"       sprites[0]
//   below 1    "Good Job!"  sprites[1]
//   from 1     "Amazing!"   sprites[2]
// Moving into the good or amazing band punches the face and the words that change;
// showing the band already shown punches nothing. Not a number clears the face.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace bindery {

class Reaction : public engine::Behaviour<Reaction> {
public:
    static constexpr float GoodFrom = 0.4f;
    static constexpr float AmazingFrom = 1.0f;
    static constexpr float PunchSize = 0.2f;
    static constexpr float PunchSeconds = 0.25f;
    static constexpr const char* BadWords = "Bad!";
    static constexpr const char* GoodWords = "Good Job!";
    static constexpr const char* AmazingWords = "Amazing!";

    engine::Ref<engine::Image> emoji;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Text> text;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;  // bad, good, amazing

    engine::Image* GetFill() const { return fill.Get(); }
    // Where the emoji is: a star flies from here into its slot.
    engine::Vector3 GetPos() const;
    void UpdateImage(float amount);

    void Refs(engine::RefVisitor& visit) override { visit(emoji, fill, text); }

private:
    void Show(int face, const char* words);
    std::shared_ptr<engine::Sprite> Face(int index) const;
};

}  // namespace bindery
