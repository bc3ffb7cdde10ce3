/*
 * Builds the shop's decorations out of simple coloured meshes. A table pairs each one's name,
 * picture, price and place with a function that adds its parts; the builder walks the table, makes
 * a root at the place, runs the function on it, attaches the UpgradeItem and hides the root. Part
 * positions are local to that root, which is the base for standing pieces and the middle or top
 * for ones on the wall. The room lies towards negative z, so details in front have smaller z
 * values.
 */
#include "content/prefabs/HubDecor.h"

#include <functional>
#include <string>

#include "content/prefabs/HubRooms.h"
#include "content/prefabs/Props.h"
#include "engine/render/MeshKit.h"
#include "game/play/LoadSprite.h"

namespace bindery::content {

using namespace engine;

namespace {

// Builds a decoration's shape under its root, which stands at the decoration's place.
using Shape = std::function<void(Scene&, Transform&)>;

GameObject& Bit(Scene& scene, Transform& parent, const char* name, Mesh mesh, const char* color, const Vector3& at,
                const Vector3& euler = Vector3::zero) {
    GameObject& part = Prop(scene, name, std::move(mesh), Paint(Hex(color)), Ref<Transform>(parent));
    part.transform().SetLocalPosition(at);
    part.transform().SetLocalEulerAngles(euler);
    return part;
}

void Rug(Scene& s, Transform& t) {
    // Each smaller disc ends higher than the one around it, at 0.06, 0.075 and 0.09, so their tops
    // don't share a plane and flicker.
    Bit(s, t, "Rug", MeshKit::Cylinder(6.0f, 0.06f, 48), "#F6B8C8", {0, 0.03f, 0});
    Bit(s, t, "Rug Ring", MeshKit::Cylinder(4.3f, 0.07f, 48), "#FBD8E1", {0, 0.04f, 0});
    Bit(s, t, "Rug Middle", MeshKit::Cylinder(2.4f, 0.08f, 40), "#F6B8C8", {0, 0.05f, 0});
}

void FloorLamp(Scene& s, Transform& t) {
    Bit(s, t, "Base", MeshKit::Cylinder(1.1f, 0.25f, 28), "#B79C86", {0, 0.12f, 0});
    Bit(s, t, "Pole", MeshKit::Cylinder(0.12f, 9.0f, 12), "#B79C86", {0, 4.6f, 0});
    Bit(s, t, "Shade", MeshKit::Cylinder(1.8f, 2.2f, 32), "#FFD9A8", {0, 9.6f, 0});
    // Reaches from 7.8 to 9.0 while the shade starts at 8.5, so the bulb shows below it.
    Bit(s, t, "Bulb", MeshKit::Sphere(0.6f, 16, 10), "#FFF6C8", {0, 8.4f, 0});
}

void Plant(Scene& s, Transform& t) {
    Bit(s, t, "Pot", MeshKit::Cylinder(1.5f, 2.6f, 28), "#F3B49A", {0, 1.3f, 0});
    Bit(s, t, "Pot Rim", MeshKit::Cylinder(1.7f, 0.4f, 28), "#E89F86", {0, 2.6f, 0});
    Bit(s, t, "Stem", MeshKit::Cylinder(0.12f, 3.0f, 8), "#7DBB8C", {0, 4.0f, 0});
    const Vector3 leaves[] = {{-1.4f, 5.4f, 0}, {1.5f, 5.8f, 0.2f}, {0, 6.6f, -0.2f}, {-0.8f, 4.4f, -0.4f}, {1.0f, 4.6f, -0.3f}};
    const char* tones[] = {"#8FCB9B", "#A9DCA8", "#7DBB8C", "#A9DCA8", "#8FCB9B"};
    for (int i = 0; i < 5; ++i) {
        // Tilt grows with the distance from the stem and takes its sign from the side: x -1.4
        // gives -25.2 degrees and x 1.5 gives 27, lifting the outer ends.
        GameObject& leaf = Bit(s, t, "Leaf", MeshKit::Sphere(1.2f, 16, 10), tones[i], leaves[i], {0, 0, leaves[i].x * 18});
        leaf.transform().SetLocalScale({1.3f, 0.55f, 0.9f});
    }
}

void CatBasket(Scene& s, Transform& t) {
    Bit(s, t, "Basket", MeshKit::Cylinder(2.6f, 1.2f, 36), "#D9B38C", {0, 0.6f, 0});
    Bit(s, t, "Cushion", MeshKit::Cylinder(2.3f, 0.3f, 36), "#F7E3F0", {0, 1.25f, 0});
    GameObject& body = Bit(s, t, "Cat", MeshKit::Sphere(1.3f, 20, 12), "#F5C8A0", {-0.3f, 1.9f, 0.1f});
    body.transform().SetLocalScale({1.3f, 0.75f, 1.0f});
    Bit(s, t, "Cat Head", MeshKit::Sphere(0.75f, 18, 12), "#F5C8A0", {1.2f, 2.2f, -0.4f});
    Bit(s, t, "Ear", MeshKit::Cylinder(0.22f, 0.55f, 8), "#F0B88C", {0.9f, 2.95f, -0.4f}, {0, 0, 18});
    Bit(s, t, "Ear", MeshKit::Cylinder(0.22f, 0.55f, 8), "#F0B88C", {1.5f, 2.95f, -0.4f}, {0, 0, -18});
    GameObject& tail = Bit(s, t, "Tail", MeshKit::Capsule(0.25f, 2.2f, 10, 4), "#F0B88C", {-1.6f, 1.7f, -0.6f}, {0, 30, 70});
    (void)tail;
}

// The layers step towards the room: their front faces lie at z -0.15 for the border, -0.23 for the
// picture, -0.27 for the hill and -0.45 for the flattened motif. Bringing two level would make
// them flicker or hide one.
void Frame(Scene& s, Transform& t, const char* border, const char* inside, const char* motif) {
    Bit(s, t, "Frame", MeshKit::RoundedBox({5.0f, 5.6f, 0.3f}, 0.2f, 2), border, {0, 0, 0});
    Bit(s, t, "Picture", MeshKit::Box({4.0f, 4.6f, 0.1f}), inside, {0, 0, -0.18f});
    Bit(s, t, "Motif", MeshKit::Sphere(1.0f, 18, 12), motif, {0, 0.4f, -0.25f}).transform().SetLocalScale({1, 1, 0.2f});
    Bit(s, t, "Hill", MeshKit::Box({4.0f, 1.2f, 0.1f}), "#A9DCA8", {0, -1.7f, -0.22f});
}

void SunnyFrame(Scene& s, Transform& t) { Frame(s, t, "#E8C9A0", "#CFE9F7", "#FFD874"); }
// The motif is the same flattened ball as in the sunny frame; only the colours differ.
void HeartFrame(Scene& s, Transform& t) { Frame(s, t, "#F3C4D6", "#FFF6FA", "#F29BB6"); }

void Armchair(Scene& s, Transform& t) {
    Bit(s, t, "Seat", MeshKit::RoundedBox({6.0f, 1.6f, 4.0f}, 0.6f, 3), "#CFE5F6", {0, 2.2f, 0});
    Bit(s, t, "Back", MeshKit::RoundedBox({6.0f, 4.6f, 1.4f}, 0.6f, 3), "#B9D7F0", {0, 4.0f, 1.6f});
    Bit(s, t, "Arm", MeshKit::RoundedBox({1.3f, 2.8f, 4.2f}, 0.55f, 3), "#A4C6E6", {-3.2f, 2.9f, 0});
    Bit(s, t, "Arm", MeshKit::RoundedBox({1.3f, 2.8f, 4.2f}, 0.55f, 3), "#A4C6E6", {3.2f, 2.9f, 0});
    // Legs 1.4 high centred at 0.7 run from the floor to the seat's underside, 2.2 - 0.8 = 1.4.
    for (float x : {-2.6f, 2.6f})
        for (float z : {-1.5f, 1.5f}) Bit(s, t, "Leg", MeshKit::Cylinder(0.22f, 1.4f, 10), "#B79C86", {x, 0.7f, z});
}

void Bunting(Scene& s, Transform& t) {
    const char* flags[] = {"#F7A8BE", "#FFD874", "#9ED9C4", "#B9A6E6", "#8FD0F0", "#FFCDB2", "#F7A8BE", "#FFD874"};
    const int count = 8;
    for (int i = 0; i < count; ++i) {
        // The half step centres each flag in its eighth of the string: the first has u -0.875, so
        // x -10.5 and a sag of about 0.28, and the last mirrors it.
        const float u = (static_cast<float>(i) + 0.5f) / count * 2 - 1;  // -1 .. 1 along the string
        const float x = u * 12.0f;
        const float sag = 1.2f * (1 - u * u);
        // A three-sided disc turned to face the room with a corner hanging down.
        GameObject& holder = s.CreateGameObject("Flag", Ref<Transform>(t));
        holder.transform().SetLocalPosition({x, -sag - 0.6f, 0});
        holder.transform().SetLocalEulerAngles({90, 0, 0});
        Bit(s, holder.transform(), "Pennant", MeshKit::Cylinder(0.9f, 0.08f, 3), flags[i], Vector3::zero, {0, -90, 0})
            .transform()
            .SetLocalScale({1.5f, 1.0f, 1.0f});
    }
    std::vector<Vector3> string;
    // Seventeen points make the curve look smooth; the string runs to x 13 on both sides, past the
    // outermost flags at 10.5.
    for (int i = 0; i <= 16; ++i) {
        const float u = static_cast<float>(i) / 8 - 1;
        string.push_back({u * 13.0f, -1.2f * (1 - u * u), -0.1f});
    }
    Bit(s, t, "String", MeshKit::Tube(string, 0.06f, 6), "#B79C86", Vector3::zero);
}

void Clock(Scene& s, Transform& t) {
    // Cylinders stand along y, so a quarter turn about x makes the discs face the room.
    Bit(s, t, "Rim", MeshKit::Cylinder(2.0f, 0.4f, 36), "#FFD9A8", Vector3::zero, {90, 0, 0});
    Bit(s, t, "Face", MeshKit::Cylinder(1.6f, 0.45f, 36), "#FFFDF7", {0, 0, -0.05f}, {90, 0, 0});
    Bit(s, t, "Hour Hand", MeshKit::Box({0.18f, 1.0f, 0.1f}), "#8A6E86", {0, 0.45f, -0.3f});
    // A part turns about its own middle, so the centre is moved out to keep one end near the pin:
    // half the length, 0.65, back along the turned hand ends within 0.07 of the clock's centre.
    Bit(s, t, "Minute Hand", MeshKit::Box({0.14f, 1.3f, 0.1f}), "#8A6E86", {0.5f, -0.3f, -0.3f}, {0, 0, 60});
    Bit(s, t, "Pin", MeshKit::Sphere(0.2f, 10, 8), "#F29BB6", {0, 0, -0.35f});
}

// The lamp comes with its table: the leg runs from 0 to 3.5, the top from 3.45 to 3.75 overlaps
// it, and the lamp foot starts at 3.7.
void TableLamp(Scene& s, Transform& t) {
    Bit(s, t, "Table Top", MeshKit::Cylinder(2.2f, 0.3f, 32), "#D6B08C", {0, 3.6f, 0});
    Bit(s, t, "Table Leg", MeshKit::Cylinder(0.3f, 3.5f, 12), "#C49A74", {0, 1.75f, 0});
    Bit(s, t, "Table Foot", MeshKit::Cylinder(1.2f, 0.2f, 24), "#C49A74", {0, 0.1f, 0});
    Bit(s, t, "Lamp Foot", MeshKit::Sphere(0.6f, 16, 10), "#F3B49A", {0, 4.3f, 0});
    Bit(s, t, "Lamp Stem", MeshKit::Cylinder(0.1f, 1.2f, 8), "#F3B49A", {0, 5.0f, 0});
    Bit(s, t, "Lamp Shade", MeshKit::Cylinder(1.1f, 1.3f, 28), "#C9E8B9", {0, 6.0f, 0});
}

void Cactus(Scene& s, Transform& t) {
    Bit(s, t, "Pot", MeshKit::Cylinder(1.0f, 1.5f, 24), "#B9A6E6", {0, 0.75f, 0});
    Bit(s, t, "Stem", MeshKit::Capsule(0.6f, 3.4f, 16, 6), "#8FCB9B", {0, 3.0f, 0});
    Bit(s, t, "Arm", MeshKit::Capsule(0.35f, 1.5f, 12, 4), "#8FCB9B", {-0.9f, 3.1f, 0});
    Bit(s, t, "Arm", MeshKit::Capsule(0.35f, 1.3f, 12, 4), "#8FCB9B", {0.9f, 3.6f, 0});
    Bit(s, t, "Flower", MeshKit::Sphere(0.35f, 12, 8), "#F7A8BE", {0, 4.75f, 0});
}

void Pouf(Scene& s, Transform& t) {
    GameObject& body = Bit(s, t, "Pouf", MeshKit::Sphere(2.0f, 28, 16), "#F3C4D6", {0, 1.3f, 0});
    // Half the height becomes 2.0 * 0.65 = 1.3, equal to the centre's y, so the pouf rests on the
    // floor.
    body.transform().SetLocalScale({1.0f, 0.65f, 1.0f});
    Bit(s, t, "Button", MeshKit::Sphere(0.25f, 10, 8), "#E7A9C9", {0, 2.55f, 0});
}

void FairyLights(Scene& s, Transform& t) {
    const char* bulbs[] = {"#FFD874", "#F7A8BE", "#9ED9C4", "#8FD0F0", "#FFD874", "#F7A8BE", "#9ED9C4"};
    std::vector<Vector3> wire;
    for (int i = 0; i <= 12; ++i) {
        const float u = static_cast<float>(i) / 6 - 1;
        wire.push_back({u * 4.6f, -0.8f * (1 - u * u), 0});
    }
    Bit(s, t, "Wire", MeshKit::Tube(wire, 0.05f, 6), "#8A7E96", Vector3::zero);
    for (int i = 0; i < 7; ++i) {
        // Seven bulbs take u from -1 to 1 in thirds on the wire's sag curve, 0.3 lower: the middle
        // one is at -1.1 where the wire is at -0.8.
        const float u = static_cast<float>(i) / 3 - 1;
        Bit(s, t, "Bulb", MeshKit::Sphere(0.3f, 12, 8), bulbs[i], {u * 4.2f, -0.8f * (1 - u * u) - 0.3f, -0.05f});
    }
}

void StripeRug(Scene& s, Transform& t) {
    Bit(s, t, "Rug", MeshKit::RoundedBox({9.0f, 0.08f, 5.5f}, 0.03f, 1), "#CFE5F6", {0, 0.04f, 0});
    // The stripes' tops are at 0.095, just above the rug's 0.08. Comparing z with 0.0f is exact
    // because the values are the literals listed here.
    for (float z : {-1.6f, 0.0f, 1.6f})
        Bit(s, t, "Stripe", MeshKit::Box({9.0f, 0.09f, 0.6f}), z == 0.0f ? "#FFD874" : "#B9A6E6", {0, 0.05f, z});
}

void Bookends(Scene& s, Transform& t) {
    // Each book's y is half its height, so the row stands on the root's level.
    Bit(s, t, "Book", MeshKit::RoundedBox({0.5f, 2.6f, 1.2f}, 0.06f, 2), "#F29BB6", {-0.6f, 1.3f, 0});
    Bit(s, t, "Book", MeshKit::RoundedBox({0.45f, 2.9f, 1.2f}, 0.06f, 2), "#8FD0F0", {0, 1.45f, 0});
    Bit(s, t, "Book", MeshKit::RoundedBox({0.45f, 2.3f, 1.2f}, 0.06f, 2), "#FFD874", {0.5f, 1.15f, 0}, {0, 0, -10});
}

// One row of the table; at is in world space, and shape gets a root already standing there.
struct Decoration {
    const char* name;
    const char* picture;  // under Hub/Decor
    int price;
    Vector3 at;
    Shape shape;
};

}  // namespace

void BuildDecorations(Scene& scene, ParticleSystem& burst) {
    const float floor = kFloorY;
    // The plane for hanging pieces, a little in front of the back wall; a frame centred on it
    // reaches 0.15 back and stays 0.1 clear of the wall.
    const float wall = kWallZ - 0.25f;
    const Decoration decorations[] = {
        {"Pink Rug", "rug", 40, {0, floor, -2.5f}, Rug},
        {"Floor Lamp", "floor_lamp", 60, {-19, floor, 3.5f}, FloorLamp},
        {"Monstera", "plant", 80, {15.5f, floor, 3.0f}, Plant},
        {"Cat Basket", "cat_basket", 100, {21, floor, 0.0f}, CatBasket},
        {"Sunny Frame", "sunny_frame", 120, {-26, 6.5f, wall - 0.15f}, SunnyFrame},
        {"Armchair", "armchair", 140, {-27, floor, 2.0f}, Armchair},
        {"Bunting", "bunting", 160, {0, 10.6f, wall - 0.2f}, Bunting},
        {"Wall Clock", "clock", 180, {-15, 9.0f, wall}, Clock},
        {"Heart Frame", "heart_frame", 200, {15, 8.0f, wall}, HeartFrame},
        {"Table Lamp", "table_lamp", 220, {28, floor, 3.0f}, TableLamp},
        {"Cactus", "cactus", 240, {-13.5f, floor, 3.5f}, Cactus},
        {"Pouf", "pouf", 260, {7, floor, -4.0f}, Pouf},
        {"Fairy Lights", "fairy_lights", 280, {26, 9.8f, wall - 0.3f}, FairyLights},
        {"Stripe Rug", "stripe_rug", 300, {-24, floor, -2.5f}, StripeRug},
        {"Bookends", "bookend", 320, {-12.0f, 4.2f, kWallZ - 0.9f}, Bookends},
    };
    for (const Decoration& d : decorations) {
        GameObject& root = scene.CreateGameObject(d.name);
        root.transform().SetPosition(d.at);
        d.shape(scene, root.transform());
        UpgradeItem& item = root.AddComponent<UpgradeItem>();
        item.nameItem = d.name;
        item.price = d.price;
        item.sprite = LoadSprite(std::string("Hub/Decor/") + d.picture);
        // All items share the one particle system.
        item.burst = burst;
        root.SetActive(false);  // shown once bought
    }
}

}  // namespace bindery::content
