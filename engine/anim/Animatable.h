#pragma once
// What a float track of a clip writes to: a component on the target object that
// knows some named float properties ("alpha", "bend"). The animator asks each
// component of the object in turn and binds the first that knows the name.
#include <optional>
#include <string_view>

namespace engine {

class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    // The property's current value, or nothing when this component has no such property.
    virtual std::optional<float> GetAnimatedFloat(std::string_view property) const = 0;
    virtual void SetAnimatedFloat(std::string_view property, float value) = 0;
};

}  // namespace engine
