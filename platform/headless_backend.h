// The headless back end: software rendering into memory, a virtual clock that
// only ShowFrame pacing and WaitMs move (it never sleeps), input from a script,
// and capture of chosen frames. A run is cut short by an early end
// (early_end.h), natively by throwing RunStopped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/backend.h"
#include "platform/input_script.h"
#include "platform/painter.h"

namespace platform {

struct HeadlessConfig {
    std::int64_t startMs = 0;  // the virtual clock at the start
    InputScript script;
    int frameLimit = 0;      // stop after this many frames; 0 for no limit
    std::set<int> captures;  // frame numbers, 0 the first frame shown
    std::function<void(int frame, Pixels picture)> onCapture;
    // Called after every shown frame (and its capture) with its number, before
    // the frame limit can stop the run: how a test prepares a state of play.
    std::function<void(int frame)> onFrame;
    // Called with every frame shown, its picture (a copy of its own, to keep
    // without copying again) and the virtual time it was shown at, before
    // onFrame: how a video is made of a run.
    std::function<void(int frame, std::int64_t ms, Pixels picture)> onPicture;
    Date today{24, 12, 2026};  // what TodayText answers
    // False: no picture and no painter, so every drawing call is a no-op and
    // captures come out empty. No rule reads the screen (pixel-exact tests use
    // the pictures' opacity masks kept at load), so play and the state dump
    // are the same; only the cost of a frame drops to that of its logic.
    bool draw = true;
    // False: sounds are only timed, never mixed (no Ogg decoded, no sample
    // made); they start, stop and end on the same frames, so play and the
    // state dump are the same.
    bool sound = true;
};

// Why a headless run was cut short before the program ended. Deliberately
// not a std::exception: the game's own `catch (const std::exception&)` blocks
// must not swallow it and run on past the frame limit.
struct RunStopped {
    enum class Reason { FrameLimit, Stalled };
    Reason reason;
    std::string message;
    const char* what() const noexcept { return message.c_str(); }
};

class HeadlessBackend : public Backend {
public:
    // Input queries in a row without a frame after which the game counts as
    // waiting for input that draws no frames; "idle" steps apply then.
    static constexpr int kIdlePolls = 1000;
    // Queries without a frame, or virtual milliseconds, after which a run with
    // nothing left to feed the wait is stopped as stalled.
    static constexpr int kStallPolls = 200000;
    static constexpr std::int64_t kStallMs = 600000;

    explicit HeadlessBackend(HeadlessConfig config);

    void SetCaption(const std::string& caption) override { caption_ = caption; }
    Painter* Open(int width, int height, bool fullScreen) override;
    bool Paces() const override { return true; }
    bool IsHeadless() const override { return true; }
    bool MakesSound() const override { return config_.sound; }
    bool Draws() const override { return config_.draw; }
    void Present() override;
    void PumpEvents(InputEvents& input) override;
    // Script steps not yet applied stay pending: they come after the clear.
    void BeforeClearKeys(InputEvents&) override { pollsSinceMark_ = 0; }
    void WarpPointer(int, int) override {}
    void SetIcon(const Pixels& icon) override { icon_ = icon; }
    Date Today() override { return config_.today; }
    // The surface stays until the back end goes: the run's result reads it.
    void Close() override {}

    std::int64_t NowMs() override { return nowMs_; }
    void SleepMs(int ms) override;

    int FramesShown() const { return frame_; }
    // Steps for a player that decides as it goes (the bot), or of a long run
    // handed over as play comes to them: appended to the script and applied
    // by the same rules as the steps given at the start.
    void AddStep(const ScriptStep& step);
    // Whether every step of the script has been applied.
    bool ScriptUsedUp() const { return nextStep_ >= config_.script.steps.size(); }
    const std::string& Caption() const { return caption_; }
    const Pixels& Icon() const { return icon_; }
    bool FullScreen() const { return fullScreen_; }
    // The back buffer as it is now.
    Pixels Capture() const;

private:
    bool StepIsDue(const ScriptStep& step) const;
    [[noreturn]] void Stall(const std::string& why) const;

    HeadlessConfig config_;
    std::unique_ptr<MemoryPainter> painter_;
    std::string caption_;
    Pixels icon_;
    bool fullScreen_ = false;
    std::int64_t nowMs_;
    int frame_ = 0;
    std::size_t nextStep_ = 0;
    int lastStepFrame_ = 0;   // the frame at which the previous step was applied
    int pollsSinceMark_ = 0;  // since the last frame, ClearKeys or applied step
    int pollsSinceFrame_ = 0;
    std::int64_t lastFrameMs_;
};

}  // namespace platform
