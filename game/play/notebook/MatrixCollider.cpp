/*
 * Builds a grid of trigger cells and keeps the running count of those hit. Generator creates the
 * cells; each one calls Register when it wakes and Add when it is triggered, and Add sends the
 * fraction from Covered to the listeners. The list of cells is the divisor and the hit count the
 * dividend, so Clear resets both together. ShowDemo stands apart from the counting and only points
 * materials at the paint texture.
 */
#include "game/play/notebook/MatrixCollider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/Layers.h"
#include "engine/render/Renderer.h"
#include "game/play/StencilApi.h"
#include "game/play/notebook/PaintUpload.h"

namespace bindery {

void MatrixCollider::Register(TriggerBox& triggerBox) {
    engine::Ref<TriggerBox> cell(triggerBox);
    // Searches every cell listed so far, so registering n cells takes on the order of n squared
    // comparisons.
    if (std::find(triggerBoxes.begin(), triggerBoxes.end(), cell) == triggerBoxes.end()) triggerBoxes.push_back(cell);
}

void MatrixCollider::Add() {
    ++totalTriggered;
    if (!onChangeValue.Empty()) onChangeValue.Invoke(Covered());
}

float MatrixCollider::Covered() const {
    if (triggerBoxes.empty()) return 0.0f;
    // Cast before dividing, since whole-number division would give 0 until the last cell is hit: 3
    // hits of 12 cells must give 0.25.
    return static_cast<float>(totalTriggered) / static_cast<float>(triggerBoxes.size());
}

void MatrixCollider::Generator() {
    Clear();
    const int layer = engine::Layers::Register(BoxLayer);
    engine::Scene& scene = gameObject().GetScene();
    const engine::Vector3 half(size.x * 0.5f, size.y * 0.5f, 0.0f);
    // The bound is a float, so a fractional size rounds up: 2.5 gives columns 0, 1 and 2.
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            engine::GameObject& cell = scene.CreateGameObject("Box", engine::Ref<engine::Transform>(transform()));
            // Inactive while it is put together, so the cell wakes (and registers) with
            // its grid and collider already set.
            cell.SetActive(false);
            cell.layer = layer;
            // With size (4, 2) and ratio 0.5, half is (2, 1, 0): cell (0, 0) lands at (-1, -0.5)
            // and cell (3, 1) at (0.5, 0).
            cell.transform().SetLocalPosition((engine::Vector3(float(x), float(y), 0.0f) - half) * ratio);
            auto& box = cell.AddComponent<engine::BoxCollider>();
            box.size = boxSize;
            box.isTrigger = true;
            cell.AddComponent<TriggerBox>().Init(*this, box);
            cell.SetActive(true);
        }
    }
}

void MatrixCollider::Clear() {
    std::vector<engine::Ref<engine::Transform>> children;
    // Gathered before anything is destroyed, so the loop below does not depend on the child list
    // staying unchanged.
    for (int i = 0; i < transform().ChildCount(); ++i) children.push_back(transform().GetChild(i));
    for (auto& child : children) {
        if (!child) continue;
        child->gameObject().SetActive(false);
        engine::Destroy(child->gameObject());
    }
    triggerBoxes.clear();
    totalTriggered = 0;
}

void MatrixCollider::ShowDemo() {
    if (!GetComponentInParent<StencilApi>()) return;
    engine::Transform* parent = transform().ParentPtr();
    if (!parent) return;
    auto* paintable = parent->gameObject().GetComponentInChildren<engine::PaintableTexture>(true);
    if (!paintable) return;
    auto* upload = paintable->GetComponent<PaintUpload>();
    if (!upload) return;
    std::shared_ptr<engine::Texture> texture = upload->Target();
    if (!texture) return;

    // The preview is found by position: it must be the first child of the paintable's parent, so
    // reordering those children changes which object shows the texture.
    if (engine::Transform* holder = paintable->transform().ParentPtr(); holder && holder->ChildCount() > 0) {
        auto* preview = holder->GetChild(0)->gameObject().GetComponent<engine::Renderer>();
        if (preview && preview->sharedMaterial()) preview->sharedMaterial()->mainTexture = texture;
    }
    if (auto* own = paintable->GetComponent<engine::Renderer>(); own && own->sharedMaterial())
        own->sharedMaterial()->SetTexture("_MainTex", texture);
}

}  // namespace bindery
