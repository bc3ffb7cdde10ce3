#pragma once
// LevelDisplay: the "Day N" label of the player's progress, set once when it starts.
// The label itself belongs to the UI: content wires onText to it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace bindery {

class LevelDisplay : public engine::Behaviour<LevelDisplay> {
public:
    engine::Event<const std::string&> onText;  // raised once, at Start, with the label

    const std::string& Text() const { return text; }  // "" before Start

protected:
    void Start() override;

private:
    std::string text;
};

}  // namespace bindery
