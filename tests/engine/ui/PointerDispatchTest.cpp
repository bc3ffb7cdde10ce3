// Pointer dispatch through the real input path: who gets press, click and drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRect.h"

namespace engine::test {
namespace {

// Writes every pointer event it receives into a shared journal.
struct Recorder : Behaviour<Recorder>,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    std::vector<std::string>* journal = nullptr;
    void Note(const char* what) { journal->push_back(gameObject().Name() + "." + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

using Journal = std::vector<std::string>;

class PointerDispatchTest : public UiFixture {
protected:
    Button& MakeButton(const char* name, RectTransform& parent, Vector2 center, Vector2 size = {200, 100}) {
        Image& image = ImageBox(name, parent, center, size);
        Button& button = image.gameObject().AddComponent<Button>();
        button.onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    std::vector<std::string> clicks;
};

TEST_F(PointerDispatchTest, AButtonClicksWhenPressedAndReleasedOnIt) {
    RectTransform& canvas = MakeCanvas();
    Button& button = MakeButton("Next Button", canvas, {540, 300});
    Frame();
    Down({550, 310});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_TRUE(clicks.empty());
    Up({550, 310});
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, (std::vector<std::string>{"Next Button"}));
}

TEST_F(PointerDispatchTest, NoClickWhenReleasedElsewhereMovedTooFarOrNotInteractable) {
    RectTransform& canvas = MakeCanvas();
    Button& button = MakeButton("Button", canvas, {540, 300}, {400, 200});
    Frame();
    // Released off the button.
    Down({540, 300});
    MoveTo({540, 900});
    Up({540, 900});
    // Slid beyond the drag threshold and back onto it.
    Down({540, 300});
    MoveTo({540 + EventSystem::dragThreshold + 20, 300});
    Up({540, 300});
    // Not interactable: no press, no click, shown greyed.
    button.SetInteractable(false);
    Tap({540, 300});
    EXPECT_FALSE(button.IsPressed());
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(button.targetGraphic->Tint(), button.colors.disabledColor);
    // A small wobble within the threshold still clicks.
    button.SetInteractable(true);
    Down({540, 300});
    MoveTo({544, 303});
    Up({544, 303});
    EXPECT_EQ(clicks.size(), 1u);
    // A finger lost without lifting (the input was reset) releases the button, unclicked.
    Down({540, 300});
    Input::Reset();
    Frame();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(PointerDispatchTest, TheTopmostTargetWinsOverTheOnesBeneath) {
    RectTransform& front = MakeCanvas(5);  // made first, yet on top by its sort order
    RectTransform& back = MakeCanvas(0);
    MakeButton("Under", back, {540, 960}, {600, 600});
    Button& sibling = MakeButton("Over", back, {540, 960}, {300, 300});  // later sibling: drawn on top
    Frame();
    Tap({540, 960});
    Tap({780, 960});  // only the big one is there
    EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Under"}));

    // A full-screen cover on the higher canvas blocks both.
    clicks.clear();
    Image& cover = ImageBox("Fader", front, {540, 960}, {1080, 1920});
    Frame();
    Tap({540, 960});
    EXPECT_TRUE(clicks.empty());
    // A cover that stops catching the pointer lets taps through.
    cover.raycastTarget = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Over"}));

    // Inactive objects and disabled graphics are not targets.
    clicks.clear();
    sibling.gameObject().SetActive(false);
    Tap({540, 960});
    sibling.gameObject().SetActive(true);
    sibling.GetComponent<Image>()->SetEnabled(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Under", "Under"}));
}

TEST_F(PointerDispatchTest, EventsGoToTheNearestHandlerAboveTheHit) {
    RectTransform& canvas = MakeCanvas();
    Journal journal;
    RectTransform& panel = Box("Panel", canvas, {540, 960}, {800, 800});
    panel.gameObject().AddComponent<Recorder>().journal = &journal;
    ImageBox("Icon", panel, {400, 400}, {100, 100});  // a picture with no handler of its own
    Frame();
    Tap({540, 960});
    EXPECT_EQ(journal, (Journal{"Panel.down", "Panel.up", "Panel.click"}));

    journal.clear();
    DragPath({540, 960}, {540, 1160}, 4);
    Up({540, 1160});
    ASSERT_GE(journal.size(), 5u);
    EXPECT_EQ(journal[0], "Panel.down");
    EXPECT_EQ(journal[1], "Panel.begin");
    EXPECT_EQ(journal[2], "Panel.drag");
    EXPECT_EQ(journal[journal.size() - 2], "Panel.up");
    EXPECT_EQ(journal.back(), "Panel.end");  // no click after a drag
}

TEST_F(PointerDispatchTest, ADragThatStartsOnAButtonScrollsTheViewAroundIt) {
    RectTransform& canvas = MakeCanvas();
    Image& view = ImageBox("Scroll View", canvas, {540, 960}, {800, 1000});
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = CreateUIObject("Content", Ref<Transform>(view.rectTransform()));
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 3000});
    scroll.content = content;
    scroll.inertia = false;
    // 200 below the view's top edge (content from y 1460 down to -1540).
    Button& button = MakeButton("Row Button", content, {400, 3000 - 200}, {600, 150});
    Frame();
    Vector2 onButton(540, 1460 - 200);
    Down(onButton);
    EXPECT_TRUE(button.IsPressed());
    for (int i = 1; i <= 5; ++i) MoveTo(onButton + Vector2(0, 40.0f * i));
    EXPECT_FALSE(button.IsPressed());  // released as the drag began
    Up(onButton + Vector2(0, 200));
    EXPECT_TRUE(clicks.empty());
    EXPECT_NEAR(content.AnchoredPosition().y, 200, 1e-3f);
}

TEST_F(PointerDispatchTest, TheUiReportsTouchesThatBeganOnIt) {
    RectTransform& canvas = MakeCanvas();
    MakeButton("Button", canvas, {540, 300});
    Frame();
    Input::QueuePointer(Input::PointerAction::Move, {540, 300});
    Frame();
    EXPECT_TRUE(UI::IsPointerOverUI());
    EXPECT_FALSE(UI::IsUsedByTouch());

    Down({540, 300});
    EXPECT_TRUE(UI::IsUsedByTouch());  // on the frame it went down
    MoveTo({540, 1500});               // held, even when it left the button
    EXPECT_TRUE(UI::IsUsedByTouch());
    EXPECT_FALSE(UI::IsPointerOverUI());
    Up({540, 1500});
    EXPECT_TRUE(UI::IsUsedByTouch());  // the frame it lifted
    Frame();
    EXPECT_FALSE(UI::IsUsedByTouch());

    // A second finger on empty screen is the game's; the first, on the button, the UI's.
    Down({540, 1500}, 1);
    EXPECT_FALSE(UI::IsUsedByTouch());
    Down({540, 300}, 0);
    EXPECT_TRUE(UI::IsFingerUsedByUI(0));
    EXPECT_FALSE(UI::IsFingerUsedByUI(1));
}

}  // namespace
}  // namespace engine::test
