// The result badge: its three bands, half-open at the top, and the punch that marks a
// change of band but not a band shown again.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ResultsFixture.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/results/Reaction.h"

namespace bindery::test {
namespace {

class ReactionTest : public ResultsFixture {
protected:
    ReactionTest() {
        engine::RectTransform& root = Ui("Badge");
        badge = &root.gameObject().AddComponent<Reaction>();
        badge->emoji = &Ui("Emoji", engine::Ref<engine::Transform>(root)).gameObject().AddComponent<engine::Image>();
        badge->text = &Ui("Words", engine::Ref<engine::Transform>(root)).gameObject().AddComponent<engine::Text>();
        for (const char* name : {"bad", "good", "amazing"}) {
            auto face = std::make_shared<engine::Sprite>();
            face->name = name;
            badge->sprites.push_back(face);
        }
    }
    std::string Face() const { return badge->emoji->sprite ? badge->emoji->sprite->name : ""; }
    // How many punches each element got since the last look (they are killed to count them).
    int Punches() { return engine::DOKill(badge->emoji->transform()) + engine::DOKill(badge->text->transform()); }

    Reaction* badge = nullptr;
};

struct Band {
    float amount;
    const char* words;
    const char* face;
};

class ReactionBands : public ReactionTest, public ::testing::WithParamInterface<Band> {};

TEST_P(ReactionBands, EachAmountShowsItsWordsAndFace) {
    badge->UpdateImage(GetParam().amount);
    EXPECT_EQ(badge->text->text, GetParam().words);
    EXPECT_EQ(Face(), GetParam().face);
}

INSTANTIATE_TEST_SUITE_P(Amounts, ReactionBands,
                         ::testing::Values(Band{0.0f, "Bad!", "bad"}, Band{0.39f, "Bad!", "bad"},
                                           Band{0.4f, "Good Job!", "good"}, Band{0.99f, "Good Job!", "good"},
                                           Band{1.0f, "Amazing!", "amazing"}, Band{1.5f, "Amazing!", "amazing"}),
                         [](const auto& info) {
                             return "Amount" + std::to_string(static_cast<int>(std::lround(info.param.amount * 100)));
                         });

TEST_F(ReactionTest, AChangeOfBandPunchesWhatChangedAndTheSameBandAgainPunchesNothing) {
    badge->UpdateImage(0.7f);
    EXPECT_EQ(Punches(), 2);  // face and words
    badge->UpdateImage(0.7f);
    EXPECT_EQ(Punches(), 0);
    badge->UpdateImage(0.1f);  // down to bad: never punched
    EXPECT_EQ(Punches(), 0);
    badge->UpdateImage(1.2f);
    EXPECT_EQ(Punches(), 2);
    // The punch shakes the scale and ends exactly where it began.
    badge->UpdateImage(0.5f);
    Frames(2);
    EXPECT_NE(badge->emoji->transform().LocalScale(), engine::Vector3::one);
    Seconds(1.0f);
    EXPECT_EQ(badge->emoji->transform().LocalScale(), engine::Vector3::one);
}

TEST_F(ReactionTest, NotANumberClearsTheFace) {
    badge->UpdateImage(0.7f);
    badge->UpdateImage(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(badge->emoji->sprite, nullptr);
    EXPECT_EQ(badge->text->text, "Good Job!");
}

}  // namespace
}  // namespace bindery::test
