/*
 * Writes through handles that may be empty, in which case the call changes nothing.
 */
#include "game/play/ProgressItem.h"

namespace bindery {

void ProgressItem::SetDone() {
    if (mask) mask->SetActive(true);
}

ProgressItem& ProgressItem::Init(std::shared_ptr<engine::Sprite> sprite) {
    if (image) image->sprite = std::move(sprite);
    return *this;
}

}  // namespace bindery
