// Only our own store is ever taken for one: another program's database, or our file
// replayed with a log that is not its own, is damage; a store the game cannot write is
// read and says so; one it cannot use at all says what is wrong and where.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/PrefStore.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/engine/storage/Unprivileged.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Reads the first column of the first row over a separate read-only connection. Any failure leaves
// "?", which cannot equal the numbers the tests compare with.
std::string Pragma(const fs::path& path, const char* pragma) {
    sqlite3* db = nullptr;
    std::string value = "?";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, pragma, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return value;
}

// Creates the file if it is missing, so tests can build a database that PrefStore never touched.
// The connection is closed before returning, which leaves the file free for the store to open.
void Exec(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Our store with progress in it, closed, so that everything is in the main file.
void SaveProgress(const fs::path& path) {
    // The store is closed when this goes out of scope. Later tests rely on the two values set
    // here: level_index 4 and Level_4 1.
    auto store = PrefStore::Open(path);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->SetInt("level_index", 4));
    ASSERT_TRUE(store->SetInt("Level_4", 1));
}

// The write-ahead log of another program's database, taken while that program still
// has it open (as a crash or a copy of the folder would leave it).
std::string ForeignLog(const fs::path& folder) {
    const fs::path other = folder / "other.db";
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT);"
                 "INSERT INTO notes (body) VALUES ('shopping'), ('ideas');",
                 nullptr, nullptr, nullptr);
    // Closing the last connection folds the log into the database and deletes the -wal file, so
    // its bytes must be read before the close. If there is no log the result is empty, which the
    // caller rejects.
    std::string log = ReadFile(fs::path(other.string() + "-wal")).value_or("");
    sqlite3_close(db);
    return log;
}

// Gives each test its own folder and keeps expected complaints off stderr; TearDown turns the
// output on again so the setting does not leak into other tests.
class PrefStoreOwnership : public ::testing::Test {
protected:
    void SetUp() override { logging::SetStderr(false); }
    void TearDown() override { logging::SetStderr(true); }
    fs::path StorePath() const { return dir / "prefs.db"; }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Path())) names.push_back(entry.path().filename().string());
        // Directory iteration has no defined order, so the names are sorted to give a stable
        // result.
        std::sort(names.begin(), names.end());
        return names;
    }
    test::TempDir dir;
};

TEST_F(PrefStoreOwnership, OurStoreCarriesTheApplicationIdAndLayoutVersion) {
    SaveProgress(StorePath());
    EXPECT_EQ(Pragma(StorePath(), "PRAGMA application_id"), std::to_string(kPrefStoreApplicationId));
    EXPECT_EQ(Pragma(StorePath(), "PRAGMA user_version"), std::to_string(kPrefStoreSchemaVersion));
}

TEST_F(PrefStoreOwnership, AStoreFromBeforeTheMarkIsAdoptedWithItsProgress) {
    // This table has the layout the store accepts, but the application id is still 0, SQLite's
    // default. Opening must neither complain nor lose the row, and must write the id.
    Exec(StorePath(),
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
         "INSERT INTO prefs VALUES ('level_index', 'int', 3)");
    LogCapture log;
    auto store = PrefStore::Open(StorePath());
    ASSERT_TRUE(store);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(store->GetInt("level_index", 0), 3);
    // Closes the store before a separate connection reads the id back from the file.
    store.reset();
    EXPECT_EQ(Pragma(StorePath(), "PRAGMA application_id"), std::to_string(kPrefStoreApplicationId));
}

// One kind of foreign database: the suffix of the test name and the SQL that builds the file.
struct Foreign {
    const char* name;
    const char* sql;
};

class ForeignDatabase : public PrefStoreOwnership, public ::testing::WithParamInterface<Foreign> {};

TEST_P(ForeignDatabase, IsMovedAsideUntouchedAndNeverAdopted) {
    Exec(StorePath(), GetParam().sql);
    // Taken before the store sees the file, so the moved copy can be compared with it byte for
    // byte.
    const std::string original = ReadFile(StorePath()).value_or("");
    LogCapture log;
    auto store = PrefStore::Open(StorePath());
    ASSERT_TRUE(store);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("is damaged"), std::string::npos) << log.Lines()[0];
    EXPECT_TRUE(store->AllKeys().empty());
    EXPECT_TRUE(store->SetInt("level_index", 1));
    store.reset();
    std::vector<std::string> copies;
    // The moved database may have -wal and -shm companions under the same name; leaving them out
    // makes the count below one per moved database.
    for (const auto& name : Files())
        if (name.find(".corrupt-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            copies.push_back(name);
    ASSERT_EQ(copies.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary files.
    EXPECT_TRUE(ReadFile(dir / copies[0]) == original) << "the other program's file is kept as it was";
}

// The first kind has no prefs table at all. The second has one with the same three column names as
// ours but carries another application id, so matching columns are not enough to be adopted.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ForeignDatabase,
    ::testing::Values(Foreign{"NoPrefsTable", "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)"},
                      Foreign{"OtherApplicationId",
                              "PRAGMA application_id = 1179405895;"
                              "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefStoreOwnership, AForeignLogBesideOurStoreIsSetAsideAndTheStoreKeepsItsProgress) {
    SaveProgress(StorePath());
    const std::string foreignLog = ForeignLog(dir.Path());
    ASSERT_FALSE(foreignLog.empty());
    fs::remove(dir / "other.db");
    // SQLite finds a log by its name, the database name plus -wal, so this places the foreign log
    // where it would be taken for ours.
    ASSERT_TRUE(WriteFileAtomic(dir / "prefs.db-wal", foreignLog));

    LogCapture log;
    auto store = PrefStore::Open(StorePath());
    ASSERT_TRUE(store);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("without that log"), std::string::npos) << log.Lines()[0];
    // Both values come from SaveProgress. They show that dropping the log did not cost the main
    // file its content.
    EXPECT_EQ(store->GetInt("level_index", 0), 4);
    EXPECT_EQ(store->GetInt("Level_4", 0), 1);
    // The recovered store must accept writes as well as reads; the reopening at the end checks
    // that this one reached the file.
    EXPECT_TRUE(store->SetInt("level_index", 5));
    store.reset();

    bool keptLog = false;
    for (const auto& name : Files())
        if (name.find(".corrupt-") != std::string::npos && name.ends_with("-wal"))
            keptLog = ReadFile(dir / name) == foreignLog;
    EXPECT_TRUE(keptLog) << "the foreign log is kept beside the moved file";
    auto reopened = PrefStore::Open(StorePath());
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetInt("level_index", 0), 5);
}

TEST_F(PrefStoreOwnership, AStoreFromANewerVersionIsLeftAsItIs) {
    SaveProgress(StorePath());
    // Puts the layout version above the one this code writes, while the application id still says
    // that the store is ours.
    Exec(StorePath(), "PRAGMA user_version = 99");
    const std::string original = ReadFile(StorePath()).value_or("");
    LogCapture log;
    std::string problem;
    // There is no store to use in this case: the caller gets a null result and a reason, the log
    // gets one line, and the bytes compared below must not have changed.
    EXPECT_FALSE(PrefStore::Open(StorePath(), PrefDurability::ProcessKill, &problem));
    EXPECT_NE(problem.find("newer version"), std::string::npos) << problem;
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(ReadFile(StorePath()) == original);
}

// As a player without root: the file, its folder, or both refuse writes.
TEST_F(PrefStoreOwnership, AReadOnlyStoreIsReadAndSaysItWillNotBeSaved) {
    SaveProgress(StorePath());
    fs::permissions(dir.Path(), fs::perms::all);  // the child (nobody) may reach it
    // Must come after SaveProgress, which needs to write. Root ignores permission bits, so the
    // checks have to run as another user for this mode to have an effect.
    ASSERT_EQ(chmod(StorePath().c_str(), 0444), 0);
    const std::string original = ReadFile(StorePath()).value_or("");
    // The checks return numbers instead of using EXPECT, because a failure recorded in the child's
    // memory would not reach this process. Zero means that all passed; another number names the
    // check that failed.
    int result = test::RunUnprivileged([&] {
        std::string problem;
        auto store = PrefStore::Open(StorePath(), PrefDurability::ProcessKill, &problem);
        if (!store) return 1;
        if (!store->ReadOnly()) return 2;
        if (store->GetInt("level_index", 0) != 4) return 3;  // the progress is read
        // A set on a read-only store succeeds and reads back as 5, yet the file comparison after
        // the child shows that the value lived only in memory.
        if (!store->SetInt("level_index", 5) || store->GetInt("level_index", 0) != 5) return 4;
        if (problem != StorePath().string() + " is read-only") return 5;
        return 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(ReadFile(StorePath()) == original) << "nothing reached the file";
}

TEST_F(PrefStoreOwnership, AReadOnlyFolderIsNamedWithOrWithoutAStoreInIt) {
    SaveProgress(StorePath());
    // Made before the outer folder loses its write permission, since nothing can be created in it
    // afterwards.
    const fs::path empty = dir / "empty";
    fs::create_directory(empty);
    // Mode 0555 still allows listing and entering the folder, so an existing store can be read,
    // but no file can be created beside it.
    ASSERT_EQ(chmod(dir.Path().c_str(), 0555), 0);
    ASSERT_EQ(chmod(empty.c_str(), 0555), 0);
    int result = test::RunUnprivileged([&] {
        std::string problem;
        auto store = PrefStore::Open(StorePath(), PrefDurability::ProcessKill, &problem);
        if (!store || !store->ReadOnly() || store->GetInt("level_index", 0) != 4) return 1;
        if (problem != "the folder " + dir.Path().string() + " is read-only") return 2;
        // With no store to read, a read-only folder leaves nothing to fall back on, so Open fails
        // here where it succeeded above.
        if (PrefStore::Open(empty / "prefs.db", PrefDurability::ProcessKill, &problem)) return 3;
        if (problem != "the folder " + empty.string() + " is read-only: no save file can be made there") return 4;
        return 0;
    });
    // Write permission is restored before the result is checked, so the folders can be removed
    // whatever the outcome.
    chmod(dir.Path().c_str(), 0755);
    chmod(empty.c_str(), 0755);
    EXPECT_EQ(result, 0);
}

TEST_F(PrefStoreOwnership, AFolderInThePlaceOfTheStoreIsNamedAsSuch) {
    fs::create_directory(StorePath());
    LogCapture log;
    std::string problem;
    EXPECT_FALSE(PrefStore::Open(StorePath(), PrefDurability::ProcessKill, &problem));
    EXPECT_EQ(problem, StorePath().string() + " is a folder, not a save file");
    ASSERT_EQ(log.Lines().size(), 1u);
    // The line must give the real cause. These two phrases are SQLite's generic error texts; "not
    // an error" is its text for a success code.
    EXPECT_EQ(log.Lines()[0].find("disk I/O error"), std::string::npos);
    EXPECT_EQ(log.Lines()[0].find("not an error"), std::string::npos);
    // A folder is not treated as a damaged store, so it must not be moved aside.
    EXPECT_TRUE(fs::is_directory(StorePath()));
}

}  // namespace
