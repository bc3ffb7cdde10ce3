/*
 * Builds the hub's scenery out of simple meshes. Part is the common step: it makes a painted prop,
 * hangs it on a parent and places it in that parent's local space. BuildBookTemplate uses it to
 * make one hidden book holding a spring-bound and a sewn model, and BuildRoomObject uses it for a
 * room with its shelves. The room stores the book and the empty points where copies belong, so the
 * template has to exist before the rooms are built.
 */
#include "content/prefabs/HubRooms.h"

#include <string>
#include <vector>

#include "content/prefabs/Notebook.h"
#include "content/prefabs/Props.h"
#include "content/prefabs/Sounds.h"
#include "engine/anim/ParticlePresets.h"
#include "engine/render/MeshKit.h"
#include "game/hub/DemoBook.h"

namespace bindery::content {

using namespace engine;

namespace {

// Both sides grow by 1.6 (1.4 to 2.24 and 2.0 to 3.2), so the cover picture keeps its proportions.
// Change them together.
constexpr float kBookWidth = 2.24f;   // the notebook's 1.4 x 2.0 cover, stood up and grown
constexpr float kBookHeight = 3.2f;
constexpr float kBookDepth = 0.36f;
constexpr float kLedgeTops[2] = {4.2f, -0.6f};  // top shelf first: its books fill first
// Measured from centre to centre: 3.2 less the 2.24 cover leaves a gap of 0.96 between neighbours.
constexpr float kBookSpacing = 3.2f;
constexpr int kPerLedge = 7;

struct RoomColors {
    Color floor = Hex("#E9CFB0");
    Color floorEdge = Hex("#DDBE9C");
    Color wood = Hex("#D6B08C");
    Color bracket = Hex("#C49A74");
    Color trim = Hex("#FFF8F0");
    Color glass = Hex("#CFE9F7");
    Color pages = Hex("#FFF9EE");
    Color cover = Hex("#FBEFF3");  // shows when a book has no picture
    Color spring = Hex("#C8CCE0");
    Color thread = Hex("#F29BB6");
    Color tape = Hex("#F3E3BF");
};

GameObject& Part(Scene& scene, const char* name, Mesh mesh, const Color& color, Transform& parent,
                 const Vector3& at) {
    GameObject& part = Prop(scene, name, std::move(mesh), Paint(color), Ref<Transform>(parent));
    part.transform().SetLocalPosition(at);
    return part;
}

// One bound book, standing, its cover facing the room (-z).
GameObject& BookModel(Scene& scene, const char* name, Transform& parent, const RoomColors& c, Renderer*& cover) {
    GameObject& model = scene.CreateGameObject(name, Ref<Transform>(parent));
    // The block is 0.08 narrower than the cover and moved 0.04 right, so it ends level with the
    // cover at x = 1.12 and stops 0.08 short on the spine side.
    Part(scene, "Pages", MeshKit::RoundedBox({kBookWidth - 0.08f, kBookHeight - 0.1f, kBookDepth}, 0.05f, 2), c.pages,
         model.transform(), {0.04f, 0, 0});
    // The quad stands 0.01 in front of the pages' front face, at z = -0.19, because two surfaces
    // in one plane would flicker.
    GameObject& front = Part(scene, "Cover", MeshKit::Quad({kBookWidth, kBookHeight}), c.cover, model.transform(),
                             {0, 0, -kBookDepth / 2 - 0.01f});
    cover = front.GetComponent<Renderer>();
    // The book's picture is its whole painted cover texture; its top face is the front here.
    const Rect top = CoverTopUv();
    cover->sharedMaterial()->mainTextureOffset = {top.x, top.y};
    cover->sharedMaterial()->mainTextureScale = {top.width, top.height};
    return model;
}

void Spring(Scene& scene, Transform& book, const RoomColors& c) {
    // Dividing the height by turns + 1 gives a step of about 0.213; 14 such steps come to 2.99, a
    // little less than the 3.2 cover.
    const float turns = 14.0f;
    GameObject& coil = Part(scene, "Spring", MeshKit::Helix(0.2f, kBookHeight / (turns + 1), turns, 0.045f, 24, 6),
                            c.spring, book, {-kBookWidth / 2 + 0.08f, 0, -0.02f});
    (void)coil;
}

// The thread of a sewn spine: one zig-zag of stitches over the cover's left edge.
GameObject& Thread(Scene& scene, Transform& book, const RoomColors& c) {
    // The path has 15 points, rising from y = -1.35 to 1.35. Even points lie inward at x = -0.8
    // and odd ones near the edge at x = -1.08, which makes the zig-zag. Its z of -0.23 keeps it in
    // front of the cover.
    std::vector<Vector3> path;
    const int stitches = 7;
    const float x0 = -kBookWidth / 2;
    for (int i = 0; i <= stitches * 2; ++i) {
        const float y = -kBookHeight / 2 + 0.25f + (kBookHeight - 0.5f) * static_cast<float>(i) / (stitches * 2);
        path.push_back({i % 2 == 0 ? x0 + 0.32f : x0 + 0.04f, y, -kBookDepth / 2 - 0.05f});
    }
    return Part(scene, "Thread", MeshKit::Tube(path, 0.04f, 6), c.thread, book, Vector3::zero);
}

}  // namespace

// Enlarges a ready-made burst by multiplying its values in place, so scaling the same systems a
// second time would compound. Minimum and maximum take the same factor, which keeps the spread
// between particles in proportion.
ParticleSystem& HubBurst(GameObject& object) {
    ParticleSystem& burst = ParticlePresets::SuccessBurst(object);
    for (ParticleSystem* system : object.GetComponentsInChildren<ParticleSystem>(true)) {
        system->main.startSize = {system->main.startSize.min * 4.0f, system->main.startSize.max * 4.0f};
        system->main.startSpeed = {system->main.startSpeed.min * 1.8f, system->main.startSpeed.max * 1.8f};
        system->shape.radius *= 3.0f;
    }
    return burst;
}

// Both bindings are built under one book and handed to its DemoBook, which gets the two models,
// their cover renderers and the thread's renderer.
GameObject& BuildBookTemplate(Scene& scene) {
    const RoomColors c;
    GameObject& holder = scene.CreateGameObject("Templates");
    GameObject& book = scene.CreateGameObject("Book", Ref<Transform>(holder.transform()));
    DemoBook& look = book.AddComponent<DemoBook>();

    Renderer* punchCover = nullptr;
    GameObject& punch = BookModel(scene, "Spring Book", book.transform(), c, punchCover);
    Spring(scene, punch.transform(), c);

    Renderer* sewCover = nullptr;
    GameObject& sew = BookModel(scene, "Sewn Book", book.transform(), c, sewCover);
    Part(scene, "Spine Tape", MeshKit::RoundedBox({0.44f, kBookHeight, kBookDepth + 0.04f}, 0.06f, 2), c.tape,
         sew.transform(), {-kBookWidth / 2 + 0.2f, 0, 0.01f});
    GameObject& thread = Thread(scene, sew.transform(), c);

    look.rendererPunch = punchCover;
    look.punchBook = punch;
    look.rendererSew = sewCover;
    look.sewBook = sew;
    look.renderers = {Ref<Renderer>(thread.GetComponent<Renderer>())};
    // The holder is switched off rather than the book, so the book's own active flag stays on
    // while nothing of the template is drawn.
    holder.SetActive(false);
    return book;
}

// Every part is a child of the root and placed in local space, so x moves the whole room and two
// rooms can share the same numbers.
Room& BuildRoomObject(Scene& scene, const char* name, float x, const Color& paper, GameObject& book) {
    const RoomColors c;
    GameObject& root = scene.CreateGameObject(name);
    root.transform().SetPosition({x, 0, 0});
    Transform& t = root.transform();
    const float w = kRoomHalfWidth * 2;
    const float wallHeight = 34.0f;

    // The box is 0.5 thick and centred 0.25 below kFloorY, which puts its upper face exactly at
    // walking height.
    Part(scene, "Floor", MeshKit::Box({w, 0.5f, 36}), c.floor, t, {0, kFloorY - 0.25f, -6});
    // The strips are centred 0.005 above the floor and are 0.02 thick, so they show 0.015 above it
    // instead of flickering in its plane.
    for (int i = -3; i <= 3; ++i)  // soft seams between the floor boards
        Part(scene, "Board Seam", MeshKit::Box({w, 0.02f, 0.08f}), c.floorEdge, t, {0, kFloorY + 0.005f, i * 3.6f - 2});
    // Centred 0.25 behind kWallZ at a thickness of 0.5, so the visible face lies on kWallZ.
    // Everything hung on the wall is offset from that constant towards -z.
    Part(scene, "Wall", MeshKit::Box({w, wallHeight, 0.5f}), paper, t, {0, kFloorY + wallHeight / 2, kWallZ + 0.25f});
    // Mixed from the wallpaper with 45 percent white, so the panelling follows whatever colour the
    // room is given.
    const Color wainscot = Color::Lerp(paper, Hex("#FFFFFF"), 0.45f);
    Part(scene, "Wainscot", MeshKit::Box({w, 5.0f, 0.3f}), wainscot, t, {0, kFloorY + 2.5f, kWallZ - 0.1f});
    // The rail covers heights 4.925 to 5.275 above the floor and so hides the top edge of the 5.0
    // high wainscot.
    Part(scene, "Chair Rail", MeshKit::RoundedBox({w, 0.35f, 0.5f}, 0.1f, 2), c.trim, t, {0, kFloorY + 5.1f, kWallZ - 0.2f});
    Part(scene, "Baseboard", MeshKit::Box({w, 0.7f, 0.4f}), c.trim, t, {0, kFloorY + 0.35f, kWallZ - 0.2f});
    // Centred on the room's right border, the pillar reaches 1.5 units into the next room and
    // hides the joint between the two.
    Part(scene, "Pillar", MeshKit::RoundedBox({3.0f, wallHeight, 3.0f}, 0.3f, 2), c.trim, t,
         {kRoomHalfWidth, kFloorY + wallHeight / 2, kWallZ - 1.0f});

    // A soft arched niche to the left of the shelves, a window to their right.
    const Color niche = Color::Lerp(paper, Hex("#FFFFFF"), 0.3f);
    Part(scene, "Niche", MeshKit::RoundedBox({9.0f, 13.0f, 0.2f}, 1.6f, 4), niche, t, {-26, 4.5f, kWallZ - 0.08f});
    Part(scene, "Niche Shelf", MeshKit::RoundedBox({7.0f, 0.3f, 1.0f}, 0.1f, 2), c.trim, t, {-26, 0.2f, kWallZ - 0.5f});
    Part(scene, "Wall Lamp", MeshKit::Sphere(0.6f, 16, 10), Hex("#FFF2C4"), t, {-33.5f, 8.0f, kWallZ - 0.5f});
    Part(scene, "Wall Lamp", MeshKit::Sphere(0.6f, 16, 10), Hex("#FFF2C4"), t, {33.5f, 8.0f, kWallZ - 0.5f});
    // The window, to the right of the shelves.
    Part(scene, "Window Frame", MeshKit::RoundedBox({8.4f, 7.4f, 0.3f}, 0.2f, 2), c.trim, t, {26, 5.5f, kWallZ - 0.15f});
    // Frame and glass are solid boxes, so depth decides what shows: the frame's front is at z =
    // 6.2, the glass at 6.13 and the bars at 6.04, nearest the room.
    Part(scene, "Window Glass", MeshKit::Box({7.4f, 6.4f, 0.1f}), c.glass, t, {26, 5.5f, kWallZ - 0.32f});
    Part(scene, "Window Bar", MeshKit::Box({0.25f, 6.4f, 0.12f}), c.trim, t, {26, 5.5f, kWallZ - 0.4f});
    Part(scene, "Window Bar", MeshKit::Box({7.4f, 0.25f, 0.12f}), c.trim, t, {26, 5.5f, kWallZ - 0.4f});
    Part(scene, "Window Sill", MeshKit::RoundedBox({9.2f, 0.35f, 1.0f}, 0.1f, 2), c.trim, t, {26, 1.7f, kWallZ - 0.5f});

    Room& room = root.AddComponent<Room>();
    GameObject& points = scene.CreateGameObject("Book Points", Ref<Transform>(t));
    for (int ledge = 0; ledge < 2; ++ledge) {
        const float top = kLedgeTops[ledge];
        // Centred 0.2 below `top`, so the board's upper face is at `top`. It is 7 x 3.2 + 2.6 = 25
        // long, and its back edge meets the wall.
        Part(scene, "Ledge", MeshKit::RoundedBox({kPerLedge * kBookSpacing + 2.6f, 0.4f, 1.6f}, 0.1f, 2), c.wood, t,
             {0, top - 0.2f, kWallZ - 0.8f});
        Part(scene, "Ledge Lip", MeshKit::RoundedBox({kPerLedge * kBookSpacing + 2.6f, 0.5f, 0.16f}, 0.06f, 2),
             c.bracket, t, {0, top + 0.05f, kWallZ - 1.55f});
        // A bracket's upper end is at top - 0.9 + 0.5 = top - 0.4, just where the board's
        // underside is.
        for (float bx : {-10.5f, 0.0f, 10.5f})
            Part(scene, "Bracket", MeshKit::Box({0.4f, 1.0f, 1.2f}), c.bracket, t, {bx, top - 0.9f, kWallZ - 0.6f});
        // Subtracting 3 centres the row: x runs from -9.6 for i = 0 to 9.6 for i = 6. Half a
        // book's height is added to `top`, since a book's origin is at its middle.
        for (int i = 0; i < kPerLedge; ++i) {
            GameObject& point = scene.CreateGameObject("Book Point " + std::to_string(ledge * kPerLedge + i),
                                                       Ref<Transform>(points.transform()));
            // Leaning back a touch against the wall, cover to the room.
            point.transform().SetLocalPosition(
                {(static_cast<float>(i) - (kPerLedge - 1) / 2.0f) * kBookSpacing, top + kBookHeight / 2, kWallZ - 0.9f});
            point.transform().SetLocalEulerAngles({-6, 0, 0});
            // Points are added ledge by ledge from left to right, so indices 0 to 6 are the upper
            // shelf and 7 to 13 the lower one.
            room.wps.emplace_back(point.transform());
        }
    }

    GameObject& right = scene.CreateGameObject("Right", Ref<Transform>(t));
    // The two marks lie one full room width, 80 units, to either side: where the neighbouring
    // room's origin has to be for the walls to meet.
    right.transform().SetLocalPosition({2 * kRoomHalfWidth, 0, 0});
    GameObject& left = scene.CreateGameObject("Left", Ref<Transform>(t));
    left.transform().SetLocalPosition({-2 * kRoomHalfWidth, 0, 0});
    room.right = right.transform();
    room.left = left.transform();
    room.book = book;
    GameObject& burst = scene.CreateGameObject("Pop Burst", Ref<Transform>(t));
    room.particleSystem = HubBurst(burst);
    room.popSound = Sounds().success;
    return room;
}

}  // namespace bindery::content
