#pragma once
// What the bot can see of the screen, the way a person sees it: which controls are
// shown and where (screen pixels, origin at the bottom left), whether the fader covers
// the screen, the colours of the badge's swatch and of the palette buttons, and where
// in the world the notebook's cover lies and the can's nozzle points. Nothing here
// changes the game.
//
// It keeps handles on what it has found, and looks for them again only on a new
// screen (Refresh), so that watching every frame stays cheap.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/autoplay/Autoplay.h"

namespace bindery {
class BrushReward;
class ForceBar;
class NeedleController;
class Springs;
class ListClip;
class ListDecal;
class NoteBookController;
class Spray;
class SprayList;
}  // namespace bindery

namespace bindery::autoplay {

class Sight {
public:
    explicit Sight(Landmarks landmarks) : landmarks(std::move(landmarks)) {}
    const Landmarks& Marks() const { return landmarks; }

    // A new scene is on the screen: find its landmarks.
    void Refresh();

    static bool Shown(const engine::GameObject* object);
    // The element and its children have grown to their full size (no pop-in under way).
    static bool Settled(const engine::Transform& element);
    // The centre of a UI element on the screen; nothing without a rect.
    static std::optional<engine::Vector2> CentreOf(const engine::GameObject& element);
    // The shown, usable buttons at or under root, in hierarchy order.
    static std::vector<engine::GameObject*> ButtonsUnder(const engine::GameObject& root);
    // The scene's fader hides the screen (or is on its way to).
    static bool ScreenCovered();
    // No UI element would take a press at this point.
    static bool FreeOfUi(engine::Vector2 screen);
    static bool OnScreen(engine::Vector2 screen);

    // The main camera's view of the world.
    std::optional<engine::Vector2> ScreenOf(const engine::Vector3& world) const;
    // Where the pixel's line of sight meets the horizontal plane at height y.
    std::optional<engine::Vector3> OnPlane(engine::Vector2 screen, float y) const;

    // A shown, usable button with this name, anywhere on the screen.
    static engine::GameObject* NamedButton(const std::string& name);
    // The button named `name` shows, usable or not (its panel is open).
    static bool NamedShown(const std::string& name);

    struct LevelChoice {
        int order = 0;      // reading order in the list: row, then left before right
        bool done = false;  // its finished snapshot shows, and it cannot be chosen
        bool inView = false;  // wholly inside the list's window, so a tap reaches it
        engine::Vector2 centre;
    };
    // The levels the open list shows, in reading order.
    std::vector<LevelChoice> LevelChoices() const;
    // The middle of the open list's window, where a drag scrolls it.
    std::optional<engine::Vector2> ListCentre() const;

    struct ShopOffer {
        bool forCoins = false;  // its price tag shows (not the ad badge): the wallet holds it
        engine::Vector2 centre;
    };
    // The open shop's slots.
    std::vector<ShopOffer> ShopOffers() const;

    struct PaletteButton {
        engine::Color color;
        bool selected = false;  // its highlight shows
        engine::Vector2 centre;
    };
    // The shown palette buttons, left to right; none while the palette is hidden.
    std::vector<PaletteButton> PaletteButtons() const;
    // The colour of the badge's swatch, while it shows.
    std::optional<engine::Color> AskedColor() const;
    // The element of the current screen with that name, while it shows (looked up on
    // Refresh; the win panel and the rate prompt are found this way).
    const engine::GameObject* Named(const std::string& name) const;
    // A rewarded ad is playing over the screen: a person watches it to the end.
    static bool AdPlaying();

    // The brush offer, while it shows.
    const engine::GameObject* BrushOffer() const;

    // The top of the notebook's cover, in world space, while the cover shows.
    struct Cover {
        engine::Vector3 min, max;
        float Top() const { return max.y; }
        engine::Vector3 Centre() const { return (min + max) * 0.5f; }
    };
    std::optional<Cover> CoverOnDesk() const;
    // Whether the screen point's line of sight falls on the cover, a margin inside its edges.
    bool OverCover(engine::Vector2 screen, const Cover& cover, float margin) const;

    // A picture with its resource name, where it shows on the screen.
    struct Sticker {
        std::string sprite;
        engine::Vector2 centre;
    };
    // The sticker list's shown items, in list order; none while the list is hidden.
    std::vector<Sticker> StickerItems() const;
    // The stickers the badge asks for, in its order; none unless a sticker step shows them.
    std::vector<std::string> AskedStickers() const;
    // The stickers placed from the list, in placement order.
    static std::vector<Sticker> PlacedStickers();

    // A cover picture's thumbnail where it shows, and whether its selection frame does.
    struct Thumbnail {
        engine::Vector2 centre;
        bool framed = false;
    };
    // The clip chooser's thumbnails wholly on the screen, in list order; none while it is hidden.
    std::vector<Thumbnail> ClipThumbnails() const;
    // The cutter's lamp colour while the cutter shows.
    std::optional<engine::Color> BladeGlow() const;
    // The inner page chooser's thumbnails that show inside its row, in list order.
    struct PageThumb {
        engine::Vector2 centre;
        bool locked = false;  // its lock badge shows
        bool chosen = false;  // its selection frame shows
    };
    std::vector<PageThumb> PageThumbs() const;
    // The chooser's Next button, while it shows.
    const engine::GameObject* PagesNext() const;

    // The spray can shows: it can be steered.
    bool CanShown() const;
    // Where the can's nozzle points on the horizontal plane at height y.
    std::optional<engine::Vector3> NozzleAim(float y) const;

    // The punch's force bar while it shows: where its handle is, and the Perfect zone's
    // span across the screen.
    struct Bar {
        engine::Vector2 handle;
        float perfectLeft = 0.0f, perfectRight = 0.0f;
    };
    std::optional<Bar> ForceBarShown() const;
    // The hold-to-wind or hold-to-sew hint shows.
    bool HoldHintShown() const;

private:
    Landmarks landmarks;
    engine::Ref<engine::Camera> eye;
    engine::Ref<NoteBookController> book;
    engine::Ref<Spray> can;
    engine::Ref<SprayList> palette;
    engine::Ref<BrushReward> offer;
    engine::Ref<engine::Image> swatch;
    engine::Ref<engine::Transform> askedStickers;
    engine::Ref<ListDecal> stickers;
    engine::Ref<ForceBar> bar;
    engine::Ref<engine::RectTransform> perfectZone;
    engine::Ref<Springs> spring;
    engine::Ref<NeedleController> needle;
    engine::Ref<ListClip> clips;
    std::vector<engine::Ref<engine::GameObject>> named;  // the landmarks found by name
    engine::Ref<engine::GameObject> bladeGlow, pageChooser, pagesNext;
};

}  // namespace bindery::autoplay
