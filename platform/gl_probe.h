// Which renderer suits the machine. Where OpenGL draws in software (Mesa's
// llvmpipe or softpipe, as on machines without a graphics driver and under
// virtual displays), SDL's OpenGL renderer costs several times the processor
// time of SDL's own software renderer, and the software rasteriser's
// compiler library alone holds some 50 MB.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string_view>

namespace platform {

// True when the renderer name OpenGL reports (GL_RENDERER) is a software
// rasteriser's.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// Asks OpenGL for its renderer's name in a child process, so that the
// libraries loaded to ask do not stay in the game's memory. The child starts
// with the probe, before the video subsystem does, and answers while the
// game loads its pictures.
class RendererProbe {
public:
    RendererProbe();
    ~RendererProbe();
    RendererProbe(const RendererProbe&) = delete;
    RendererProbe& operator=(const RendererProbe&) = delete;

    // Whether the game should draw with SDL's software renderer: OpenGL draws
    // in software here, or has nothing to offer (no answer in time counts so).
    bool SoftwareRendererSuits();

private:
    void Reap();

    pid_t child_ = -1;
    int answer_ = -1;  // the pipe's reading end
    std::optional<bool> software_;
};

}  // namespace platform
