// Recording a game: input that comes at any moment, as a window's does, is
// written so that the headless runner replays it to what the game saw.
#include "platform/recording_backend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless_backend.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/state_registry.h"
#include "tests/temp_path.h"

namespace {

using platform::InputEvents;

// A back end whose input arrives at chosen queries of chosen frames, as a
// window's arrives whenever the player acts.
class ScheduledInput : public platform::HeadlessBackend {
public:
    using Event = std::function<void(InputEvents&)>;
    // By {frame, query in the frame}, both counted from 0 and 1.
    using Events = std::map<std::pair<int, int>, std::vector<Event>>;
    ScheduledInput(std::int64_t startMs, Events events)
        : HeadlessBackend(Config(startMs)), events_(std::move(events)) {}

    void PumpEvents(InputEvents& input) override {
        auto due = events_.find({FramesShown(), ++queries_});
        if (due != events_.end())
            for (const Event& event : due->second) event(input);
    }
    void Present() override {
        queries_ = 0;
        HeadlessBackend::Present();
    }

private:
    static platform::HeadlessConfig Config(std::int64_t startMs) {
        platform::HeadlessConfig config;
        config.startMs = startMs;
        return config;
    }
    Events events_;
    int queries_ = 0;  // in this frame
};

constexpr int kFrames = 20, kClearFrame = 8, kWaitFrame = 12;

// A small game: each frame it reads a key held, a key hit, the pointer, the
// clicks and the close request; it clears the keys at one frame and, at
// another, waits without drawing for Enter to be held. What it saw is its trace.
std::vector<std::string> Play() {
    using namespace platform;
    std::vector<std::string> seen{"seed " + std::to_string(ClockMs())};
    OpenScreen(8, 8, false, 60);
    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame == kClearFrame) ClearKeys();
        while (frame == kWaitFrame && !KeyIsDown(kKeyEnter)) WaitMs(1);
        std::string line = std::to_string(frame) + ": left " + std::to_string(KeyIsDown(kKeyLeft));
        line += " space " + std::to_string(KeyHitCount(kKeySpace));
        line += " pointer " + std::to_string(PointerX());
        line += "," + std::to_string(PointerY());
        line += " clicks " + std::to_string(PointerClicks(1));
        line += " close " + std::to_string(CloseRequested());
        seen.push_back(line);
        ShowFrame();
    }
    return seen;
}

ScheduledInput::Event Press(int key, bool repeat = false) {
    return [=](InputEvents& in) { in.KeyPressed(key, repeat); };
}
ScheduledInput::Event Release(int key) {
    return [=](InputEvents& in) { in.KeyReleased(key); };
}
ScheduledInput::Event Move(int x, int y) {
    return [=](InputEvents& in) { in.PointerMoved(x, y); };
}

class Recording : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetAllState(); }
    void TearDown() override {
        platform::InstallBackend(nullptr);
        std::filesystem::remove(path);
    }

    std::string path = testing_support::TempPathForThisTest("recording").string();
};

TEST_F(Recording, ReplaysHeadlessToWhatTheGameSaw) {
    using platform::kKeyEnter, platform::kKeyLeft, platform::kKeySpace;
    // The queries of a frame, in Play's order: left, space, pointer x,
    // pointer y, clicks, close.
    ScheduledInput::Events events{
        {{1, 1}, {Press(kKeyLeft)}},
        {{2, 3}, {Release(kKeyLeft), Move(3, 4), Move(7, 9)}},  // after this frame's reads
        {{4, 2}, {Press(kKeySpace), Press(kKeySpace, true), Release(kKeySpace)}},
        {{7, 6}, {Press(kKeySpace), Move(5, 6), [](InputEvents& in) { in.CloseClicked(); }}},
        {{kWaitFrame, 50}, {Press(kKeyEnter), Release(kKeyEnter)}},  // a quick tap in the wait
        {{15, 1}, {[](InputEvents& in) { in.ButtonPressed(1); }}},
        {{16, 1}, {Press(kKeyLeft, true)}},
    };
    auto recorder = std::make_unique<platform::RecordingBackend>(
        std::make_unique<ScheduledInput>(4242, std::move(events)), path);
    platform::RecordingBackend& recording = *recorder;
    platform::InstallBackend(std::move(recorder));
    const std::vector<std::string> played = Play();
    ASSERT_TRUE(recording.Finish());

    // Input reaches the game at the next frame's first query, or in a wait.
    EXPECT_EQ(played[0], "seed 4242");
    EXPECT_EQ(played[1 + 1], "1: left 1 space 0 pointer 0,0 clicks 0 close 0");
    EXPECT_EQ(played[1 + 2], "2: left 1 space 0 pointer 0,0 clicks 0 close 0");
    EXPECT_EQ(played[1 + 3], "3: left 0 space 0 pointer 7,9 clicks 0 close 0");
    EXPECT_EQ(played[1 + 5], "5: left 0 space 1 pointer 7,9 clicks 0 close 0");
    // The clear wipes the press before it; the pointer and the close request stay.
    EXPECT_EQ(played[1 + kClearFrame], "8: left 0 space 0 pointer 5,6 clicks 0 close 1");
    EXPECT_EQ(played[1 + kWaitFrame], "12: left 0 space 0 pointer 5,6 clicks 0 close 0");
    EXPECT_EQ(played[1 + 15], "15: left 0 space 0 pointer 5,6 clicks 1 close 0");
    EXPECT_EQ(played[1 + 16], "16: left 0 space 0 pointer 5,6 clicks 0 close 0");

    std::ifstream in(path);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    ASSERT_EQ(text.substr(0, text.find('\n')), "# snatchkin-headless --seed 4242 --frames 21");
    platform::ResetAllState();
    platform::HeadlessConfig config;
    std::string error;
    ASSERT_TRUE(platform::ParseInputScript(text, config.script, error)) << error;
    config.startMs = 4242;
    config.frameLimit = kFrames + 1;
    platform::InstallBackend(std::make_unique<platform::HeadlessBackend>(std::move(config)));
    EXPECT_EQ(Play(), played) << text;
}

TEST(RecordedKeys, EveryCodeIsWrittenAsANameThatReadsBackAsIt) {
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(platform::ScriptKeyCode(platform::ScriptKeyName(code)), code)
            << platform::ScriptKeyName(code);
}

TEST_F(Recording, AFileThatCannotBeWrittenIsToldAtOnce) {
    EXPECT_THROW(platform::RecordingBackend(std::make_unique<ScheduledInput>(0, ScheduledInput::Events{}),
                                            "/nonexistent-folder/recording.txt"),
                 platform::FatalError);
}

}  // namespace
