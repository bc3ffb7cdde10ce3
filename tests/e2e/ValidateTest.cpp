// `bindery --validate` on the shipped content and on a copy of it in which each kind of
// resource a level or table names is missing or unfit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "RunBindery.h"

namespace fs = std::filesystem;

namespace {

// Without the variable the path is relative to the working directory.
fs::path ShippedAssets() {
    const char* source = std::getenv("BINDERY_SOURCE_DIR");
    return fs::path(source ? source : ".") / "content" / "assets";
}

// Runs the validator over `assets`, as an installed copy pointed elsewhere would.
e2e::Run Validate(const fs::path& assets) {
    ::setenv("BINDERY_ASSETS", assets.c_str(), 1);
    // The child inherits the variable from this process, so it is set just before the run and
    // removed after it, to keep it from reaching later runs in this program.
    e2e::Run run = e2e::RunBindery({"--validate"});
    ::unsetenv("BINDERY_ASSETS");
    return run;
}

// Changes the first match only. The text must be present, so an edit to the shipped content that
// moves it fails here instead of leaving the copy unbroken. The file is read completely before the
// output stream truncates it.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file << " has no " << from;
    text.replace(at, from.size(), to);
    std::ofstream(file) << text;
}

}  // namespace

TEST(Validate, ShippedContentPassesAndABrokenCopyNamesEveryFileAndField) {
    if (!std::getenv("BINDERY_SOURCE_DIR")) GTEST_SKIP() << "BINDERY_SOURCE_DIR is set by ctest";
    e2e::Run shipped = Validate(ShippedAssets());
    EXPECT_EQ(shipped.exitCode, 0) << shipped.output;
    EXPECT_NE(shipped.output.find("All assets are valid."), std::string::npos) << shipped.output;

    // The damage is done to a copy, so the shipped content stays as it is.
    const fs::path copy = e2e::FreshDir("validate-broken") / "assets";
    fs::copy(ShippedAssets(), copy, fs::copy_options::recursive);
    Replace(copy / "Levels/Level 10.json", "Stencil/Hearts", "Stencil/Nowhere");
    // Puts a Clip state in front of the End state. It takes over index 1, hence
    // 'states[1].texturePath[0]' below. The pattern spans two lines, so it must match the file's
    // line break and indentation exactly.
    Replace(copy / "Levels/Level 2.json", R"({
      "type": "End")", R"({
      "type": "Clip",
      "texturePath": ["Clips/none"]
    },
    {
      "type": "End")");
    fs::remove(copy / "Previews/level_03.png");
    fs::remove(copy / "Masks/level_04.png");
    fs::remove(copy / "Materials/Thread Pink.json");
    fs::remove(copy / "Inners/dots.png");
    // The file still exists, so looking for its name is not enough: its contents have to be
    // examined.
    std::ofstream(copy / "Stickers/moon.png", std::ios::binary) << "not a picture";
    // The id is still a valid JSON string; its length of 260 is what has to be refused.
    Replace(copy / "Levels/Level 5.json", "\"level_05\"", "\"" + std::string(260, 'x') + "\"");

    e2e::Run broken = Validate(copy);
    EXPECT_EQ(broken.exitCode, 1) << broken.output;
    // One entry for each of the eight changes above, all expected from a single run, so the
    // validator may not stop at the first problem. A missing file is reported at the field that
    // names it: the deleted Thread Pink material shows up under Level 1.
    for (const char* expected : {
             "Levels/Level 10.json: field 'states[1].stencilPath'",
             "Levels/Level 2.json: field 'states[1].texturePath[0]'",
             "Levels/Level 3.json: field 'levelPreview'",
             "Levels/Level 4.json: field 'levelMask'",
             "Levels/Level 1.json: field 'material'",
             "Inner Table.json: field 'inners[2].texture'",
             "Decal Table.json: field 'allDecal[7]'",
             "Levels/Level 5.json: field 'id'",
         })
        EXPECT_NE(broken.output.find(expected), std::string::npos) << expected << "\n" << broken.output;
}
