/*
 * Fills a room's shelves with copies of a template book, one for each level that has a shelf
 * point, and dresses them in covers. pool, shownLevels and covered run in parallel, one entry per
 * placed book, and must be added to and cleared together. Fill leaves a cover off while BookCovers
 * is still reading it; ShowCovers puts it on once Collect has stored the texture in the level.
 */
#include "game/hub/Room.h"

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/camera/CameraRemote.h"
#include "game/core/capture/LevelImages.h"
#include "game/hub/DemoBook.h"
#include "game/levels/Assets.h"

namespace bindery {

using engine::Ref;

// An index out of range gives null, which Fill relies on to skip levels beyond the last shelf.
engine::Transform* Room::GetPoint(int index) const {
    if (index < 0 || index >= static_cast<int>(wps.size())) return nullptr;
    return wps[static_cast<size_t>(index)].Get();
}

void Room::Clean() {
    for (const auto& shown : pool)
        if (shown) engine::Destroy(*shown);
    pool.clear();
    shownLevels.clear();
    covered.clear();
}

void Room::Init(const std::vector<std::shared_ptr<Level>>& levels, bool isTrigger) { Fill(levels, isTrigger, nullptr); }

void Room::Init(const std::vector<std::shared_ptr<Level>>& levels, bool isTrigger, const BookCovers& covers) {
    Fill(levels, isTrigger, &covers);
}

void Room::Fill(const std::vector<std::shared_ptr<Level>>& levels, bool isTrigger, const BookCovers* covers) {
    // The old books go first, so a room without a template ends up empty.
    Clean();
    const engine::GameObject* templateBook = book.Get();
    if (!templateBook) return;
    for (size_t k = 0; k < levels.size(); ++k) {
        engine::Transform* point = GetPoint(static_cast<int>(k));
        // Skipped levels add nothing to the lists, so a place in the pool can differ from the
        // shelf index: with level 1 null, level 2 stands at point 2 but is pool entry 1.
        if (!point || !levels[k]) continue;  // more books than shelves: the rest stay off
        Level& level = *levels[k];
        engine::GameObject& shown = engine::Instantiate(*templateBook, Ref<engine::Transform>(point));
        shown.SetActive(true);
        shown.transform().SetLocalPosition(engine::Vector3::zero);
        pool.emplace_back(shown);
        // Only the last level of the list pops in: of 5 levels, the one at k = 4. If that one was
        // skipped, none does.
        if (isTrigger && k + 1 == levels.size()) PopIn(shown);
        // A cover is put off only if it is neither cached nor finished reading; otherwise
        // ImageBook supplies it on the spot.
        const bool later = covers && !level.bookTexture && covers->Pending(level);
        Dress(shown, level, later ? nullptr : LevelImages::ImageBook(level));
        shownLevels.push_back(levels[k]);
        covered.push_back(!later);
    }
    if (!levels.empty() && levels.back()) engine::Log(std::to_string(levels.back()->Slot()));
}

void Room::ShowCovers() {
    for (size_t k = 0; k < pool.size() && k < shownLevels.size(); ++k) {
        // Books whose texture has not arrived stay uncovered and are tried again on the next call,
        // so this can be called repeatedly; a covered book is not dressed twice.
        if (covered[k] || !pool[k] || !shownLevels[k]->bookTexture) continue;
        Dress(*pool[k], *shownLevels[k], shownLevels[k]->bookTexture);
        covered[k] = true;
    }
}

void Room::Dress(engine::GameObject& shown, Level& level, std::shared_ptr<engine::Texture> cover) {
    DemoBook* look = shown.GetComponent<DemoBook>();
    if (!look) return;
    if (level.doneType() == DoneType::Punch)
        look->ChangePunch(std::move(cover));
    else
        look->ChangeSew(std::move(cover), ThreadLook(level.material));
}

std::shared_ptr<engine::Material> Room::ThreadLook(const std::string& path) {
    // One material per thread, shared by every book sewn with it.
    static std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> looks;
    if (path.empty()) return nullptr;
    // A failed load is stored as null too, so a missing thread is looked for, and logged, only
    // once per path. The map outlives the rooms and has no lock, so calls must stay on one thread.
    if (auto it = looks.find(path); it != looks.end()) return it->second;
    auto thread = Assets::LoadThreadMaterial(path);  // a missing one logs its own line
    auto look = thread ? std::make_shared<engine::Material>(engine::ShaderKind::Lit, thread->color) : nullptr;
    if (look) look->name = path;
    looks.emplace(path, look);
    return look;
}

void Room::PopIn(engine::GameObject& newest) {
    if (particleSystem) particleSystem->transform().SetPosition(newest.transform().Position());
    // The size is read before it is zeroed, because the tween needs it as its goal.
    const engine::Vector3 scale = newest.transform().LocalScale();
    newest.transform().SetLocalScale(engine::Vector3::zero);
    engine::Log("Here");
    // The growth may run much later, when the camera calls back, so it holds a Ref to the book,
    // which Clean may have destroyed by then. Until it runs the book stays at zero size.
    auto grow = [book = Ref<engine::GameObject>(newest), burst = particleSystem, scale, sound = popSound] {
        if (book) engine::DOScale(book->transform(), scale, PopSeconds).SetEase(engine::Ease::OutBack);
        if (burst) burst->Play();
        if (SoundManager* speaker = SoundManager::Instance()) speaker->PlayOneShot(sound);
    };
    if (CameraRemote* camera = CameraRemote::Instance())
        camera->Focus(newest.transform().Position().x, std::move(grow));
    else
        grow();
}

}  // namespace bindery
