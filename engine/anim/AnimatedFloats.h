#pragma once
// A registry of named float setters on an object, so that clips can animate values of
// components that know nothing of animation (a material's alpha, a bend amount):
//   go.AddComponent<AnimatedFloats>().Add("alpha",
//       [m] { return m->color.a; }, [m](float a) { m->color.a = a; });
// The functions are copied as they are when the object is cloned.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animatable.h"
#include "engine/core/Component.h"

namespace engine {

class AnimatedFloats : public Behaviour<AnimatedFloats>, public IAnimatable {
public:
    using Getter = std::function<float()>;
    using Setter = std::function<void(float)>;

    // A second Add under the same name replaces the first.
    AnimatedFloats& Add(std::string property, Getter getter, Setter setter);

    std::optional<float> GetAnimatedFloat(std::string_view property) const override;
    void SetAnimatedFloat(std::string_view property, float value) override;

private:
    struct Entry {
        std::string property;
        Getter get;
        Setter set;
    };
    const Entry* Find(std::string_view property) const;

    std::vector<Entry> entries;
};

}  // namespace engine
