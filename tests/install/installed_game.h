// What the install tests share: shell commands, and the installed game started
// under a virtual display until it saves its settings.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/settings/settings_bytes.h"

namespace install_test {

namespace fs = std::filesystem;

struct Output {
    int status = -1;
    std::string text;  // standard output and error
};

inline Output Shell(const std::string& command) {
    Output out;
    std::FILE* pipe = ::popen(("(" + command + ") 2>&1").c_str(), "r");
    if (!pipe) return out;
    for (int c; (c = std::fgetc(pipe)) != EOF;) out.text.push_back(static_cast<char>(c));
    const int status = ::pclose(pipe);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

inline bool Have(const std::string& tool) { return Shell("command -v " + tool).status == 0; }

inline std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Starts the game by `command` (a program and its options, found through the
// PATH given to it in `environment`) from a folder of its own under `root`,
// under a virtual display, with `root/data` as its data home. Leaving it (the
// window's close request, which SDL makes of SIGTERM) must save the settings,
// unchanged, back into the player's data folder and nothing into the working
// directory.
inline void ExpectTheGameStartsAndSaves(const std::string& command, const std::string& environment,
                                        const fs::path& root) {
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
    std::ofstream(root / "close.sh") << "$1 & pid=$!\n"
                                        "for i in $(seq 300); do\n"
                                        "  mask=$(awk '/^SigCgt/ {print $2}' /proc/$pid/status)\n"
                                        "  [ $(( 0x${mask:-0} >> 14 & 1 )) = 1 ] && break\n"
                                        "  sleep 0.1\n"
                                        "done\n"
                                        "kill -TERM $pid; wait $pid\n";
    // -noreset: the server must not reset, and drop the game's connection,
    // as the game's renderer probe leaves it.
    const Output run =
        Shell("cd " + elsewhere.string() + " && env -u WAYLAND_DISPLAY " + environment +
              " XDG_DATA_HOME=" + (root / "data").string() +
              " SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -s '-screen 0 1024x768x24 -noreset' bash " +
              (root / "close.sh").string() + " '" + command + "'");
    EXPECT_EQ(run.status, 0) << run.text;
    EXPECT_GT(fs::last_write_time(folder / "settings.dat"), before) << "the settings were not saved";
    EXPECT_EQ(ReadAll(folder / "settings.dat"), stored);
    EXPECT_TRUE(fs::is_empty(elsewhere)) << "the game wrote into its working directory";
}

}  // namespace install_test
