// The main of every test program. The environment is set here rather than by CTest so
// that a test program started by hand, or by a debugger, runs exactly as under CTest;
// the games the e2e tests start inherit it.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // No test plays sound through the machine's speakers; a test that wants another
    // driver sets it for itself.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Where the shipped content and sources are, for tests that read them.
    setenv("BINDERY_SOURCE_DIR", BINDERY_SOURCE_DIR, 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
