// Saving never costs the player the file they had: a save that cannot be
// written, or is killed half-way, leaves the previous file whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>

#include "services/settings_file.h"
#include "services/settings_values.h"
#include "tests/settings/settings_folder.h"

namespace {

namespace fs = std::filesystem;

class SettingsSave : public settings_test::SettingsFolder {
protected:
    // The folder's entries: a finished save leaves settings.dat and nothing else.
    int Entries() const { return static_cast<int>(std::distance(fs::directory_iterator("."), {})); }

    // The bytes a save of the current values writes.
    std::string Saved() {
        services::SaveSettings();
        return ReadFile();
    }
};

TEST_F(SettingsSave, ASaveWithNoFolderToWriteInIsSkipped) {
    fs::path gone = folder / "gone";
    fs::create_directory(gone);
    fs::current_path(gone);
    fs::remove(gone);
    services::SaveSettings();  // must neither crash nor throw
    fs::current_path(folder);
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_EQ(Entries(), 0);
}

TEST_F(SettingsSave, AFolderInTheFilesPlaceStaysAndNothingIsLeftBeside) {
    fs::create_directory("settings.dat");
    services::SaveSettings();
    EXPECT_TRUE(fs::is_directory("settings.dat"));
    EXPECT_EQ(Entries(), 1);
}

// The file system refuses the bytes (here: over the process's file size
// limit, as a full disk would). Run in a child, whose limit the other tests
// do not share.
TEST_F(SettingsSave, ASaveThatCannotBeWrittenKeepsThePreviousFile) {
    services::PlayerName = "Previous";
    const std::string previous = Saved();
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        services::PlayerName = "Next";
        services::SaveSettings();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failed save crashed";
    EXPECT_EQ(ReadFile(), previous);
    EXPECT_EQ(Entries(), 1) << "the unfinished new file was left behind";
}

// A child saves two different files in turn as fast as it can and is killed
// at a different moment each time: whatever the moment, the file on disk is
// one of the two, whole. Writing the file in place would leave it empty or
// cut short whenever the kill lands between the truncation and the write.
TEST_F(SettingsSave, AKilledSaveNeverLeavesABrokenFile) {
    services::PlayerName = "A";
    services::PersonalBest = 1;
    const std::string first = Saved();
    services::PlayerName = "Longername";
    services::PersonalBest = 2;
    const std::string second = Saved();
    ASSERT_NE(first.size(), second.size());

    for (int attempt = 0; attempt < 30; ++attempt) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                services::PlayerName = i % 2 ? "A" : "Longername";
                services::PersonalBest = i % 2 ? 1 : 2;
                services::SaveSettings();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500 + attempt * 331 % 4000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        std::string now = ReadFile();
        ASSERT_TRUE(now == first || now == second)
            << "after kill " << attempt << " the file holds " << now.size() << " bytes";
    }
}

// Each of the save's writes, syncs and renames in turn fails (an I/O error)
// or is where the process is killed, by strace's fault injection: whichever,
// the file on disk is the previous one or the new one, whole, and a failed
// save leaves nothing beside it.
TEST_F(SettingsSave, AFailureOrAKillAtAnyWriteSyncOrRenameLeavesAWholeFile) {
    if (std::system("command -v strace >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs strace";
    const std::string helper = SAVE_ONCE;
    services::PlayerName = "Previous";
    const std::string previous = Saved();
    // The calls one save makes, traced without faults; the saved file is the new one.
    const std::string calls = "write,fsync,rename,renameat,renameat2";
    ASSERT_EQ(std::system(("strace -qq -o trace.txt -e trace=" + calls + " " + helper + " Next").c_str()), 0);
    const std::string next = ReadFile();
    ASSERT_NE(next, previous);
    std::ifstream traceFile("trace.txt");
    const std::string trace{std::istreambuf_iterator<char>(traceFile), {}};
    fs::remove("trace.txt");

    int injected = 0;
    for (const char* call : {"write", "fsync", "rename", "renameat", "renameat2"}) {
        const std::regex callLine(std::string("(^|\n)") + call + "\\(");
        const auto count = std::distance(std::sregex_iterator(trace.begin(), trace.end(), callLine), {});
        for (const char* fault : {"error=EIO", "signal=SIGKILL"}) {
            for (long when = 1; when <= count; ++when) {
                WriteFile(previous);
                const std::string command = "strace -qq -o /dev/null -e trace=" + std::string(call) +
                                            " -e inject=" + call + ":" + fault +
                                            ":when=" + std::to_string(when) + " " + helper + " Next";
                std::system(command.c_str());
                ++injected;
                const std::string now = ReadFile();
                EXPECT_TRUE(now == previous || now == next)
                    << call << " " << fault << " at call " << when << ": " << now.size() << " bytes";
                const bool killed = std::string(fault).starts_with("signal");
                if (!killed) {
                    EXPECT_EQ(Entries(), 1) << call << " " << fault << " at call " << when;
                }
                for (const auto& entry : fs::directory_iterator("."))
                    if (entry.path().filename() != "settings.dat") fs::remove(entry.path());
            }
        }
    }
    // One write of the bytes, the file's sync and the folder's, one rename at least.
    EXPECT_GE(injected, 2 * 4);
}

}  // namespace
