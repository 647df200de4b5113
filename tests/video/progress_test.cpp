// Progress: a line at each tenth where the output is a log, one line
// rewritten in place on a terminal; never the same line twice, the last at
// 100 %.
#include "tools/video/progress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

struct LogCase {
    const char* name;
    std::int64_t total;
    std::int64_t ended;               // the frames the job ended after
    std::vector<std::string> starts;  // how each line starts, after the lead
};

// One frame a second of a fake clock.
TEST(Progress, ALogGetsALineAtEachTenthEachOnceEndingAt100) {
    const LogCase cases[] = {
        {"to the end",
         20,
         20,
         {"2 of 20 frames (10 %), 0:02 elapsed, 0:18 left", "4 of 20 frames (20 %)", "6 of 20", "8 of 20",
          "10 of 20", "12 of 20", "14 of 20", "16 of 20", "18 of 20",
          "20 of 20 frames (100 %), 0:20 elapsed, 0:00 left"}},
        {"ended early", 40, 9, {"4 of 40 frames (10 %)", "8 of 40 frames (20 %)", "9 of 9 frames (100 %)"}},
        {"fewer frames than tenths",
         3,
         3,
         {"1 of 3 frames (33 %)", "2 of 3 frames (66 %)", "3 of 3 frames (100 %)"}},
        {"no frame at all", 5, 0, {"0 of 0 frames (100 %)"}},
    };
    for (const LogCase& c : cases) {
        std::ostringstream out;
        double seconds = 0;
        video::Progress progress(out, false, "tool: video", c.total, [&seconds] { return seconds; });
        for (std::int64_t done = 1; done <= c.ended; ++done) {
            seconds = static_cast<double>(done);
            progress.Done(done);
        }
        progress.Finish(c.ended);
        const std::vector<std::string> lines = Split(out.str(), '\n');
        ASSERT_EQ(lines.size(), c.starts.size()) << c.name << ":\n" << out.str();
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].rfind("tool: video " + c.starts[i], 0), 0u) << c.name << ": " << lines[i];
    }
}

// A tenth of a second a frame: the line is rewritten about every half second.
TEST(Progress, ATerminalGetsOneLineRewrittenInPlace) {
    std::ostringstream out;
    double seconds = 0;
    video::Progress progress(out, true, "tool: video", 100, [&seconds] { return seconds; });
    for (int done = 1; done <= 100; ++done) {
        seconds = done / 10.0;
        progress.Done(done);
    }
    progress.Finish(100);
    const std::string text = out.str();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line, ended once";
    const std::vector<std::string> shown = Split(text.substr(1, text.size() - 2), '\r');
    EXPECT_GE(shown.size(), 15u);
    EXPECT_LE(shown.size(), 25u);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_NE(shown[i], shown[i - 1]);
        EXPECT_GE(shown[i].size(), shown[i - 1].size()) << "spaces cover a longer line before";
    }
    EXPECT_EQ(shown.back().rfind("tool: video 100 of 100 frames (100 %), 0:10 elapsed, 0:00 left", 0), 0u)
        << shown.back();
}

TEST(Progress, ATerminalsShorterLineCoversTheLongerBefore) {
    std::ostringstream out;
    double seconds = 0;
    video::Progress progress(out, true, "v", 10, [&seconds] { return seconds; });
    seconds = 3600;
    progress.Done(1);
    seconds = 3601;
    progress.Done(9);
    EXPECT_EQ(out.str(),
              "\rv 1 of 10 frames (10 %), 1:00:00 elapsed, 9:00:00 left"
              "\rv 9 of 10 frames (90 %), 1:00:01 elapsed, 6:40 left   ");
}

TEST(Progress, SaysTheTimeLeftFromTheShareDone) {
    std::ostringstream out;
    double seconds = 0;
    video::Progress progress(out, false, "v", 4000, [&seconds] { return seconds; });
    seconds = 3723;  // an hour, two minutes and three seconds for the first tenth
    progress.Done(400);
    EXPECT_EQ(out.str(), "v 400 of 4000 frames (10 %), 1:02:03 elapsed, 9:18:27 left\n");
}

}  // namespace
