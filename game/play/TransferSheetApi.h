#pragma once
// What level play asks of the transfer sheet of a stencil with a decal picture
// (FillDecal): once the sheet lies on the cover, open it and let the player peel it.
#include <functional>

#include "engine/core/Component.h"

namespace bindery {

class TransferSheetApi : public engine::Component {
public:
    // Opens the sheet; the player's press peels it off, then onComplete once.
    virtual void Init(std::function<void()> onComplete) = 0;
};

}  // namespace bindery
