#pragma once
// A plain label: the text is shown exactly as written.
#include "engine/ui/TextGraphic.h"

namespace engine {

class Text : public Behaviour<Text, TextGraphic> {
protected:
    bool Markup() const override { return false; }
};

}  // namespace engine
