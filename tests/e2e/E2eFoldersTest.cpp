// The e2e programs clean up after themselves: the data folders their runs made are
// gone when the program ends.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "RunBindery.h"

using namespace e2e;

TEST(E2eFolders, AreRemovedWhenTheTestProgramEnds) {
    if (std::getenv("BINDERY_E2E_CHILD")) {
        // The child: make a folder and a file in it, as every run does.
        auto dir = FreshDir("left-behind");
        std::ofstream(dir / "prefs.db") << "x";
        return;
    }
    auto temp = FreshDir("temp");
    std::string self(4096, '\0');
    ssize_t n = readlink("/proc/self/exe", self.data(), self.size());
    ASSERT_GT(n, 0);
    self.resize(std::size_t(n));
    auto run = RunProgram(self, {"--gtest_filter=E2eFolders.AreRemovedWhenTheTestProgramEnds"},
                          {"TMPDIR=" + temp.string(), "BINDERY_E2E_CHILD=1", "BINDERY_KEEP_E2E="});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::is_empty(temp)) << "the child left " << std::filesystem::directory_iterator(temp)->path();
}
