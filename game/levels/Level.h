#pragma once
// One notebook to craft: the authored steps of a level and its progress in the
// preference store. Level assets are loaded once and shared for the whole run (see
// Assets.h); the run-time caches below are written into the shared asset.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/levels/ColorTable.h"
#include "game/levels/LevelEnums.h"

namespace engine {
class Texture;  // engine/render/Texture.h
}

namespace bindery {

// A level's picture files are its id followed by one of these and ".png" (LevelImages).
inline constexpr std::string_view ImageDoneSuffix = "_image_done";
inline constexpr std::string_view BookTextureSuffix = "_book_texture";
// The longest id whose picture files still fit a file name (255 bytes on every common file system).
inline constexpr std::size_t MaxIdLength = 255 - BookTextureSuffix.size() - std::string_view(".png").size();

class Level {
public:
    // One step. Pictures (sprites) are resource paths.
    struct State {
        StateType type = StateType::Paint;
        std::shared_ptr<const ColorTable> colorTable;  // Paint: the palette offered
        engine::Color color;                           // Paint: the colour asked for
        std::vector<std::string> sprite;               // Decal: the stickers to place
        // The stencil template, loaded from stencilPath by level play; never authored.
        engine::Ref<engine::GameObject> stencil;
        std::string stencilPath;                       // Stencil: "Stencil/<template name>"
        bool replacePaint = false;                     // Stencil: its paint replaces the cover colour
        std::vector<std::shared_ptr<engine::Texture>> textures;  // Clip, run time: loaded by InitTexture
        std::vector<std::string> texturePath;          // Clip: the pictures offered

        // One texture per texturePath entry, in order, from the resource store's PNG
        // pictures; an unresolvable path leaves its entry empty.
        void InitTexture();
        // Unloads every entry from the resource store, in order, then empties the list.
        void ReleaseTexture();
        // Authoring: a set stencil becomes "Stencil/" + its name in stencilPath and is
        // emptied; nothing when it is not set.
        void ConvertStencil();

        std::string Title() const;  // "State: " + the type's name
        bool IsPaint() const { return type == StateType::Paint; }
        bool IsSticker() const { return type == StateType::Decal; }
        bool IsStencil() const { return type == StateType::Stencil; }
        bool IsClip() const { return type == StateType::Clip; }
        int Max() const;  // colours of the resource "Color Table", minus one
        bool AllDecal(const std::string& sprite) const;  // the resource "Decal Table" holds it
        engine::Color GetColor() const { return color; }
        std::vector<engine::Color> AllColor() const;  // the palette's colours; none without one
    };

    std::string id;  // every preference key and picture file of the level begins with it
    std::vector<State> states;
    std::string levelPreview;  // sprite: the notebook asked for
    std::string material;      // resource path of the binding thread's material
    bool haveCut = false;
    int inner = 0;
    std::string levelMask;     // sprite: the level list's silhouette until done
    std::shared_ptr<engine::Texture> texture;  // run time: the finished cover picture
    PriceType priceType = PriceType::Free;
    bool showRate = false;
    bool isSpecial = false;
    bool isLegend = false;
    std::shared_ptr<engine::Texture> bookTexture;  // run time: the painted book texture
    std::string assetName;      // set by the loader: "Level 1" for "Levels/Level 1"

    const std::string& n() const { return assetName; }

    // Progress, read and written straight through the preference store.
    bool IsDone() const;  // key id; only a stored 1 reads as true
    void SetIsDone(bool value) const;
    bool IsUnlock() const;  // key id + "_unlock"
    void SetIsUnlock(bool value) const;
    DoneType doneType() const;  // key id + "_done_type", stored by name; "None" by default
    void SetDoneType(DoneType value) const;
    int Slot() const;  // key id + "_slot"; -1 by default
    void SetSlot(int value) const;

    // The first Stencil step, or nullptr when the level has none.
    State* HaveStencil();
    const State* HaveStencil() const;
};

}  // namespace bindery
