// The figures of whole play frames: the real play loop, run headless.
#include <time.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "actors/effects.h"
#include "actors/level_setup.h"
#include "services/sound_startup.h"
#include "shell/headless_run.h"
#include "shell/play_game.h"
#include "shell/startup.h"
#include "tools/bench/figures.h"
#include "tools/bench/scenes.h"
#include "world/game_progress.h"

namespace bench {
namespace {

// The game-thread CPU time between one shown frame and the next, summed over
// the frames of ordinary play from `first` on: a frame that ran into the
// hero's death or a dialog is left out.
class FrameClock {
public:
    explicit FrameClock(int first) : first_(first) {}

    void FrameShown(int frame) {
        double now = ThreadCpuMs();
        bool inPlay = world::Dying == 0 && world::GameState == world::kPlaying;
        if (frame > first_ && inPlay && lastInPlay_) {
            totalMs_ += now - lastMs_;
            ++frames_;
        }
        lastInPlay_ = inPlay;
        lastMs_ = ThreadCpuMs();  // the hook's own work is nobody's frame
    }
    int Frames() const { return frames_; }
    double MeanMs() const {
        if (frames_ == 0) throw std::runtime_error("no frame of play was measured");
        return totalMs_ / frames_;
    }

private:
    int first_;
    double lastMs_ = 0, totalMs_ = 0;
    bool lastInPlay_ = false;
    int frames_ = 0;
};

// The hero walks right, and after every life lost (the dialog answered) on
// again; the frames to time come after the first second of play. Frames
// without drawing take so little that more of them are timed.
constexpr int kWarmUpFrames = 60, kDrawnFrames = 600, kLogicFrames = 6000;
std::string WalkingScript() {
    std::string script = "at 1 press Right\n";
    for (int life = 0; life < 200; ++life) script += "idle tap Space\nafter 2 press Right\n";
    return script;
}

// A game as the window plays it: the start-up steps, the audio mixed on a
// thread of its own (headless runs otherwise mix it on the game thread along
// their virtual clock), then PlayGame until the frame limit. `everyFrame`
// comes after every frame shown; the game never ends for want of lives.
void PlayHeadless(int frameLimit, const std::function<void(int)>& everyFrame, bool draws = true) {
    shell::HeadlessRun run;
    run.draw = draws;
    run.script = WalkingScript();
    run.frameLimit = frameLimit;
    run.onFrame = [&](int frame) {
        world::Lives = 3;
        everyFrame(frame);
    };
    run.program = [] {
        shell::RunSteps(shell::StartUpSteps());
        services::CreateAudioSystem(kVoices, services::audio::Backend::Device);
        shell::PlayGame();
    };
    shell::HeadlessResult result = shell::RunHeadless(run);
    if (result.end != shell::HeadlessResult::End::FrameLimit)
        throw std::runtime_error("the benchmark's game ended early: " + result.message);
}

// The busy play of BusyFrameMs, drawn or not.
double BusyPlayFrameMs(bool draws) {
    FrameClock clock(kWarmUpFrames);
    PlayHeadless(
        kWarmUpFrames + (draws ? kDrawnFrames : kLogicFrames),
        [&](int frame) {
            // Three bursts, as a wall's last blow throws, every 40 frames.
            if (frame % 40 == 0)
                for (int y : {560, 580, 600}) actors::SpawnParticleBurst(823, y, 1);
            clock.FrameShown(frame);
        },
        draws);
    return clock.MeanMs();
}

}  // namespace

double BusyFrameMs() { return BusyPlayFrameMs(true); }

double LogicFramesPerSecond() { return 1000.0 / BusyPlayFrameMs(false); }

double Elves1004FrameMs() {
    constexpr int kLevel = 2001;  // (2001 - 1) / 2 + 4 = 1004 elves
    FrameClock clock(kWarmUpFrames);
    PlayHeadless(kWarmUpFrames + kDrawnFrames / 2, [&](int frame) {
        if (frame == 0) {
            world::Level = kLevel;
            actors::SetupLevel(actors::LevelStart::NewLevel);
        }
        clock.FrameShown(frame);
    });
    return clock.MeanMs();
}

}  // namespace bench
