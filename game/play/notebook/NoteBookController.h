#pragma once
// The notebook being crafted: its entry and success poses, its two cover layers, the
// coverage grid of its cover, and the exact measure of how much of the cover is painted
// in the required colour. Level play reaches it through NoteBookApi.
//
// Poses (InitState, ShowSuccess, MoveToBinding) tween the notebook's own transform.
// Every callback runs once, from the tween update, unless the notebook is destroyed
// first (then never).
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/ui/Image.h"
#include "game/play/NoteBookApi.h"
#include "game/play/notebook/MatrixCollider.h"
#include "game/play/notebook/StateController.h"

namespace bindery {

class NoteBookController : public engine::Behaviour<NoteBookController, StateController<NoteBookApi>> {
public:
    static constexpr int ImageSize = 256;        // GetImage's picture, each way
    static constexpr int PaintSize = 1024;       // the paint texture GetImage reads

    engine::Vector3 bindPos;     // where MoveToBinding takes the notebook
    float durationToBind = 0.0f;
    engine::Ref<MatrixCollider> col;             // the cover's coverage grid
    engine::Ref<engine::Image> fill;             // shows the grid's covered fraction
    engine::Ref<engine::GameObject> target;      // the painted cover: its material's "_MainTex"
    engine::Ref<engine::PaintableTexture> counter;  // whose texels a measurement counts
    engine::Color color = engine::Color::white;  // the colour counted
    bool drawGizmos = false;                     // authoring aid; the game never reads it
    engine::Ref<engine::GameObject> paint;       // the paintable cover layer
    engine::Ref<engine::GameObject> notPaint;    // the layer a replacement texture is sprayed on

    // --- NoteBookApi ---------------------------------------------------------------
    // Shows the notebook and plays its entry: 1 s when the play began with the paper
    // cutting (a jump in from the side), else 1.5 s (lift, flip, spin, settle).
    void InitState(Callback onComplete) override;
    void Init(const engine::Color& c) override { color = c; }
    // One second later: the fraction of the cover's top face painted for good in `color`
    // (within the colour counter's tolerance), 0..1. Only the top face counts: it is what
    // the player sees and sprays, while the sphere also reaches the edges and underside.
    void GetResult(std::function<void(float)> onComplete) override;
    // The cover's paint texture as a 256 x 256 RGB picture (nearest texel).
    std::shared_ptr<engine::Texture> GetImage() override;
    // To (0, 2.77, 0), tilted to (-70, 0, 0), in 0.5 s; action when the turn ends.
    void ShowSuccess(Callback action) override;
    void Active(bool value, bool value2) override;
    engine::Event<float>& CoverChanged() override;

    // To bindPos over durationToBind, default ease; authored hooks call it.
    void MoveToBinding();
    // The top-face texels of counter's painted layer that match `color` now.
    std::int64_t CountColor();
    // The texels that show the top face (surface facing the cover's own up).
    std::int64_t TopFaceTexels();
    // A measurement is running (between GetResult and its callback).
    bool IsCounting() const { return counting; }

    void Refs(engine::RefVisitor& visit) override { visit(col, fill, target, counter, paint, notPaint); }

protected:
    void Awake() override;

private:
    void EntryAfterCut(Callback onComplete);
    void EntryFlip(Callback onComplete);
    void Settle(Callback onComplete);  // the flip's last phase
    // The source's texels as a PaintSize² picture: its own when it has that size, else
    // laid into `canvas`.
    std::span<const engine::Color32> PaintSizedPixels(const engine::Texture& source);

    // Which texels show the top face, made once from the cover's surface map.
    const std::vector<std::uint8_t>& TopFace();

    bool counting = false;
    std::vector<std::uint8_t> topFace;  // 1 per top-face texel
    std::int64_t topFaceCount = 0;
    std::vector<engine::Color32> canvas;  // PaintSizedPixels' picture, reused
    engine::Event<float> noGrid;  // what CoverChanged hands out without a grid: never raised
};

}  // namespace bindery
