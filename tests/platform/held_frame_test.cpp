// The window's held frame: a frame is put down and shown only when its
// picture can differ from the one shown before.
#include "platform/held_frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Writes what reaches it: "C" a clear, "D<frame>@x,y" a draw.
struct Recorder : platform::Painter {
    std::string log;
    void Clear() override { log += "C "; }
    void Draw(const platform::LoadedImage&, int frame, int x, int y, const platform::DrawState&) override {
        log += "D" + std::to_string(frame) + "@" + std::to_string(x) + "," + std::to_string(y) + " ";
    }
};

// A 4 by 2 sheet: frame 0 opaque, frame 1 with a see-through pixel.
platform::LoadedImage Sheet() {
    platform::Picture picture{4, 2, {0xFF000000u, 0xFFFFFFFFu}, {1, 1, 1, 0, 1, 1, 1, 1}, {}};
    return platform::MakeImage("sheet", std::move(picture), 2, 2, 0, 2);
}

TEST(HeldFrame, PutsAFrameDownOnlyWhenItsPictureCanDiffer) {
    const platform::LoadedImage sheet = Sheet();
    const platform::DrawState plain;
    platform::DrawState faint;
    faint.opacity = 0.25;
    using Frame = std::function<void(platform::Painter&)>;
    const Frame nothing = [](platform::Painter&) {};
    const Frame cover = [&](platform::Painter& p) {
        p.Draw(sheet, 0, 0, 0, plain);
        p.Draw(sheet, 1, 1, 0, plain);
    };
    const Frame moved = [&](platform::Painter& p) {
        p.Draw(sheet, 0, 0, 0, plain);
        p.Draw(sheet, 1, 0, 0, plain);
    };
    const Frame overlay = [&](platform::Painter& p) { p.Draw(sheet, 1, 0, 0, plain); };
    const Frame fadedCover = [&](platform::Painter& p) { p.Draw(sheet, 0, 0, 0, faint); };
    const Frame cleared = [&](platform::Painter& p) {
        p.Draw(sheet, 1, 1, 1, plain);
        p.Clear();
        p.Draw(sheet, 1, 0, 0, plain);
    };
    struct Case {
        const char* what;
        std::vector<Frame> frames;
        const char* lastPutDown;  // by the last frame; "" when it is not shown again
    };
    const Case cases[] = {
        {"a frame alone", {cover}, "D0@0,0 D1@1,0 "},
        {"the same covering frame again", {cover, cover}, ""},
        {"after a frame of nothing", {cover, nothing, cover}, ""},
        {"nothing drawn", {cover, nothing}, ""},
        {"a sprite moved", {cover, moved}, "D0@0,0 D1@0,0 "},
        {"drawn over the last frame, again", {overlay, overlay}, "D1@0,0 "},
        {"a faded picture does not cover", {fadedCover, fadedCover}, "D0@0,0 "},
        {"what a clear covers is left out", {cleared}, "C D1@0,0 "},
        {"the same frame after a clear", {cleared, cleared}, ""},
    };
    for (const Case& c : cases) {
        Recorder target;
        platform::HeldFrame held(target, 2, 2);  // a frame of the sheet covers it
        bool shown = false;
        for (const Frame& frame : c.frames) {
            target.log.clear();
            frame(held);
            shown = held.Flush();
        }
        EXPECT_EQ(target.log, c.lastPutDown) << c.what;
        EXPECT_EQ(shown, *c.lastPutDown != '\0') << c.what;
    }
}

TEST(HeldFrame, DrawingStraightThroughIsNotHeld) {
    const platform::LoadedImage sheet = Sheet();
    Recorder target;
    platform::HeldFrame held(target, 4, 2);
    held.DrawStraightThrough([&] { held.Draw(sheet, 1, 2, 0, {}); });
    EXPECT_EQ(target.log, "D1@2,0 ");
    EXPECT_FALSE(held.Flush());
}

}  // namespace
