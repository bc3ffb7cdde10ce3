#pragma once
// LevelManager: which level the gameplay scene plays, the scene flow between hub and
// gameplay, and the two counters that pace the game. Lives for the whole run.
#include <memory>

#include "game/core/Singleton.h"
#include "game/levels/Level.h"

namespace bindery {

class LevelManager : public Singleton<LevelManager> {
public:
    static constexpr const char* TypeName = "LevelManager";

    // Set before every load of the gameplay scene; a shared asset of the loaded level
    // data (Assets.h), so it stays valid across loads.
    std::shared_ptr<Level> currentLevel;
    bool isTriggerShowBook = false;  // a level was just won: the hub reveals the newest book
    bool isTriggerShowRate = false;

    void Load();        // the gameplay scene, asynchronously
    void BackToRoom();  // the hub, asynchronously
    void NextLevel();   // CurrentLevel + 1

    // Counters, read and written straight through the preference store.
    static int CurrentLevel();  // "level_index": wins so far, replays included
    static void SetCurrentLevel(int value);
    static int TotalPlay();  // "Total_Play": level plays started
    static void SetTotalPlay(int value);
    static int LevelDisplay() { return CurrentLevel() + 1; }  // the number after "Day "
    static bool OpensWithCut(int play) { return play % 3 == 0; }  // every third play
    static bool CanShowCut() { return OpensWithCut(TotalPlay()); }  // this play opens with the cut
    // Whether the play whose scene is being built opens with the cut: its start has not
    // counted it yet.
    static bool NextPlayShowsCut() { return OpensWithCut(TotalPlay() + 1); }

protected:
    // Debug: R reloads the gameplay scene.
    void Update() override;
};

}  // namespace bindery
