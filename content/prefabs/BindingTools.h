#pragma once
// The two bindings of the gameplay scene, built hidden around the notebook's binding
// pose (the notebook at `book`, unturned, its spine along Z on the -X edge):
//   Punch Machine   Binding: a body beside the book and a rail over its spine with
//                   eight punch legs (BindLeg), each a lever with its punch head (a
//                   24-sided pin) and a burst of paper bits; a preview card of the
//                   cover (PunchBook); slides in from the left
//   Force Bar       ForceBar on the screen: a swinging handle over Fail, Good and
//                   Perfect zones (Area, 2D colliders), a "Perfect!" marker, "Tap!"
//   Spring Rig      Springs: a helix of pastel wire along the spine, wound in by holding;
//                   its hint "Hold to wind!"
//   Sewing          NeedleController: five stitches (PointGenerator, each a spline and a
//                   thread tube) along the spine, the needle on a follower with its
//                   hanging thread; its hint "Hold to sew!"
// The scene wires what starts them.
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "game/play/notebook/NoteBookController.h"
#include "game/tools/binding/Binding.h"
#include "game/tools/binding/NeedleController.h"
#include "game/tools/binding/PunchBook.h"
#include "game/tools/binding/Springs.h"

namespace bindery::content {

// Names the autoplay bot (and a player) go by.
inline constexpr const char* kForceBarName = "Force Bar";
inline constexpr const char* kSpringHintName = "Spring Hint";
inline constexpr const char* kSewHintName = "Sew Hint";

struct PunchRig {
    Binding* machine = nullptr;
    ForceBar* bar = nullptr;
    PunchBook* card = nullptr;
    engine::GameObject* spring = nullptr;  // the spring's rig with its hint: shown when the machine has left
    engine::GameObject* springHint = nullptr;
};

struct SewRig {
    engine::GameObject* group = nullptr;  // switched on to sew
    NeedleController* needle = nullptr;
};

// pages: the notebook's block of pages, punched with its cover.
PunchRig BuildPunchRig(engine::Scene& scene, engine::RectTransform& canvas, NoteBookController& notebook,
                       engine::GameObject* pages, const engine::Vector3& book);
SewRig BuildSewRig(engine::Scene& scene, engine::RectTransform& canvas, const engine::Vector3& book);

}  // namespace bindery::content
