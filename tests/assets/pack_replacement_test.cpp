// snatchkin-pack with a folder of replacements: a file there with an asset's
// path is packed instead of the generated one; a file that matches no asset
// stops the build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "assets/pack_format.h"
#include "tests/read_file.h"
#include "tests/temp_path.h"

namespace {

namespace fs = std::filesystem;

using testing_support::ReadFile;

// Each test gets a fresh temporary folder holding an empty replacement tree under mine/gfx.
// TearDown removes the folder afterwards.
class PackReplacements : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testing_support::TempPathForThisTest("pack");
        fs::remove_all(dir);
        fs::create_directories(dir / "mine" / "gfx");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the pack tool on the generated files, the output pack path and the replacement folder.
    // Stdout is discarded and stderr is captured in the err file. Returns the exit code, or -1
    // when the process did not exit normally.
    int Pack() const {
        std::string command = SNATCHKIN_PACK;
        command.append(" ").append(SNATCHKIN_GENERATED_FILES).append(" ").append((dir / "pack").string());
        command.append(" ")
            .append((dir / "mine").string())
            .append(" >/dev/null 2>")
            .append((dir / "err").string());
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path dir;
};

TEST_F(PackReplacements, AReplacementIsPackedInsteadOfTheGeneratedFile) {
    // The content is not a PNG, so finding it in the pack shows the replacement is packed byte for
    // byte, without being checked or converted.
    std::ofstream(dir / "mine" / "gfx" / "icon.png", std::ios::binary) << "my own icon";
    ASSERT_EQ(Pack(), 0) << ReadFile(dir / "err");
    const std::string pack = ReadFile(dir / "pack");
    std::map<std::string, std::string> files;
    // WalkPack calls the lambda once for each entry. The names use backslash separators, as the
    // lookups below do.
    ASSERT_TRUE(assets::WalkPack({reinterpret_cast<const std::uint8_t*>(pack.data()), pack.size()},
                                 [&](std::string_view name, std::span<const std::uint8_t> bytes) {
                                     files[std::string(name)] = std::string(bytes.begin(), bytes.end());
                                 }));
    EXPECT_EQ(files["gfx\\icon.png"], "my own icon");
    // An asset with no replacement must still come unchanged from the generated files.
    EXPECT_EQ(files["gfx\\font.png"], ReadFile(fs::path(SNATCHKIN_GENERATED_FILES) / "gfx" / "font.png"));
}

TEST_F(PackReplacements, AFileThatReplacesNoAssetStopsThePack) {
    // The only difference from a real asset's path is the upper-case extension, so the match on
    // paths has to be case-sensitive for this test to pass.
    std::ofstream(dir / "mine" / "gfx" / "icon.PNG") << "a typo";
    EXPECT_EQ(Pack(), 1);
    EXPECT_EQ(ReadFile(dir / "err"),
              "snatchkin-pack: " + (dir / "mine" / "gfx" / "icon.PNG").string() + " replaces no asset\n");
    // A rejected replacement must leave no pack file behind.
    EXPECT_FALSE(fs::exists(dir / "pack"));
}

}  // namespace
