#include <gtest/gtest.h>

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
    EXPECT_EQ(Prefs::AllKeys(), (std::vector<std::string>{"Version", "storage_coin"}));
    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("storage_coin"));
}

TEST_F(PrefsTest, AnOpenedFileKeepsValuesAcrossOpens) {
    test::TempDir dir;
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
        keys.push_back(key + "=" + std::to_string(Prefs::GetInt(key, -1)));
    });
    Prefs::SetInt("storage_coin", 20);
    Prefs::SetInt("storage_coin", 20);
    Prefs::DeleteKey("storage_coin");
    // A batch is announced once it has landed whole: each key already reads its new value.
    Prefs::Apply(PrefBatch{}.SetInt("level_index", 1).SetInt("index_book", 1));
    Prefs::onWrite.RemoveListener(id);
    EXPECT_EQ(keys, (std::vector<std::string>{"storage_coin=20", "storage_coin=20", "storage_coin=-1",
                                              "level_index=1", "index_book=1"}));
}

}  // namespace
