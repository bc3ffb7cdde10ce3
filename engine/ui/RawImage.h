#pragma once
// A whole texture (or the uvRect part of it) stretched over the rect: render-texture
// pictures and textures made at run time.
#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Behaviour<RawImage, Graphic> {
public:
    std::shared_ptr<Texture> texture;  // none: plain colour
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void PopulateMesh(UIMesh& mesh) const override;
};

}  // namespace engine
