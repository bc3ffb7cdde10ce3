#pragma once
// A screen-space overlay: the root of a UI hierarchy, drawn over the 3D scene. Its
// rect covers the screen in reference units: the canvas scales a design made for
// referenceResolution (portrait 1080 x 1920) to the screen, matching width and height
// by matchWidthOrHeight (0 width, 1 height, 0.5 the geometric mean).
//
// Canvases draw in sortOrder (higher on top); a canvas below another canvas draws as
// part of it. The canvas must sit on an object made with a RectTransform.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

class Canvas : public Behaviour<Canvas> {
public:
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0;

    // Screen pixels per reference unit for the current screen.
    float ScaleFactor() const;
    // The canvas's own rect; nullptr when it was put on a plain Transform.
    RectTransform* rectTransform() const;
    // Fits the root to the screen and lays out every rect below it.
    void UpdateLayout();

    // Root canvases that are on, lowest sortOrder first (ties: the order they came on).
    static std::vector<Canvas*> ActiveCanvases();
    // Updates the layout of every active canvas.
    static void UpdateAllLayouts();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
