// What puts the pictures down on a frame: SDL's renderer, made by the window
// library (snatchkin_platform_window) on a window or, headless, on a picture in
// memory. A program built without that library, like the verifier, draws
// nothing: its headless runs can only be run without drawing.
#pragma once

#include <memory>

#include "platform/image_store.h"
#include "platform/platform.h"
#include "platform/png_codec.h"

namespace platform {

// How the next pictures are put down: tint, opacity, blend.
struct DrawState {
    int red = 255, green = 255, blue = 255;
    double opacity = 1.0;
    BlendMode blend = BlendMode::Masked;
};

class Painter {
public:
    virtual ~Painter() = default;
    // The whole frame black.
    virtual void Clear() = 0;
    // One frame of the image at whole pixels; makes the image's texture on first use.
    virtual void Draw(const LoadedImage& image, int frame, int x, int y, const DrawState& draw) = 0;
};

// A painter on a picture in memory, for headless runs that draw.
class MemoryPainter : public Painter {
public:
    // Ends the frame's drawing.
    virtual void Present() = 0;
    // The picture as it is now.
    virtual Pixels Capture() const = 0;
};

// Nullptr when the picture could not be made.
using MemoryPainterMaker = std::unique_ptr<MemoryPainter> (*)(int width, int height);

// Made by the window library's own file, at static initialisation.
struct MemoryPainterRegistration {
    explicit MemoryPainterRegistration(MemoryPainterMaker maker);
};

// A painter on a new picture in memory, or nullptr when it could not be made;
// throws FatalError in a program built without the window library.
std::unique_ptr<MemoryPainter> MakeMemoryPainter(int width, int height);

}  // namespace platform
