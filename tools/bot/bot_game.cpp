// The bot's game: script steps added as it goes, by the rules of any script.
#include "tools/bot/bot_game.h"

#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>

#include "actors/elves.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "shell/headless_run.h"
#include "shell/startup.h"
#include "tools/bot/planner.h"
#include "tools/bot/trials.h"
#include "world/carts.h"
#include "world/game_progress.h"
#include "world/lifts.h"

namespace bot {
namespace {

// The player's first screens: keep the name, PLAY, the difficulty as it
// stands (Normal), and a key for the story.
constexpr const char* kFrontEnd =
    "at 0 tap Enter\n"
    "at 10 tap Enter\n"
    "after 5 tap Enter\n"
    "idle tap Space\n";
constexpr int kQuitAnswerDelay = 30;  // frames of the quit dialog before Y
constexpr int kMenuFrames = 60;       // frames of the main menu after the game
// Away from danger he follows the planner for this many frames without trials.
constexpr int kSafeFrames = 8;
constexpr int kBurstFrames = 30;
// In the committed queue: "whatever the planner says then".
constexpr Controls kFollowPlanner{0xFF, true};

// The default controls by bit, as the script names them.
constexpr struct {
    std::uint8_t bit;
    const char* name;
} kKeyNames[] = {{kLeft, "Left"}, {kRight, "Right"}, {kUp, "Up"}, {kDown, "Down"}, {kFire, "LCtrl"}};

// Candidates: go on at once or after a wait; when all of those die, dodges.
const std::vector<Candidate> kWaits = {{0, 0}, {0, 40}, {0, 100}};
const std::vector<Candidate> kDodges = {{kLeft, 20},  {kRight, 20}, {kUp, 20},   {kDown, 20},  {kLeft, 50},
                                        {kRight, 50}, {kUp, 50},    {kDown, 50}, {kLeft, 120}, {kRight, 120},
                                        {kUp, 120},   {kDown, 120}, {0, 200},    {kLeft, 200}, {kRight, 200}};

platform::HeadlessBackend& Backend() {
    return dynamic_cast<platform::HeadlessBackend&>(platform::CurrentBackend());
}

class Player {
public:
    Player(const HeroMaps& maps, const BotOptions& options)
        : planner_(maps), options_(options), random_(static_cast<unsigned>(options.seed)) {}

    void OnFrame(int frame);

    bool InTrial() const { return trial_.reportFd >= 0; }
    BotGame Result() const;

private:
    void AddLine(const std::string& line);
    void Press(int frame, Controls c);
    void Play(int frame);
    void PlayTrial(int frame);
    Controls TrialControls(int frame);
    void Decide(int frame);
    void RandomBurst();
    void Say(const std::string& text) const {
        if (options_.verbose && !InTrial()) std::cerr << text << "\n";
    }

    Planner planner_;
    BotOptions options_;
    std::mt19937 random_;  // the soak's bursts only
    std::vector<std::string> lines_;
    std::uint8_t held_ = 0;  // what the script holds down now
    // After a dialog: its ClearKeys let go of everything, but steps still due
    // then were applied after it; say every key's state again.
    bool resync_ = false;
    std::deque<Controls> committed_;
    TrialCopy trial_;
    bool playing_ = false, quitting_ = false, over_ = false;
    bool dialogAnswered_ = false;  // the answer to the dialog of this death is in the script
    int endFrame_ = 0;
    int livesLost_ = 0;
    Errand lastErrand_ = Errand::None;
    int lastReport_ = 0;
    std::string message_ = "the game did not start";
};

void Player::AddLine(const std::string& line) {
    platform::InputScript parsed;
    std::string error;
    if (!platform::ParseInputScript(line, parsed, error)) throw std::logic_error(error);
    for (const platform::ScriptStep& step : parsed.steps) Backend().AddStep(step);
    lines_.push_back(line);
    if (std::getenv("SNATCHKIN_BOT_TRACE")) Say("script: " + line);
}

// The changes from what is held now, applied at the frame's first input query.
void Player::Press(int frame, Controls c) {
    const std::string at = "at " + std::to_string(frame) + " ";
    for (const auto& key : kKeyNames) {
        bool want = (c.held & key.bit) != 0, have = resync_ || (held_ & key.bit) != 0;
        if (want && resync_) AddLine(at + "release " + key.name);
        if (want && !have) AddLine(at + "press " + key.name);
        if (!want && have) AddLine(at + "release " + key.name);
    }
    if (c.fireTap && !(c.held & kFire) && !(held_ & kFire)) AddLine(at + "tap LCtrl");
    held_ = c.held;
    resync_ = false;
}

Controls Player::TrialControls(int frame) {
    if (frame - trial_.firstFrame < trial_.candidate.frames) return {trial_.candidate.held, false};
    return planner_.Decide();
}

void Player::PlayTrial(int frame) {
    int played = frame - trial_.firstFrame + 1;
    if (world::Dying != 0 || actors::Falling != 0 || world::GameState != world::kPlaying)
        Report(trial_, true, played, 0);
    if (actors::LevelDone != 0 || played >= trial_.horizon)
        Report(trial_, false, played, planner_.Progress());
    Controls c = TrialControls(frame + 1);
    trial_.controls.push_back(c);
    Press(frame + 1, c);
}

// Plays the candidates in copies and keeps the best: alive, then furthest on,
// then the shortest wait; with every one lost, the one that lives longest.
void Player::Decide(int frame) {
    auto better = [](const TrialResult& a, const TrialResult& b) {
        if (a.died != b.died) return !a.died;
        if (a.died) return a.survived > b.survived;
        return a.progress > b.progress;
    };
    TrialResult best;
    best.died = true;
    best.survived = -1;
    planner_.Prepare();
    for (const auto* set : {&kWaits, &kDodges}) {
        TrialStart start = StartTrials(*set, frame + 1, options_.horizon);
        if (start.copy.reportFd >= 0) {
            trial_ = std::move(start.copy);
            PlayTrial(frame);
            return;
        }
        for (const TrialResult& r : start.results)
            if (better(r, best)) best = r;
        if (!best.died) break;
    }
    if (best.died)
        Say("frame " + std::to_string(frame) + ": every way ends the life, the longest after " +
            std::to_string(best.survived) + " frames");
    std::size_t keep = best.died ? std::min<std::size_t>(best.controls.size(), 4) : options_.commit;
    if (!best.died && actors::PushingBarrow == 1) keep = best.controls.size();
    for (std::size_t i = 0; i < keep && i < best.controls.size(); ++i) committed_.push_back(best.controls[i]);
    if (committed_.empty()) committed_.push_back({});
}

// Trials cost time: they are played only where something could end the life
// within a few seconds: an elf close by, a minecart on his floor, a lift shaft.
bool DangerNear() {
    const int x = actors::HeroX, y = actors::HeroY;
    for (const actors::elfs& elf : actors::ElfList)
        if (std::abs(elf.Xpos - x) < 260 && std::abs(elf.Ypos - y) < 160) return true;
    for (const world::carts& cart : world::CartList)
        if (std::abs(cart.ypos - y) < 48 && std::abs(cart.xpos - x) < 300) return true;
    for (const world::lifts& lift : world::LiftList)
        if (std::abs(lift.xpos - x) < 110) return true;
    return actors::Falling != 0 || actors::Hanging != 0 || actors::InCart != 0;
}

// Half a second of whatever: random held controls and presses of fire.
void Player::RandomBurst() {
    std::uniform_int_distribution<int> keys(0, 31), tap(0, 9);
    std::uint8_t held = static_cast<std::uint8_t>(keys(random_) & ~kFire);
    for (int i = 0; i < kBurstFrames; ++i) committed_.push_back({held, tap(random_) == 0});
}

void Player::Play(int frame) {
    if (committed_.empty() && options_.randomBursts && std::uniform_int_distribution<int>(0, 5)(random_) == 0)
        RandomBurst();
    if (committed_.empty() && !DangerNear()) {
        for (int i = 0; i < kSafeFrames; ++i) committed_.push_back(kFollowPlanner);
    }
    if (committed_.empty()) {
        Errand errand = planner_.CurrentErrand();
        if (errand != lastErrand_)
            Say("frame " + std::to_string(frame) + " level " + std::to_string(world::Level) + " errand " +
                std::to_string(static_cast<int>(errand)) + " at " + std::to_string(actors::HeroX) + "," +
                std::to_string(actors::HeroY));
        lastErrand_ = errand;
        if (frame / 1000 != lastReport_ / 1000)
            Say("frame " + std::to_string(frame) + " errand " + std::to_string(static_cast<int>(errand)) +
                " at " + std::to_string(actors::HeroX) + "," + std::to_string(actors::HeroY) + " speed " +
                std::to_string(actors::HeroSpeed) + " lives " + std::to_string(world::Lives));
        lastReport_ = frame;
        Decide(frame);
        if (InTrial()) return;
    }
    Controls c = committed_.front();
    committed_.pop_front();
    if (c == kFollowPlanner) c = planner_.Decide();
    Press(frame + 1, c);
}

void Player::OnFrame(int frame) {
    if (InTrial()) return PlayTrial(frame);
    if (over_ && frame + 1 >= endFrame_)
        throw platform::RunStopped{platform::RunStopped::Reason::FrameLimit, message_};
    if (over_) return;
    if (world::Dying != 0 && !dialogAnswered_) {
        // The life-lost dialog that follows waits for a key.
        ++livesLost_;
        Say("frame " + std::to_string(frame) + ": life lost at " + std::to_string(actors::HeroX) + "," +
            std::to_string(actors::HeroY));
        lines_.push_back("# a life lost");
        AddLine("idle tap Space");
        dialogAnswered_ = true;
        resync_ = true;
        committed_.clear();
        return;
    }
    if (!Backend().ScriptUsedUp()) return;  // a dialog's answer still to come
    dialogAnswered_ = false;
    if (!playing_) {
        if (actors::ItemList.empty()) return;  // not in a game yet
        playing_ = true;
    }
    if (world::GameState != world::kPlaying) {
        over_ = true;
        endFrame_ = frame + 1;
        message_ = "the game ended at level " + std::to_string(world::Level);
        return;
    }
    if (world::Level >= options_.lastLevel) {
        // Quit: Escape, then Y in the dialog; a minute of the menu follows.
        Press(frame + 1, {});
        AddLine("at " + std::to_string(frame + 1) + " tap Escape");
        AddLine("at " + std::to_string(frame + 1 + kQuitAnswerDelay) + " tap Y");
        endFrame_ = frame + 1 + kQuitAnswerDelay + kMenuFrames;
        over_ = quitting_ = true;
        message_ = "reached level " + std::to_string(world::Level);
        return;
    }
    if (actors::LevelDone != 0) {
        // So does the level-complete dialog.
        Say("frame " + std::to_string(frame) + ": level " + std::to_string(world::Level) + " done");
        lines_.push_back("# level " + std::to_string(world::Level) + " done");
        AddLine("idle tap Space");
        resync_ = true;
        committed_.clear();
        return;
    }
    Play(frame);
}

BotGame Player::Result() const {
    BotGame game;
    game.reached = quitting_;
    game.frames = endFrame_;
    game.livesLost = livesLost_;
    game.levelReached = world::Level;
    game.message = message_;
    std::ostringstream script;
    script << "# snatchkin-headless --seed " << options_.seed << " --frames " << endFrame_ << "\n";
    script << "# played by snatchkin-bot: level " << world::Level << " reached, " << livesLost_
           << " lives lost\n";
    script << kFrontEnd;
    for (const std::string& line : lines_) script << line << "\n";
    game.script = script.str();
    return game;
}

}  // namespace

BotGame PlayBotGame(const HeroMaps& maps, const BotOptions& options) {
    Player player(maps, options);
    shell::HeadlessRun run;
    run.seed = options.seed;
    run.script = kFrontEnd;
    run.frameLimit = options.frameLimit;
    run.draw = false;
    run.onFrame = [&](int frame) { player.OnFrame(frame); };
    shell::HeadlessResult result = shell::RunHeadless(run);
    // A trial copy whose game ended some other way (a wait no key answers)
    // must not go on as the real game.
    if (player.InTrial()) ::_exit(0);
    BotGame game = player.Result();
    if (result.end != shell::HeadlessResult::End::FrameLimit) game.message += "; " + result.message;
    if (!game.reached) game.frames = result.frames;
    return game;
}

HeroMaps BuildMaps() {
    HeroMaps maps;
    shell::HeadlessRun run;
    run.draw = false;
    run.program = [&] {
        for (const shell::Step& step : shell::StartUpSteps()) step.run();
        maps = ExploreMaps();
    };
    shell::RunHeadless(run);
    return maps;
}

}  // namespace bot
