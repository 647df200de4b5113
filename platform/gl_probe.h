// Which renderer suits the machine. Where OpenGL draws in software (Mesa's
// llvmpipe or softpipe, as on machines without a graphics driver and under
// virtual displays), SDL's OpenGL renderer costs several times the processor
// time of SDL's own software renderer, and the software rasteriser's
// compiler library alone holds some 50 MB.
#pragma once

#include <string_view>

namespace platform {

// True when the renderer name OpenGL reports (GL_RENDERER) is a software
// rasteriser's.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// Whether the game should draw with SDL's software renderer: OpenGL draws in
// software here, or has nothing to offer. Asks OpenGL in a child process, so
// that the libraries loaded to ask do not stay in the game's memory; call
// before the video subsystem starts.
bool SoftwareRendererSuits();

}  // namespace platform
