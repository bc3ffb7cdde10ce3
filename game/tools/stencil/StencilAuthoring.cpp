// What a designer does to a stencil before play: making its sheets from one template,
// tinting them, placing their masks and previewing one sheet.
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Renderer.h"
#include "game/play/notebook/PaintUpload.h"
#include "game/tools/stencil/Stencil.h"

namespace bindery {

namespace {

// A copied renderer shares the template's materials, and a sheet's material holds the
// texture its art is shown through: every sheet gets materials of its own, so one
// sheet's art never shows on another.
void OwnMaterials(engine::GameObject& sheet) {
    for (engine::Renderer* renderer : sheet.GetComponentsInChildren<engine::Renderer>(true)) {
        auto* upload = renderer->GetComponent<PaintUpload>();
        std::vector<std::shared_ptr<engine::Material>> own;
        for (const auto& shared : renderer->sharedMaterials()) {
            auto copy = shared ? std::make_shared<engine::Material>(*shared) : nullptr;
            if (copy && upload) copy->mainTexture = nullptr;  // the upload makes the sheet's own
            own.push_back(std::move(copy));
        }
        renderer->SetSharedMaterials(std::move(own));
        if (upload) upload->Sync();
    }
}

void ShowArt(engine::PaintableTexture& art) {
    if (auto* upload = art.GetComponent<PaintUpload>()) upload->Sync();
}

}  // namespace

void Stencil::InitStencil(const engine::GameObject& sheetTemplate) {
    engine::Transform* parent = sheetTemplate.transform().ParentPtr();
    for (size_t i = 0; i < maskTexture.size(); ++i) {
        engine::GameObject& copy = engine::Instantiate(sheetTemplate, engine::Ref<engine::Transform>(parent));
        OwnMaterials(copy);
        Step step;
        step.stepObject = &copy;
        step.Init(maskTexture[i], i < maskedTexture.size() ? maskedTexture[i] : nullptr);
        steps.push_back(std::move(step));
    }
}

void Stencil::InitColor(const engine::Color& color) {
    for (Step& step : steps)
        if (step.stepObject)
            if (auto* art = step.stepObject->GetComponentInChildren<engine::PaintableTexture>(true)) {
                art->SetBaseColor(color);
                ShowArt(*art);
            }
}

void Stencil::InitPos(const engine::Vector3& pos) {
    for (Step& step : steps)
        if (engine::PaintMask* mask = step.Mask()) mask->transform().SetLocalPosition(pos);
}

void Stencil::OnChangeValue() {
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].stepObject) steps[i].stepObject->SetActive(static_cast<int>(i) == index);
    if (Has(index))
        if (MatrixCollider* grid = steps[static_cast<size_t>(index)].matrix.Get()) grid->ShowDemo();
}

}  // namespace bindery
