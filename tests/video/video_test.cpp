// snatchkin-headless --video: the file ffprobe finds is as long as the run,
// 60 (or 30) frames a second at the size asked for, its sound is not silent,
// and its pictures are the run's frames (lossy compression aside); the
// progress it reports on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/png_codec.h"
#include "tests/read_file.h"
#include "tests/runs/short_game.h"
#include "tests/temp_path.h"

namespace {

namespace fs = std::filesystem;

using testing_support::ReadFile;

bool HaveFfmpeg() {
    return std::system("command -v ffmpeg >/dev/null && command -v ffprobe >/dev/null") == 0;
}

// "key=value" lines of ffprobe for one stream kind.
std::map<std::string, std::string> Probe(const fs::path& video, const char* stream, const fs::path& scratch) {
    const fs::path out = scratch / "probe.txt";
    const std::string command =
        std::string("ffprobe -v error -select_streams ") + stream +
        " -count_frames -show_entries stream=width,height,r_frame_rate,nb_read_frames,"
        "duration,codec_name -of default=nw=1 " +
        video.string() + " >" + out.string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::map<std::string, std::string> values;
    std::istringstream lines(ReadFile(out));
    for (std::string line; std::getline(lines, line);)
        if (auto eq = line.find('='); eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
    return values;
}

// The video's frame `n` as RGB bytes.
std::string DecodedFrame(const fs::path& video, int n, const fs::path& scratch) {
    const fs::path out = scratch / "frame.rgb";
    const std::string command = "ffmpeg -v error -y -i " + video.string() + " -vf 'select=eq(n\\," +
                                std::to_string(n) + ")' -vframes 1 -f rawvideo -pix_fmt rgb24 " +
                                out.string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadFile(out);
}

// The sound's loudness as the root mean square of its samples, 0 to 1.
double SoundLevel(const fs::path& video, const fs::path& scratch) {
    const fs::path out = scratch / "sound.s16";
    const std::string command =
        "ffmpeg -v error -y -i " + video.string() + " -vn -ac 1 -f s16le " + out.string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const std::string bytes = ReadFile(out);
    double sum = 0;
    const std::size_t count = bytes.size() / 2;
    for (std::size_t i = 0; i < count; ++i) {
        std::int16_t s;
        std::memcpy(&s, bytes.data() + 2 * i, 2);
        sum += (s / 32768.0) * (s / 32768.0);
    }
    return count ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
}

// The mean difference per colour channel of the 8 by 8 squares' averages, 0
// to 255: the encoder smears colour between neighbouring pixels (the dithered
// bricks most), a square's average stays.
double MeanDifference(const std::string& rgb, const platform::Pixels& picture) {
    constexpr int kSquare = 8;
    double sum = 0;
    int squares = 0;
    for (int top = 0; top + kSquare <= picture.height; top += kSquare)
        for (int left = 0; left + kSquare <= picture.width; left += kSquare, ++squares)
            for (int channel = 0; channel < 3; ++channel) {
                int got = 0, shown = 0;
                for (int y = top; y < top + kSquare; ++y)
                    for (int x = left; x < left + kSquare; ++x) {
                        got += static_cast<unsigned char>(
                            rgb[3 * (static_cast<std::size_t>(y) * picture.width + x) +
                                static_cast<std::size_t>(channel)]);
                        shown += static_cast<int>((picture.At(x, y) >> (16 - 8 * channel)) & 0xFF);
                    }
                sum += std::abs(got - shown) / double(kSquare * kSquare);
            }
    return sum / (3.0 * squares);
}

platform::Pixels ReadPng(const fs::path& path) {
    const std::string bytes = ReadFile(path);
    platform::Pixels picture;
    EXPECT_TRUE(
        platform::DecodePng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, picture))
        << path;
    return picture;
}

class Video : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg and ffprobe are not installed (Debian's ffmpeg package)";
        dir = testing_support::TempPathForThisTest("video");
        fs::remove_all(dir);
        fs::create_directories(dir / "game");
        std::ofstream(dir / "run.txt")
            << "at 100 tap Enter\n";  // the name editor, then the menu and its tune
    }
    void TearDown() override { fs::remove_all(dir); }

    // The run of `frames` frames filmed, and the frames in `captures` captured.
    void Film(int frames, int scale, int fps, const std::string& captures) {
        std::string command = SNATCHKIN_HEADLESS;
        for (const std::string& word :
             {std::string("--dir"), (dir / "game").string(), std::string("--script"),
              (dir / "run.txt").string(), std::string("--frames"), std::to_string(frames),
              std::string("--video"), (dir / "run.mp4").string(), std::string("--video-scale"),
              std::to_string(scale), std::string("--video-fps"), std::to_string(fps),
              std::string("--capture"), captures, std::string("--capture-dir"), dir.string()})
            command += " " + word;
        command += " >/dev/null 2>" + (dir / "err.txt").string();
        ASSERT_EQ(std::system(command.c_str()), 0) << ReadFile(dir / "err.txt");
    }

    fs::path dir;
};

TEST_F(Video, IsAsLongAsTheRunWithItsSoundAndItsFrames) {
    constexpr int kFrames = 240;
    for (const int fps : {60, 30}) {
        SCOPED_TRACE(std::to_string(fps) + " fps");
        const int step = 60 / fps;  // the run's frames to one of the video
        Film(kFrames, 1, fps, "50,200");
        const auto picture = Probe(dir / "run.mp4", "v", dir);
        EXPECT_EQ(picture.at("codec_name"), "h264");
        EXPECT_EQ(picture.at("width"), "1024");
        EXPECT_EQ(picture.at("height"), "768");
        EXPECT_EQ(picture.at("r_frame_rate"), std::to_string(fps) + "/1");
        // The name editor's Enter waits an eighth of a second without drawing:
        // the video holds the picture for those frames, as the window does.
        const int videoFrames = std::stoi(picture.at("nb_read_frames"));
        EXPECT_GE(videoFrames, kFrames / step);
        EXPECT_LE(videoFrames, (kFrames + 12) / step);
        const auto sound = Probe(dir / "run.mp4", "a", dir);
        EXPECT_EQ(sound.at("codec_name"), "aac");
        EXPECT_NEAR(std::stod(sound.at("duration")), videoFrames / static_cast<double>(fps), 0.05);
        EXPECT_GT(SoundLevel(dir / "run.mp4", dir), 0.01) << "the menu's tune";

        // Before the first wait, frame n of the run is frame n / step of the video.
        const std::string frame50 = DecodedFrame(dir / "run.mp4", 50 / step, dir);
        ASSERT_EQ(frame50.size(), 1024u * 768u * 3u);
        EXPECT_LT(MeanDifference(frame50, ReadPng(dir / "frame-000050.png")), 3.0);
        EXPECT_GT(MeanDifference(frame50, ReadPng(dir / "frame-000200.png")), 10.0) << "a different frame";
    }
}

// Each pixel of the game becomes a square of four, as the window scales.
TEST_F(Video, DoubleSizeMakesEveryPixelASquareOfFour) {
    Film(30, 2, 60, "20");
    const auto picture = Probe(dir / "run.mp4", "v", dir);
    EXPECT_EQ(picture.at("width"), "2048");
    EXPECT_EQ(picture.at("height"), "1536");
    EXPECT_GE(std::stoi(picture.at("nb_read_frames")), 30);
    const std::string big = DecodedFrame(dir / "run.mp4", 20, dir);
    ASSERT_EQ(big.size(), 2048u * 1536u * 3u);
    const platform::Pixels shown = ReadPng(dir / "frame-000020.png");
    for (int dy : {0, 1})
        for (int dx : {0, 1}) {
            std::string corner;  // one pixel of each square
            for (int y = 0; y < 768; ++y)
                for (int x = 0; x < 1024; ++x) corner.append(big, 3 * ((2 * y + dy) * 2048u + 2 * x + dx), 3);
            EXPECT_LT(MeanDifference(corner, shown), 3.0) << "corner " << dx << "," << dy;
        }
}

// Standard error a log, not a terminal: a line at each tenth of a short
// kept game, each once, the last at 100 % of the frames shown; --quiet: none.
TEST_F(Video, ProgressComesOnceAtEachTenthAndEndsAt100) {
    const fs::path run = dir / "short.skrun";
    ASSERT_EQ(testing_support::KeepShortGame(run.string()), 0);
    for (const char* quiet : {"", " --quiet"}) {
        const std::string command = std::string(SNATCHKIN_HEADLESS) + " --replay " + run.string() +
                                    " --video " + (dir / "short.mp4").string() + " --dump /dev/null" + quiet +
                                    " 2>" + (dir / "err.txt").string();
        ASSERT_EQ(std::system(command.c_str()), 0) << ReadFile(dir / "err.txt");
        const std::string err = ReadFile(dir / "err.txt");
        std::smatch shown;
        ASSERT_TRUE(std::regex_search(err, shown, std::regex(R"(\((\d+) frames shown\))"))) << err;
        const std::regex progressLine(R"(snatchkin-headless: video (\d+) of (\d+) frames \((\d+) %\), )"
                                      R"(\d+:\d\d elapsed, \d+:\d\d left)");
        std::vector<std::vector<std::string>> lines;  // the frames done, the total, the per cent
        std::istringstream text(err);
        for (std::string line; std::getline(text, line);) {
            if (!line.starts_with("snatchkin-headless: video ")) continue;
            std::smatch parts;
            ASSERT_TRUE(std::regex_match(line, parts, progressLine)) << line;
            lines.push_back({parts[1], parts[2], parts[3]});
        }
        if (*quiet) {
            EXPECT_TRUE(lines.empty()) << err;
            continue;
        }
        ASSERT_EQ(lines.size(), 10u) << "a line at each tenth:\n" << err;
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_GT(std::stoi(lines[i][2]), std::stoi(lines[i - 1][2])) << "each tenth once:\n" << err;
        EXPECT_EQ(lines.back(), (std::vector<std::string>{shown[1], shown[1], "100"})) << err;
    }
}

}  // namespace
