#pragma once
// ItemClip: one thumbnail of a chooser list (inner pages, cover clips): the design, a
// selection frame while it is the selected one, and a lock badge while it is locked.
// The selection is shared by every list that uses ItemClip.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"

namespace bindery {

class ItemClip : public engine::Behaviour<ItemClip> {
public:
    using Callback = std::function<void(ItemClip&)>;

    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> mask;      // the selection frame
    engine::Ref<engine::GameObject> lockIcon;  // the lock badge
    static inline engine::Ref<ItemClip> ItemSelected;

    // Shows the thumbnail with texture; every click calls callback with it.
    void Init(std::shared_ptr<engine::Texture> texture, Callback callback);
    void Init(std::shared_ptr<engine::Texture> texture, Callback callback, bool isLock);
    // Makes this the selected thumbnail (the previous one loses its frame).
    void Choose();
    void Select();
    void UnSelect();
    void Unlock();

    void Refs(engine::RefVisitor& visit) override { visit(rawImage, button, mask, lockIcon); }

private:
    engine::ListenerId clicks = 0;
};

}  // namespace bindery
