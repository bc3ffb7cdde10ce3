/*
 * Draws one textured quad over the rect; without a RectTransform, nothing.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::PopulateMesh(UIMesh& mesh) const {
    if (RectTransform* rt = rectTransform()) mesh.AddQuad(texture, rt->GetRect(), uvRect, DrawColor());
}

}  // namespace engine
