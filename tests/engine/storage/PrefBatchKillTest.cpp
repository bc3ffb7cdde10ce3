// A child process applies batches that write one number to every key of a group and
// reports each batch that returned; the parent kills it at a random moment. After every
// kill each group holds one number throughout (no batch landed in part), and that
// number is the last one reported or the one in flight.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include <unistd.h>

#include "engine/storage/PrefBatch.h"
#include "engine/storage/PrefStore.h"
#include "tests/engine/storage/KilledWriter.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kGroups = 4;
constexpr int kKeysPerGroup = 6;

std::string Key(int group, int key) { return "g" + std::to_string(group) + "_k" + std::to_string(key); }

struct Report {
    char stage;  // 'I' about to apply, 'D' applied
    std::int8_t group;
    std::uint32_t seq;
};

[[noreturn]] void RunWriter(const fs::path& path, int out, std::uint32_t seed, std::uint32_t firstSeq) {
    auto store = PrefStore::Open(path);
    if (!store) _exit(3);
    std::mt19937 rng(seed);
    for (std::uint32_t seq = firstSeq;; ++seq) {
        Report r{'I', static_cast<std::int8_t>(rng() % kGroups), seq};
        if (write(out, &r, sizeof r) != sizeof r) _exit(4);
        PrefBatch batch;
        // Mixed types and a long string, so batches span pages of the log.
        for (int k = 0; k < kKeysPerGroup; ++k) {
            if (k == 0)
                batch.SetString(Key(r.group, k), std::string(seq % 2000, 'x') + std::to_string(seq));
            else
                batch.SetInt(Key(r.group, k), static_cast<int>(seq));
        }
        if (!store->Apply(batch)) _exit(5);
        r.stage = 'D';
        if (write(out, &r, sizeof r) != sizeof r) _exit(4);
    }
}

// The group's number when all its keys agree; -1 when it was never written, -2 when
// its keys disagree.
long GroupSeq(const PrefStore& store, int group) {
    long seq = store.HasKey(Key(group, 1)) ? store.GetInt(Key(group, 1), -1) : -1;
    for (int k = 1; k < kKeysPerGroup; ++k)
        if ((store.HasKey(Key(group, k)) ? store.GetInt(Key(group, k), -1) : -1) != seq) return -2;
    const std::string text = store.GetString(Key(group, 0), "");
    const std::string expected = seq < 0 ? "" : std::string(seq % 2000, 'x') + std::to_string(seq);
    return text == expected ? seq : -2;
}

}  // namespace

TEST(PrefBatchKill, AKilledBatchLandsWholeOrNotAtAll) {
    test::TempDir dir;
    const fs::path path = dir / "prefs.db";
    std::random_device entropy;
    const std::uint32_t seed = entropy();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    long expected[kGroups] = {-1, -1, -1, -1};
    std::uint32_t nextSeq = 1;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<Report> reports;
        const std::uint32_t childSeed = rng();
        ASSERT_NO_FATAL_FAILURE(test::RunAndKillWriter<Report>(
            rng, 40, [&](int fd) { RunWriter(path, fd, childSeed, nextSeq); }, reports));

        Report inFlight{};
        bool pending = false;
        for (const Report& r : reports) {
            pending = r.stage == 'I';
            if (pending)
                inFlight = r;
            else
                expected[r.group] = r.seq;
            nextSeq = r.seq + 1;
        }
        auto store = PrefStore::Open(path);
        ASSERT_TRUE(store);
        for (int g = 0; g < kGroups; ++g) {
            const long held = GroupSeq(*store, g);
            ASSERT_NE(held, -2) << "group " << g << " holds part of a batch";
            if (held == expected[g]) continue;
            ASSERT_TRUE(pending && inFlight.group == g && held == inFlight.seq)
                << "group " << g << " holds " << held << ", expected " << expected[g];
            expected[g] = held;
        }
    }
}
