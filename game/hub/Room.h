#pragma once
// One of the gallery's two room objects: up to 14 finished books at fixed shelf
// positions. Filling it shows the given levels in order, book k at wps[k]; the books
// of the fill before are destroyed first, so a room never holds more than its shelves.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/hub/BookCovers.h"
#include "game/levels/Level.h"

namespace bindery {

class Room : public engine::Behaviour<Room> {
public:
    static constexpr int Capacity = 14;       // books a room holds
    static constexpr float PopSeconds = 0.25f;  // the newest book growing into place

    std::vector<engine::Ref<engine::Transform>> wps;  // book positions (at least Capacity)
    engine::Ref<engine::Transform> right;            // where the next room stands
    engine::Ref<engine::Transform> left;             // where the previous room stands
    engine::Ref<engine::GameObject> book;            // template of one book (with DemoBook)
    engine::Ref<engine::ParticleSystem> particleSystem;  // the newest book's pop-in burst
    engine::AudioClip popSound;                          // and its sound
    std::vector<engine::Ref<engine::GameObject>> pool;  // the books shown now

    engine::Transform* GetPoint(int index) const;

    // Destroys every book shown and starts an empty pool.
    void Clean();
    // Shows the levels as books, each as the model of its binding kind (sewn when none
    // is stored) with its cover picture. isTrigger: the last one is the newest book,
    // which the hub camera flies to and which then grows in with the burst.
    void Init(const std::vector<std::shared_ptr<Level>>& levels, bool isTrigger);
    // The same, but a book whose cover is still being read ahead shows without it
    // until ShowCovers, instead of the refill reading it again.
    void Init(const std::vector<std::shared_ptr<Level>>& levels, bool isTrigger, const BookCovers& covers);
    // Books shown without a cover get it once their level has one.
    void ShowCovers();

    void Refs(engine::RefVisitor& visit) override { visit(wps, right, left, book, particleSystem, pool); }

private:
    void Fill(const std::vector<std::shared_ptr<Level>>& levels, bool isTrigger, const BookCovers* covers);
    void PopIn(engine::GameObject& newest);
    // The book's model for the level's binding, with the cover it has.
    static void Dress(engine::GameObject& shown, Level& level, std::shared_ptr<engine::Texture> cover);
    // The sewn book's thread in the level's material ("Materials/Thread Lilac"); none
    // without one.
    static std::shared_ptr<engine::Material> ThreadLook(const std::string& path);

    std::vector<std::shared_ptr<Level>> shownLevels;  // the level of each book in pool
    std::vector<bool> covered;                        // its cover is on
};

}  // namespace bindery
