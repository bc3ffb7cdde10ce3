/*
 * Builds alpha and colour tweens for a graphic out of generic getter and setter tweens. Bind tags
 * each with the graphic's instance key, which is how DOKill finds them, and with a test of whether
 * the graphic still exists.
 */
#include "game/core/ui/UiTweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

namespace bindery {
namespace {

using engine::Color;
using engine::Graphic;
using engine::Ref;
using engine::TweenHandle;

TweenHandle Bind(const TweenHandle& tween, Graphic& graphic) {
    // The test holds a Ref rather than the reference passed in, which would dangle once the
    // graphic is destroyed.
    return tween.SetTarget(graphic.InstanceId().Key(), [ref = Ref<Graphic>(&graphic)] { return static_cast<bool>(ref); });
}

}  // namespace

TweenHandle DOFade(Graphic& graphic, float alpha, float duration) {
    const Ref<Graphic> ref(&graphic);
    return Bind(engine::Tweens::To([ref] { return ref ? ref->color.a : 0.0f; },
                                   [ref](float a) {
                                       // Writes into the current colour, so r, g and b changed
                                       // during the fade survive.
                                       if (Graphic* g = ref.Get()) g->color.a = a;
                                   },
                                   alpha, duration),
                graphic);
}

TweenHandle DOColor(Graphic& graphic, const Color& end, float duration) {
    const Ref<Graphic> ref(&graphic);
    return Bind(engine::Tweens::To([ref] { return ref ? ref->color : Color::clear; },
                                   [ref](Color c) {
                                       // Replaces all four channels, so it also overwrites the
                                       // alpha a running DOFade sets.
                                       if (Graphic* g = ref.Get()) g->color = c;
                                   },
                                   end, duration),
                graphic);
}

int DOKill(Graphic& graphic, bool complete) { return engine::Tweens::Kill(graphic.InstanceId().Key(), complete); }

}  // namespace bindery
