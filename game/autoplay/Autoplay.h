#pragma once
// --autoplay: a bot that plays the game as a person would, through the input path
// only. Once a frame, after the input system has read the frame's events, it looks at
// the screen (what is shown and where, the colour the badge asks for, the colours of
// the palette buttons, where the can's nozzle points) and queues the pointer events of
// its next move, which the game reads on the next frame. It never calls the game:
// everything it does is a press, a move or a release.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace bindery::autoplay {

// What the bot recognises by name, as a person recognises it by look; the scenes say
// what they call these things.
struct Landmarks {
    std::string swatch;             // the badge's chip of the colour asked for
    std::string askedStickers;      // the badge's row of the stickers asked for, named by picture
    std::string levelsButton;       // the hub's button that opens the level list
    std::string closeList;          // the level list's close button
    std::string shopButton;         // the hub's button that opens the decoration shop
    std::string closeShop;          // the shop's close button
    std::string winPanel;           // the win panel, and its three ways out in the bot's turn:
    std::vector<std::string> winChoices;  // continue, the preset bonus, the multiplier
    std::string ratePanel;          // the hub's rate prompt, and its dismiss button
    std::string rateDismiss;
    std::string bladeGlow;          // the cutter's lamp: green when a tap will cut
    std::string pageChooser;        // the inner page chooser's panel, with its thumbnails
    std::string pagesNext;          // the chooser's Next button
};

// Adds the bot to the world's input phase, after the hooks already there; it lives as
// long as the world. The same seed gives the same moves.
engine::ListenerId Install(engine::World& world, std::uint32_t seed, Landmarks landmarks);

}  // namespace bindery::autoplay
