#pragma once
// A banner at the top of every scene while the player's progress is not reaching the
// save file: read-only saves, no usable save file, or writes the disk refused and that
// are being tried again. It tells the player what is wrong and where, and goes away
// once the saves land.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"

namespace bindery {

class SaveNotice : public engine::Behaviour<SaveNotice> {
public:
    engine::Ref<engine::GameObject> panel;  // shown while there is something to say
    engine::Ref<engine::Text> label;

    // What the banner says for a state and the store's own sentence ("" when nothing).
    static std::string Message(engine::SaveState state, const std::string& problem);

    void Refs(engine::RefVisitor& visit) override {
        visit(panel);
        visit(label);
    }

protected:
    void Update() override;

private:
    std::string shown;
    bool first = true;
};

}  // namespace bindery
