/*
 * Builds the palette's buttons from one template. The colours go to SprayPhotos as a batch before
 * any button is made, so each button's own picture request should find its photo ready. Init adds
 * to whatever content already holds; emptying the row is left to Clear.
 */
#include "game/tools/painting/spray/SprayList.h"

#include "engine/core/World.h"
#include "game/tools/painting/spray/ItemSpray.h"
#include "game/tools/painting/spray/SprayPhotos.h"

namespace bindery {

void SprayList::Init(std::shared_ptr<const ColorTable> table) {
    colorTable = std::move(table);
    Init(colorTable ? colorTable->allColor : std::vector<engine::Color>{});
}

void SprayList::Init(const std::vector<engine::Color>& colors) {
    const engine::GameObject* templateItem = item.Get();
    if (!templateItem) return;
    TakeImage* booth = takeImage.Get();
    if (booth) SprayPhotos::Take(*booth, colors);  // every new colour, with no read-back
    ItemSpray* first = nullptr;
    for (const engine::Color& color : colors) {
        engine::GameObject& copy = engine::Instantiate(*templateItem, content);
        ItemSpray* button = copy.GetComponent<ItemSpray>();
        if (!button) continue;
        button->Init(color, booth ? SprayPhotos::Get(*booth, color) : nullptr);
        // Remembers the first copy that carries an ItemSpray; copies without one stay in the row
        // but are never initialised or selected.
        if (!first) first = button;
    }
    if (first) first->SetDefault();
}

void SprayList::Clear() {
    engine::Transform* parent = content.Get();
    if (!parent) return;
    // Gathered before any is destroyed, so the index walk cannot be upset by children leaving the
    // parent.
    std::vector<engine::GameObject*> buttons;
    for (int i = 0; i < parent->ChildCount(); ++i) buttons.push_back(&parent->GetChild(i)->gameObject());
    for (engine::GameObject* button : buttons) engine::Destroy(*button);
}

}  // namespace bindery
