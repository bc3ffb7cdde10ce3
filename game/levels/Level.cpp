/*
 * Loads and drops the pictures of a step, answers palette and sticker questions through Assets,
 * and maps a level's progress to preference keys built from its id. Progress is not held in the
 * object: each getter reads the store again, so two levels with the same id would share their
 * progress. InitTexture and ReleaseTexture bracket the time in which a step's textures are used.
 */
#include "game/levels/Level.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "game/core/PrefKeys.h"
#include "game/levels/Assets.h"

namespace bindery {

using engine::Prefs;

// --- steps ---------------------------------------------------------------------------

void Level::State::InitTexture() {
    // Sized up front so that textures[i] belongs to texturePath[i] even when an earlier picture
    // fails to load.
    textures.assign(texturePath.size(), nullptr);
    for (size_t i = 0; i < texturePath.size(); ++i) {
        auto picture = engine::Resources::LoadImage(texturePath[i]);  // missing: its one line is logged
        if (!picture) continue;
        textures[i] = std::make_shared<engine::Texture>(*picture);
        // "Clips/cat" gives "cat". Without a slash, rfind returns npos and npos + 1 wraps to 0, so
        // the whole path becomes the name.
        textures[i]->name = texturePath[i].substr(texturePath[i].rfind('/') + 1);
    }
}

void Level::State::ReleaseTexture() {
    for (const std::string& path : texturePath) engine::Resources::Unload(path);
    textures.clear();
}

void Level::State::ConvertStencil() {
    engine::GameObject* templateObject = stencil.Get();
    if (!templateObject) return;
    stencilPath = "Stencil/" + templateObject->Name();
    stencil = {};
}

std::string Level::State::Title() const { return "State: " + std::string(EnumName(type)); }

int Level::State::Max() const {
    // The result is the last valid index: 12 colours give 11, and an empty or unreadable table
    // gives -1.
    auto table = Assets::LoadColorTable(Assets::ColorTablePath);
    return (table ? static_cast<int>(table->allColor.size()) : 0) - 1;
}

bool Level::State::AllDecal(const std::string& sprite) const {
    auto table = Assets::LoadDecalTable(Assets::DecalTablePath);
    return table && std::find(table->allDecal.begin(), table->allDecal.end(), sprite) != table->allDecal.end();
}

std::vector<engine::Color> Level::State::AllColor() const {
    return colorTable ? colorTable->allColor : std::vector<engine::Color>{};
}

// --- progress ------------------------------------------------------------------------

namespace {
std::string Key(const std::string& id, std::string_view suffix) { return id + std::string(suffix); }
}  // namespace

bool Level::IsDone() const { return Prefs::GetInt(id, 0) == 1; }
void Level::SetIsDone(bool value) const { Prefs::SetInt(id, value ? 1 : 0); }

bool Level::IsUnlock() const { return Prefs::GetInt(Key(id, PrefKeys::LevelUnlockSuffix), 0) == 1; }
void Level::SetIsUnlock(bool value) const { Prefs::SetInt(Key(id, PrefKeys::LevelUnlockSuffix), value ? 1 : 0); }

DoneType Level::doneType() const {
    std::string stored = Prefs::GetString(Key(id, PrefKeys::LevelDoneTypeSuffix), EnumName(DoneType::None));
    // An unknown stored name reads as None.
    return ParseEnum<DoneType>(stored).value_or(DoneType::None);
}
void Level::SetDoneType(DoneType value) const {
    Prefs::SetString(Key(id, PrefKeys::LevelDoneTypeSuffix), EnumName(value));
}

int Level::Slot() const { return Prefs::GetInt(Key(id, PrefKeys::LevelSlotSuffix), -1); }
void Level::SetSlot(int value) const { Prefs::SetInt(Key(id, PrefKeys::LevelSlotSuffix), value); }

Level::State* Level::HaveStencil() {
    auto it = std::find_if(states.begin(), states.end(), [](const State& s) { return s.IsStencil(); });
    // Points into states, so adding or removing steps can invalidate it.
    return it == states.end() ? nullptr : &*it;
}

// The other overload only searches, so nothing is changed through the cast.
const Level::State* Level::HaveStencil() const { return const_cast<Level*>(this)->HaveStencil(); }

}  // namespace bindery
