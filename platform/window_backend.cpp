// The window back end.
#include "platform/window_backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>

#include "platform/key_codes.h"
#include "platform/platform.h"
#include "platform/stop_signals.h"
#include "platform/window_manager.h"

namespace platform {
namespace {

// SDL numbers the middle button 2 and the right one 3; the game the other way round.
int GameButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 1;
        case SDL_BUTTON_RIGHT:
            return 2;
        case SDL_BUTTON_MIDDLE:
            return 3;
        default:
            return 0;
    }
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool software) {
    if (software) return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The renderer's texture format that the window shows without converting
// each frame's pixels, or ARGB when it has none such.
Uint32 CanvasFormat(SDL_Renderer* renderer, SDL_Window* window) {
    const Uint32 windowFormat = SDL_GetWindowPixelFormat(window);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            if (info.texture_formats[i] == windowFormat) return windowFormat;
    return SDL_PIXELFORMAT_ARGB8888;
}

// Screens such as the dialogs draw over the frame shown before, but a
// window's back buffer holds undefined pixels after each present. The game
// therefore draws on a texture of its own that keeps its pixels, copied to
// the window, scaled, at every present.
SDL_Texture* CreateCanvas(SDL_Renderer* renderer, Uint32 format, Size size) {
    SDL_Texture* canvas =
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
    if (!canvas) return nullptr;
    SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
    if (SDL_SetRenderTarget(renderer, canvas) != 0) {
        SDL_DestroyTexture(canvas);
        return nullptr;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    return canvas;
}

// Room left for the window's title bar when choosing its first size.
constexpr int kTitleBarRoom = 64;

// The first window shows the picture at the largest whole scale that fits on
// the desktop: on a large screen without desktop scaling a window at 1:1 would
// be small.
Size FirstWindowSize(Size picture) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return picture;
    const int step =
        std::max(1, std::min(usable.w / picture.width, (usable.h - kTitleBarRoom) / picture.height));
    return {picture.width * step, picture.height * step};
}

// Wayland's library reports a missing XDG_RUNTIME_DIR on standard error while
// SDL merely tries it; without that folder it cannot connect anyway.
void SkipDriversThatCannotConnect() {
    if (SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("SDL_VIDEODRIVER")) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        std::string_view name = SDL_GetVideoDriver(i);
        if (name == "wayland") continue;
        drivers += (drivers.empty() ? "" : ",") + std::string(name);
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

// Key waits poll in a tight loop without drawing a frame. Past this many
// polls since the last frame, every kIdleEvery-th poll first waits up to
// kIdleWaitMs for an event to arrive, so that a "press any key" screen does not
// keep a processor core busy; a key press still ends such a wait at once.
constexpr int kBusyPolls = 5000;
constexpr int kIdleEvery = 64;
constexpr int kIdleWaitMs = 2;

// Without a display SDL falls back to drivers whose windows nobody can see.
bool ShowsOnADisplay() {
    std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

// Vertical sync paces the game only on a display that refreshes at 60 Hz.
bool DisplayRefreshesAt60(SDL_Window* window) {
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window, &mode) != 0) return false;
    return mode.refresh_rate >= 59 && mode.refresh_rate <= 61;
}

}  // namespace

WindowBackend::WindowBackend() {
    SkipDriversThatCannotConnect();
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER)) probe_ = std::make_unique<RendererProbe>();
    // After the probe's fork, whose child keeps the default actions and so
    // goes with its parent's process group. SDL would make SIGINT and
    // SIGTERM a close request, which key waits do not read.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    CatchStopSignals();
}

WindowBackend::~WindowBackend() { DestroyWindow(); }

void WindowBackend::DestroyWindow() {
    controllers_.reset();
    held_.reset();
    painter_.reset();
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
}

void WindowBackend::SetCaption(const std::string& caption) {
    caption_ = caption;
    if (window_) SDL_SetWindowTitle(window_, caption_.c_str());
}

Painter* WindowBackend::Open(int width, int height, bool fullScreen) {
    if (!window_) CreateWindow({width, height});
    SetFullScreen(fullScreen);
    // It may have been refused.
    bool full = coveringDisplay_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    // Only a vertical sync the renderer accepted may replace the software pacer.
    bool wantSync = full && DisplayRefreshesAt60(window_);
    syncedToDisplay_ = SDL_RenderSetVSync(renderer_, wantSync ? 1 : 0) == 0 && wantSync;
    syncWatch_.Start();
    SDL_ShowWindow(window_);
    mustPresent_ = true;
    return held_.get();
}

void WindowBackend::CreateWindow(Size picture) {
    const bool software = probe_ && probe_->SoftwareRendererSuits();
    probe_.reset();
    // Else SDL itself loads OpenGL to decide how to show a software renderer's frames.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) CannotOpen();
    WatchDisplayConnection();
    if (!ShowsOnADisplay()) {
        SDL_SetError("no display to show it on");
        CannotOpen();
    }
    const Size size = FirstWindowSize(picture);
    window_ =
        SDL_CreateWindow(caption_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) CannotOpen();
    SDL_SetWindowMinimumSize(window_, picture.width / 4, picture.height / 4);
    renderer_ = CreateRenderer(window_, software);
    if (renderer_) canvas_ = CreateCanvas(renderer_, CanvasFormat(renderer_, window_), picture);
    if (renderer_ && !canvas_ && !software) {
        // An accelerated renderer without drawing on textures: software draws on them.
        SDL_DestroyRenderer(renderer_);
        renderer_ = CreateRenderer(window_, true);
        if (renderer_) canvas_ = CreateCanvas(renderer_, CanvasFormat(renderer_, window_), picture);
    }
    if (!canvas_) CannotOpen();
    painter_ = std::make_unique<SdlPainter>(renderer_);
    held_ = std::make_unique<HeldFrame>(*painter_, picture.width, picture.height);
    picture_ = picture;
    controllers_ = std::make_unique<GameControllers>();
    // The game reads keys, never typed text: no input method may take letters.
    SDL_StopTextInput();
}

// Full screen keeps the desktop's mode and scales the picture into it;
// leaving it gives the window back its place and size. Where no window
// manager would carry out SDL's request, the window covers the display itself.
void WindowBackend::SetFullScreen(bool on) {
    if (coveringDisplay_) {
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        SDL_SetWindowBordered(window_, SDL_TRUE);
        coveringDisplay_ = false;
    }
    if (on && !WindowManagerLooksAfter(window_)) {
        SDL_Rect display;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) == 0) {
            SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
            SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, display.x, display.y);
            SDL_SetWindowSize(window_, display.w, display.h);
            coveringDisplay_ = true;
            return;
        }
    }
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Without a window the game would run unseen, with no way to leave it but a
// signal; a player starting it from a menu would see nothing happen at all.
void WindowBackend::CannotOpen() {
    std::string why = SDL_GetError();
    DestroyWindow();
    Fail("snatchkin: cannot open the game window: " + why);
}

void WindowBackend::DrawOverlay(const Area& area) {
    const SDL_Rect view{area.x, area.y, area.width, area.height};
    SDL_RenderSetViewport(renderer_, &view);
    SDL_RenderSetScale(renderer_, static_cast<float>(area.width) / static_cast<float>(picture_.width),
                       static_cast<float>(area.height) / static_cast<float>(picture_.height));
    held_->DrawStraightThrough(overlay_);
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
    SDL_RenderSetViewport(renderer_, nullptr);
}

// A frame whose picture is the one on the window already is not presented
// again, unless vertical sync paces the game by the presents.
void WindowBackend::Present() {
    pollsSinceFrame_ = 0;
    const bool changed = held_ && held_->Flush();
    if (!changed && !mustPresent_ && !overlay_ && !syncedToDisplay_) return;
    mustPresent_ = false;
    if (renderer_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        const Size output = OutputSize();
        const Area area = FitPicture(output, picture_);
        if (area.width != output.width || area.height != output.height) {
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);  // the bars
            SDL_RenderClear(renderer_);
        }
        if (!area.Empty()) {
            // Shrunk by dropping pixels, the dithered sky would shimmer.
            SDL_SetTextureScaleMode(canvas_,
                                    area.width < picture_.width ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            const SDL_Rect target{area.x, area.y, area.width, area.height};
            SDL_RenderCopy(renderer_, canvas_, nullptr, &target);
            if (overlay_) DrawOverlay(area);
        }
        SDL_RenderPresent(renderer_);
        SDL_SetRenderTarget(renderer_, canvas_);
    }
    if (syncedToDisplay_ && !syncWatch_.FrameShown(NowMs())) {
        SDL_RenderSetVSync(renderer_, 0);
        syncedToDisplay_ = false;  // ShowFrame paces in software from now on
    }
}

void WindowBackend::PumpEvents(InputEvents& input) {
    if (++pollsSinceFrame_ >= kBusyPolls + kIdleEvery) {
        pollsSinceFrame_ = kBusyPolls;               // stays in range however long the wait lasts
        SDL_WaitEventTimeout(nullptr, kIdleWaitMs);  // leaves the event in the queue
    }
    // One look for new events; SDL_PollEvent would look again for each one.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Take(event, input);
}

void WindowBackend::Take(const SDL_Event& event, InputEvents& input) {
    switch (event.type) {
        case SDL_QUIT:
            input.CloseClicked();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                input.FocusChanged(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            // The window's pixels may be gone: the next frame is presented even if unchanged.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SHOWN ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_RESTORED)
                mustPresent_ = true;
            break;
        case SDL_KEYDOWN:
            input.KeyPressed(PressedCode(event.key.keysym), event.key.repeat != 0);
            break;
        case SDL_KEYUP:
            input.KeyReleased(ReleasedCode(event.key.keysym));
            break;
        case SDL_MOUSEMOTION: {
            const Point at = PicturePointAt(event.motion.x, event.motion.y);
            input.PointerMoved(at.x, at.y);
            break;
        }
        case SDL_MOUSEBUTTONDOWN: {
            const Point at = PicturePointAt(event.button.x, event.button.y);
            input.PointerMoved(at.x, at.y);
            input.ButtonPressed(GameButton(event.button.button));
            break;
        }
        default:
            if (controllers_) controllers_->Take(event, input);
            break;
    }
}

Size WindowBackend::WindowSize() const {
    Size size;
    if (window_) SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

Size WindowBackend::OutputSize() const {
    Size size;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    return size;
}

Point WindowBackend::PicturePointAt(int x, int y) const {
    return PicturePoint({x, y}, WindowSize(), OutputSize(), picture_);
}

int WindowBackend::PressedCode(const SDL_Keysym& key) {
    static_assert(kScancodes == SDL_NUM_SCANCODES);
    int code = KeyCodeOfKey(key.scancode, key.sym);
    if (key.scancode < kScancodes) pressedCodes_[key.scancode] = code;
    return code;
}

// The code the key had when it went down: a layout switched while it was held
// must not leave it held for ever.
int WindowBackend::ReleasedCode(const SDL_Keysym& key) {
    if (key.scancode >= kScancodes || !pressedCodes_[key.scancode])
        return KeyCodeOfKey(key.scancode, key.sym);
    return *std::exchange(pressedCodes_[key.scancode], std::nullopt);
}

void WindowBackend::WarpPointer(int x, int y) {
    if (!window_ || !renderer_) return;
    const Point at = WindowPoint({x, y}, WindowSize(), OutputSize(), picture_);
    SDL_WarpMouseInWindow(window_, at.x, at.y);
}

void WindowBackend::SetIcon(const Pixels& icon) {
    if (!window_ || icon.width == 0) return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.argb.data()), icon.width,
                                           icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

Date WindowBackend::Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

void WindowBackend::Close() {
    DestroyWindow();
    SDL_Quit();
}

// Time since an arbitrary point (the machine's start), so that the seed taken
// from it at start-up differs from run to run.
std::int64_t WindowBackend::NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void WindowBackend::SleepMs(int ms) { SleepUnlessStopped(ms); }

}  // namespace platform
