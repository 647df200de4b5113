// The bot's game: script steps added as it goes, by the rules of any script.
#include "tools/bot/bot_game.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "actors/hero_state.h"
#include "actors/items.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "shell/headless_run.h"
#include "shell/startup.h"
#include "tools/bot/elf_forecast.h"
#include "tools/bot/planner.h"
#include "tools/bot/replay.h"
#include "tools/bot/search.h"
#include "world/game_progress.h"

namespace bot {
namespace {

// The player's first screens: keep the name, PLAY, Easy (he keeps his pace
// with a load, so fewer elves meet him on the way), and a key for the story.
constexpr const char* kFrontEnd =
    "at 0 tap Enter\n"
    "at 10 tap Enter\n"
    "after 5 tap Left\n"
    "after 5 tap Enter\n"
    "idle tap Space\n";
constexpr int kQuitAnswerDelay = 30;  // frames of the quit dialog before Y
constexpr int kMenuFrames = 60;       // frames of the main menu after the game
constexpr int kBurstFrames = 30;
// Frames between checkpoints, and the frames without any progress after which
// a line counts as going nowhere.
constexpr int kCheckpointEvery = 240;
constexpr int kStuckFrames = 4500;
constexpr int kProgressEvery = 30;      // frames between looks at the progress
constexpr int kBonusFloor = 200;        // a time bonus this low loses the line
constexpr long kLostBeforeALife = 200;  // lines lost without getting further before a life is given up

// The default controls by bit, as the script names them.
constexpr struct {
    std::uint8_t bit;
    const char* name;
} kKeyNames[] = {{kLeft, "Left"}, {kRight, "Right"}, {kUp, "Up"}, {kDown, "Down"}, {kFire, "LCtrl"}};

// The ways on from a checkpoint, in the order they are tried: straight on,
// later (the elves and carts then stand elsewhere), for another present, or
// first off to one side for a while.
struct Way {
    int wait = 0;
    std::uint8_t held = 0;  // held while waiting
    bool otherPresent = false;
};
constexpr Way kWays[] = {{0, 0, false},   {40, 0, false},     {0, 0, true},       {120, 0, false},
                         {240, 0, false}, {60, kLeft, false}, {60, kRight, false}};

platform::HeadlessBackend& Backend() {
    return dynamic_cast<platform::HeadlessBackend&>(platform::CurrentBackend());
}

// A stage of a search: the game up to the end of a level, or to the menu.
struct Stage {
    bool won = false;
    bool quit = false;  // the game was quit to the menu: it is over
    int endFrame = 0;
    int livesLost = 0;
    int level = 1;
    std::vector<std::string> lines;  // the script after the front end

    std::string Serialized() const;
    static Stage Parse(const std::string& text);
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

std::string Stage::Serialized() const {
    return std::to_string(quit) + " " + std::to_string(endFrame) + " " + std::to_string(livesLost) + " " +
           std::to_string(level) + "\n" + Joined(lines);
}

Stage Stage::Parse(const std::string& text) {
    Stage stage;
    std::istringstream in(text);
    std::string head;
    std::getline(in, head);
    std::istringstream figures(head);
    figures >> stage.quit >> stage.endFrame >> stage.livesLost >> stage.level;
    stage.won = static_cast<bool>(figures);
    for (std::string line; std::getline(in, line);) stage.lines.push_back(line);
    return stage;
}

class Player {
public:
    // Plays on from a stage already won: its lines are the start of the script.
    Player(const HeroMaps& maps, const BotOptions& options, Search* search, const Stage& start)
        : maps_(maps),
          planner_(maps),
          options_(options),
          search_(search),
          random_(static_cast<unsigned>(options.seed)),
          lines_(start.lines),
          resync_(!start.lines.empty()),
          livesLost_(start.livesLost) {}

    void OnFrame(int frame);
    BotGame Result() const;
    // The game so far as a stage; `quit` once it was quit at the last level.
    Stage Won() const;

private:
    void AddLine(const std::string& line);
    void Press(int frame, Controls c);
    void Play(int frame);
    void Checkpoint(int frame);
    void WatchProgress(int frame);
    [[noreturn]] void LoseLine(int frame, int backTo, const std::string& why);
    bool LifeGiven() const;
    void Quit(int frame);
    void RandomBurst();
    void Say(const std::string& text) const {
        if (options_.verbose) std::cerr << text << "\n";
    }

    bool Foresee(int frame);

    const HeroMaps& maps_;
    Planner planner_;
    ElfForecast forecast_;
    BotOptions options_;
    Search* search_;       // null: no backtracking
    std::mt19937 random_;  // the soak's bursts only
    std::vector<std::string> lines_;
    std::uint8_t held_ = 0;  // what the script holds down now
    // After a dialog: its ClearKeys let go of everything, but steps still due
    // then were applied after it; say every key's state again.
    bool resync_ = false;
    std::deque<Controls> committed_;
    bool playing_ = false, quitting_ = false, over_ = false;
    bool dialogAnswered_ = false;  // the answer to the dialog of this death is in the script
    int endFrame_ = 0;
    int livesLost_ = 0;
    int nextCheckpoint_ = 0;
    std::int64_t bestProgress_ = 0;
    int progressFrame_ = -1;  // when the progress last rose; -1: not watched yet this level
    int lastBonus_ = 0;
    int deliveryFrame_ = 0;  // when the time bonus was last set back
    std::string message_ = "the game did not start";
    const bool trace_ = std::getenv("SNATCHKIN_BOT_TRACE") != nullptr;
    std::string lastExplain_;  // with the trace: what the planner saw the frame before
};

void Player::AddLine(const std::string& line) {
    platform::InputScript parsed;
    std::string error;
    if (!platform::ParseInputScript(line, parsed, error)) throw std::logic_error(error);
    for (const platform::ScriptStep& step : parsed.steps) Backend().AddStep(step);
    lines_.push_back(line);
}

// The changes from what is held now, applied at the frame's first input query.
void Player::Press(int frame, Controls c) {
    const std::string at = "at " + std::to_string(frame) + " ";
    for (const auto& key : kKeyNames) {
        bool want = (c.held & key.bit) != 0, have = (held_ & key.bit) != 0;
        // After a dialog every key is let go and a wanted one pressed afresh.
        if (resync_ || (have && !want)) AddLine(at + "release " + key.name);
        if (want && (resync_ || !have)) AddLine(at + "press " + key.name);
    }
    if (c.fireTap && !(c.held & kFire) && !(held_ & kFire)) AddLine(at + "tap LCtrl");
    held_ = c.held;
    resync_ = false;
}

// A copy is let go on each way in turn until one wins.
void Player::Checkpoint(int frame) {
    nextCheckpoint_ = frame + kCheckpointEvery;
    planner_.Prepare();
    if (frame > search_->Furthest())
        Say("frame " + std::to_string(frame) + ": furthest yet, " + std::to_string(planner_.ErrandsLeft()) +
            " errands left, " + std::to_string(world::Lives) + " lives");
    bool canSwap = planner_.CurrentErrand() == Errand::FetchPresent;
    std::vector<Way> ways;
    for (const Way& way : kWays)
        if (!way.otherPresent || canSwap) ways.push_back(way);
    int chosen = search_->Branch(frame, static_cast<int>(ways.size()));
    if (chosen == Search::kWon || chosen == Search::kLost)
        throw platform::RunStopped{platform::RunStopped::Reason::FrameLimit, "the search is over"};
    const Way& way = ways[static_cast<std::size_t>(chosen)];
    if (std::getenv("SNATCHKIN_BOT_TRACE"))
        Say("frame " + std::to_string(frame) + ": way " + std::to_string(chosen) + " at " +
            std::to_string(actors::HeroX) + "," + std::to_string(actors::HeroY));
    if (way.otherPresent) planner_.AvoidTarget();
    committed_.assign(static_cast<std::size_t>(way.wait), Controls{way.held, false});
}

// A line that has not come any nearer to winning the level for a long while
// (a lift that never comes, a present out of reach) is lost from where it
// last did.
void Player::WatchProgress(int frame) {
    if (frame % kProgressEvery != 0) return;
    std::int64_t progress = planner_.Progress();
    if (progressFrame_ < 0 || progress > bestProgress_) {
        bestProgress_ = progress;
        progressFrame_ = frame;
    }
    if (frame - progressFrame_ > kStuckFrames) {
        LoseLine(frame, progressFrame_,
                 "no progress since frame " + std::to_string(progressFrame_) + ", " + planner_.Explain());
    }
    // A delivery sets the time bonus back; one running out is a line that has
    // dawdled since the last delivery.
    if (world::Bonus > lastBonus_) deliveryFrame_ = frame;
    lastBonus_ = world::Bonus;
    if (world::Bonus <= kBonusFloor)
        LoseLine(frame, deliveryFrame_,
                 "the time bonus ran low since frame " + std::to_string(deliveryFrame_));
}

void Player::LoseLine(int frame, int backTo, const std::string& why) {
    Say("frame " + std::to_string(frame) + ": " + why);
    if (const char* folder = std::getenv("SNATCHKIN_BOT_LOSSES")) {
        // Each lost line as a script, to be looked at with snatchkin-headless --capture.
        std::ofstream(std::string(folder) + "/lost-" + std::to_string(frame) + "-" +
                      std::to_string(::getpid()) + ".txt")
            << Result().script;
    }
    search_->Lose(frame, backTo);
}

// A life is given up only where the search has lost many lines without
// getting further, and never the last.
bool Player::LifeGiven() const {
    return world::Lives > 1 && search_->LostSinceFurthest() >= kLostBeforeALife;
}

// Half a second of whatever: random held controls and presses of fire.
void Player::RandomBurst() {
    std::uniform_int_distribution<int> keys(0, 31), tap(0, 9);
    std::uint8_t held = static_cast<std::uint8_t>(keys(random_) & ~kFire);
    for (int i = 0; i < kBurstFrames; ++i) committed_.push_back({held, tap(random_) == 0});
}

// The elves' forecast, kept while he stands, walks or climbs (elsewhere his
// place cannot simply be moved out of their reach). True in the forecast copy.
bool Player::Foresee(int frame) {
    if (!options_.foresee) return false;
    if (!forecast_.Ready()) forecast_.FindHidingPlaces(maps_.For(3, true));
    planner_.Foresee(&forecast_, frame);
    if (actors::RidingLift != 0 || actors::InCart != 0 || actors::Hanging != 0 ||
        actors::HangPhase != actors::kNotHanging || actors::Falling != 0 || actors::PushingBarrow != 0 ||
        frame + 2 >= options_.frameLimit)
        return false;
    return forecast_.Keep(frame, [&] { Press(frame + 1, {}); });
}

void Player::Play(int frame) {
    if (Foresee(frame)) return;
    if (search_) {
        // While a lift carries him every way plays the same: wait till it lets go.
        if (frame >= nextCheckpoint_ && actors::RidingLift == 0) Checkpoint(frame);
        WatchProgress(frame);
    }
    if (committed_.empty() && options_.randomBursts && std::uniform_int_distribution<int>(0, 5)(random_) == 0)
        RandomBurst();
    if (trace_) lastExplain_ = planner_.Explain();
    if (trace_ && frame >= std::atoi(std::getenv("SNATCHKIN_BOT_TRACE")))
        Say("frame " + std::to_string(frame) + " pid " + std::to_string(::getpid()) + ": " + lastExplain_);
    Controls c;
    if (committed_.empty()) {
        c = planner_.Decide();
    } else {
        c = committed_.front();
        committed_.pop_front();
    }
    Press(frame + 1, c);
}

// Escape, then Y in the dialog; a second of the menu follows.
void Player::Quit(int frame) {
    Press(frame + 1, {});
    AddLine("at " + std::to_string(frame + 1) + " tap Escape");
    AddLine("at " + std::to_string(frame + 1 + kQuitAnswerDelay) + " tap Y");
    endFrame_ = frame + 1 + kQuitAnswerDelay + kMenuFrames;
    over_ = quitting_ = true;
    message_ = "reached level " + std::to_string(world::Level);
    if (search_ && search_->InCopy()) search_->Win(Won().Serialized());
}

void Player::OnFrame(int frame) {
    if (forecast_.Record(frame + 2 >= options_.frameLimit)) return;
    if (over_ && frame + 1 >= endFrame_)
        throw platform::RunStopped{platform::RunStopped::Reason::FrameLimit, message_};
    if (over_) return;
    if (search_ && search_->InCopy()) {
        bool dies = world::Dying != 0 || actors::Falling != 0;
        if ((dies && !dialogAnswered_ && !LifeGiven()) || frame + 2 >= options_.frameLimit)
            LoseLine(frame, frame,
                     "lost at " + std::to_string(actors::HeroX) + "," + std::to_string(actors::HeroY) + " (" +
                         lastExplain_ + ")");
    }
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
    if (world::Level >= options_.lastLevel) return Quit(frame);
    if (actors::LevelDone != 0) {
        // So does the level-complete dialog.
        Say("frame " + std::to_string(frame) + ": level " + std::to_string(world::Level) + " done");
        lines_.push_back("# level " + std::to_string(world::Level) + " done");
        AddLine("idle tap Space");
        // The search goes on from here in a stage of its own.
        if (search_ && search_->InCopy()) search_->Win(Won().Serialized());
        resync_ = true;
        committed_.clear();
        return;
    }
    Play(frame);
}

Stage Player::Won() const { return {true, quitting_, endFrame_, livesLost_, world::Level, lines_}; }

BotGame Finished(const BotOptions& options, const Stage& stage) {
    BotGame game;
    game.reached = stage.quit;
    game.frames = stage.endFrame;
    game.livesLost = stage.livesLost;
    game.levelReached = stage.level;
    game.message = "reached level " + std::to_string(stage.level);
    game.script = "# snatchkin-headless --seed " + std::to_string(options.seed) + " --frames " +
                  std::to_string(stage.endFrame) + "\n# played by snatchkin-bot: level " +
                  std::to_string(stage.level) + " reached, " + std::to_string(stage.livesLost) +
                  " lives lost\n" + kFrontEnd + Joined(stage.lines);
    return game;
}

BotGame Player::Result() const {
    BotGame game = Finished(options_, Won());
    game.message = message_;
    return game;
}

shell::HeadlessRun RunFor(Player& player, const BotOptions& options, const Stage& start) {
    shell::HeadlessRun run;
    run.seed = options.seed;
    run.script = std::string(kFrontEnd) + Joined(start.lines);
    run.frameLimit = options.frameLimit;
    run.draw = false;
    run.onFrame = [&player](int frame) { player.OnFrame(frame); };
    return run;
}

// The game so far, quit to the menu as the next level begins, and the dump
// its replay ends in: a kept game of its own, written while the search goes on.
void KeepLevel(const HeroMaps& maps, const BotOptions& options, const Stage& stage) {
    BotOptions quitting = options;
    quitting.lastLevel = stage.level + 1;
    Player player(maps, quitting, nullptr, stage);
    shell::RunHeadless(RunFor(player, quitting, stage));
    BotGame game = player.Result();
    Replay replay = ReplayScript(game.script);
    const std::string path = options.levelsPrefix + ".level" + std::to_string(stage.level);
    std::ofstream(path + ".txt") << game.script;
    std::ofstream(path + ".dump") << replay.dump;
}

// The stage a kept level's script ends with: its lines up to the answer to
// the last level-complete dialog, before the quit. Throws on a script the bot
// did not write for this seed.
Stage ResumedStage(const std::string& script, const BotOptions& options) {
    const std::string head = "# snatchkin-headless --seed " + std::to_string(options.seed) + " ";
    std::istringstream in(script);
    std::string line, played;
    std::getline(in, line);
    std::getline(in, played);
    if (!line.starts_with(head))
        throw std::runtime_error("not a game of seed " + std::to_string(options.seed));
    std::string front;
    for (int i = 0; i < 5 && std::getline(in, line);) front += line + "\n", ++i;
    if (front != kFrontEnd) throw std::runtime_error("not a game the bot began");
    Stage stage;
    std::vector<std::string> lines;
    std::size_t kept = 0;
    while (std::getline(in, line)) {
        int level = 0, at = 0;
        if (options.resumeAt >= 0 && std::sscanf(line.c_str(), "at %d", &at) == 1 && at > options.resumeAt)
            break;
        lines.push_back(line);
        if (std::sscanf(line.c_str(), "# level %d done", &level) == 1) {
            stage.level = level;
            kept = lines.size() + 1;  // with the dialog's answer
        }
    }
    if (options.resumeAt >= 0) kept = lines.size();  // nothing pressed after that frame
    if (kept == 0 || kept > lines.size()) throw std::runtime_error("no level is won in it");
    lines.resize(kept);
    stage.lines = std::move(lines);
    stage.won = true;
    std::sscanf(played.c_str(), "# played by snatchkin-bot: level %*d reached, %d", &stage.livesLost);
    return stage;
}

// Level by level: each level's winning line is the start of the next one's
// search, so the checkpoints waiting at any time are those of one level.
BotGame Searched(const HeroMaps& maps, const BotOptions& options) {
    Stage stage = options.resume.empty() ? Stage{} : ResumedStage(options.resume, options);
    long copies = 0;
    for (;;) {
        Search search(options.budget, kCheckpointEvery);
        Player player(maps, options, &search, stage);
        shell::RunHeadless(RunFor(player, options, stage));
        // A copy whose game ended some other way (a wait no key answers) has lost.
        if (search.InCopy()) search.Lose(0, -1);
        copies += search.CopiesStarted();
        Stage next = Stage::Parse(search.Result());
        // A stage that begins at the last level is quit before any checkpoint,
        // by the root itself: no copy says it won.
        if (!next.won && player.Won().quit) next = player.Won();
        if (!next.won) {
            BotGame game = Finished(options, stage);
            game.reached = false;
            game.message = "no line of play won level " + std::to_string(stage.level);
            game.copies = copies;
            return game;
        }
        stage = std::move(next);
        // The level before the last is kept as the whole game instead: the same script.
        if (!options.levelsPrefix.empty() && !stage.quit && stage.level + 1 < options.lastLevel)
            KeepLevel(maps, options, stage);
        if (stage.quit) {
            BotGame game = Finished(options, stage);
            game.copies = copies;
            return game;
        }
    }
}

}  // namespace

BotGame PlayBotGame(const HeroMaps& maps, const BotOptions& options) {
    if (options.search) return Searched(maps, options);
    Player player(maps, options, nullptr, {});
    shell::HeadlessResult result = shell::RunHeadless(RunFor(player, options, {}));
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
        shell::RunSteps(shell::StartUpSteps());
        maps = ExploreMaps();
    };
    shell::RunHeadless(run);
    return maps;
}

}  // namespace bot
