// What a packager gets from `cmake --install`: every file in place under any
// prefix, a desktop entry and metadata their validators accept, and an
// installed game that answers without a display and plays from its prefix.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/png_codec.h"
#include "tests/install/installed_game.h"
#include "tests/temp_path.h"

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kInstalledFiles{
    "bin/snatchkin",
    "bin/snatchkin-scored",
    "bin/snatchkin-verify",
    "lib/systemd/system/snatchkin-scored.service",
    "share/applications/snatchkin.desktop",
    "share/icons/hicolor/16x16/apps/snatchkin.png",
    "share/icons/hicolor/24x24/apps/snatchkin.png",
    "share/icons/hicolor/32x32/apps/snatchkin.png",
    "share/icons/hicolor/48x48/apps/snatchkin.png",
    "share/icons/hicolor/64x64/apps/snatchkin.png",
    "share/icons/hicolor/128x128/apps/snatchkin.png",
    "share/icons/hicolor/256x256/apps/snatchkin.png",
    "share/man/man1/snatchkin-verify.1",
    "share/man/man6/snatchkin-scored.6",
    "share/man/man6/snatchkin.6",
    "share/metainfo/org.snatchkin.snatchkin.metainfo.xml",
};

using install_test::Have;
using install_test::Output;
using install_test::ReadAll;
using install_test::Shell;

// The picture in a PNG file; an empty one when it does not decode.
platform::Pixels DecodeFile(const fs::path& path) {
    const std::string png = ReadAll(path);
    platform::Pixels pixels;
    platform::DecodePng({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, pixels);
    return pixels;
}

class Install : public ::testing::Test {
protected:
    void SetUp() override {
        root = testing_support::TempPathForThisTest("install");
        fs::remove_all(root);
        prefix = root / "usr";
        std::string command = SNATCHKIN_CMAKE;
        command.append(" --install ")
            .append(SNATCHKIN_BUILD_DIR)
            .append(" --prefix ")
            .append(prefix.string());
        Output install = Shell(command);
        ASSERT_EQ(install.status, 0) << install.text;
    }
    void TearDown() override { fs::remove_all(root); }

    // The desktop's own programs, without a display: only what the prefix holds.
    std::string Game(const std::string& options) const {
        return "env -u DISPLAY -u WAYLAND_DISPLAY " + (prefix / "bin" / "snatchkin").string() + " " + options;
    }

    fs::path root, prefix;
};

TEST_F(Install, PutsEveryFileUnderThePrefix) {
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (!entry.is_directory()) found.insert(entry.path().lexically_relative(prefix).string());
    EXPECT_EQ(found, kInstalledFiles);

    for (const char* program : {"bin/snatchkin", "bin/snatchkin-scored"})
        EXPECT_EQ(::access((prefix / program).c_str(), X_OK), 0) << program;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string side = std::to_string(size);
        const platform::Pixels icon =
            DecodeFile(prefix / "share/icons/hicolor" / (side + "x" + side) / "apps/snatchkin.png");
        EXPECT_EQ(icon.width, size);
        EXPECT_EQ(icon.height, size);
        EXPECT_EQ(icon.At(0, 0) >> 24, 0u) << "the corners of the " << side << " icon are clear";
    }
    // At its own size the desktop's icon is the window icon, black made clear.
    const platform::Pixels desktop = DecodeFile(prefix / "share/icons/hicolor/64x64/apps/snatchkin.png");
    platform::Pixels window = DecodeFile(fs::path(SNATCHKIN_BUILD_DIR) / "generated/files/gfx/icon.png");
    ASSERT_EQ(window.width, 64);
    for (std::uint32_t& pixel : window.argb)
        if ((pixel & 0x00FFFFFFu) == 0) pixel = 0;
    EXPECT_EQ(desktop.argb, window.argb);
}

TEST_F(Install, TheDesktopEntryAndTheMetadataPassTheirValidators) {
    std::vector<std::string> missing;
    if (Have("desktop-file-validate")) {
        Output desktop =
            Shell("desktop-file-validate " + (prefix / "share/applications/snatchkin.desktop").string());
        EXPECT_EQ(desktop.status, 0) << desktop.text;
        EXPECT_EQ(desktop.text, "");
    } else {
        missing.push_back("desktop-file-validate (desktop-file-utils)");
    }
    if (Have("appstreamcli")) {
        // Strict: a warning fails too. The tree check also looks for the
        // desktop entry the metadata launches.
        Output metainfo = Shell("appstreamcli validate --no-net --strict " +
                                (prefix / "share/metainfo/org.snatchkin.snatchkin.metainfo.xml").string());
        EXPECT_EQ(metainfo.status, 0) << metainfo.text;
        Output tree = Shell("appstreamcli validate-tree --no-net --strict " + root.string());
        EXPECT_EQ(tree.status, 0) << tree.text;
    } else {
        missing.push_back("appstreamcli (appstream)");
    }
    if (Have("man")) {
        for (const char* page : {"man6/snatchkin.6", "man6/snatchkin-scored.6", "man1/snatchkin-verify.1"}) {
            Output manual =
                Shell("MANWIDTH=80 man --warnings -l " + (prefix / "share/man" / page).string() + " 2>&1 >/dev/null");
            EXPECT_EQ(manual.status, 0) << page;
            EXPECT_EQ(manual.text, "") << page;
        }
    } else {
        missing.push_back("man (man-db)");
    }
    if (!missing.empty()) GTEST_SKIP() << "not checked, for want of: " << testing::PrintToString(missing);
}

TEST_F(Install, TheInstalledGameAnswersWithoutADisplay) {
    const std::string metainfo = ReadAll(prefix / "share/metainfo/org.snatchkin.snatchkin.metainfo.xml");
    const auto release = metainfo.find("<release version=\"");
    ASSERT_NE(release, std::string::npos);
    const std::string version =
        metainfo.substr(release + 18, metainfo.find('"', release + 18) - release - 18);

    Output answer = Shell(Game("--version"));
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.text, "snatchkin " + version + "\n") << "the game and its metadata name one version";
    Output help = Shell(Game("--help"));
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.text.starts_with("usage: snatchkin")) << help.text;
    EXPECT_EQ(Shell(Game("--bogus")).status, 2);
}

// The installed game started from elsewhere under a virtual display: it
// reaches its menu with nothing but the prefix, and leaving it (the window's
// close request, which SDL makes of SIGTERM) saves the settings, unchanged,
// back into the player's data folder.
TEST_F(Install, TheInstalledGameStartsAndSavesInTheDataFolder) {
    if (!Have("xvfb-run")) GTEST_SKIP() << "not checked, for want of xvfb-run (xvfb)";
    install_test::ExpectTheGameStartsAndSaves((prefix / "bin" / "snatchkin").string(), "", root);
}

}  // namespace
