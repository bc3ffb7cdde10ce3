#pragma once
// The scenes the game loads by name.
#include <string_view>

namespace bindery::SceneNames {

inline constexpr std::string_view Gameplay = "Gameplay Test";  // one level play
inline constexpr std::string_view Room = "Room";               // the hub, coming back from a level
inline constexpr std::string_view StartRoom = "Scenes/Room";   // the hub, from start-up

}  // namespace bindery::SceneNames
