// Where the game on the desktop keeps settings.dat: a portable copy in the
// working directory, else the player's data folder; headless runs keep to
// their own folder.
#include "shell/settings_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/state_registry.h"
#include "platform/user_folders.h"
#include "services/settings_file.h"
#include "shell/headless_run.h"
#include "tests/read_file.h"
#include "tests/settings/settings_bytes.h"
#include "tests/temp_path.h"

namespace {

namespace fs = std::filesystem;

// Sets or unsets an environment variable for the test's length.
class ScopedVariable {
public:
    // The old value is copied into a std::string before setenv runs, because the pointer getenv
    // returns may not survive the change; a null value unsets the variable instead of setting it.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // Restores the state found at construction: the saved value if there was one, otherwise the
    // variable is removed, so a test that unset it leaves it unset.
    ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Only the pointer is kept, so the name string must outlive the object; the value is read only
    // in the constructor, so a temporary's c_str() is enough there.
    const char* name_;
    std::optional<std::string> old_;
};

using testing_support::ReadFile;

TEST(UserDataFolder, FollowsXdgDataHomeElseHome) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::optional<fs::path> folder;
    };
    // Empty or relative XDG_DATA_HOME counts as unset and falls back to HOME plus .local/share;
    // with "data" and "/home/elf" the folder is "/home/elf/.local/share/snatchkin". A relative or
    // missing HOME with no usable XDG_DATA_HOME gives no folder at all.
    const Case cases[] = {
        {"/data", "/home/elf", "/data/snatchkin"},
        {nullptr, "/home/elf", "/home/elf/.local/share/snatchkin"},
        {"", "/home/elf", "/home/elf/.local/share/snatchkin"},
        {"data", "/home/elf", "/home/elf/.local/share/snatchkin"},  // relative: not to be used
        {"/data", nullptr, "/data/snatchkin"},
        {nullptr, nullptr, std::nullopt},
        {nullptr, "home/elf", std::nullopt},
    };
    // Both variables are set on every case, so nothing from an earlier case leaks in; the two
    // scopes end each iteration and put the environment back in reverse order.
    for (const Case& c : cases) {
        ScopedVariable data("XDG_DATA_HOME", c.xdgDataHome);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(platform::UserDataFolder("snatchkin"), c.folder)
            << "XDG_DATA_HOME=" << (c.xdgDataHome ? c.xdgDataHome : "(unset)")
            << " HOME=" << (c.home ? c.home : "(unset)");
    }
}

// Every test runs with root/here as its working directory, because EnterSettingsFolder decides
// from what is there and may change the directory.
class SettingsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root = testing_support::TempPathForThisTest("settings_folder");
        fs::remove_all(root);
        fs::create_directories(root / "here");
        // Saved so TearDown can step out of root before removing it and leave later tests in the
        // directory they started in.
        before = fs::current_path();
        fs::current_path(root / "here");
    }
    void TearDown() override {
        fs::current_path(before);
        fs::remove_all(root);
    }

    fs::path root, before;
};

TEST_F(SettingsFolder, WithoutAFileHereTheGameMakesAndEntersTheDataFolder) {
    ScopedVariable data("XDG_DATA_HOME", (root / "data").c_str());
    shell::EnterSettingsFolder();
    const fs::path folder = root / "data" / "snatchkin";
    EXPECT_EQ(fs::current_path(), folder);
    for (const fs::path& made : {root / "data", folder}) {
        struct stat status {};
        ASSERT_EQ(::stat(made.c_str(), &status), 0) << made;
        EXPECT_EQ(status.st_mode & 0777, 0700u) << made << " is open to others";
    }
    // The file the game saves there is the one a portable copy holds.
    platform::ResetAllState();
    services::SaveSettings();
    EXPECT_EQ(ReadFile(folder / "settings.dat"), settings_test::DefaultFile());
}

TEST_F(SettingsFolder, AFileHereIsAPortableCopyAndStaysWhereItIs) {
    ScopedVariable data("XDG_DATA_HOME", (root / "data").c_str());
    std::ofstream("settings.dat", std::ios::binary) << settings_test::DefaultFile();
    shell::EnterSettingsFolder();
    EXPECT_EQ(fs::current_path(), root / "here");
    EXPECT_FALSE(fs::exists(root / "data"));
}

// XDG_DATA_HOME lies under a plain file, so the folder cannot be created and the game must stay
// where it was.
TEST_F(SettingsFolder, AFolderThatCannotBeMadeLeavesTheWorkingDirectory) {
    std::ofstream(root / "plain-file") << "not a folder";
    ScopedVariable data("XDG_DATA_HOME", (root / "plain-file" / "data").c_str());
    shell::EnterSettingsFolder();
    EXPECT_EQ(fs::current_path(), root / "here");
}

TEST_F(SettingsFolder, HeadlessRunsKeepToTheirOwnFolder) {
    ScopedVariable data("XDG_DATA_HOME", (root / "data").c_str());
    shell::HeadlessRun run;
    run.workDir = (root / "here").string();
    // Enter keeps the stored name, Escape opens the quit dialog and Y confirms it, so the run ends
    // by itself well before the 30-frame limit.
    run.script = "at 0 tap Enter\nat 3 tap Escape\nat 4 tap Y\n";  // keep the name, leave the menu
    run.frameLimit = 30;
    ASSERT_EQ(shell::RunHeadless(run).end, shell::HeadlessResult::End::ProgramEnded);
    EXPECT_EQ(ReadFile(root / "here" / "settings.dat"), settings_test::DefaultFile());
    EXPECT_FALSE(fs::exists(root / "data"));
}

// The installed game names its settings file in --help; it reads what the
// desktop game uses, before any window opens.
TEST_F(SettingsFolder, TheGameNamesItsSettingsFileInItsHelp) {
    // With DISPLAY and WAYLAND_DISPLAY removed no window could open, so the path must be printed
    // before any window is tried.
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=") +
                                (root / "data").string() + " " + SNATCHKIN_GAME + " --help";
    auto help = [&] {
        std::string text;
        std::FILE* pipe = ::popen(command.c_str(), "r");
        for (int c; pipe && (c = std::fgetc(pipe)) != EOF;) text.push_back(static_cast<char>(c));
        // pclose returns the exit status, so this also requires --help to exit with 0.
        EXPECT_TRUE(pipe && ::pclose(pipe) == 0);
        return text;
    };
    EXPECT_NE(help().find("Settings: " + (root / "data" / "snatchkin" / "settings.dat").string() + "\n"),
              std::string::npos);
    // Once a settings.dat is here, the portable copy wins over the data folder.
    std::ofstream("settings.dat", std::ios::binary) << settings_test::DefaultFile();
    EXPECT_NE(help().find("Settings: " + (root / "here" / "settings.dat").string() + "\n"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(root / "data")) << "--help made a folder";
}

}  // namespace
