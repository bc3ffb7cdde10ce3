#include "engine/anim/BlendTree2D.h"

#include <algorithm>

namespace engine {

BlendTree2D& BlendTree2D::Add(Vector2 position, std::shared_ptr<const AnimationClip> clip) {
    children.push_back({position, std::move(clip)});
    return *this;
}

// The child nearest the point always keeps a weight of at least ½, so the total is
// never zero while there are children.
void BlendTree2D::Weights(Vector2 point, std::vector<float>& weights) const {
    const size_t n = children.size();
    weights.assign(n, 0.0f);
    float total = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const Vector2 pi = children[i].position;
        float weight = 1.0f;
        for (size_t j = 0; j < n && weight > 0.0f; ++j) {
            const Vector2 edge = children[j].position - pi;
            const float lengthSq = edge.SqrMagnitude();
            if (lengthSq <= 0.0f) continue;  // itself, or a clip on the same spot
            weight = std::min(weight, 1.0f - Vector2::Dot(point - pi, edge) / lengthSq);
        }
        weights[i] = std::max(weight, 0.0f);
        total += weights[i];
    }
    if (total > 0.0f)
        for (float& w : weights) w /= total;
}

}  // namespace engine
