// The systemd unit the install puts in place: systemd-analyze finds nothing
// wrong with it, rates its exposure at most 2.0, and its system-call filter
// lets the server serve and prove scores with a child process.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tests/read_file.h"
#include "tests/temp_path.h"

namespace {

struct Outcome {
    int status = -1;
    std::string output;  // standard output and error together
};

Outcome RunCommand(const std::string& command) {
    Outcome outcome;
    FILE* pipe = popen((command + " 2>&1 </dev/null").c_str(), "r");
    if (!pipe) return outcome;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

using testing_support::ReadFile;

// The unit as installed, but starting the server just built: verify checks that the command exists.
std::filesystem::path UnitWithBuiltServer(const std::filesystem::path& folder) {
    std::string unit = ReadFile(SCORED_UNIT_PATH);
    unit = std::regex_replace(unit, std::regex("ExecStart=\\S+"), std::string("ExecStart=") + SCORED_PATH);
    std::filesystem::create_directories(folder);
    const auto path = folder / "snatchkin-scored.service";
    std::ofstream(path) << unit;
    return path;
}

// The system calls a set names, nested sets opened.
void AddSyscalls(const std::string& set, std::set<std::string>& calls) {
    std::istringstream lines(RunCommand("systemd-analyze syscall-filter " + set).output);
    std::string line;
    std::getline(lines, line);  // the set's own name
    while (lines >> line) {
        if (line.starts_with("#")) {
            std::getline(lines, line);
        } else if (line.starts_with("@")) {
            AddSyscalls(line, calls);
        } else {
            calls.insert(line);
        }
    }
}

// What the unit's SystemCallFilter= lines allow: the allowed sets less the refused ones.
std::set<std::string> AllowedSyscalls(const std::string& unit) {
    std::set<std::string> allowed, refused;
    const std::regex filter("^SystemCallFilter=(~?)(.*)$");
    std::istringstream lines(unit);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (!std::regex_match(line, match, filter)) continue;
        std::istringstream sets(match[2].str());
        for (std::string set; sets >> set;) {
            std::set<std::string>& calls = match[1].length() ? refused : allowed;
            if (set.starts_with("@"))
                AddSyscalls(set, calls);
            else
                calls.insert(set);
        }
    }
    for (const std::string& call : refused) allowed.erase(call);
    return allowed;
}

class ServiceUnit : public ::testing::Test {
protected:
    void SetUp() override {
        if (RunCommand("systemd-analyze --version").status != 0)
            GTEST_SKIP() << "systemd-analyze cannot run here (no systemd package)";
        folder_ = testing_support::TempPathForThisTest("unit");
        unit_ = UnitWithBuiltServer(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_, unit_;
};

TEST_F(ServiceUnit, VerifiesCleanly) {
    // Without --man=no verify would look for the manual page, which only an install puts in place.
    const Outcome verify = RunCommand("systemd-analyze verify --man=no " + unit_.string());
    EXPECT_EQ(verify.status, 0) << verify.output;
    EXPECT_EQ(verify.output, "");
}

TEST_F(ServiceUnit, IsRatedAtMostTwoForExposure) {
    const Outcome security = RunCommand("systemd-analyze security --offline=true --threshold=20 " + unit_.string());
    EXPECT_EQ(security.status, 0) << security.output;
    std::smatch level;
    ASSERT_TRUE(std::regex_search(security.output, level, std::regex("Overall exposure level for \\S+: ([0-9.]+)")))
        << security.output;
    EXPECT_LE(std::stod(level[1].str()), 2.0) << security.output;
}

TEST_F(ServiceUnit, ItsSystemCallFilterLetsTheServerServeAndProve) {
    const std::set<std::string> allowed = AllowedSyscalls(ReadFile(unit_));
    // Serving on epoll, syncing the database, and a proof: fork, limits, a
    // namespace and Landlock, exec, wait, kill on overrun.
    for (const char* call : {"epoll_wait", "accept4", "fdatasync", "clone", "clone3", "vfork", "execve",
                             "setrlimit", "prlimit64", "unshare", "landlock_create_ruleset", "landlock_add_rule",
                             "landlock_restrict_self", "wait4", "kill", "pipe2"})
        EXPECT_TRUE(allowed.contains(call)) << call;
}

}  // namespace
