#pragma once
// The first time a player meets a tool a hint says what to do and a cartoon hand shows
// it: the spray, the stickers, a stencil and the cover pictures have the hand follow the
// finger; the toothbrush, the blade, the force bar, the spring and the needle also have a
// hand that plays the gesture by itself over the tool (GestureHand). The hint and the
// hands step aside while the screen is touched. Once the step with the tool is finished
// the tool is known for good (a saved flag per tool) and its tutorial never shows
// again; a tutorial shown in a play that ends before that shows again next time. For
// the spray a dashed line also sweeps across the cover and fades, showing the stroke.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ui/GestureHand.h"

namespace bindery::content {

enum class Tool { Spray, Stickers, Stencil, Clip, Toothbrush, Blade, ForceBar, Spring, Needle };
inline constexpr std::size_t kToolCount = 9;

// How a tool is shown: the hand's gesture over a spot of the screen (none: only the hand
// that follows the finger), and where the words stand.
struct Demo {
    GestureHand::Gesture gesture = GestureHand::Gesture::Point;
    GestureHand::Spot spot;
    std::function<bool()> moment;  // a tap's right moment
    bool low = false;              // the words stand low on the screen, over the tool
};

// What the tutorial remembers during one play: the tools it has shown that wait for
// their step to finish, and the one on the screen.
class FirstUseMemory : public engine::Behaviour<FirstUseMemory> {
public:
    std::array<bool, kToolCount> met{};
    std::optional<Tool> showing;
};

struct FirstUseTutorial {
    engine::Ref<engine::GameObject> root;         // hidden; carries Tutorials and the memory
    engine::Ref<engine::Text> text;               // the hint's words
    engine::Ref<engine::RectTransform> card;      // the hint
    engine::Ref<GestureHand> hand;                // plays the tool's gesture
    engine::Ref<engine::GameObject> strokeGuide;  // the spray's dashed line over the cover, hidden
    engine::Ref<FirstUseMemory> memory;

    // Shows the tool's tutorial unless the player has finished a step with it; whether
    // it shows. Showing the tool already on the screen changes nothing.
    bool Show(Tool tool, Demo demo = {}) const;
    // Whether this tool's tutorial is the one on the screen.
    bool Showing(Tool tool) const;
    // Out of the way for now; a tool it has shown still waits for Finish.
    void Hide() const;
    // The step with the tool is finished: known for good, when its tutorial was shown;
    // its tutorial goes away.
    void Finish(Tool tool) const;
};

// The hint and hands on `canvas` (over the HUD), the stroke guide on the cover under `book`.
FirstUseTutorial BuildFirstUseTutorial(engine::Scene& scene, engine::RectTransform& canvas,
                                       engine::Ref<engine::Transform> book);

}  // namespace bindery::content
