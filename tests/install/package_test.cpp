// The Debian packages as a player and a server admin meet them: built from this
// tree, installed into the machine with apt-get, the game started from its
// desktop entry, the server answering, and both purged leaving nothing behind
// but the player's own data folder. Needs root; it leaves alone a machine that
// already has the packages.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "services/online/request_texts.h"
#include "services/online/signed_request.h"
#include "tests/install/installed_game.h"
#include "tests/server/child_server.h"
#include "tests/temp_path.h"

namespace {

namespace fs = std::filesystem;
using install_test::Have;
using install_test::Output;
using install_test::ReadAll;
using install_test::Shell;

const std::string kPackages = "snatchkin snatchkin-scored";
// Where systemd keeps the service's database for its dynamic user, and the link to it.
const fs::path kStateDirectory = "/var/lib/snatchkin-scored";
const fs::path kPrivateStateDirectory = "/var/lib/private/snatchkin-scored";
// A desktop session's PATH on Debian: games are found in /usr/games.
const std::string kSessionPath = "PATH=/usr/local/bin:/usr/bin:/bin:/usr/games";

std::set<std::string> Lines(const std::string& text) {
    std::set<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.insert(line);
    return lines;
}

// Whatever is named after the game where packages put things.
std::set<std::string> PathsNamedAfterTheGame() {
    return Lines(Shell("find /etc /opt /srv /usr /var -xdev -name '*snatchkin*' -not -path '/var/tmp/*' "
                       "2>/dev/null")
                     .text);
}

std::string Tail(const std::string& text) { return text.size() > 4000 ? text.substr(text.size() - 4000) : text; }

class Packages : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Another build tree's run of this test on the same machine would
        // purge the packages under this one: one at a time. Released at exit.
        if (const int lock = ::open("/run/lock/snatchkin-package-test", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            lock >= 0)
            ::flock(lock, LOCK_EX);
        skip = WhyNot();
        if (!skip.empty()) return;
        root = testing_support::TempPathForThisTest("packages");
        fs::remove_all(root);
        fs::create_directories(root);
        before = PathsNamedAfterTheGame();
        build = Shell(std::string(SNATCHKIN_SOURCE_DIR) + "/tools/dev package " + SNATCHKIN_PACKAGE_DIR);
        if (build.status != 0) return;
        installTried = true;
        install = Shell("cd " SNATCHKIN_PACKAGE_DIR " && " + AptGet("install --no-install-recommends") +
                        " ./snatchkin_1.1-1_amd64.deb ./snatchkin-scored_1.1-1_amd64.deb");
        listed = Lines(Shell("dpkg-query -L " + kPackages).text);
    }
    static void TearDownTestSuite() {
        if (installTried) Shell(AptGet("purge") + " " + kPackages);
        if (!root.empty()) fs::remove_all(root);
    }
    void SetUp() override {
        if (!skip.empty()) GTEST_SKIP() << skip;
        ASSERT_EQ(build.status, 0) << Tail(build.text);
        ASSERT_EQ(install.status, 0) << Tail(install.text);
    }

    static std::string AptGet(const std::string& command) {
        return "DEBIAN_FRONTEND=noninteractive apt-get -y -o DPkg::Lock::Timeout=600 " + command;
    }
    static std::string WhyNot() {
        if (::geteuid() != 0) return "installs into the machine, so needs root";
        for (const char* tool : {"dpkg-buildpackage", "dh", "lintian", "apt-get", "xvfb-run"})
            if (!Have(tool)) return std::string("not checked, for want of ") + tool;
        if (Shell("dpkg-query -W -f='${db:Status-Status}\\n' " + kPackages + " 2>/dev/null | grep -qvx not-installed")
                .status == 0)
            return "the packages are installed here already: the test would replace and purge them";
        for (const fs::path& state : {kStateDirectory, kPrivateStateDirectory})
            if (fs::exists(fs::symlink_status(state)))
                return "a score database is kept here (" + state.string() + "): purging would remove it";
        return "";
    }

    static inline std::string skip;
    static inline fs::path root;
    static inline std::set<std::string> before, listed;
    static inline Output build, install;
    static inline bool installTried = false;
};

// The desktop entry's command, found through a session's PATH, is the installed
// game, which starts under a virtual display and saves into the data folder.
TEST_F(Packages, TheGameStartsFromItsDesktopEntry) {
    const std::string entry = ReadAll("/usr/share/applications/snatchkin.desktop");
    const auto exec = entry.find("\nExec=");
    ASSERT_NE(exec, std::string::npos) << entry;
    const std::string command = entry.substr(exec + 6, entry.find('\n', exec + 1) - exec - 6);
    EXPECT_EQ(Shell(kSessionPath + " sh -c 'command -v " + command + "'").text, "/usr/games/snatchkin\n");
    EXPECT_EQ(Shell("/usr/games/snatchkin --version").text,
              "snatchkin " + Shell("dpkg-query -W -f='${source:Upstream-Version}' snatchkin").text + "\n");
    install_test::ExpectTheGameStartsAndSaves(command, kSessionPath, root);
}

// The service is enabled and its unit starts the installed server, but without
// systemd running nothing is started; it brings no window, sound or network
// client libraries onto a server; the installed server, started by hand,
// proves a score by its run with the verifier installed beside it, keeps it and
// hands the table back.
TEST_F(Packages, TheServiceIsEnabledAndTheServerAnswersGetScores) {
    const std::string unit = ReadAll("/lib/systemd/system/snatchkin-scored.service");
    const auto exec = unit.find("\nExecStart=");
    ASSERT_NE(exec, std::string::npos) << unit;
    EXPECT_EQ(unit.substr(exec + 11, unit.find(' ', exec) - exec - 11), "/usr/bin/snatchkin-scored");
    EXPECT_TRUE(fs::exists("/etc/systemd/system/multi-user.target.wants/snatchkin-scored.service"));
    EXPECT_TRUE(fs::exists("/etc/default/snatchkin-scored"));
    const std::string depends = Shell("dpkg-query -W -f='${Depends}' snatchkin-scored").text;
    for (const char* library : {"libsdl2", "libx11", "libcurl"})
        EXPECT_EQ(depends.find(library), std::string::npos) << library << " in " << depends;
    if (!fs::exists("/run/systemd/system")) {
        EXPECT_EQ(Shell("ls -l /proc/[0-9]*/exe 2>/dev/null | grep -c ' /usr/bin/snatchkin-scored$'").text, "0\n")
            << "the package started the service without systemd";
    }
    testing_support::ChildServer server((root / "scores.db").string());
    ASSERT_GT(server.Port(), 0);
    // A kept game that ends at level 2 with 4550 points.
    const std::string run = ReadAll(std::string(SNATCHKIN_SOURCE_DIR) + "/tests/replays/game.level1.skrun");
    ASSERT_FALSE(run.empty());
    httplib::Client client("127.0.0.1", server.Port());
    client.set_url_encode(false);
    client.set_read_timeout(std::chrono::seconds(60));
    const std::string claim = services::online::AddScoreRequest("santa", 2, 4550, "13 Dec 2026", "1.1");
    const auto added = client.Post("/scores/" + services::online::SignedRequest(claim, services::online::OnlineRequestKey,
                                                                               services::online::SystemUnixSeconds()),
                                   run, "application/octet-stream");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->status, 200) << added->body;
    const auto table = server.Send(std::string(services::online::GetScoresRequest));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->status, 200);
    EXPECT_EQ(table->body, "santa\n2\n4550\n");
}

// Last: purging both packages removes every file they brought, the service's
// database and everything named after the game that was not there before; the
// player's data stays.
TEST_F(Packages, PurgingLeavesOnlyThePlayersData) {
    // The state directory as the service leaves it once it has run.
    fs::create_directories(kPrivateStateDirectory);
    std::ofstream(kPrivateStateDirectory / "scores.db") << "scores";
    fs::create_directory_symlink("private/snatchkin-scored", kStateDirectory);
    const Output purge = Shell(AptGet("purge") + " " + kPackages);
    ASSERT_EQ(purge.status, 0) << purge.text;
    EXPECT_NE(Shell("dpkg-query -W -f='${db:Status-Status}\\n' " + kPackages + " 2>/dev/null | grep -qvx not-installed")
                  .status,
              0);
    ASSERT_FALSE(listed.empty());
    for (const std::string& path : listed) {
        if (path.find("snatchkin") != std::string::npos) {
            EXPECT_FALSE(fs::exists(path)) << path;
        }
    }
    EXPECT_EQ(PathsNamedAfterTheGame(), before);
    EXPECT_TRUE(fs::exists(root / "data" / "snatchkin" / "settings.dat"))
        << "the player's data folder, left by the game's run above, went too";
}

}  // namespace
