// One copy of the game per data folder, and the litter of a stopped copy cleared.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Files.h"
#include "engine/storage/FolderLock.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A child that takes the folder's lock, says so through a pipe and waits to be killed.
pid_t HoldLock(const fs::path& folder) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        std::string problem;
        auto lock = FolderLock::Take(folder, problem);
        char byte = lock ? 'y' : 'n';
        if (write(ready[1], &byte, 1) != 1) _exit(1);
        // Keeps `lock` alive until a signal ends the process. Leaving this loop would let the
        // child run on into the rest of the test program.
        for (;;) pause();
    }
    // With the parent's copy of the write end closed, a child that dies before reporting ends the
    // read below with 0 bytes instead of blocking it forever.
    close(ready[1]);
    char byte = 0;
    // Blocks until the child has tried the lock, so the test cannot get to the folder before it.
    if (read(ready[0], &byte, 1) != 1 || byte != 'y') child = -1;
    close(ready[0]);
    return child;
}

TEST(FolderLock, ASecondTakerIsRefusedWithTheHoldersProcessUntilTheHolderIsKilled) {
    test::TempDir dir;
    pid_t holder = HoldLock(dir.Path());
    ASSERT_GT(holder, 0);
    std::string problem;
    EXPECT_FALSE(FolderLock::Take(dir.Path(), problem));
    EXPECT_EQ(problem, "another copy of the game (process " + std::to_string(holder) + ") is using the data folder " +
                           dir.Path().string());
    kill(holder, SIGKILL);  // a kill leaves no stale lock behind
    // kill returns before the child is necessarily gone; waiting for its end keeps the next Take
    // from racing with it.
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(FolderLock::Take(dir.Path(), problem));
}

TEST(FolderLock, ReleasedWhenDropped) {
    test::TempDir dir;
    std::string problem;
    { auto first = FolderLock::Take(dir.Path(), problem); ASSERT_TRUE(first); }
    EXPECT_TRUE(FolderLock::Take(dir.Path(), problem));
}

TEST(StaleTemporaries, OnlyTheHalfWrittenFilesOfAtomicWritesAreRemoved) {
    test::TempDir dir;
    // The pattern is a leading dot, a name, then ".tmp-", a number, a dash and a number at the
    // very end.
    const std::vector<std::string> stale = {".Level_1_image_done.png.tmp-4242-1", ".prefs.tmp-1-22",
                                            ".report.json.tmp-99999-3"};
    // Near misses of that pattern: "notes.tmp-1-2" has no leading dot, ".a.tmp-x-1" has a letter
    // for a number, ".b.tmp-12" has one number and ".c.tmp-1-2-3" has three.
    const std::vector<std::string> kept = {"Level_1_image_done.png", ".hidden", "notes.tmp-1-2", ".a.tmp-x-1",
                                           ".b.tmp-12", ".c.tmp-1-2-3", "prefs.db"};
    for (const auto& name : stale) std::ofstream(dir / name) << "half";
    for (const auto& name : kept) std::ofstream(dir / name) << "whole";
    ASSERT_TRUE(WriteFileAtomic(dir / "picture.png", "new"));  // a finished write leaves nothing
    EXPECT_EQ(RemoveStaleTemporaries(dir.Path()), 3);
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
}

TEST(RotateIfLarger, MovesALargeFileToDotOneAndLeavesASmallOne) {
    test::TempDir dir;
    ASSERT_TRUE(WriteFileAtomic(dir / "bindery.log", std::string(100, 'a')));
    // Exactly 100 bytes is not larger than the limit of 100, so the file stays; the 101 bytes
    // written below are moved.
    RotateIfLarger(dir / "bindery.log", 100);
    EXPECT_TRUE(fs::exists(dir / "bindery.log"));
    // An older rotated file is already there, so the move has to replace it.
    ASSERT_TRUE(WriteFileAtomic(dir / "bindery.log.1", "older"));
    ASSERT_TRUE(WriteFileAtomic(dir / "bindery.log", std::string(101, 'b')));
    RotateIfLarger(dir / "bindery.log", 100);
    EXPECT_FALSE(fs::exists(dir / "bindery.log"));
    EXPECT_EQ(ReadFile(dir / "bindery.log.1"), std::string(101, 'b'));
}

}  // namespace
