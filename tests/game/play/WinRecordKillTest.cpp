// A win is recorded in one transaction at the moment of the win. A child process plays
// levels one after another on one store and is killed at a random moment around each
// win; after every kill the store must agree with itself: as many wins counted as
// levels done, each done level with its own slot and binding, and no level undone or
// uncounted once it was done.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PlayFixture.h"
#include "engine/storage/PrefStore.h"
#include "game/core/PrefKeys.h"

using namespace bindery;
using namespace bindery::test;

namespace {

constexpr int kLevels = 10;

std::string LevelId(int k) { return "level_0" + std::to_string(k); }

class WinRecordKill : public PlayFixture {
protected:
    // The child: plays the first level not done to its win, says so around the win, then
    // keeps the frames going (the panel's delay) until it is killed.
    [[noreturn]] void PlayUntilKilled(int out) {
        if (!engine::Prefs::Open(dataDir / "prefs.db")) _exit(3);
        int k = 0;
        while (k < kLevels && engine::Prefs::GetInt(LevelId(k), 0) == 1) ++k;
        if (k == kLevels) _exit(0);
        auto level = MakeLevel({StateType::Paint, StateType::End});
        level->id = LevelId(k);
        GameState& gs = Play(level);
        gs.Next();
        gs.ChooseSpring();
        if (write(out, "A", 1) != 1) _exit(4);
        gs.Win();
        if (write(out, "W", 1) != 1) _exit(4);
        for (;;) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
};

struct Tally {
    int done = 0;
    int won = 0;  // "level_index"
};

// Checks that the store agrees with itself and returns what it holds.
Tally CheckStore(const std::filesystem::path& path) {
    auto store = engine::PrefStore::Open(path);
    EXPECT_TRUE(store);
    if (!store) return {};
    Tally tally;
    tally.won = store->GetInt(PrefKeys::LevelIndex, 0);
    std::set<int> slots;
    for (int k = 0; k < kLevels; ++k) {
        const std::string id = LevelId(k);
        const int slot = store->GetInt(id + std::string(PrefKeys::LevelSlotSuffix), -1);
        const std::string binding = store->GetString(id + std::string(PrefKeys::LevelDoneTypeSuffix), "None");
        if (store->GetInt(id, 0) == 1) {
            ++tally.done;
            EXPECT_GE(slot, 0) << id << " is done without a slot";
            slots.insert(slot);
            EXPECT_EQ(binding, "Punch") << id;
        } else {
            EXPECT_EQ(slot, -1) << id << " has a slot but is not done";
            EXPECT_EQ(binding, "None") << id;
        }
    }
    EXPECT_EQ(tally.won, tally.done) << "wins counted and levels done disagree";
    EXPECT_EQ(store->GetInt(PrefKeys::IndexBook, 0), tally.done);
    EXPECT_EQ(static_cast<int>(slots.size()), tally.done) << "two books share a slot";
    if (!slots.empty()) {
        EXPECT_EQ(*slots.rbegin(), tally.done - 1);
    }
    return tally;
}

}  // namespace

TEST_F(WinRecordKill, AKillAroundAWinLeavesTheWinWholeOrAbsent) {
    const auto path = dataDir / "prefs.db";
    std::random_device entropy;
    const std::uint32_t seed = entropy();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    engine::logging::SetStderr(false);  // the child's lines would only be noise

    Tally before;
    int killedBefore = 0, killedAfter = 0;
    for (int round = 0; round < 40 && before.done < kLevels; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            PlayUntilKilled(fds[1]);
        }
        close(fds[1]);
        // Wait until the child is about to win, then kill it a random moment later:
        // before the record, during it, or while the panel's delay runs.
        pollfd p{fds[0], POLLIN, 0};
        char said = 0;
        ASSERT_GT(poll(&p, 1, 20000), 0) << "the child never reached its win";
        ASSERT_EQ(read(fds[0], &said, 1), 1);
        ASSERT_EQ(said, 'A');
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % (round % 2 ? 3000 : 300)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
        const bool wonBeforeKill = read(fds[0], &said, 1) == 1 && said == 'W';
        close(fds[0]);
        (wonBeforeKill ? killedAfter : killedBefore)++;

        const Tally now = CheckStore(path);
        EXPECT_GE(now.done, before.done) << "a done level was lost";
        EXPECT_LE(now.done, before.done + 1);
        if (wonBeforeKill) {
            EXPECT_EQ(now.done, before.done + 1) << "a win that returned was lost";
        }
        before = now;
        if (HasFailure()) break;
    }
    EXPECT_GT(before.done, 0) << "no win ever landed";
    RecordProperty("killsBeforeTheWinReturned", killedBefore);
    RecordProperty("killsAfter", killedAfter);
}
