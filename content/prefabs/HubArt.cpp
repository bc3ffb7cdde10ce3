/*
 * Loads hub sprites by short name: "tick" is loaded as "Hub/tick".
 */
#include "content/prefabs/HubArt.h"

#include <string>

#include "game/play/LoadSprite.h"

namespace bindery::content::HubArt {

std::shared_ptr<engine::Sprite> Picture(std::string_view name) { return LoadSprite("Hub/" + std::string(name)); }

}  // namespace bindery::content::HubArt
