// The highscore screen: which rows show, where their texts sit, how a score
// is written, and the keys that leave it or open the name editor.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "services/settings_values.h"
#include "shell/highscores.h"
#include "tests/highscores/highscore_frames.h"

namespace {

using namespace highscores_test;
using End = shell::HeadlessResult::End;

// Characters are placed every 15 pixels but drawn 16 wide, so a glyph may colour one pixel of the
// next cell; each table row is 20 pixels high.
constexpr int kAdvance = 15, kGlyphWidth = 16, kRowHeight = 20;

// Where a text of `length` characters drawn at the column of row i may colour pixels.
Box Cells(double column, int length, std::size_t i) {
    // The column is counted in character cells, so column 48 starts at x 720; a row's top is (10.5
    // + 1.5·i)·20, giving y 210 for row 0, 360 for row 5 and 480 for row 9.
    const int x = static_cast<int>(column * kAdvance);
    const int y = static_cast<int>((10.5 + 1.5 * static_cast<double>(i)) * kRowHeight);
    // The last character starts 15·(length − 1) past x and is 16 wide: column 48 with length 1
    // gives x 720 to 736.
    return {x, y, x + kAdvance * (length - 1) + kGlyphWidth, y + kRowHeight};
}

TEST(HighscoreScreen, ARowShowsOnlyWhenItsScoreTextSortsAfterZero) {
    const auto placeholders = ScreenFrame({});
    struct Case {
        std::string score;
        bool shown;
    };
    // The texts are compared as strings against "0": "00" and "x" sort after it, while "", "-", "
    // 9" and "/" sort at or before it.
    const Case cases[] = {{"05", true}, {"00", true}, {"1", true},   {"x", true}, {"0", false},
                          {"", false},  {"-", false}, {" 9", false}, {"/", false}};
    for (const Case& c : cases) {
        const auto frame = ScreenFrame([&] { PutRow(0, {"santa", "7", c.score}); });
        EXPECT_EQ(!DifferenceBox(frame, placeholders).Empty(), c.shown) << "score \"" << c.score << "\"";
    }
}

TEST(HighscoreScreen, NameLevelAndScoreSitInTheirColumnsOnTheirRow) {
    struct Case {
        Row shown, without;
        double column;
        int length;
    };
    // The first case's row is hidden because its score "-" sorts before "0", so only lone's single
    // score digit makes the difference; the other cases differ from lone in one column only.
    const Row lone = {"", "", "5"};
    const Case cases[] = {
        {lone, {"..........", "-", "-"}, 48, 1},  // right-aligned: the last of eight cells
        {{"", "", "12345678"}, lone, 41, 8},
        {{"santa", "", "5"}, lone, 16, 5},
        {{"", "123", "5"}, lone, 33, 3},
    };
    // Rows 0, 5 and 9 check the vertical placement at the top, the middle and the bottom.
    for (std::size_t i : {0u, 5u, 9u}) {
        std::map<std::string, platform::Pixels> frames;  // by the row's texts
        // The frames are cached by the row's texts because lone serves as both baseline and shown
        // row; an empty argb means that frame has not yet been drawn.
        auto frameWith = [&](const Row& row) -> const platform::Pixels& {
            auto& frame = frames[row.name + "|" + row.level + "|" + row.score];
            if (frame.argb.empty()) frame = ScreenFrame([&] { PutRow(i, row); });
            return frame;
        };
        for (const Case& c : cases) {
            const Box differs = DifferenceBox(frameWith(c.shown), frameWith(c.without));
            EXPECT_FALSE(differs.Empty()) << "row " << i << " column " << c.column;
            EXPECT_TRUE(differs.Within(Cells(c.column, c.length, i)))
                << "row " << i << " column " << c.column << ": differs in x " << differs.left << "-"
                << differs.right << ", y " << differs.top << "-" << differs.bottom;
        }
    }
}

TEST(HighscoreScreen, ALongScoreShowsItsLastEightCharacters) {
    struct Case {
        std::string longer, shown;
    };
    for (const Case& c :
         {Case{"123456789", "23456789"}, Case{"99999999999999", "99999999"}, Case{"ab 0123456", "0123456"}}) {
        EXPECT_TRUE(DifferenceBox(ScreenFrame([&] {
                                      PutRow(2, {"elf", "3", c.longer});
                                  }),
                                  ScreenFrame([&] {
                                      PutRow(2, {"elf", "3", c.shown});
                                  }))
                        .Empty())
            << c.longer;
    }
}

TEST(HighscoreScreen, ScoresShowEightDigitsOrMore) {
    struct Case {
        int score;
        std::string text;
    };
    // Short scores are padded with zeros to eight digits, while 123456789 keeps all nine.
    for (const Case& c : {Case{0, "00000000"}, Case{500, "00000500"}, Case{12345678, "12345678"},
                          Case{123456789, "123456789"}})
        EXPECT_EQ(shell::EightDigits(c.score), c.text);
}

TEST(HighscoreScreen, AnyTableKeyLeavesAndUpOpensTheNameEditorFirst) {
    struct Case {
        std::string script, name;
    };
    const Case cases[] = {
        {"at 1 tap Space\n", "Santa"},
        {"at 1 tap Escape\n", "Santa"},
        {"at 1 tap A\n", "Santa"},
        {"at 1 press Up\nat 3 tap B\nat 5 tap Enter\n", "Santab"},
    };
    for (const Case& c : cases) {
        frontend_test::ScreenRun run;
        run.setup = [] { services::PlayerName = "Santa"; };
        run.play = [] { shell::ShowHighscores(shell::Exchange::WhenAsked); };
        run.script = c.script;
        run.frameLimit = 30;
        const auto result = frontend_test::RunGame(run);
        // Ending with ProgramEnded rather than the 30-frame limit shows that the screen was
        // actually left.
        EXPECT_EQ(result.end, End::ProgramEnded) << c.script << result.message;
        EXPECT_EQ(services::PlayerName, c.name) << c.script;
    }
}

}  // namespace
