#pragma once
// The stored on/off settings: an int where only 1 means muted, written as 1 or 0.
#include <string_view>

#include "engine/storage/Prefs.h"

namespace bindery::MuteFlag {

inline bool Read(std::string_view key) { return engine::Prefs::GetInt(key, 0) == 1; }
inline void Write(std::string_view key, bool muted) { engine::Prefs::SetInt(key, muted ? 1 : 0); }

}  // namespace bindery::MuteFlag
