#pragma once
// The hub's five-star rate prompt. Every hub start is counted ("Old_Level_Rate"); the
// prompt shows when the count reaches a multiple of 5, and showing it replaces the count
// with the number of level plays, so counting goes on from there. Five stars and the
// confirm button lead to the game's store page; on a desktop there is none to open, so
// the address is logged and reported instead (Rate returns it). Fewer stars do nothing.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace bindery {

class RatePanel : public engine::Behaviour<RatePanel> {
public:
    static constexpr int Cadence = 5;
    static constexpr const char* StorePage = "market://details?id=";

    std::vector<engine::Ref<engine::Image>> stars;  // index 0: one star
    int currentIndex = 4;                           // the chosen star

    static int oldLevelShow();
    static void SetOldLevelShow(int value);
    static bool IsRate();
    static void SetIsRate(bool value);

    // Counts this hub start; true when the count is a multiple of Cadence.
    static bool CanShowRate();
    void ShowRate();
    // Stars up to index lit white, the rest clear.
    void ChangeStar(int index);
    // The confirm button: with five stars, the store page's address (logged, "Rate: would
    // open ..."), and IsRate set; nothing otherwise.
    std::optional<std::string> Rate();
    // The dismiss button: nothing here; the scene closes the panel.
    void UnRate() {}

    void Refs(engine::RefVisitor& visit) override { visit(stars); }

protected:
    void Awake() override { ChangeStar(currentIndex); }
};

}  // namespace bindery
