#pragma once
// What level play asks of the palette row (SprayList): replace the offered colours.
// Level play also shows and hides the row's object.
#include <memory>

#include "engine/core/Component.h"
#include "game/levels/ColorTable.h"

namespace bindery {

class SprayListApi : public engine::Component {
public:
    // Removes every palette button.
    virtual void Clear() = 0;
    // One button per colour of the table; the first is selected and applied at once.
    virtual void Init(std::shared_ptr<const ColorTable> table) = 0;
};

}  // namespace bindery
