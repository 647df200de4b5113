// The settings file's format both ways, its defaults and the damaged files
// it must survive.
#include "services/settings_file.h"

#include <gtest/gtest.h>

#include <string>

#include "services/online_table.h"
#include "services/settings_values.h"
#include "tests/settings/settings_folder.h"

namespace {

using settings_test::DefaultFile;
using settings_test::Integers;
using settings_test::Line;

// Each test inherits a scratch folder of its own as the working directory and the settings reset
// to their start values, so settings.dat is always the test's own file.
class SettingsFile : public settings_test::SettingsFolder {
protected:
    // Values that differ from every default, to see what a load replaces.
    static void ChangeEverything() {
        services::KeyLeft = services::KeyRight = services::KeyUp = services::KeyDown = services::KeyFire = 90;
        services::SoundOn = services::MusicOn = 0;
        services::FullScreen = 1;
        services::PersonalBest = 777;
        services::PlayerName = "Rudolph";
        // A row of the online table is changed too, so that ExpectDefaults can show a load leaves
        // the table alone.
        services::OnlineNames[3] = "kept";
    }
    // The start values DefaultFile writes, in the integers' file order. The why text names the
    // case in any failure message.
    static void ExpectDefaults(const std::string& why) {
        EXPECT_EQ(services::KeyLeft, 37) << why;
        EXPECT_EQ(services::KeyRight, 39) << why;
        EXPECT_EQ(services::KeyUp, 38) << why;
        EXPECT_EQ(services::KeyDown, 40) << why;
        EXPECT_EQ(services::KeyFire, 162) << why;
        EXPECT_EQ(services::SoundOn, 1) << why;
        EXPECT_EQ(services::MusicOn, 1) << why;
        EXPECT_EQ(services::FullScreen, 0) << why;
        EXPECT_EQ(services::PersonalBest, 0) << why;
        EXPECT_EQ(services::PlayerName, "player1") << why;
        EXPECT_EQ(services::OnlineNames[3], "kept") << why << ": the online table is not the file's to reset";
    }
};

TEST_F(SettingsFile, TheStartValuesSaveAs255BytesInTheGamesFormat) {
    // 9 integers of 4 bytes make 36, "player1\r\n" adds 9, and each of the 10 rows is 12 + 3 + 3 +
    // 3 = 21 bytes, so 36 + 9 + 210 = 255.
    services::SaveSettings();
    std::string written = ReadFile();
    EXPECT_EQ(written.size(), 255u);
    EXPECT_EQ(written, DefaultFile());
}

TEST_F(SettingsFile, AFileInTheGamesFormatLoadsIntoEveryValue) {
    // Integers in file order: left, right, up, down, fire, sound, music, full screen, personal
    // best.
    std::string bytes = Integers({65, 68, 87, 83, 32, 0, 1, 1, 123456}) + Line("Santa 2");
    for (int row = 0; row < 10; ++row)
        bytes += Line("name" + std::to_string(row)) + Line(std::to_string(1000 - row)) +
                 Line(std::to_string(row + 1)) + Line("s" + std::to_string(row));
    WriteFile(bytes);
    // Set before the load, so the later check shows the load leaves it as it was.
    services::Difficulty = 1;
    services::LoadSettings();
    EXPECT_EQ(services::KeyLeft, 65);
    EXPECT_EQ(services::KeyRight, 68);
    EXPECT_EQ(services::KeyUp, 87);
    EXPECT_EQ(services::KeyDown, 83);
    EXPECT_EQ(services::KeyFire, 32);
    EXPECT_EQ(services::SoundOn, 0);
    EXPECT_EQ(services::MusicOn, 1);
    EXPECT_EQ(services::FullScreen, 1);
    EXPECT_EQ(services::PersonalBest, 123456);
    EXPECT_EQ(services::PlayerName, "Santa 2");
    EXPECT_EQ(services::OnlineNames[9], "name9");
    EXPECT_EQ(services::OnlineScores[9], "991");
    EXPECT_EQ(services::OnlineLevels[9], "10");
    EXPECT_EQ(services::OnlineSpare[9], "s9");
    EXPECT_EQ(services::OnlineNames[0], "name0");
    EXPECT_EQ(services::Difficulty, 1) << "the difficulty is not kept in the file";

    // Saved again, the same bytes come back.
    std::filesystem::remove("settings.dat");
    services::SaveSettings();
    EXPECT_EQ(ReadFile(), bytes);
}

TEST_F(SettingsFile, OutOfRangeValuesAreTakenAsTheyAre) {
    // The last value is the lowest 32-bit integer, spelled this way because 2147483648 does not
    // fit an int literal. Nothing is clamped: each value comes back as written.
    WriteFile(Integers({300, -1, 0, 255, 2147483647, 7, -5, 2, -2147483647 - 1}) + Line("x"));
    services::LoadSettings();
    EXPECT_EQ(services::KeyLeft, 300);
    EXPECT_EQ(services::KeyRight, -1);
    EXPECT_EQ(services::KeyFire, 2147483647);
    EXPECT_EQ(services::SoundOn, 7);
    EXPECT_EQ(services::MusicOn, -5);
    EXPECT_EQ(services::FullScreen, 2);
    EXPECT_EQ(services::PersonalBest, -2147483647 - 1);
}

TEST_F(SettingsFile, NoFileOrOneTooShortForItsIntegersGivesTheDefaults) {
    enum class Kind { Missing, File, Folder };
    struct Case {
        const char* why;
        Kind kind;
        std::string bytes;
    };
    // Eight integers and three bytes make 35 bytes, one short of the 36 the nine integers need.
    const Case cases[] = {
        {"no file", Kind::Missing, ""},
        {"an empty file", Kind::File, ""},
        {"one byte", Kind::File, "A"},
        {"eight integers and three bytes", Kind::File,
         Integers({65, 66, 67, 68, 69, 0, 0, 1}).append("\1\2\3")},
        {"a folder in the file's place", Kind::Folder, ""},
    };
    for (const Case& c : cases) {
        // remove_all, not remove, because an earlier case may have left a folder here.
        std::filesystem::remove_all("settings.dat");
        if (c.kind == Kind::File) WriteFile(c.bytes);
        if (c.kind == Kind::Folder) std::filesystem::create_directory("settings.dat");
        // Changed before every load, so the defaults can only have come from the load itself.
        ChangeEverything();
        services::LoadSettings();
        ExpectDefaults(c.why);
    }
}

TEST_F(SettingsFile, AFileEndingAfterTheIntegersReadsTheRestAsEmptyTexts) {
    // Exactly 36 bytes: the integers and no texts at all.
    WriteFile(Integers({65, 68, 87, 83, 32, 0, 0, 1, 5}));
    services::LoadSettings();
    EXPECT_EQ(services::KeyLeft, 65);
    EXPECT_EQ(services::PersonalBest, 5);
    EXPECT_EQ(services::PlayerName, "");
    for (std::size_t row = 0; row < services::kOnlineRows; ++row) {
        EXPECT_EQ(services::OnlineNames[row], "") << row;
        EXPECT_EQ(services::OnlineScores[row], "") << row;
        EXPECT_EQ(services::OnlineLevels[row], "") << row;
        EXPECT_EQ(services::OnlineSpare[row], "") << row;
    }
}

TEST_F(SettingsFile, LinesLoseTheirCarriageReturnsAndEndAtALineFeedAZeroOrTheEnd) {
    std::string bytes = Integers({37, 39, 38, 40, 162, 1, 1, 0, 0});
    bytes += "Sa\rnta\r\n";    // the name: a CR inside is dropped
    bytes += "\r\rbo\rb\r\n";  // row 0's name: every CR dropped
    // The length 6 is given because the text holds a zero byte, where a plain C string would end.
    // The literal is split so that the 3 is not taken into the escape.
    bytes += std::string(
        "12\0"
        "34\n",
        6);                  // a zero ends row 0's score; "34" is its level
    bytes += "\xE9t\xE9\n";  // row 0's spare: high bytes kept
    bytes += "last";         // row 1's name: the end of the file ends it
    WriteFile(bytes);
    services::LoadSettings();
    EXPECT_EQ(services::PlayerName, "Santa");
    EXPECT_EQ(services::OnlineNames[0], "bob");
    EXPECT_EQ(services::OnlineScores[0], "12");
    EXPECT_EQ(services::OnlineLevels[0], "34");
    EXPECT_EQ(services::OnlineSpare[0], "\xE9t\xE9");
    EXPECT_EQ(services::OnlineNames[1], "last");
    EXPECT_EQ(services::OnlineScores[1], "");
}

TEST_F(SettingsFile, ALongLineIsCutAndTheLinesAfterItStayInPlace) {
    // A 1 MiB name: only kMaxSettingsLine bytes of it are kept, and the rest of that line must be
    // skipped rather than read as the next text.
    std::string name(1 << 20, 'n');
    WriteFile(Integers({37, 39, 38, 40, 162, 1, 1, 0, 0}) + Line(name) + Line("first") + Line("100"));
    services::LoadSettings();
    EXPECT_EQ(services::PlayerName, std::string(services::kMaxSettingsLine, 'n'));
    EXPECT_EQ(services::OnlineNames[0], "first");
    EXPECT_EQ(services::OnlineScores[0], "100");
}

// Written whole, a text holding a line feed or a zero byte would read back
// as two lines and shift every row after it.
TEST_F(SettingsFile, ATextIsWrittenUpToALineFeedOrAZeroSoTheRowsAfterItStayInPlace) {
    // A line feed in the name and a zero byte in a row name (length 5 given so the zero stays in
    // the string) each test the cut on writing.
    services::PlayerName = "Santa\nClaus";
    services::OnlineNames[0] = std::string("ab\0cd", 5);
    services::OnlineScores[0] = "120";
    services::OnlineNames[9] = "last";
    services::SaveSettings();
    services::PlayerName.clear();
    services::OnlineNames[0] = services::OnlineScores[0] = services::OnlineNames[9] = "";
    services::LoadSettings();
    EXPECT_EQ(services::PlayerName, "Santa");
    EXPECT_EQ(services::OnlineNames[0], "ab");
    EXPECT_EQ(services::OnlineScores[0], "120");
    EXPECT_EQ(services::OnlineNames[9], "last");
}

TEST_F(SettingsFile, ARowTextWithACarriageReturnLosesItOnceReadBack) {
    // The carriage return is written out as it is and then dropped by the loader.
    services::OnlineNames[4] = "el\rf";
    services::SaveSettings();
    services::OnlineNames[4] = "";
    services::LoadSettings();
    EXPECT_EQ(services::OnlineNames[4], "elf");
}

}  // namespace
