#pragma once
// The pictures of the win panel and the rate prompt, drawn from code once per run: the
// coin (sprite 0 of the labels' sprite set), a star and its empty slot, the three result
// faces, and the multiplier dial with its marker.
#include <memory>

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteSet.h"

namespace bindery::content::ResultsArt {

std::shared_ptr<engine::Sprite> Coin();
// The sprite set every coin label shares: sprite 0 is the coin.
std::shared_ptr<engine::SpriteSet> CoinSprites();
std::shared_ptr<engine::Sprite> Star();
std::shared_ptr<engine::Sprite> StarSlot();
// 0 bad, 1 good, 2 amazing.
std::shared_ptr<engine::Sprite> Face(int mood);
// The upper half of a dial, in four zones read clockwise from the left: x2 up to
// 55 degrees, x3 to 107, x4 to 149, x5 to the right end.
std::shared_ptr<engine::Sprite> Dial();
// A needle pointing left from the right end of its picture (the dial's centre).
std::shared_ptr<engine::Sprite> Needle();

// Draws every picture above; the game does this on a worker thread from launch. Safe
// beside calls of the functions above on another thread: each picture is drawn once,
// and a caller asking for one being drawn waits for it.
void DrawAll();

}  // namespace bindery::content::ResultsArt
