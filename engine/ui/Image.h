#pragma once
// A sprite (or a plain colour when there is none) drawn in the rect:
//   Simple  the sprite stretched over the rect
//   Sliced  nine-slice: the sprite's borders keep their size, the middle stretches
//   Filled  only fillAmount of the sprite, cut horizontally, vertically or as a
//           clockwise/anticlockwise sweep round the centre (progress bars, timers)
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Behaviour<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Values of fillOrigin for each method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;  // read clamped to [0, 1]
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;       // sliced: draw the middle
    bool preserveAspect = false;  // simple and filled: fit the sprite's shape in the rect

    // Sizes the rect to the sprite's size in reference units.
    void SetNativeSize();

    void PopulateMesh(UIMesh& mesh) const override;
    // A plain colour's whole rect; an opaque-inside sprite's rect within its borders.
    std::optional<Rect> OpaqueRect() const override;
};

}  // namespace engine
