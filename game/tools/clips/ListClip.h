#pragma once
// ListClip: the cover picture chooser of a clip step. When it first becomes active it
// offers the pictures of the level's first clip step, one ItemClip each, and brings
// out the sheet that shows the choice (ClipImageController). Each accepted choice
// rolls the old picture away and the new one in; a choice during a roll, or of the
// picture already shown, is ignored.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "game/tools/clips/ClipImageController.h"
#include "game/tools/pages/ItemClip.h"

namespace bindery {

class ListClip : public engine::Behaviour<ListClip> {
public:
    engine::Ref<engine::Transform> content;  // parent of the thumbnails
    engine::Ref<engine::GameObject> item;    // the thumbnail template, carrying ItemClip
    engine::Ref<ClipImageController> controller;
    bool canChange = true;                   // a new choice is accepted
    // A choice is accepted and starts rolling; it has rolled in and lies flat.
    engine::Event<> onChoose;
    engine::Event<> onShown;

    // One thumbnail per texture, in order; a click chooses its texture.
    void Init(const std::vector<std::shared_ptr<engine::Texture>>& textures);
    void ChangeTexture(std::shared_ptr<engine::Texture> texture, ItemClip& clip);

    void Refs(engine::RefVisitor& visit) override { visit(content, item, controller); }

protected:
    void Start() override;  // the first time the chooser is active

private:
    void Shown();
};

}  // namespace bindery
