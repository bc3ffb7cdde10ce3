#pragma once
// Every preference key of the game, in one place, so that no two parts of the game
// use one key for two things. Level ids, inner-page ids and these fixed keys share
// one key space: the asset checks refuse an id that equals a fixed key.
// Booleans are ints: written 1 or 0, read as true only when exactly 1.
#include <array>
#include <string_view>

namespace bindery::PrefKeys {

// --- fixed keys --------------------------------------------------------------------
inline constexpr std::string_view Coin = "storage_coin";          // int, 0
inline constexpr std::string_view LevelIndex = "level_index";     // int, 0: levels won
inline constexpr std::string_view TotalPlay = "Total_Play";       // int, 0: level plays started
inline constexpr std::string_view FirstOpen = "FirstOpen";        // int, 0: 1 after the first launch
inline constexpr std::string_view PlayTime = "PlayTime";          // int, 0: launches after the first
inline constexpr std::string_view Version = "Version";            // string, "": version at first launch
inline constexpr std::string_view CountShow = "CountShow";        // int, 0: stencil plays since the brush offer
inline constexpr std::string_view Sound = "sound";                // int, 0: sound effects muted
inline constexpr std::string_view Music = "music";                // int, 0: music muted
inline constexpr std::string_view Vibrate = "vibrate";            // int, 0: haptics muted
inline constexpr std::string_view OldLevelRate = "Old_Level_Rate";  // int, 0: rate prompt counter
inline constexpr std::string_view IsRate = "Is_Rate";             // int, 0: the player has rated
inline constexpr std::string_view RoomIndex = "room_index";       // int, 0: room last shown
inline constexpr std::string_view IndexBook = "index_book";       // int, 0: next free gallery slot
inline constexpr std::string_view PosIndex = "pos_index";         // int, 0: level list row to scroll to
// int, 0: 1 once the player has finished a step with the tool (its first-use tutorial is done)
inline constexpr std::string_view TutorialSpray = "Tutorial_Spray";
inline constexpr std::string_view TutorialStickers = "Tutorial_Stickers";
inline constexpr std::string_view TutorialStencil = "Tutorial_Stencil";
inline constexpr std::string_view TutorialClip = "Tutorial_Clip";

inline constexpr std::array<std::string_view, 19> FixedKeys = {
    Coin,  LevelIndex, TotalPlay,    FirstOpen, Version,   PlayTime,  CountShow,     Sound,            Music,
    Vibrate, OldLevelRate, IsRate,   RoomIndex, IndexBook, PosIndex, TutorialSpray, TutorialStickers, TutorialStencil,
    TutorialClip,
};

// --- per-id keys: the id followed by the suffix, no separator ------------------------
// <level id>                       int, 0: the level is done
// <inner id>                       int, 0: the inner page is unlocked
inline constexpr std::string_view LevelUnlockSuffix = "_unlock";      // int, 0
inline constexpr std::string_view LevelSlotSuffix = "_slot";          // int, -1
inline constexpr std::string_view LevelDoneTypeSuffix = "_done_type";  // string, "None"
inline constexpr std::string_view UpgradeUnlockSuffix = "_is_unlock";  // int, 0 (room upgrades)

inline constexpr std::array<std::string_view, 4> IdSuffixes = {
    LevelUnlockSuffix, LevelSlotSuffix, LevelDoneTypeSuffix, UpgradeUnlockSuffix,
};

}  // namespace bindery::PrefKeys
