// Watching a kept game: the watcher's keys and a gamepad pause it, play it
// eight times as fast and leave it; the game sees the script's input only;
// a watching that starts at a frame plays up to it unseen and pauses there.
#include "platform/viewer_backend.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "platform/headless_backend.h"
#include "platform/keys.h"
#include "platform/pad_input.h"

namespace {

using platform::InputEvents;
using platform::ViewerBackend;
using Watching = ViewerBackend::Watching;
using Event = std::function<void(InputEvents&)>;

// The window: its events come at chosen pumps (counted from 1), its presents
// and sleeps are counted, its clock moves only by sleeping.
class FakeWindow : public platform::HeadlessBackend {
public:
    FakeWindow(std::map<int, std::vector<Event>> events, int& presents, std::vector<int>& sleeps)
        : HeadlessBackend({}), events_(std::move(events)), presents_(presents), sleeps_(sleeps) {}
    void PumpEvents(InputEvents& input) override {
        for (const Event& event : events_[++pumps_]) event(input);
    }
    void Present() override { ++presents_; }
    void SleepMs(int ms) override {
        sleeps_.push_back(ms);
        HeadlessBackend::SleepMs(ms);
    }

private:
    std::map<int, std::vector<Event>> events_;
    int pumps_ = 0;
    int& presents_;
    std::vector<int>& sleeps_;
};

// The watcher's three controls, on the keyboard or on a gamepad.
struct Way {
    const char* name;
    Event pause, fastDown, fastUp, leave;
};

platform::PadInput pads;
namespace pad = platform::pad;

Event Tap(int key) {
    return [key](InputEvents& in) {
        in.KeyPressed(key, false);
        in.KeyReleased(key);
    };
}
Event Button(int button, bool down) {
    return [button, down](InputEvents& in) { pads.ButtonChanged(0, button, down, in); };
}
Event Push(int button) {
    return [button](InputEvents& in) {
        pads.ButtonChanged(0, button, true, in);
        pads.ButtonChanged(0, button, false, in);
    };
}
Event Stick(int value) {
    return [value](InputEvents& in) { pads.AxisMoved(0, pad::kAxisLeftX, value, in); };
}

const Way kWays[] = {
    {"keyboard", Tap(platform::kKeySpace), [](InputEvents& in) { in.KeyPressed(platform::kKeyRight, false); },
     [](InputEvents& in) { in.KeyReleased(platform::kKeyRight); }, Tap(platform::kKeyEscape)},
    {"gamepad", Push(pad::kButtonStart), Button(pad::kButtonRight, true), Button(pad::kButtonRight, false),
     Push(pad::kButtonBack)},
    {"gamepad's A, stick and B", Push(pad::kButtonSouth), Stick(32767), Stick(0), Push(pad::kButtonEast)},
};

struct Watched {
    int presents = 0;
    std::vector<int> sleeps;
    std::vector<Watching> changes;
    std::unique_ptr<ViewerBackend> viewer;

    Watched(std::map<int, std::vector<Event>> events, const std::string& script = "", int seekFrame = 0) {
        platform::InputScript steps;
        std::string error;
        EXPECT_TRUE(platform::ParseInputScript(script, steps, error)) << error;
        viewer = std::make_unique<ViewerBackend>(
            std::make_unique<FakeWindow>(std::move(events), presents, sleeps), steps,
            [this](Watching w) { changes.push_back(w); }, seekFrame);
        changes.clear();
    }
};

TEST(Viewer, PausesAndPlaysOn) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        // One pump a frame; paused, one a rest: paused in frame 2, on again four rests later.
        Watched watched({{3, {way.pause}}, {7, {way.pause}}});
        for (int frame = 0; frame < 5; ++frame) watched.viewer->Present();
        ASSERT_EQ(watched.changes.size(), 2u);
        EXPECT_TRUE(watched.changes[0].paused);
        EXPECT_FALSE(watched.changes[1].paused);
        EXPECT_EQ(watched.presents, 5 + 4) << "the paused frame shown again at each rest";
    }
}

TEST(Viewer, FastPlaysEightTimesAsFastShowingEveryEighthFrame) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        Watched watched({{1, {way.fastDown}}, {17, {way.fastUp}}});
        ViewerBackend& viewer = *watched.viewer;
        viewer.Present();  // frame 0, shown, takes the press
        for (int frame = 1; frame < 16; ++frame) {
            const std::int64_t before = viewer.NowMs();
            viewer.SleepMs(16);
            EXPECT_EQ(viewer.NowMs() - before, 16) << "the watched clock";
            viewer.Present();
        }
        EXPECT_EQ(watched.sleeps, std::vector<int>(15, 2)) << "the window's clock";
        EXPECT_EQ(watched.presents, 2) << "frames 0 and 8";
        ASSERT_EQ(watched.changes.size(), 1u);
        EXPECT_EQ(watched.changes[0].speed, ViewerBackend::kFastSpeed);
        viewer.Present();
        EXPECT_EQ(viewer.Now().speed, 1);
        EXPECT_EQ(watched.presents, 3);
    }
}

TEST(Viewer, EscapeOrBackLeaves) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        Watched watched({{2, {way.leave}}});
        watched.viewer->Present();
        EXPECT_THROW(watched.viewer->Present(), platform::ProgramEnd);
    }
}

TEST(Viewer, TheGameSeesTheScriptAndNotTheWindow) {
    Watched watched({{1, {[](InputEvents& in) { in.KeyPressed(platform::kKeyLeft, false); }}}},
                    "at 1 press Up\n");
    platform::InputState game;
    watched.viewer->PumpEvents(game);
    EXPECT_FALSE(game.IsDown(platform::kKeyUp)) << "not due before frame 1";
    watched.viewer->Present();
    watched.viewer->PumpEvents(game);
    EXPECT_TRUE(game.IsDown(platform::kKeyUp));
    EXPECT_FALSE(game.IsDown(platform::kKeyLeft));
}

TEST(Viewer, StartingAtAFramePlaysUpToItUnseenAndPausesThere) {
    // Pumps: one a frame, frames 0 to 5; then the rests of the pause.
    Watched watched({{8, {Tap(platform::kKeySpace)}}}, "", 5);
    ViewerBackend& viewer = *watched.viewer;
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_FALSE(viewer.Paces());
        viewer.SleepMs(16);
        viewer.Present();
    }
    EXPECT_EQ(watched.presents, 0);
    EXPECT_TRUE(watched.sleeps.empty());
    viewer.Present();  // frame 5: shown, paused until the Space of pump 8
    EXPECT_TRUE(viewer.Paces());
    ASSERT_EQ(watched.changes.size(), 2u);
    EXPECT_TRUE(watched.changes[0].paused && !watched.changes[0].seeking);
    EXPECT_FALSE(watched.changes[1].paused);
    EXPECT_EQ(watched.presents, 1 + 2);
}

}  // namespace
