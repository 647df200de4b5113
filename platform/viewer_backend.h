// Watching a kept game in the window: a back end around the window's that
// hands the game its input from a script, by the rules the headless back end
// applies it, while the window's own keys steer the watching: Space, Enter or
// the fire key the controllers press (a gamepad's Start or A) pauses and
// plays on, Right held (the d-pad or the left stick too) plays eight times as
// fast, Escape (Back or B) or closing the window leaves. None of that reaches
// the game: it sees the script's input only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/backend.h"
#include "platform/input_script.h"

namespace platform {

class ViewerBackend : public Backend {
public:
    static constexpr int kFastSpeed = 8;

    struct Watching {
        int speed = 1;
        bool paused = false;
        bool seeking = false;  // on the way to the frame asked for, unseen and unheard
    };

    // `changed` learns each change of the watching (to mute the sound).
    // From `seekFrame` on (0 the game's first frame) it is watched: the
    // frames before it are played as fast as they come and not shown, and
    // the watching starts paused on it.
    ViewerBackend(std::unique_ptr<Backend> window, InputScript script, std::function<void(Watching)> changed,
                  int seekFrame = 0);

    Watching Now() const { return watching_; }
    int FramesShown() const { return frame_; }

    void SetCaption(const std::string& caption) override { window_->SetCaption(caption); }
    Painter* Open(int width, int height, bool fullScreen) override;
    bool Paces() const override { return !watching_.seeking && window_->Paces(); }
    bool IsHeadless() const override { return false; }
    bool MakesSound() const override { return window_->MakesSound(); }
    bool Draws() const override { return window_->Draws(); }
    // Fast, only every eighth frame reaches the window; paused, the frame
    // stays there until the watcher plays on or leaves (EndProgram).
    void Present() override;
    void PumpEvents(InputEvents& input) override;
    void BeforeClearKeys(InputEvents&) override { pollsSinceMark_ = 0; }
    void WarpPointer(int, int) override {}
    void SetIcon(const Pixels& icon) override { window_->SetIcon(icon); }
    Date Today() override { return window_->Today(); }
    void Close() override { window_->Close(); }

    // The watching's own clock: real time, eight times as fast while fast, so
    // that the game's pacing and waits run at the speed watched; no waits at
    // all on the way to the frame asked for.
    std::int64_t NowMs() override;
    void SleepMs(int ms) override;

private:
    // Takes in the window's events and acts on the watcher's keys.
    void Steer();
    void SetWatching(Watching now);
    bool StepIsDue(const ScriptStep& step) const;

    std::unique_ptr<Backend> window_;
    InputScript script_;
    std::function<void(Watching)> changed_;
    int seekFrame_;
    InputState keys_;  // the watcher's, from the window
    Watching watching_;
    std::int64_t realBase_ = 0, clockBase_ = 0;  // the clocks at the last change
    int frame_ = 0;
    std::size_t nextStep_ = 0;
    int lastStepFrame_ = 0;
    int pollsSinceMark_ = 0;
};

}  // namespace platform
