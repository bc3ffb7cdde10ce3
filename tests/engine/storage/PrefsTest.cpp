/*
 * Tests the process-wide preferences front end, which keeps values in memory when no file is open
 * and in a store once one is. That state is shared by the whole process, so the fixture closes it
 * before and after each test. The full-disk tests fork: the child lowers its own file-size limit,
 * makes writes fail and reports the first failed check through its exit code. In the retry test
 * the parent then opens the same file to see what landed.
 */
#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::Close(); }
    void TearDown() override { Prefs::Close(); }
};

TEST_F(PrefsTest, WithoutAFileTheStoreLivesInMemoryUntilClosed) {
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::GetInt("storage_coin", 0), 0);
    Prefs::SetInt("storage_coin", 35);
    Prefs::SetString("Version", "0.1.0");
    EXPECT_EQ(Prefs::GetInt("storage_coin", 0), 35);
    EXPECT_EQ(Prefs::TypeOf("Version"), Prefs::Type::String);
    // Keys are listed in byte order, where the capital V comes before the small s.
    EXPECT_EQ(Prefs::AllKeys(), (std::vector<std::string>{"Version", "storage_coin"}));
    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("storage_coin"));
}

TEST_F(PrefsTest, AnOpenedFileKeepsValuesAcrossOpens) {
    test::TempDir dir;
    // Set before any file is open. Opening switches to the file's content and does not carry this
    // value over.
    Prefs::SetInt("only in memory", 1);
    ASSERT_TRUE(Prefs::Open(dir / "prefs.db"));
    EXPECT_TRUE(Prefs::IsOpen());
    EXPECT_FALSE(Prefs::HasKey("only in memory"));
    Prefs::SetFloat("volume", 0.75f);
    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("volume"));
    ASSERT_TRUE(Prefs::Open(dir / "prefs.db"));
    EXPECT_EQ(Prefs::GetFloat("volume", 0.0f), 0.75f);
}

TEST_F(PrefsTest, AFileThatCannotBeOpenedLeavesTheGameInMemory) {
    test::TempDir dir;
    logging::SetStderr(false);
    LogCapture log;
    EXPECT_FALSE(Prefs::Open(dir / "no such folder" / "prefs.db"));
    logging::SetStderr(true);
    EXPECT_EQ(log.Lines().size(), 1u);
    Prefs::SetInt("level_index", 2);
    EXPECT_EQ(Prefs::GetInt("level_index", 0), 2);
}

TEST_F(PrefsTest, EveryCommittedWriteIsAnnouncedWithItsKey) {
    std::vector<std::string> keys;
    auto id = Prefs::onWrite.AddListener([&](const std::string& key) {
        // Reading the value inside the listener shows that the write is already visible when it is
        // announced; a deleted key reads as the fallback -1.
        keys.push_back(key + "=" + std::to_string(Prefs::GetInt(key, -1)));
    });
    Prefs::SetInt("storage_coin", 20);
    // Writing the same value again is still announced, so listeners must not take a call to mean
    // that the value changed.
    Prefs::SetInt("storage_coin", 20);
    Prefs::DeleteKey("storage_coin");
    // A batch is announced once it has landed whole: each key already reads its new value.
    Prefs::Apply(PrefBatch{}.SetInt("level_index", 1).SetInt("index_book", 1));
    // The listener holds a reference to the local vector, so it has to be removed before the test
    // returns.
    Prefs::onWrite.RemoveListener(id);
    EXPECT_EQ(keys, (std::vector<std::string>{"storage_coin=20", "storage_coin=20", "storage_coin=-1",
                                              "level_index=1", "index_book=1"}));
}

}  // namespace

// A full disk, made with a file-size limit in a child process: the store's log cannot
// grow, so every commit fails as it would with no room left.
namespace full_disk {

void LimitFileSize(rlim_t bytes) {
    // Only the soft limit is lowered. With the hard limit left at infinity the child can raise it
    // again later.
    rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}

rlim_t LargestFile(const std::filesystem::path& folder) {
    // Using the largest current size as the limit stops that file from growing, while the bytes
    // already written stay within it.
    std::uintmax_t largest = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        largest = std::max(largest, entry.file_size());
    return static_cast<rlim_t>(largest);
}

int ChildStatus(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    // A child that died from a signal gives -1, which no exit code can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace full_disk

TEST_F(PrefsTest, WritesTheDiskRefusesAreKeptReadBackAndLandOnceThereIsRoom) {
    using namespace full_disk;
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    // The limit and the signal setting apply to a whole process, so they are confined to a child.
    // Preferences were closed in SetUp, so no open SQLite connection crosses the fork.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        logging::SetStderr(false);
        signal(SIGXFSZ, SIG_IGN);  // a refused write, not a dead process
        if (!Prefs::Open(path)) _exit(1);
        // Written while there is still room, so the store's files exist and have a size to freeze.
        Prefs::SetInt("level_index", 2);
        LimitFileSize(LargestFile(dir.Path()));
        LogCapture log;
        Prefs::SetInt("level_index", 3);
        Prefs::SetInt("Level_3", 1);
        Prefs::SetString("Level_3_done_type", "Sew");
        // A win's record, refused whole, is kept whole and lands in one transaction later.
        if (Prefs::Apply(PrefBatch{}.SetInt("index_book", 1).SetInt("Level_3_slot", 0))) _exit(10);
        // Three single sets plus the two keys of the refused batch make 5. The values are already
        // readable although none has reached the disk.
        if (Prefs::FailedWrites() != 5 || Prefs::GetInt("index_book", 0) != 1) _exit(2);
        if (Prefs::Saves() != SaveState::Retrying || Prefs::SavesProblem().empty()) _exit(3);
        if (Prefs::GetInt("level_index", 0) != 3 || Prefs::GetString("Level_3_done_type", "") != "Sew") _exit(4);
        if (log.Lines().size() != 1) _exit(5);  // one line when saving starts failing, not one per write
        // The limit is still in force, so a retry has to fail and keep the writes for the next
        // attempt.
        if (Prefs::RetryFailedWrites()) _exit(6);
        LimitFileSize(RLIM_INFINITY);
        if (!Prefs::RetryFailedWrites() || Prefs::FailedWrites() != 0) _exit(7);
        if (Prefs::Saves() != SaveState::Saving) _exit(8);
        if (!Prefs::Close()) _exit(9);
        _exit(0);
    }
    ASSERT_EQ(ChildStatus(child), 0);
    // The child has exited by now, so these values can only come from the file.
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetInt("level_index", 0), 3);
    EXPECT_EQ(Prefs::GetInt("Level_3", 0), 1);
    EXPECT_EQ(Prefs::GetString("Level_3_done_type", ""), "Sew");
    EXPECT_EQ(Prefs::GetInt("index_book", 0), 1);
    EXPECT_EQ(Prefs::TypeOf("Level_3_slot"), Prefs::Type::Int);
}

TEST_F(PrefsTest, ClosingWithWritesStillRefusedSaysTheyAreLost) {
    using namespace full_disk;
    test::TempDir dir;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        logging::SetStderr(false);
        signal(SIGXFSZ, SIG_IGN);
        if (!Prefs::Open(dir / "prefs.db")) _exit(1);
        Prefs::SetInt("storage_coin", 5);
        LimitFileSize(LargestFile(dir.Path()));
        Prefs::SetInt("storage_coin", 25);
        // The capture starts after the refused set, so it holds only what Close logs about the one
        // write that is lost.
        LogCapture log;
        if (Prefs::Close()) _exit(2);
        if (!log.Contains("1 saves could not be written")) _exit(3);
        _exit(0);
    }
    EXPECT_EQ(ChildStatus(child), 0);
}
