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
#include "platform/pad_input.h"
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

bool fullScreen = false;  // as the layer last reported it

// A small game: each frame it reads a key held, a key hit, the pointer, the
// clicks, the close request, Enter's hits and the full screen; it clears the
// keys at one frame and, at another, waits without drawing for Enter to be
// held. What it saw is its trace.
std::vector<std::string> Play() {
    using namespace platform;
    std::vector<std::string> seen{"seed " + std::to_string(ClockMs())};
    OpenScreen(8, 8, false, 60);
    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame == kClearFrame) ClearKeys();
        // Bounded: a game that never sees Enter fails on its trace.
        for (int ms = 0; frame == kWaitFrame && !KeyIsDown(kKeyEnter) && ms < 10000; ++ms) WaitMs(1);
        std::string line = std::to_string(frame) + ": left " + std::to_string(KeyIsDown(kKeyLeft));
        line += " space " + std::to_string(KeyHitCount(kKeySpace));
        line += " pointer " + std::to_string(PointerX());
        line += "," + std::to_string(PointerY());
        line += " clicks " + std::to_string(PointerClicks(1));
        line += " close " + std::to_string(CloseRequested());
        line += " enter " + std::to_string(KeyHitCount(kKeyEnter));
        line += " full " + std::to_string(fullScreen);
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
    void SetUp() override {
        platform::OnFullScreenSwitched([](bool on) { fullScreen = on; });
    }
    void TearDown() override {
        platform::OnFullScreenSwitched(nullptr);
        platform::InstallBackend(nullptr);
        std::filesystem::remove(path);
    }

    // What the small game saw, played with the input and recorded; the
    // recording replayed headless must see the same.
    std::vector<std::string> RecordAndReplay(ScheduledInput::Events events) {
        platform::ResetAllState();
        fullScreen = false;
        auto recorder = std::make_unique<platform::RecordingBackend>(
            std::make_unique<ScheduledInput>(4242, std::move(events)), path);
        platform::RecordingBackend& recording = *recorder;
        platform::InstallBackend(std::move(recorder));
        const std::vector<std::string> played = Play();
        EXPECT_TRUE(recording.Finish());

        std::ifstream in(path);
        text.assign(std::istreambuf_iterator<char>(in), {});
        platform::ResetAllState();
        fullScreen = false;
        platform::HeadlessConfig config;
        std::string error;
        EXPECT_TRUE(platform::ParseInputScript(text, config.script, error)) << error;
        config.startMs = 4242;
        config.frameLimit = kFrames + 1;
        platform::InstallBackend(std::make_unique<platform::HeadlessBackend>(std::move(config)));
        EXPECT_EQ(Play(), played) << text;
        return played;
    }

    std::string path = testing_support::TempPathForThisTest("recording").string();
    std::string text;  // the recording
};

TEST_F(Recording, ReplaysHeadlessToWhatTheGameSaw) {
    using platform::kKeyEnter, platform::kKeyLeft, platform::kKeySpace;
    // The queries of a frame, in Play's order: left, space, pointer x,
    // pointer y, clicks, close, enter.
    const std::vector<std::string> played = RecordAndReplay({
        {{1, 1}, {Press(kKeyLeft)}},
        {{2, 3}, {Release(kKeyLeft), Move(3, 4), Move(7, 9)}},  // after this frame's reads
        {{4, 2}, {Press(kKeySpace), Press(kKeySpace, true), Release(kKeySpace)}},
        {{7, 6}, {Press(kKeySpace), Move(5, 6), [](InputEvents& in) { in.CloseClicked(); }}},
        {{kWaitFrame, 50}, {Press(kKeyEnter), Release(kKeyEnter)}},  // a quick tap in the wait
        {{15, 1}, {[](InputEvents& in) { in.ButtonPressed(1); }}},
        {{16, 1}, {Press(kKeyLeft, true)}},
    });
    ASSERT_EQ(text.substr(0, text.find('\n')), "# snatchkin-headless --seed 4242 --frames 21");

    // Input reaches the game at the next frame's first query, or in a wait.
    EXPECT_EQ(played[0], "seed 4242");
    EXPECT_EQ(played[1 + 1], "1: left 1 space 0 pointer 0,0 clicks 0 close 0 enter 0 full 0");
    EXPECT_EQ(played[1 + 2], "2: left 1 space 0 pointer 0,0 clicks 0 close 0 enter 0 full 0");
    EXPECT_EQ(played[1 + 3], "3: left 0 space 0 pointer 7,9 clicks 0 close 0 enter 0 full 0");
    EXPECT_EQ(played[1 + 5], "5: left 0 space 1 pointer 7,9 clicks 0 close 0 enter 0 full 0");
    // The clear wipes the press before it; the pointer and the close request stay.
    EXPECT_EQ(played[1 + kClearFrame], "8: left 0 space 0 pointer 5,6 clicks 0 close 1 enter 0 full 0");
    EXPECT_EQ(played[1 + kWaitFrame], "12: left 0 space 0 pointer 5,6 clicks 0 close 0 enter 1 full 0");
    EXPECT_EQ(played[1 + 15], "15: left 0 space 0 pointer 5,6 clicks 1 close 0 enter 0 full 0");
    EXPECT_EQ(played[1 + 16], "16: left 0 space 0 pointer 5,6 clicks 0 close 0 enter 0 full 0");
}

// Alt+Enter reaches the recording as the keys it is, and the input state
// turns them into a switch on both sides. An Alt let go of, or the focus
// lost, just before a clear leaves Alt up: the next Enter is an Enter.
TEST_F(Recording, AltEnterIsRecordedAsKeysAndAnAltUpBeforeAClearStaysUp) {
    using platform::kKeyEnter, platform::kKeyLeftAlt;
    const std::pair<const char*, ScheduledInput::Event> altGoes[] = {
        {"Alt let go of", Release(kKeyLeftAlt)},
        {"focus lost", [](InputEvents& in) { in.FocusChanged(false); }},
    };
    for (const auto& [what, event] : altGoes) {
        SCOPED_TRACE(what);
        const std::vector<std::string> played = RecordAndReplay({
            {{1, 1}, {Press(kKeyLeftAlt)}},
            {{2, 1}, {Press(kKeyEnter)}},
            {{3, 1}, {Release(kKeyEnter)}},
            {{kClearFrame - 1, 2}, {event}},
            {{kClearFrame + 1, 1}, {Press(kKeyEnter), Release(kKeyEnter)}},
            {{kWaitFrame, 50}, {Press(kKeyEnter), Release(kKeyEnter)}},
        });
        EXPECT_NE(text.find("at 1 press LAlt\nat 2 press Enter\n"), std::string::npos) << text;
        EXPECT_EQ(played[1 + 2], "2: left 0 space 0 pointer 0,0 clicks 0 close 0 enter 0 full 1");
        EXPECT_EQ(played[1 + kClearFrame + 1],
                  "9: left 0 space 0 pointer 0,0 clicks 0 close 0 enter 1 full 1");
    }
}

// A controller's stick and buttons are recorded as the keys they press: the
// replay, which has no controller, sees the same.
TEST_F(Recording, AControllerIsRecordedAsTheKeysItPresses) {
    namespace pad = platform::pad;
    platform::PadInput pads;
    const std::vector<std::string> played = RecordAndReplay({
        {{1, 1}, {[&](InputEvents& in) { pads.AxisMoved(0, pad::kAxisLeftX, -20000, in); }}},
        {{2, 3}, {[&](InputEvents& in) { pads.AxisMoved(0, pad::kAxisLeftX, 0, in); }}},
        {{kWaitFrame, 50},
         {[&](InputEvents& in) { pads.ButtonChanged(0, pad::kButtonStart, true, in); },
          [&](InputEvents& in) { pads.ButtonChanged(0, pad::kButtonStart, false, in); }}},
    });
    EXPECT_NE(text.find("at 1 press Left\n"), std::string::npos) << text;
    EXPECT_NE(text.find("idle press Enter\n"), std::string::npos) << text;
    EXPECT_EQ(played[1 + 1], "1: left 1 space 0 pointer 0,0 clicks 0 close 0 enter 0 full 0");
    EXPECT_EQ(played[1 + 3], "3: left 0 space 0 pointer 0,0 clicks 0 close 0 enter 0 full 0");
    EXPECT_EQ(played[1 + kWaitFrame], "12: left 0 space 0 pointer 0,0 clicks 0 close 0 enter 1 full 0");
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
