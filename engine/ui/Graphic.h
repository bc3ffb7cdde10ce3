#pragma once
// Base of everything the UI draws. A graphic sits on an object with a RectTransform
// and fills its rect; with raycastTarget it also catches the pointer, hiding what
// lies beneath. Concrete graphics derive through Behaviour<Derived, Graphic>.
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::white;
    bool raycastTarget = true;

    // Multiplies color when drawn; controls set it to show their state (pressed,
    // disabled) without touching the colour the game animates.
    Color Tint() const { return tint; }
    void SetTint(const Color& value) { tint = value; }
    Color DrawColor() const { return color * tint; }

    // nullptr when the object was made with a plain Transform (then nothing draws).
    RectTransform* rectTransform() const;
    // The root canvas above it, or nullptr.
    Canvas* GetCanvas() const;

    // Called for every graphic of a frame before any of them is populated: the place
    // to add pictures to shared atlases, whose growth would stale texture coordinates.
    virtual void PrepareForDraw() {}
    // Appends this graphic's triangles in local space (pivot at the origin).
    virtual void PopulateMesh(UIMesh& mesh) const = 0;
    // A rect (local space) that this graphic covers with fully opaque pixels, so
    // nothing behind it need be drawn; nothing when it covers none for sure.
    virtual std::optional<Rect> OpaqueRect() const { return std::nullopt; }

private:
    Color tint = Color::white;
};

}  // namespace engine
