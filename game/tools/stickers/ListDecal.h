#pragma once
// ListDecal: the sticker list of the sticker step. When it first becomes active it
// offers the level's required stickers first and a few others from the scene's
// sticker set, one ItemDecal each; the stickers placed from it are kept in Decals,
// in placement order, until Bind prints them onto the cover.
//
// Stickers are named by their resource path ("Stickers/heart"), as levels and the
// sticker set name them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/levels/DecalTable.h"

namespace bindery {

class Decal;

class ListDecal : public engine::Behaviour<ListDecal> {
public:
    static constexpr int MaxItems = 8;  // when the set is large enough

    std::shared_ptr<const DecalTable> decalTable;  // every sticker that can be offered
    engine::Ref<engine::Transform> content;        // parent of the items
    engine::Ref<engine::GameObject> item;          // the item template, carrying ItemDecal
    engine::Ref<engine::GameObject> panelUnSelect; // shown exactly while the list is active

    // The placed stickers, in placement order.
    static inline std::vector<engine::Ref<Decal>> Decals;

    // One item per offered sticker (see Offer), in order.
    void Init(const std::vector<std::string>& sprites);
    // The required stickers, then the first of the others in table order: at most
    // MaxItems - |required| of them, fewer than the whole set, and no more than there are.
    static std::vector<std::string> Offer(const std::vector<std::string>& required,
                                          const std::vector<std::string>& sprites);
    // Hides the selected sticker's frame; the sticker stays selected.
    void UnSelect();
    // Confirms the step: prints every placed sticker still over the cover, scores
    // the sticker step once for each printed required one, and destroys them all.
    void Bind();

    void Refs(engine::RefVisitor& visit) override { visit(content, item, panelUnSelect); }

protected:
    void OnEnable() override;
    void Start() override;  // the first time the list is active
    void OnDisable() override;

private:
    // The level's required stickers; none outside a level play.
    static std::vector<std::string> Required();
};

}  // namespace bindery
