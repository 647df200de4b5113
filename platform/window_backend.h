// The window back end: an SDL window that may take any size, showing the
// game's 1024 by 768 picture scaled sharply between black bars (windowed or
// as a borderless full screen on the desktop's own mode), real time, and the
// keyboard, mouse and game controllers.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "platform/backend.h"
#include "platform/game_controllers.h"
#include "platform/gl_probe.h"
#include "platform/held_frame.h"
#include "platform/picture_fit.h"
#include "platform/sdl_painter.h"

struct SDL_Window;
struct SDL_Keysym;
struct SDL_Texture;

namespace platform {

class WindowBackend : public Backend {
public:
    // Starts finding out which renderer suits, while the game loads.
    WindowBackend();
    ~WindowBackend() override;

    void SetCaption(const std::string& caption) override;
    Painter* Open(int width, int height, bool fullScreen) override;
    bool Paces() const override { return !syncedToDisplay_; }
    bool IsHeadless() const override { return false; }
    bool MakesSound() const override { return true; }
    bool Draws() const override { return true; }
    void Present() override;
    void PumpEvents(InputEvents& input) override;
    void BeforeClearKeys(InputEvents& input) override { PumpEvents(input); }
    void WarpPointer(int x, int y) override;
    void SetIcon(const Pixels& icon) override;
    Date Today() override;
    void Close() override;

    std::int64_t NowMs() override;
    void SleepMs(int ms) override;

    // Drawn at every present over the picture on the window only, in the
    // picture's own pixels, never into the picture the game keeps drawing
    // on: a line that is not the game's (watching a kept game).
    void SetOverlay(std::function<void()> draw) { overlay_ = std::move(draw); }

private:
    void CreateWindow(Size picture);
    void DestroyWindow();
    void SetFullScreen(bool on);
    // The first opening failed: throws FatalError saying why.
    [[noreturn]] void CannotOpen();
    void Take(const SDL_Event& event, InputEvents& input);
    void DrawOverlay(const Area& area);
    // Key codes of key events; a release gets the code its press had.
    int PressedCode(const SDL_Keysym& key);
    int ReleasedCode(const SDL_Keysym& key);
    // The window's size in its own units, and in pixels.
    Size WindowSize() const;
    Size OutputSize() const;
    Point PicturePointAt(int x, int y) const;

    std::string caption_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* canvas_ = nullptr;        // the picture the game draws on; it keeps its pixels
    std::unique_ptr<SdlPainter> painter_;  // draws on the canvas
    std::unique_ptr<HeldFrame> held_;      // the game's drawing until its frame is shown, then on the canvas
    bool mustPresent_ = true;              // the window lost or never had the canvas's picture
    Size picture_;
    std::unique_ptr<RendererProbe> probe_;  // none when the player named a renderer
    std::unique_ptr<GameControllers> controllers_;
    bool coveringDisplay_ = false;  // full screen without a window manager
    Area windowed_;                 // where the window was before it covered the display
    bool syncedToDisplay_ = false;
    SyncWatch syncWatch_;
    std::function<void()> overlay_;
    int pollsSinceFrame_ = 0;                                    // input polls since the last Present
    static constexpr int kScancodes = 512;                       // SDL_NUM_SCANCODES
    std::array<std::optional<int>, kScancodes> pressedCodes_{};  // of the keys down, by scancode
};

}  // namespace platform
