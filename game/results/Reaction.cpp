/*
 * Shows an amount as a face and words, punching whatever changes. UpdateImage chooses the band;
 * the two upper bands go through Show, which animates, while the lowest band and NaN write the
 * widgets directly and so never punch. The emoji and the text are each optional.
 */
#include "game/results/Reaction.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace bindery {

namespace {

void Punch(engine::Transform& t) {
    const float size = Reaction::PunchSize;
    engine::DOPunchScale(t, {size, size, size}, Reaction::PunchSeconds, 10, 1.0f);
}

}  // namespace

engine::Vector3 Reaction::GetPos() const {
    return emoji ? emoji->transform().Position() : transform().Position();
}

std::shared_ptr<engine::Sprite> Reaction::Face(int index) const {
    return index < static_cast<int>(sprites.size()) ? sprites[static_cast<size_t>(index)] : nullptr;
}

void Reaction::UpdateImage(float amount) {
    // NaN fails every < test, so without this early return it would fall through to the amazing
    // band.
    if (std::isnan(amount)) {
        if (emoji) emoji->sprite = nullptr;
        return;
    }
    if (amount < GoodFrom) {
        if (text) text->text = BadWords;
        if (emoji) emoji->sprite = Face(0);
        return;
    }
    if (amount < AmazingFrom)
        Show(1, GoodWords);
    else
        Show(2, AmazingWords);
}

void Reaction::Show(int face, const char* words) {
    const std::shared_ptr<engine::Sprite> sprite = Face(face);
    if (engine::Image* e = emoji.Get()) {
        // Compared before the assignment below; afterwards the two would be equal and nothing
        // would punch.
        if (e->sprite != sprite) Punch(e->transform());
        e->sprite = sprite;
    }
    if (engine::Text* t = text.Get()) {
        if (t->text != words) Punch(t->transform());
        t->text = words;
    }
}

}  // namespace bindery
