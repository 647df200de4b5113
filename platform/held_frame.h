// The window's drawing held until its frame is shown: a frame that would
// come out pixel for pixel as the one on the window is neither drawn nor
// presented again, so an idle menu or a pause costs next to nothing.
#pragma once

#include <functional>
#include <vector>

#include "platform/painter.h"

namespace platform {

class HeldFrame : public Painter {
public:
    // `target` draws on the picture of width by height that the window shows.
    HeldFrame(Painter& target, int width, int height) : target_(target), width_(width), height_(height) {}

    void Clear() override;
    void Draw(const LoadedImage& image, int frame, int x, int y, const DrawState& draw) override;

    // Puts the frame's drawing down on the target and starts the next frame.
    // False when the picture is what it was when last shown: nothing was
    // drawn, or the same drawing as the frame shown before, which covers the
    // whole picture first, so that nothing from before it shows through.
    bool Flush();

    // Runs `draw` with its drawing put down on the target at once (what the
    // window draws over the picture at a present).
    void DrawStraightThrough(const std::function<void()>& draw);

private:
    struct Command {
        const LoadedImage* image;  // nullptr: a clear
        int frame, x, y;
        DrawState draw;
        bool operator==(const Command& other) const;
    };
    bool Covers(const Command& command) const;
    void Put(const Command& command);
    void Apply(const Command& command);

    Painter& target_;
    int width_, height_;
    // Drawn since the last Flush, from the last command that covers the
    // picture on: what came before it cannot show.
    std::vector<Command> frame_;
    std::vector<Command> shown_;  // what the last frame put down, from its cover on
    bool straight_ = false;
};

}  // namespace platform
