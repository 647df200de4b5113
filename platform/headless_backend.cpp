// The headless back end.
#include "platform/headless_backend.h"

#include "platform/early_end.h"

namespace platform {
namespace {

// Null until a MemoryPainterRegistration sets it; a later registration replaces an earlier one.
MemoryPainterMaker memoryPainterMaker = nullptr;

}  // namespace

MemoryPainterRegistration::MemoryPainterRegistration(MemoryPainterMaker maker) { memoryPainterMaker = maker; }

std::unique_ptr<MemoryPainter> MakeMemoryPainter(int width, int height) {
    if (!memoryPainterMaker)
        Fail("snatchkin: cannot draw the game: this program is built without the window library");
    return memoryPainterMaker(width, height);
}

HeadlessBackend::HeadlessBackend(HeadlessConfig config)
    : config_(std::move(config)), nowMs_(config_.startMs), lastFrameMs_(config_.startMs) {}

Painter* HeadlessBackend::Open(int width, int height, bool fullScreen) {
    fullScreen_ = fullScreen;
    // The painter is made only on the first Open with drawing on; later Opens keep its size and
    // only update fullScreen_, and with draw false Open returns null.
    if (!painter_ && config_.draw) painter_ = MakeMemoryPainter(width, height);
    return painter_.get();
}

void HeadlessBackend::Present() {
    if (painter_) painter_->Present();
    // The callbacks run before frame_ moves on, so they see the number of the frame just shown, 0
    // for the first: capture for chosen frames, then picture, then onFrame.
    if (config_.captures.count(frame_) && config_.onCapture) config_.onCapture(frame_, Capture());
    if (config_.onPicture) config_.onPicture(frame_, nowMs_, Capture());
    if (config_.onFrame) config_.onFrame(frame_);
    ++frame_;
    if (listener_) listener_->FrameShown();
    pollsSinceFrame_ = 0;
    pollsSinceMark_ = 0;
    lastFrameMs_ = nowMs_;
    // frame_ now counts the frames shown, so with frameLimit 3 the run ends inside the third
    // Present, after its callbacks.
    if (config_.frameLimit > 0 && frame_ >= config_.frameLimit)
        EndEarly({EarlyEnd::Kind::FrameLimit, "reached the frame limit"});
}

// The steps applied are let go now and then, so a run handed over as it
// plays holds only what is still to come.
void HeadlessBackend::AddStep(const ScriptStep& step) {
    std::vector<ScriptStep>& steps = config_.script.steps;
    constexpr std::size_t kLetGoAfter = 4096;
    // Applied steps are erased only once there are at least 4096 and they make up at least half
    // the vector: with 5000 applied of 9000 they go and nextStep_ becomes 0, while with 5000 of
    // 12000 nothing is erased yet.
    if (nextStep_ >= kLetGoAfter && nextStep_ * 2 >= steps.size()) {
        steps.erase(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(nextStep_));
        nextStep_ = 0;
    }
    steps.push_back(step);
}

bool HeadlessBackend::StepIsDue(const ScriptStep& step) const {
    return platform::StepIsDue(step, frame_, lastStepFrame_, pollsSinceMark_ >= kIdlePolls);
}

void HeadlessBackend::PumpEvents(InputEvents& input) {
    ++pollsSinceMark_;
    ++pollsSinceFrame_;
    const std::size_t firstTaken = nextStep_;
    // Every step due now is applied during this one query, in order, and each one restarts
    // pollsSinceMark_, so the count toward idle steps begins again from it.
    while (nextStep_ < config_.script.steps.size() && StepIsDue(config_.script.steps[nextStep_])) {
        ApplyScriptAction(config_.script.steps[nextStep_++], input);
        lastStepFrame_ = frame_;
        pollsSinceMark_ = 0;
    }
    // Only an idle step makes a later query than the first after a frame take input.
    if (listener_ && nextStep_ > firstTaken)
        listener_->StepsTaken(std::span(config_.script.steps).subspan(firstTaken, nextStep_ - firstTaken),
                              pollsSinceFrame_ > 1);
    // Only Present resets pollsSinceFrame_, so applied steps do not hold off a stall: 200000
    // queries without a frame end the run.
    if (pollsSinceFrame_ >= kStallPolls) Stall(std::to_string(kStallPolls) + " input queries");
}

void HeadlessBackend::SleepMs(int ms) {
    nowMs_ += ms;
    // Only SleepMs moves the clock, so 600000 virtual milliseconds since the last frame end the
    // run, reported as 600 seconds.
    if (nowMs_ - lastFrameMs_ >= kStallMs) Stall(std::to_string(kStallMs / 1000) + " virtual seconds");
}

void HeadlessBackend::Stall(const std::string& why) const {
    // The message names the pending step's script line, or says the script is used up, which tells
    // a game waiting for input apart from one that is stuck.
    std::string pending = nextStep_ < config_.script.steps.size()
                              ? "the next script step (line " +
                                    std::to_string(config_.script.steps[nextStep_].line) + ") is not due"
                              : "the script is used up";
    EndEarly({EarlyEnd::Kind::Stalled, "stalled after frame " + std::to_string(frame_) +
                                           ": the game waited " + why + " without drawing a frame and " +
                                           pending});
}

// Without a painter, because draw is false or before Open, the capture is empty.
Pixels HeadlessBackend::Capture() const { return painter_ ? painter_->Capture() : Pixels{}; }

}  // namespace platform
