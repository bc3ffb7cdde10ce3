// A child process writes at random and reports every set that returned; the parent
// kills it at a random moment and checks that each reported write survived.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

#include <unistd.h>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "tests/engine/storage/KilledWriter.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A small key range means later writes keep replacing earlier ones, and each index fits the 16-bit
// key field of the record.
constexpr int kKeys = 40;

// One line of the child's report. Values are derived from `seq`, so the record stays
// small enough for one atomic pipe write.
struct Record {
    char stage;  // 'I' about to set, 'D' the set returned
    char type;   // 'i', 'f' or 's'
    std::int16_t key;
    std::uint32_t seq;
};

std::string KeyName(int key) { return "key_" + std::to_string(key); }
// The product wraps modulo 2^32, so small sequence numbers spread over the whole int range: 1
// gives -1640531535 and 2 gives 1013904226. The multiplier is odd, so two different sequence
// numbers never give the same int.
int IntFor(std::uint32_t seq) { return static_cast<int>(seq * 2654435761u); }
// Steps of a quarter are exact in a float at the sizes reached here (1 gives -999.75), so the
// check can compare with == after a round trip.
float FloatFor(std::uint32_t seq) { return static_cast<float>(seq) * 0.25f - 1000.0f; }
// Up to a few kilobytes, so that the log fills pages and checkpoints run.
std::string StringFor(std::uint32_t seq) { return std::string(seq % 3000, static_cast<char>('a' + seq % 26)) + std::to_string(seq); }

// What one key should hold: the type letter plus the sequence number from which the content is
// derived again. Type 0 stands for a key that was never written.
struct Value {
    char type = 0;
    std::uint32_t seq = 0;
    bool operator==(const Value&) const = default;
};

// The type is checked before the value because a getter falls back to its default. FloatFor(4000)
// is 0.0, the same as the fallback passed here, so a lost float would otherwise pass as present.
bool StoreHolds(const PrefStore& store, int key, const Value& value) {
    std::string name = KeyName(key);
    switch (value.type) {
        case 'i': return store.TypeOf(name) == PrefType::Int && store.GetInt(name, 0) == IntFor(value.seq);
        case 'f': return store.TypeOf(name) == PrefType::Float && store.GetFloat(name, 0) == FloatFor(value.seq);
        case 's': return store.TypeOf(name) == PrefType::String && store.GetString(name, "") == StringFor(value.seq);
        default: return !store.HasKey(name);
    }
}

// Runs in the child and never returns. It leaves through _exit, so no destructors or test
// framework code inherited from the parent run there; codes 3, 4 and 5 tell a failed open, a
// failed report and a failed set apart.
[[noreturn]] void RunWriter(const fs::path& path, PrefDurability durability, int out, std::uint32_t seed,
                            std::uint32_t firstSeq) {
    auto store = PrefStore::Open(path, durability);
    if (!store) _exit(3);
    std::mt19937 rng(seed);
    for (std::uint32_t seq = firstSeq;; ++seq) {
        // Braced initialisers are evaluated left to right, so the type is always drawn before the
        // key and a seed gives the same sequence of choices.
        Record record{'I', "ifs"[rng() % 3], static_cast<std::int16_t>(rng() % kKeys), seq};
        // The announcement has to go out before the set. Killed between the commit and the 'D',
        // the child would otherwise leave a value in the store that the parent had never heard of.
        if (write(out, &record, sizeof record) != sizeof record) _exit(4);
        std::string key = KeyName(record.key);
        bool ok = record.type == 'i'   ? store->SetInt(key, IntFor(seq))
                  : record.type == 'f' ? store->SetFloat(key, FloatFor(seq))
                                       : store->SetString(key, StringFor(seq));
        if (!ok) _exit(5);
        record.stage = 'D';
        if (write(out, &record, sizeof record) != sizeof record) _exit(4);
        if (rng() % 4 == 0) std::this_thread::sleep_for(std::chrono::microseconds(rng() % 500));
    }
}

// Asks SQLite itself, without going through PrefStore. The result is "ok" for a sound file,
// otherwise the first problem found, or "cannot open" if any step fails. Without the create flag a
// missing file is an error, not a new empty database.
std::string IntegrityCheck(const fs::path& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

class PrefStoreKillTest : public ::testing::TestWithParam<PrefDurability> {};

TEST_P(PrefStoreKillTest, EveryReturnedWriteSurvivesAKill) {
    test::TempDir dir;
    const fs::path path = dir / "prefs.db";
    std::random_device entropy;
    const std::uint32_t seed = entropy();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);

    std::map<int, Value> expected;  // what the store must hold after each round
    // Sequence numbers run on across rounds, so a value left from an earlier round cannot pass for
    // a later write.
    std::uint32_t nextSeq = 1;
    int reportedWrites = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<Record> records;
        const std::uint32_t childSeed = rng();
        // A fatal assertion inside the helper only leaves the helper; the wrapper makes it end
        // this test too.
        ASSERT_NO_FATAL_FAILURE(test::RunAndKillWriter<Record>(
            rng, 60, [&](int fd) { RunWriter(path, GetParam(), fd, childSeed, nextSeq); }, records));

        // Every 'D' must be there; the one set in flight ('I' without 'D') may or may not be.
        Record inFlight{};
        bool pending = false;
        for (const Record& r : records) {
            // Each record overwrites the flag, so after the loop it tells only whether the last
            // report was an 'I' with no 'D' after it.
            pending = r.stage == 'I';
            if (pending) {
                inFlight = r;
            } else {
                expected[r.key] = {r.type, r.seq};
                ++reportedWrites;
            }
            nextSeq = r.seq + 1;
        }

        ASSERT_EQ(IntegrityCheck(path), "ok");
        LogCapture log;
        auto store = PrefStore::Open(path);
        ASSERT_TRUE(store);
        EXPECT_TRUE(log.Lines().empty()) << "the store was not clean: " << log.Lines()[0];
        for (int key = 0; key < kKeys; ++key) {
            Value before = expected.count(key) ? expected[key] : Value{};
            if (StoreHolds(*store, key, before)) continue;
            // The old value was tried first. If key 7 last reported write 12 and write 13 was in
            // flight, either may be found; once 13 is seen it becomes the expected value, and
            // later rounds must keep it.
            if (pending && inFlight.key == key && StoreHolds(*store, key, {inFlight.type, inFlight.seq})) {
                expected[key] = {inFlight.type, inFlight.seq};
                continue;
            }
            ADD_FAILURE() << KeyName(key) << " lost its write " << before.type << before.seq;
        }
        // The loop above looks only at known names, so this count catches keys that nobody wrote.
        EXPECT_LE(store->AllKeys().size(), static_cast<std::size_t>(kKeys));
    }
    EXPECT_GT(reportedWrites, 8) << "the rounds were too short to test anything";
}

INSTANTIATE_TEST_SUITE_P(Durabilities, PrefStoreKillTest,
                         ::testing::Values(PrefDurability::ProcessKill, PrefDurability::PowerLoss),
                         [](const auto& info) {
                             return info.param == PrefDurability::ProcessKill ? "ProcessKill" : "PowerLoss";
                         });

}  // namespace
