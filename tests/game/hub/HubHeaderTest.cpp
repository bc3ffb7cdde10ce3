// The hub's top row as the game builds it (the whole hub scene on the null device): the
// settings gear, the day and the wallet stay inside the screen and never overlap, and the
// day stays centred, on every phone shape from 9:16 to 9:22 and on a tablet.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "content/scenes/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/NullDevice.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/hub/HubFixture.h"
#include "tests/game/levels/ShippedAssets.h"

namespace bindery::test {
namespace {

struct Edges {
    float left, bottom, right, top;
};

class HubHeader : public HubFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    HubHeader() {
        engine::Screen::width = GetParam().first;
        engine::Screen::height = GetParam().second;
        world.RegisterScene("Room", content::BuildRoom);
        world.LoadScene("Room");
        Frames(2);
    }
    Edges On(const std::string& name) {
        engine::GameObject* object = engine::World::Current().Find(name);
        if (!object) {
            ADD_FAILURE() << "no " << name;
            return {};
        }
        const auto corners = object->GetComponent<engine::RectTransform>()->GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }

    ShippedAssets assets;
    engine::NullDevice device{GetParam().first, GetParam().second};
};

TEST_P(HubHeader, TheGearTheDayAndTheWalletShareTheTopRowWithoutOverlapping) {
    const float width = static_cast<float>(GetParam().first), height = static_cast<float>(GetParam().second);
    const Edges gear = On("Settings Button"), day = On("Day Banner"), wallet = On("Wallet");
    for (const auto& [name, box] : {std::pair{"gear", gear}, std::pair{"day", day}, std::pair{"wallet", wallet}}) {
        EXPECT_GE(box.left, 0.0f) << name;
        EXPECT_LE(box.right, width) << name;
        EXPECT_LE(box.top, height) << name;
        EXPECT_GT(box.right - box.left, 0.0f) << name;
    }
    EXPECT_LT(gear.right, day.left) << "the gear runs into the day";
    EXPECT_LT(day.right, wallet.left) << "the day runs into the wallet";
    EXPECT_NEAR((day.left + day.right) / 2, width / 2, 1.0f) << "the day is off centre";
    // One row: the day's and the wallet's middles on the gear's.
    const float middle = (gear.bottom + gear.top) / 2;
    EXPECT_NEAR((day.bottom + day.top) / 2, middle, 1.0f);
    EXPECT_NEAR((wallet.bottom + wallet.top) / 2, middle, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, HubHeader,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{720, 1560}, std::pair{1170, 2532},
                                           std::pair{1080, 2520}, std::pair{1080, 2640}, std::pair{1536, 2048}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace bindery::test
