#pragma once
// ItemClip: one thumbnail of a picture chooser (the inner pages of the cut phase, the
// cover pictures of a clip step). A click calls the list's callback with the thumbnail;
// the list decides whether the choice holds and then calls Choose. One thumbnail is
// selected at a time across every list (ItemSelected); it shows its frame.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"

namespace bindery {

class ItemClip : public engine::Behaviour<ItemClip> {
public:
    using Callback = std::function<void(ItemClip&)>;

    engine::Ref<engine::RawImage> rawImage;    // shows the design
    engine::Ref<engine::Button> button;        // the click target
    engine::Ref<engine::GameObject> mask;      // selection frame
    engine::Ref<engine::GameObject> lockIcon;  // lock badge
    static inline engine::Ref<ItemClip> ItemSelected;

    // Shows the thumbnail with the texture; every click calls callback with it.
    void Init(std::shared_ptr<engine::Texture> texture, Callback callback);
    // The same, with the lock badge shown exactly when isLock.
    void Init(std::shared_ptr<engine::Texture> texture, Callback callback, bool isLock);
    // Makes this the selected thumbnail; nothing when it already is.
    void Choose();
    void Select();
    void UnSelect();
    void Unlock();

    void Refs(engine::RefVisitor& visit) override { visit(rawImage, button, mask, lockIcon); }

private:
    Callback onClick;
    bool listening = false;  // the button's click is wired to onClick
};

}  // namespace bindery
