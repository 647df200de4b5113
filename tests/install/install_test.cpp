// What a packager gets from `cmake --install`: every file in place under any
// prefix, a desktop entry and metadata their validators accept, and an
// installed game that answers without a display and plays from its prefix.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/png_codec.h"
#include "tests/settings/settings_bytes.h"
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
    "share/man/man6/snatchkin-scored.6",
    "share/man/man6/snatchkin.6",
    "share/metainfo/org.snatchkin.snatchkin.metainfo.xml",
};

struct Output {
    int status = -1;
    std::string text;  // standard output and error
};

Output Shell(const std::string& command) {
    Output out;
    std::FILE* pipe = ::popen(("(" + command + ") 2>&1").c_str(), "r");
    if (!pipe) return out;
    for (int c; (c = std::fgetc(pipe)) != EOF;) out.text.push_back(static_cast<char>(c));
    const int status = ::pclose(pipe);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

bool Have(const std::string& tool) { return Shell("command -v " + tool).status == 0; }

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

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
        for (const char* page : {"snatchkin.6", "snatchkin-scored.6"}) {
            Output manual = Shell("MANWIDTH=80 man --warnings -l " +
                                  (prefix / "share/man/man6" / page).string() + " 2>&1 >/dev/null");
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
    const fs::path folder = root / "data" / "snatchkin", elsewhere = root / "elsewhere";
    fs::create_directories(folder);
    fs::create_directories(elsewhere);
    std::string stored =
        settings_test::Integers({37, 39, 38, 40, 162, 1, 1, 0, 4321}) + settings_test::Line("tester");
    for (int row = 0; row < 10; ++row)
        stored += settings_test::Line("santa") + settings_test::Line("900") + settings_test::Line("2") +
                  settings_test::Line(" ");
    std::ofstream(folder / "settings.dat", std::ios::binary) << stored;
    const auto before = fs::last_write_time(folder / "settings.dat") - std::chrono::hours(1);
    fs::last_write_time(folder / "settings.dat", before);

    // The close request is sent once the game catches SIGTERM, so once its window is open.
    std::ofstream(root / "close.sh") << "\"$1\" & pid=$!\n"
                                        "for i in $(seq 300); do\n"
                                        "  mask=$(awk '/^SigCgt/ {print $2}' /proc/$pid/status)\n"
                                        "  [ $(( 0x${mask:-0} >> 14 & 1 )) = 1 ] && break\n"
                                        "  sleep 0.1\n"
                                        "done\n"
                                        "kill -TERM $pid; wait $pid\n";
    Output run = Shell("cd " + elsewhere.string() +
                       " && env -u WAYLAND_DISPLAY XDG_DATA_HOME=" + (root / "data").string() +
                       " SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -s '-screen 0 1024x768x24' bash " +
                       (root / "close.sh").string() + " " + (prefix / "bin" / "snatchkin").string());
    EXPECT_EQ(run.status, 0) << run.text;
    EXPECT_GT(fs::last_write_time(folder / "settings.dat"), before) << "the settings were not saved";
    EXPECT_EQ(ReadAll(folder / "settings.dat"), stored);
    EXPECT_TRUE(fs::is_empty(elsewhere)) << "the game wrote into its working directory";
}

}  // namespace
