// The painter over an SDL renderer: the window's, or, for headless runs, a
// software one on a picture in memory (sdl_painter.cpp registers that one).
#pragma once

#include "platform/painter.h"

struct SDL_Renderer;

namespace platform {

class SdlPainter : public Painter {
public:
    explicit SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

    void Clear() override;
    void Draw(const LoadedImage& image, int frame, int x, int y, const DrawState& draw) override;

private:
    SDL_Renderer* renderer_;
};

}  // namespace platform
