// The game's command line: --version and --help answer without a window;
// anything else is refused in one line.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Each case gives the arguments, the exit status expected, the start of standard output and the
// whole of standard error.
TEST(CommandLine, AnswersVersionAndHelpAndRefusesTheRest) {
    struct Case {
        std::vector<std::string_view> arguments;
        int status;
        std::string_view outStart;  // what standard output begins with
        std::string_view error;     // standard error, whole
    };
    const Case cases[] = {
        {{"--version"}, 0, "snatchkin 1.1\n", ""},
        {{"--help"}, 0, "usage: snatchkin [--help | --version | --record FILE]\n", ""},
        {{"-h"}, 0, "usage: snatchkin [--help | --version | --record FILE]\n", ""},
        {{"--fullscreen"}, 2, "", "snatchkin: unknown option --fullscreen (--help lists the options)\n"},
        {{"level2.dat"}, 2, "", "snatchkin: unknown option level2.dat (--help lists the options)\n"},
        {{"--version", "--help"}, 2, "", "snatchkin: unexpected --help after --version\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        auto status = shell::AnswerCommandLine(c.arguments, out, err);
        // Every listed case must be answered with a status; an empty result would mean the game
        // goes on to start, which only the empty command line below may do.
        ASSERT_TRUE(status.has_value()) << c.arguments[0];
        EXPECT_EQ(*status, c.status) << c.arguments[0];
        EXPECT_TRUE(out.str().starts_with(c.outStart)) << out.str();
        // An empty outStart means nothing at all may reach standard output, so refusals print only
        // to standard error.
        EXPECT_EQ(c.outStart.empty(), out.str().empty()) << out.str();
        EXPECT_EQ(err.str(), c.error);
    }
    std::ostringstream out, err;
    // With no arguments nothing is written and no status is returned, which is the caller's cue to
    // start the game.
    EXPECT_FALSE(shell::AnswerCommandLine({}, out, err).has_value()) << "no arguments: the game starts";
}

TEST(CommandLine, TheGameAnswersWithoutADisplay) {
    for (const char* option : {"--version", "--help"}) {
        // Unsetting both display variables while forcing SDL's x11 driver makes any attempt to
        // open a window fail, and timeout 30 turns a hang into a non-zero status. SNATCHKIN_GAME
        // is the game's path, supplied by the build.
        std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 timeout 30 ";
        // 2>&1 sends standard error down the pipe too, so an error appears in the failure message.
        command.append(SNATCHKIN_GAME).append(" ").append(option).append(" 2>&1");
        std::FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string text;
        for (int c; (c = std::fgetc(pipe)) != EOF;) text.push_back(static_cast<char>(c));
        // pclose returns the child's wait status, which is 0 only when the game exited with 0 and
        // the timeout did not fire.
        EXPECT_EQ(::pclose(pipe), 0) << option << ": " << text;
        EXPECT_TRUE(text.starts_with(option == std::string_view("--version") ? "snatchkin 1.1\n" : "usage:"))
            << text;
    }
}

}  // namespace
