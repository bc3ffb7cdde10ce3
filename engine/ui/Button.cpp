/*
 * Passes a click on to onClick only while Usable() holds.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (Usable()) onClick.Invoke();
}

}  // namespace engine
