// snatchkin-scored as a child process: scores it accepted survive it being
// killed outright and are served again after a restart on the same database;
// its command line: refusals and --help.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/server/child_server.h"
#include "tests/server/running_server.h"

namespace {

using namespace services::online;
using testing_support::ChildServer;

TEST(ScoredProcess, AcceptedScoresSurviveAKillAndARestart) {
    const auto path = testing_support::TempPathForThisTest("restart.db");
    const std::string db = testing_support::NewTestDatabase(path.string());
    {
        ChildServer first(db, {"--accept-unproved"});
        ASSERT_GT(first.Port(), 0);
        for (int score : {300, 1250, 800}) {
            const auto result = first.Send(AddScoreRequest("Santa", 4, score, "09 Dec 2026", "1.1"));
            ASSERT_TRUE(result);
            ASSERT_EQ(result->status, 200);
        }
        const int status = first.Kill(SIGKILL);
        EXPECT_TRUE(WIFSIGNALED(status));
    }
    ChildServer second(db);
    ASSERT_GT(second.Port(), 0);
    const auto table = second.Send(std::string(GetScoresRequest));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->body, "santa\n4\n1250\nsanta\n4\n800\nsanta\n4\n300\n");
    // SIGTERM ends it cleanly.
    const int status = second.Kill(SIGTERM);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    testing_support::RemoveDatabase(path);
}

TEST(ScoredProcess, BadOptionsAreRefused) {
    for (const char* options : {"--listen x:y", "--listen 127.0.0.1:70000", "--current-version 1.x",
                                "--rate-limit -1", "--burst 0", "--port 8470", "--db",
                                "--max-connections 0", "--max-per-address x"}) {
        // A refused option exits at once; the time limit only keeps a wrong answer from hanging the test.
        std::string command = "timeout 10 ";
        command.append(SCORED_PATH).append(" ").append(options).append(" >/dev/null 2>&1 </dev/null");
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << options;
    }
}

TEST(ScoredProcess, HelpAnswersWithTheOptionsAndStartsNoServer) {
    for (const char* option : {"--help", "-h"}) {
        std::string command = "timeout 10 ";
        command.append(SCORED_PATH).append(" ").append(option).append(" 2>/dev/null </dev/null");
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        const int status = pclose(pipe);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << option;
        EXPECT_NE(out.find("usage: snatchkin-scored"), std::string::npos) << option;
        EXPECT_NE(out.find("--rate-limit"), std::string::npos) << option;
    }
}

}  // namespace
