/*
 * Answers a clip's float tracks from a list of named getter and setter pairs, searched in order by
 * exact name.
 */
#include "engine/anim/AnimatedFloats.h"

namespace engine {

AnimatedFloats& AnimatedFloats::Add(std::string property, Getter getter, Setter setter) {
    for (Entry& entry : entries)
        if (entry.property == property) {
            entry = {std::move(property), std::move(getter), std::move(setter)};
            return *this;
        }
    entries.push_back({std::move(property), std::move(getter), std::move(setter)});
    return *this;
}

const AnimatedFloats::Entry* AnimatedFloats::Find(std::string_view property) const {
    for (const Entry& entry : entries)
        if (entry.property == property) return &entry;
    return nullptr;
}

std::optional<float> AnimatedFloats::GetAnimatedFloat(std::string_view property) const {
    const Entry* entry = Find(property);
    if (!entry) return std::nullopt;
    // A property added without a getter still counts as present and reads 0.
    return entry->get ? entry->get() : 0.0f;
}

void AnimatedFloats::SetAnimatedFloat(std::string_view property, float value) {
    const Entry* entry = Find(property);
    // An unknown name or an empty setter is skipped; calling an empty std::function would throw.
    if (entry && entry->set) entry->set(value);
}

}  // namespace engine
