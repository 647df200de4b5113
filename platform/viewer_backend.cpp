// Watching a kept game in the window.
#include "platform/viewer_backend.h"

#include "platform/headless_backend.h"
#include "platform/keys.h"
#include "platform/platform.h"

namespace platform {

ViewerBackend::ViewerBackend(std::unique_ptr<Backend> window, InputScript script,
                             std::function<void(Watching)> changed, int seekFrame)
    : window_(std::move(window)),
      script_(std::move(script)),
      changed_(std::move(changed)),
      seekFrame_(seekFrame) {
    // Equal bases make the watching clock start level with the window's clock.
    realBase_ = clockBase_ = window_->NowMs();
    watching_.seeking = seekFrame_ > 0;
    // The first watching goes out at once, so a seek starts muted.
    if (changed_) changed_(watching_);
}

Painter* ViewerBackend::Open(int width, int height, bool fullScreen) {
    return window_->Open(width, height, fullScreen);
}

// Time since the last change is scaled. With speed 8, 100 real ms move this clock by 800 ms.
std::int64_t ViewerBackend::NowMs() { return clockBase_ + (window_->NowMs() - realBase_) * watching_.speed; }

void ViewerBackend::SleepMs(int ms) {
    // Rounds up: 20 ms at speed 8 sleeps (20+7)/8 = 3 real ms. While seeking there is no sleep at
    // all.
    if (ms > 0 && !watching_.seeking) window_->SleepMs((ms + watching_.speed - 1) / watching_.speed);
}

void ViewerBackend::SetWatching(Watching now) {
    // An unchanged watching returns here, so the steering on every poll neither rebases the clocks
    // nor calls changed_.
    if (now.speed == watching_.speed && now.paused == watching_.paused && now.seeking == watching_.seeking)
        return;
    // clockBase_ must be read with the old speed before watching_ is replaced. Otherwise the time
    // since the last change would be scaled by the new speed, and the clock would jump.
    clockBase_ = NowMs();
    realBase_ = window_->NowMs();
    watching_ = now;
    if (changed_) changed_(now);
}

void ViewerBackend::Steer() {
    window_->PumpEvents(keys_);
    if (keys_.TakeCloseRequest() || keys_.TakeHits(kKeyEscape) != 0) EndProgram();
    Watching now = watching_;
    const int fire = BoundPadKeys().fire;
    // The sum calls all three TakeHits, so no hit is left over for a later poll. Any hits at all
    // toggle the pause once.
    if (keys_.TakeHits(kKeySpace) + keys_.TakeHits(kKeyEnter) + keys_.TakeHits(fire) != 0)
        now.paused = !now.paused;
    // Fast lasts only while Right is held; letting go returns to speed 1.
    now.speed = keys_.IsDown(kKeyRight) ? kFastSpeed : 1;
    SetWatching(now);
}

void ViewerBackend::Present() {
    const int shown = frame_++;
    pollsSinceMark_ = 0;
    Steer();
    if (shown < seekFrame_) return;
    // Reaching the asked-for frame ends the seek and pauses there, keeping the speed.
    if (shown == seekFrame_ && watching_.seeking) SetWatching({watching_.speed, true, false});
    // Fast shows only frame numbers that are multiples of 8, such as 0, 8 and 16.
    if (watching_.speed == 1 || shown % kFastSpeed == 0) window_->Present();
    constexpr int kPausedRestMs = 15;
    // Steer may end the program or clear paused; only then does Present return.
    while (watching_.paused) {
        window_->Present();  // the overlay says so
        window_->SleepMs(kPausedRestMs);
        Steer();
    }
}

bool ViewerBackend::StepIsDue(const ScriptStep& step) const {
    // Idle counts as reached after HeadlessBackend::kIdlePolls polls since the last present,
    // applied step or BeforeClearKeys.
    return platform::StepIsDue(step, frame_, lastStepFrame_, pollsSinceMark_ >= HeadlessBackend::kIdlePolls);
}

void ViewerBackend::PumpEvents(InputEvents& input) {
    ++pollsSinceMark_;
    Steer();
    // Several due steps may apply in one poll. lastStepFrame_ and the poll count are updated after
    // each step, so the next step's check sees them.
    while (nextStep_ < script_.steps.size() && StepIsDue(script_.steps[nextStep_])) {
        ApplyScriptAction(script_.steps[nextStep_++], input);
        lastStepFrame_ = frame_;
        pollsSinceMark_ = 0;
    }
}

}  // namespace platform
