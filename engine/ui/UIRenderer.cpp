/*
 * Turns the UI's draw list into one mesh and draws it batch by batch over the cameras' picture.
 * Build fills the list, Covered derives from it the pixels the cameras may skip, and Render draws
 * it, so Build has to run first in a frame. Render keeps copies of what the mesh was built from
 * and rebuilds it only when the new list differs. Materials pass from frame to frame between two
 * maps.
 */
#include "engine/ui/UIRenderer.h"

#include <cmath>
#include <cstring>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Device.h"
#include "engine/render/SceneRenderer.h"

namespace engine {

// Moves the texture's material over from last frame's map or makes a new one, so what stays behind
// in previousMaterials has not been drawn this frame. Batches without a texture share the entry
// under the null key.
Material& UIRenderer::MaterialFor(const std::shared_ptr<Texture>& texture) {
    const Texture* key = texture.get();
    auto it = materials.find(key);
    if (it != materials.end()) return *it->second;
    auto old = previousMaterials.find(key);
    std::unique_ptr<Material> material;
    if (old != previousMaterials.end()) {
        material = std::move(old->second);
        previousMaterials.erase(old);
    } else {
        material = std::make_unique<Material>(ShaderKind::UI);
        material->name = "UI";
        material->mainTexture = texture;
    }
    return *materials.emplace(key, std::move(material)).first->second;
}

// Textures are left out of the comparison: Render looks up the material of each batch anyway, so a
// changed texture alone needs no new mesh.
bool UIRenderer::SameAsShown() const {
    const auto sameBytes = [](const auto& a, const auto& b) {
        // The empty test keeps memcmp from getting a null data pointer, which it does not allow
        // even for zero bytes.
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
    };
    if (!sameBytes(drawList.vertices, shownVertices) || !sameBytes(drawList.indices, shownIndices)) return false;
    if (drawList.batches.size() != shownRanges.size()) return false;
    for (size_t i = 0; i < shownRanges.size(); ++i)
        if (drawList.batches[i].firstIndex != shownRanges[i].first || drawList.batches[i].indexCount != shownRanges[i].second)
            return false;
    return true;
}

void UIRenderer::Rebuild() {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    positions.reserve(drawList.vertices.size());
    uvs.reserve(drawList.vertices.size());
    colors.reserve(drawList.vertices.size());
    for (const UIVertex& v : drawList.vertices) {
        positions.emplace_back(v.position);
        uvs.push_back(v.uv);
        colors.push_back(v.color);
    }
    mesh.Clear();
    mesh.SetVertices(std::move(positions));
    mesh.SetUv(std::move(uvs));
    mesh.SetColors(std::move(colors));
    const int batchCount = static_cast<int>(drawList.batches.size());
    mesh.SetSubMeshCount(batchCount);
    shownRanges.clear();
    for (int i = 0; i < batchCount; ++i) {
        const UIDrawList::Batch& b = drawList.batches[static_cast<size_t>(i)];
        auto first = drawList.indices.begin() + b.firstIndex;
        // Copies the batch's slice of the index list: firstIndex 6 with indexCount 12 takes
        // entries 6 to 17.
        mesh.SetTriangles({first, first + b.indexCount}, i);
        shownRanges.emplace_back(b.firstIndex, b.indexCount);
    }
    shownVertices = drawList.vertices;
    shownIndices = drawList.indices;
}

void UIRenderer::Build() {
    BuildUIDrawList(drawList);
}

std::vector<Rect> UIRenderer::Covered(const Device& device) const {
    std::vector<Rect> pixels;
    if (Screen::width <= 0 || Screen::height <= 0) return pixels;
    const float sx = static_cast<float>(device.ScreenWidth()) / static_cast<float>(Screen::width);
    const float sy = static_cast<float>(device.ScreenHeight()) / static_cast<float>(Screen::height);
    // A small rect saves less shading than its own depth fill costs.
    const float least = static_cast<float>(Screen::width) * static_cast<float>(Screen::height) / 64.0f;
    for (const Rect& r : drawList.covered) {
        // On a 1080 by 1920 screen the limit is 32400 square pixels, a square of 180 by 180.
        if (r.width * r.height < least) continue;
        // Rounds inward, so that a pixel covered only in part is still shaded: at a scale of 1.5,
        // edges at 101 and 301 become 152 and 451.
        pixels.push_back(Rect::MinMaxRect(std::ceil(r.XMin() * sx), std::ceil(r.YMin() * sy), std::floor(r.XMax() * sx),
                                          std::floor(r.YMax() * sy)));
    }
    return pixels;
}

void UIRenderer::Render(Device& device) {
    // Materials of textures no longer drawn go, so their textures can be freed.
    previousMaterials = std::move(materials);
    // A moved-from map has no promised content, so it is emptied explicitly. This comes before the
    // return below so that empty lists age the materials out too, over two calls.
    materials.clear();
    if (drawList.batches.empty()) return;
    if (!SameAsShown()) Rebuild();
    const int batchCount = static_cast<int>(drawList.batches.size());

    ViewState view;
    view.projection = Matrix4x4::Ortho(0.0f, static_cast<float>(Screen::width), 0.0f, static_cast<float>(Screen::height),
                                       -1.0f, 1.0f);
    device.SetTarget(nullptr);
    device.SetScissor(std::nullopt);
    device.SetView(view);
    for (int i = 0; i < batchCount; ++i)
        device.Draw({&mesh, i, &MaterialFor(drawList.batches[static_cast<size_t>(i)].texture), Matrix4x4::identity});
}

ListenerId UIRenderer::Install(World& world) {
    auto renderer = std::make_shared<UIRenderer>();
    // The captured shared pointer keeps the renderer, and with it the mesh and materials, alive
    // between frames.
    return world.AddHook(FramePhase::Render, [renderer, &world] {
        Device& device = Device::Current();
        renderer->Build();
        RenderCameras(world, renderer->Covered(device));
        renderer->Render(device);
    });
}

}  // namespace engine
