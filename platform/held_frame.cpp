// The held frame.
#include "platform/held_frame.h"

namespace platform {

bool HeldFrame::Command::operator==(const Command& other) const {
    return image == other.image && frame == other.frame && x == other.x && y == other.y &&
           draw.red == other.draw.red && draw.green == other.draw.green && draw.blue == other.draw.blue &&
           draw.opacity == other.draw.opacity && draw.blend == other.draw.blend;
}

// Whether the command sets every pixel of the picture whatever was there:
// a clear, or an opaque frame over all of it that replaces what it covers.
bool HeldFrame::Covers(const Command& command) const {
    // A null image is a clear, which sets every pixel whatever the draw state.
    if (!command.image) return true;
    const DrawState& draw = command.draw;
    // Masked at half opacity or more, Solid, and Alpha at full opacity are the blends counted as
    // overwriting what they cover; any other blend or opacity lets earlier pixels count.
    const bool replaces = (draw.blend == BlendMode::Masked && draw.opacity >= 0.5) ||
                          draw.blend == BlendMode::Solid ||
                          (draw.blend == BlendMode::Alpha && draw.opacity >= 1.0);
    const Cell cell = command.image->CellOf(command.frame);
    return replaces && command.image->FrameOpaque(command.frame) && command.x <= 0 && command.y <= 0 &&
           command.x + cell.width >= width_ && command.y + cell.height >= height_;
}

void HeldFrame::Put(const Command& command) {
    if (straight_) {
        Apply(command);
        return;
    }
    // A cover hides everything queued before it, so dropping that keeps frame_ starting at its
    // last cover.
    if (Covers(command)) frame_.clear();
    frame_.push_back(command);
}

void HeldFrame::Apply(const Command& command) {
    if (command.image)
        target_.Draw(*command.image, command.frame, command.x, command.y, command.draw);
    else
        target_.Clear();
}

void HeldFrame::Clear() { Put({nullptr, 0, 0, 0, {}}); }

void HeldFrame::Draw(const LoadedImage& image, int frame, int x, int y, const DrawState& draw) {
    Put({&image, frame, x, y, draw});
}

bool HeldFrame::Flush() {
    // Equal lists that start with a cover give the same pixels as the shown frame whatever lay
    // below. Without a leading cover, the pixels below could differ, so the list is drawn again.
    if (frame_.empty() || (frame_ == shown_ && Covers(frame_.front()))) {
        frame_.clear();
        return false;
    }
    for (const Command& command : frame_) Apply(command);
    // After the swap, shown_ holds this frame and frame_ is emptied to gather the next.
    shown_.swap(frame_);
    frame_.clear();
    return true;
}

void HeldFrame::DrawStraightThrough(const std::function<void()>& draw) {
    straight_ = true;
    try {
        draw();
    } catch (...) {
        // Reset on both exits, so a throwing callback does not leave later drawing going straight
        // through.
        straight_ = false;
        throw;
    }
    straight_ = false;
}

}  // namespace platform
