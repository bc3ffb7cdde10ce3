/*
 * Exercises the preference store against real files in a temporary folder: exact round trips,
 * strict typing, recovery from damage, and batches. The round-trip tests write, let the store go
 * out of scope to close it, and open the path again, so what they read comes from disk and not
 * from memory. The damage tests spoil a file through plain SQLite or raw byte writes before the
 * store opens it, then expect one log line, a renamed copy with the old bytes and an empty store
 * that works. Helpers that touch the file directly must run while no store has it open.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <regex>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/PrefBatch.h"
#include "engine/storage/PrefStore.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Each test gets its own folder, and stderr logging is off while it runs because many tests
// provoke complaints on purpose.
class PrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override { logging::SetStderr(false); }
    void TearDown() override { logging::SetStderr(true); }

    fs::path StorePath() const { return dir / "prefs.db"; }

    // The moved-aside stores of the folder (not their -wal and -shm files).
    std::vector<std::string> CorruptCopies() const {
        // The whole name has to match, which is what keeps the -wal and -shm companions out. The
        // optional last number covers a second copy made within the same second.
        static const std::regex copy(R"(prefs\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            std::string name = entry.path().filename().string();
            if (std::regex_match(name, copy)) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TempDir dir;
};

// Goes round the store to lay down tables it would not create itself. The connection is closed
// before the store opens the file.
void RawExec(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

void OverwriteAt(const fs::path& path, std::size_t offset, std::size_t count, char byte) {
    // Opening for both reading and writing keeps the existing content; opening for output alone
    // would empty the file first.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(offset));
    std::string bytes(count, byte);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A real store of a few pages, closed so that everything is in the main file.
void WriteManyKeys(const fs::path& path) {
    auto store = PrefStore::Open(path);
    ASSERT_TRUE(store);
    // The values alone take 300 x 100 = 30,000 bytes, more than seven blocks of 4096, so damage at
    // offset 12288 or a cut at 5096 bytes hits real content.
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
}

TEST_F(PrefStoreTest, MissingKeysReadAsTheirDefaults) {
    auto store = PrefStore::Open(StorePath());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("level_index", 7), 7);
    EXPECT_EQ(store->GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(store->GetString("Version", "none"), "none");
    EXPECT_FALSE(store->HasKey("level_index"));
    EXPECT_EQ(store->TypeOf("level_index"), PrefType::None);
    // Reading a default must not store it: after all the reads above there is still no key.
    EXPECT_TRUE(store->AllKeys().empty());
}

TEST_F(PrefStoreTest, ValuesAndKeysComeBackExactlyAfterReopening) {
    // NaN is unequal even to itself, so it is kept out of the list compared with == and checked
    // with isnan instead.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<int> ints = {0, -1, 1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    const std::vector<float> floats = {0.1f, -0.0f, inf, -inf, std::numeric_limits<float>::denorm_min(), 3.4e38f};
    // The explicit length of 10 keeps the null byte and the text after it; built from the literal
    // alone, the string would end at "nul". The 100,000-character string is far larger than one
    // 4096-byte page.
    const std::vector<std::string> strings = {"", "Sew", "ünïcödé ✓", std::string("nul\0inside", 10),
                                              std::string(100000, 'x')};
    // An empty key is a valid key, and the one with a quote would change the statement if keys
    // were pasted into SQL text instead of being bound.
    const std::vector<std::string> keys = {"", "key with spaces", "level_1'); DROP TABLE prefs;--", "ключ"};
    {
        auto store = PrefStore::Open(StorePath());
        ASSERT_TRUE(store);
        for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_TRUE(store->SetInt("int" + std::to_string(i), ints[i]));
        for (std::size_t i = 0; i < floats.size(); ++i) store->SetFloat("float" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < strings.size(); ++i) store->SetString("string" + std::to_string(i), strings[i]);
        store->SetFloat("nan", nan);
        for (const auto& key : keys) store->SetInt(key, 42);
    }
    auto store = PrefStore::Open(StorePath());
    ASSERT_TRUE(store);
    // The fallback of 5 is not among the written ints, so a missing key cannot pass for a stored
    // value.
    for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store->GetInt("int" + std::to_string(i), 5), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) {
        float read = store->GetFloat("float" + std::to_string(i), 5.0f);
        EXPECT_EQ(read, floats[i]);
        // -0.0f == 0.0f is true, so the sign has to be compared separately.
        EXPECT_EQ(std::signbit(read), std::signbit(floats[i]));
    }
    for (std::size_t i = 0; i < strings.size(); ++i) EXPECT_EQ(store->GetString("string" + std::to_string(i), "d"), strings[i]);
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 0.0f)));
    for (const auto& key : keys) EXPECT_EQ(store->GetInt(key, 0), 42) << key;
    EXPECT_TRUE(store->HasKey("string0")) << "an empty string is a value, not a missing key";
}

TEST_F(PrefStoreTest, AValueIsOnlyReadAsTheTypeItWasWritten) {
    auto store = PrefStore::Open(StorePath());
    ASSERT_TRUE(store);
    store->SetInt("int", 1);
    store->SetFloat("float", 2.5f);
    store->SetString("string", "3");
    struct Case {
        const char* key;
        PrefType type;
    };
    // Every key is read through all three getters. Only the matching one returns the value and
    // nothing is converted: the string "3" read as an int gives the default -9, not 3.
    for (auto [key, type] : {Case{"int", PrefType::Int}, Case{"float", PrefType::Float}, Case{"string", PrefType::String}}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store->TypeOf(key), type);
        EXPECT_EQ(store->GetInt(key, -9), type == PrefType::Int ? 1 : -9);
        EXPECT_EQ(store->GetFloat(key, -9.0f), type == PrefType::Float ? 2.5f : -9.0f);
        EXPECT_EQ(store->GetString(key, "d"), type == PrefType::String ? "3" : "d");
    }
}

TEST_F(PrefStoreTest, ASetReplacesValueAndTypeAndDeleteRemovesTheKey) {
    auto store = PrefStore::Open(StorePath());
    ASSERT_TRUE(store);
    // "b" is written before "a", so the list expected below shows that keys come back sorted and
    // not in order of insertion.
    store->SetInt("b", 1);
    store->SetInt("a", 1);
    store->SetString("b", "now text");
    EXPECT_EQ(store->TypeOf("b"), PrefType::String);
    EXPECT_EQ(store->GetInt("b", 0), 0);
    EXPECT_EQ(store->AllKeys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(store->DeleteKey("a"));
    // Deleting a missing key counts as success, so callers need not check for it first.
    EXPECT_TRUE(store->DeleteKey("never there"));
    EXPECT_EQ(store->AllKeys(), (std::vector<std::string>{"b"}));
}

// One way to spoil a store: the suffix of the test name and a function that leaves the damaged
// file at the given path.
struct Damage {
    const char* name;
    std::function<void(const fs::path&)> make;
};

// GoogleTest finds this by argument lookup and prints the name; without it a failure would show
// the parameter as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedStoreTest : public PrefStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsMovedAsideWithOneLineAndAFreshStoreWorks) {
    GetParam().make(StorePath());
    const std::string original = ReadFile(StorePath()).value_or("");
    {
        // The scope ends both the capture and the store. The write is then on disk, and the second
        // capture below sees only what reopening logs, which must be nothing.
        LogCapture log;
        auto store = PrefStore::Open(StorePath());
        ASSERT_TRUE(store);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(StorePath().string() + " is damaged"), std::string::npos) << log.Lines()[0];
        EXPECT_TRUE(store->AllKeys().empty());
        EXPECT_TRUE(store->SetInt("coins", 20));
    }
    auto copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    // The copy is compared with the bytes read before opening, so a recovery that altered the
    // damaged file would fail here.
    EXPECT_TRUE(ReadFile(dir / copies[0]) == original) << "the damaged file is kept as it was";

    LogCapture log;
    auto reopened = PrefStore::Open(StorePath());
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(reopened->GetInt("coins", 0), 20);
}

// The cases differ in how far a reader gets before noticing. Garbage and text fail at the file
// header, the overwritten page and the cut leave the first page whole, and the foreign layout is a
// sound database with the wrong columns.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedStoreTest,
    ::testing::Values(
        Damage{"Garbage",
               [](const fs::path& path) {
                   std::string bytes(8192, '\0');
                   // A fixed formula gives the same bytes on each run, starting 0, 138, 25, so a
                   // failure can be repeated.
                   for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
                   ASSERT_TRUE(WriteFileAtomic(path, bytes));
               }},
        Damage{"Text", [](const fs::path& path) { ASSERT_TRUE(WriteFileAtomic(path, "coins=20\nlevel=3\n")); }},
        Damage{"OverwrittenPage",
               [](const fs::path& path) {
                   WriteManyKeys(path);
                   // Covers bytes 12288 to 16383 and leaves the header untouched, so the file
                   // still looks like ours at its start.
                   OverwriteAt(path, 3 * 4096, 4096, '\xa5');
               }},
        Damage{"Truncated",
               [](const fs::path& path) {
                   WriteManyKeys(path);
                   // Leaves 5096 bytes, one whole 4096-byte block and part of the next, while the
                   // header still describes the longer file.
                   fs::resize_file(path, 4096 + 1000);
               }},
        Damage{"ForeignLayout",
               [](const fs::path& path) { RawExec(path, "CREATE TABLE prefs (name TEXT, data BLOB)"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefStoreTest, WalAndShmFilesOfADamagedStoreMoveWithIt) {
    ASSERT_TRUE(WriteFileAtomic(StorePath(), std::string(4096, 'x')));
    ASSERT_TRUE(WriteFileAtomic(dir / "prefs.db-wal", "old log"));
    ASSERT_TRUE(WriteFileAtomic(dir / "prefs.db-shm", "old index"));
    auto store = PrefStore::Open(StorePath());
    ASSERT_TRUE(store);
    auto copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    // Left under its old name, this log would sit beside the fresh store and look like its own, so
    // it has to move together with the database.
    EXPECT_TRUE(ReadFile(dir / (copies[0] + "-wal")) == "old log") << "the log is kept as it was";
    // The -shm file is only an index that SQLite rebuilds from the log.
    EXPECT_TRUE(fs::exists(dir / (copies[0] + "-shm")));
    EXPECT_TRUE(store->SetInt("coins", 1)) << "the fresh store does not see the old log";
    EXPECT_EQ(store->AllKeys().size(), 1u);
}

TEST_F(PrefStoreTest, DamageTwiceInOneSecondKeepsBothCopies) {
    for (const char* content : {"first damage", "second damage"}) {
        ASSERT_TRUE(WriteFileAtomic(StorePath(), std::string(content) + std::string(4096, ' ')));
        // The store returned here is a temporary and closes at the end of the statement, so the
        // next pass can replace the file.
        ASSERT_TRUE(PrefStore::Open(StorePath()));
    }
    auto copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 2u);
    std::vector<std::string> kept;
    // Both prefixes are 13 characters long: "second damage" fills them exactly and "first damage"
    // takes one of the padding spaces. Sorting the contents makes the check independent of which
    // copy got which name.
    for (const auto& name : copies) kept.push_back(ReadFile(dir / name).value_or("").substr(0, 13));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first damage ", "second damage"}));
}

TEST_F(PrefStoreTest, AnEmptyFileIsAFreshStoreNotDamage) {
    // SQLite treats a file of zero length as a new database, so there is nothing here to rescue or
    // report.
    ASSERT_TRUE(WriteFileAtomic(StorePath(), ""));
    LogCapture log;
    auto store = PrefStore::Open(StorePath());
    ASSERT_TRUE(store);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(CorruptCopies().empty());
    EXPECT_TRUE(store->SetInt("FirstOpen", 1));
}

TEST_F(PrefStoreTest, AFileThatCannotBeReachedIsLeftAloneWithOneLine) {
    fs::create_directory(dir / "a folder");
    // Neither path can hold a database: one has no parent folder, the other is itself a folder.
    // The checks after the loop show that Open neither creates the first nor moves the second.
    for (const fs::path& path : {dir / "missing folder" / "prefs.db", dir / "a folder"}) {
        SCOPED_TRACE(path.string());
        LogCapture log;
        EXPECT_FALSE(PrefStore::Open(path));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("cannot use " + path.string()), std::string::npos) << log.Lines()[0];
    }
    EXPECT_TRUE(fs::is_directory(dir / "a folder"));
    EXPECT_FALSE(fs::exists(dir / "missing folder"));
}

}  // namespace

// --- batches ---------------------------------------------------------------------------

TEST(PrefStoreBatch, ABatchLandsWholeKeepsEachTypeAndLetsALaterWriteWin) {
    test::TempDir dir;
    {
        auto store = PrefStore::Open(dir / "prefs.db");
        ASSERT_TRUE(store);
        // Lies outside the batch, so it shows after reopening that applying a batch leaves other
        // keys alone.
        ASSERT_TRUE(store->SetInt("kept", 7));
        PrefBatch batch;
        batch.SetInt("level_index", 3).SetFloat("volume", 0.5f).SetString("level_01_done_type", "Sew");
        batch.SetInt("level_index", 4);  // the later write of a key wins
        EXPECT_TRUE(store->Apply(batch));
        EXPECT_TRUE(store->Apply(PrefBatch{}));  // an empty batch is a transaction too
    }
    auto store = PrefStore::Open(dir / "prefs.db");
    ASSERT_TRUE(store);
    // Two writes of this key went into one batch, 3 and then 4; the order of the calls decides.
    EXPECT_EQ(store->GetInt("level_index", 0), 4);
    EXPECT_EQ(store->GetFloat("volume", 0.0f), 0.5f);
    EXPECT_EQ(store->GetString("level_01_done_type", "None"), "Sew");
    EXPECT_EQ(store->TypeOf("level_01_done_type"), PrefType::String);
    EXPECT_EQ(store->GetInt("kept", 0), 7);
    // The store takes single sets again once a batch is over.
    EXPECT_TRUE(store->SetInt("kept", 8));
    EXPECT_EQ(store->GetInt("kept", 0), 8);
}
