// Asking OpenGL for its renderer's name in a child process.
#include "platform/gl_probe.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>

namespace platform {
namespace {

constexpr int kProbeTimeoutMs = 5000;
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// In the child: writes the name, or nothing when OpenGL cannot be had.
[[noreturn]] void ReportRenderer(int out) {
    // What the drivers say while loading is not the player's business.
    int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) dup2(quiet, STDERR_FILENO);
    std::string name;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
        using GetString = const unsigned char* (*)(unsigned);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* text = context && getString ? getString(kGlRenderer) : nullptr;
        if (text) name = reinterpret_cast<const char*>(text);
    }
    ssize_t written = write(out, name.data(), name.size());
    _exit(written == static_cast<ssize_t>(name.size()) ? 0 : 1);
}

}  // namespace

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (glRenderer.find(soft) != std::string_view::npos) return true;
    return false;
}

RendererProbe::RendererProbe() {
    int ends[2];
    if (pipe(ends) != 0) return;
    child_ = fork();
    if (child_ == 0) {
        close(ends[0]);
        ReportRenderer(ends[1]);
    }
    close(ends[1]);
    answer_ = ends[0];
}

RendererProbe::~RendererProbe() { Reap(); }

// A driver that hangs must not hang the game: the child is killed either way.
void RendererProbe::Reap() {
    if (child_ > 0) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    if (answer_ >= 0) close(answer_);
    child_ = -1;
    answer_ = -1;
}

bool RendererProbe::SoftwareRendererSuits() {
    if (software_) return *software_;
    std::string name;
    std::array<char, 256> buffer;
    pollfd wait{answer_, POLLIN, 0};
    while (answer_ >= 0 && poll(&wait, 1, kProbeTimeoutMs) > 0) {
        ssize_t got = read(answer_, buffer.data(), buffer.size());
        if (got <= 0) break;
        name.append(buffer.data(), static_cast<std::size_t>(got));
    }
    Reap();
    software_ = name.empty() || IsSoftwareRasteriser(name);
    return *software_;
}

}  // namespace platform
