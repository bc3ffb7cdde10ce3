/*
 * Looks up the rect and the canvas a graphic draws with, nullptr when absent.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return ComponentCast<RectTransform>(&transform()); }

Canvas* Graphic::GetCanvas() const {
    Canvas* found = nullptr;
    // Later hits overwrite earlier ones, so the outermost canvas wins.
    for (Transform* t = &transform(); t; t = t->ParentPtr())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

}  // namespace engine
