// The snatchkin-headless program: options in, PNG and dump files out, and
// one line naming the file and the reason for each refusal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/png_codec.h"
#include "tests/read_file.h"
#include "tests/temp_path.h"

namespace {

namespace fs = std::filesystem;

using testing_support::ReadFile;

// status stays -1 when the tool did not exit normally, for example when a signal killed it.
struct ToolRun {
    int status = -1;
    std::string out, err;
};

class HeadlessTool : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testing_support::TempPathForThisTest("headless_tool");
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The arguments are pasted into a shell command unchanged. Standard output and standard error
    // go to files in the test's directory and are read back once the tool has finished.
    ToolRun Run(const std::string& arguments) const {
        std::string command = SNATCHKIN_HEADLESS;
        command.append(" ").append(arguments);
        command.append(" >")
            .append((dir / "out.txt").string())
            .append(" 2>")
            .append((dir / "err.txt").string());
        int status = std::system(command.c_str());
        // system() returns a wait status; WIFEXITED and WEXITSTATUS turn it into the tool's exit
        // code, or -1.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir / "out.txt"),
                ReadFile(dir / "err.txt")};
    }

    fs::path dir;
};

TEST_F(HeadlessTool, WritesTheFirstFrameAndTheDump) {
    fs::create_directories(dir / "game");
    // Lines starting with # are comments in a script. Enter keeps the first-run name, then Escape
    // and Y leave the main menu.
    std::ofstream(dir / "script.txt")
        << "# a first run: Enter keeps the name\nat 0 tap Enter\n"
        << "# leave the main menu: Escape asks, Y answers\nat 3 tap Escape\nat 4 tap Y\n";
    std::string paths = " --script " + (dir / "script.txt").string() + " --dir " + (dir / "game").string() +
                        " --capture 0-1 --capture-dir " + dir.string() + " --dump " +
                        (dir / "dump.txt").string();
    // --seed 7 is fixed so the run repeats; the options that follow give the script, the working
    // folder, frames 0 to 1 to capture, the capture folder and the dump file.
    ToolRun run = Run("--seed 7" + paths);
    ASSERT_EQ(run.status, 0) << run.err;
    // Success still writes one line to standard error, giving why the run ended.
    EXPECT_TRUE(run.err.starts_with("snatchkin-headless: the program ended (")) << run.err;

    auto png = ReadFile(dir / "frame-000000.png");
    platform::Pixels first;
    // The captured file must decode as PNG at the game's width, not merely exist.
    ASSERT_TRUE(platform::DecodePng({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, first));
    EXPECT_EQ(first.width, 1024);
    // The range 0-1 includes both ends: two files, and nothing for frame 2.
    EXPECT_TRUE(fs::exists(dir / "frame-000001.png"));
    EXPECT_FALSE(fs::exists(dir / "frame-000002.png"));
    std::string dump = ReadFile(dir / "dump.txt");
    EXPECT_NE(dump.find("GameVersion=1.1\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Score=0\n"), std::string::npos) << dump;
    // The game's settings file lands in the folder given by --dir.
    EXPECT_TRUE(fs::exists(dir / "game" / "settings.dat"));

    // A range past the frame limit keeps to the frames the run shows.
    fs::create_directories(dir / "limited");
    // With only 5 frames shown (0 to 4), the range 4-2000000000 yields just frame 4, and the
    // directory count below confirms that no other file was written.
    EXPECT_EQ(Run("--frames 5 --capture 4-2000000000 --capture-dir " + (dir / "limited").string() +
                  " --dump " + (dir / "limit.txt").string())
                  .status,
              0);
    EXPECT_TRUE(fs::exists(dir / "limited" / "frame-000004.png"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "limited"), fs::directory_iterator()), 1);
}

TEST_F(HeadlessTool, AnswersHelpAndRefusesBadOptionsAndFilesInOneLine) {
    // The second line's unknown action, 'jump', is what the script case below must report with its
    // line number.
    std::ofstream(dir / "bad.txt") << "at 0 tap Enter\nat 1 jump\n";
    const std::string d = dir.string();
    struct Case {
        std::string arguments;
        int status;
        std::string err;  // standard error, whole
    };
    // Every refusal exits with 2 and writes exactly one line to standard error. "--frames 1" is
    // the one accepted case, with status 0 and a line giving why the run ended.
    const Case cases[] = {
        {"--frames 1", 0, "snatchkin-headless: reached the frame limit (1 frame shown)\n"},
        {"--frames x", 2, "snatchkin-headless: bad value for --frames: x (--help lists the options)\n"},
        {"--bogus 1", 2, "snatchkin-headless: unknown option --bogus (--help lists the options)\n"},
        {"-x", 2, "snatchkin-headless: unknown option -x (--help lists the options)\n"},
        {"--seed", 2, "snatchkin-headless: missing value after --seed (--help lists the options)\n"},
        {"--capture 3-1", 2, "snatchkin-headless: bad value for --capture: 3-1 (--help lists the options)\n"},
        {"--video-fps 25", 2,
         "snatchkin-headless: bad value for --video-fps: 25 (--help lists the options)\n"},
        {"--script " + d + "/none.txt", 2,
         "snatchkin-headless: cannot read script " + d + "/none.txt: No such file or directory\n"},
        {"--script " + d, 2, "snatchkin-headless: cannot read script " + d + ": Is a directory\n"},
        {"--script " + d + "/bad.txt", 2,
         "snatchkin-headless: " + d + "/bad.txt: script line 2: unknown action 'jump'\n"},
        {"--dir " + d + "/none", 2,
         "snatchkin-headless: cannot use --dir " + d + "/none: No such file or directory\n"},
        {"--capture-dir " + d + "/bad.txt", 2,
         "snatchkin-headless: cannot use --capture-dir " + d + "/bad.txt: Not a directory\n"},
        {"--video " + d + "/none/run.mp4", 2,
         "snatchkin-headless: cannot use --video " + d + "/none: No such file or directory\n"},
        {"--frames 1 --dump " + d + "/none/dump.txt", 2,
         "snatchkin-headless: cannot write dump " + d + "/none/dump.txt: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        ToolRun run = Run(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_EQ(run.err, c.err) << c.arguments;
        // Standard output is written exactly when the run is accepted: a refused run prints
        // nothing there.
        EXPECT_EQ(run.out.empty(), c.status != 0) << c.arguments << ": " << run.out;
    }
    // The refused --video and --dump cases must not have created the missing "none" folder on
    // their way to failing.
    EXPECT_FALSE(fs::exists(dir / "none")) << "a refused run made a file";

    // Both spellings of help exit with 0, print the usage to standard output and leave standard
    // error empty.
    for (const char* help : {"-h", "--help"}) {
        ToolRun run = Run(help);
        EXPECT_EQ(run.status, 0) << help;
        EXPECT_TRUE(run.out.starts_with("usage: snatchkin-headless [options]\n")) << run.out;
        EXPECT_EQ(run.err, "") << help;
    }
}

}  // namespace
