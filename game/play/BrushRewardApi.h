#pragma once
// What level play asks of the brush offer (BrushReward): count a play of a level with
// a stencil, showing the offer when one is due.
#include "engine/core/Component.h"

namespace bindery {

class BrushRewardApi : public engine::Component {
public:
    // isShow: whether the offer was shown by this call.
    virtual void GetTry(bool& isShow) = 0;
};

}  // namespace bindery
