// A whole level played in the real play loop through the five controls:
// every present picked up and carried to the wheelbarrow, then the
// wheelbarrow pushed out at the right end of the top floor, on to level 2.
//
// The test steers from the state after each frame: it chooses the controls
// for the next one and adds them to the run's script as a player's presses
// and releases of the default keys. Elves and minecarts are taken away; the
// lifts run as in any game and the hero waits for them. Nothing is drawn:
// play is the same, at the cost of its logic.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "actors/hero.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "assets/asset_names.h"
#include "platform/headless_backend.h"
#include "platform/input_script.h"
#include "platform/platform.h"
#include "services/settings_values.h"
#include "tests/items/hero_routes.h"
#include "tests/play/play_fixture.h"
#include "tests/play/play_run.h"
#include "world/game_progress.h"
#include "world/lifts.h"
#include "world/terrain.h"
#include "world/terrain_state.h"

namespace {

using items_test::Move;
using items_test::Place;
using items_test::RouteMap;

constexpr int kEasy = 1;  // he keeps speed 3 whatever he carries
constexpr int kSpeed = 3;
constexpr int kLiftMargin = 25;  // frames a waiting lift must still wait for him to cross its cage
constexpr int kFrameLimit = 60000;

struct Controls {
    bool right = false, left = false, up = false, down = false, fire = false;
};

// The script's next steps: the keys whose state changes, pressed or released
// in the next frame, and fire tapped.
class Keyboard {
public:
    void Play(int frame, const Controls& c) {
        const std::string at = "at " + std::to_string(frame + 1) + " ";
        const bool want[] = {c.right, c.left, c.up, c.down};
        for (int k = 0; k < 4; ++k)
            if (want[k] != held_[k]) {
                Add(at + (want[k] ? "press " : "release ") + kNames[k]);
                held_[k] = want[k];
            }
        if (c.fire) Add(at + "tap LCtrl");
    }

    // Answers a dialog that waits for a key.
    void AnswerDialog() { Add("idle tap Space"); }

private:
    static constexpr const char* kNames[] = {"Right", "Left", "Up", "Down"};

    static void Add(const std::string& line) {
        platform::InputScript parsed;
        std::string error;
        ASSERT_TRUE(platform::ParseInputScript(line, parsed, error)) << error;
        auto& backend = dynamic_cast<platform::HeadlessBackend&>(platform::CurrentBackend());
        for (const platform::ScriptStep& step : parsed.steps) backend.AddStep(step);
    }

    bool held_[4] = {};
};

Controls Hold(Move move) {
    Controls c;
    c.right = move == Move::Right;
    c.left = move == Move::Left;
    c.up = move == Move::Up;
    c.down = move == Move::Down;
    return c;
}

bool AtHandle(Place p) { return actors::AtHandle(p.x, p.y); }

bool TouchesBarrowHandles(Place p) {
    return actors::AtBarrowHandles(p.x, p.y, actors::BarrowX, actors::BarrowY);
}

// His standing picture touches the item's outline whichever way he faces.
bool Touches(Place p, const actors::items& item) {
    for (int dir : {actors::kFacingRight, actors::kFacingLeft, actors::kClimbing})
        if (!actors::TouchesItem(p.x, p.y, dir, item)) return false;
    return true;
}

// Where fire takes a present and nothing else: not at a handle, not at the
// wheelbarrow's handles, touching no other item.
bool TakesAPresent(Place p) {
    if (AtHandle(p) || TouchesBarrowHandles(p)) return false;
    int presents = 0, others = 0;
    for (const actors::items& item : actors::ItemList) {
        const bool touched = Touches(p, item);
        presents += touched && item.whichtype == actors::kPresent && item.falling == 0;
        others += touched && item.whichtype != actors::kPresent;
    }
    return presents > 0 && others == 0;
}

bool AtBarrowMouth(Place p) {
    return actors::AtBarrowMouth(p.x, p.y, actors::BarrowX, actors::BarrowY) && !AtHandle(p);
}

// Behind the wheelbarrow with room for one more step right towards it.
bool BehindBarrow(Place p) {
    return p.y == actors::BarrowY && p.x >= actors::BarrowX - 40 && p.x <= actors::BarrowX - 21 &&
           !AtHandle(p);
}

// Whether a step to `to` is safe now: a lift's cage must be there to step
// into, waiting long enough for him to cross it unless he is in it already.
bool CageReady(Place here, Place to) {
    const auto need = items_test::CageAt(to);
    if (!need) return true;
    const world::lifts& lift = world::LiftList[need->lift];
    const int margin = items_test::CageAt(here) ? 1 : kLiftMargin;
    return lift.ypos == need->ypos && lift.pause >= margin;
}

class LevelPlayer {
public:
    explicit LevelPlayer(const RouteMap& map) : map_(map) {}

    // The controls for the next frame, from the state after this one.
    Controls Next() {
        if (world::Lives != 3) return GiveUp("he lost a life");
        if (actors::RidingLift != 0) return {};
        if (actors::PushingBarrow == 1) return Push();
        const Aim aim = actors::Carried != 0       ? Aim::Barrow
                        : actors::PackagesLeft > 0 ? Aim::Present
                                                   : Aim::Handles;
        if (aim != aim_ || ItemsNow() != itemsWhenPlanned_) Plan(aim);
        const Place here{actors::HeroX, actors::HeroY};
        if (!map_.Knows(here)) return GiveUp("he stands at a place the routes do not know");
        if (!RouteMap::DistanceOf(here, distances_)) return GiveUp("no way from where he stands");
        if (aim == Aim::Handles && ReachesHandles(here)) return Fire();
        const auto step = map_.NextStep(here, distances_);
        if (!step) return AtGoal();
        if (step->move == Move::Ride || !CageReady(here, step->to)) return {};
        return Hold(step->move);
    }

    std::string failure;

private:
    enum class Aim { None, Present, Barrow, Handles };

    // Where the items lie: a plan holds until one is taken, dropped or lands.
    static std::vector<std::array<int, 3>> ItemsNow() {
        std::vector<std::array<int, 3>> now;
        for (const actors::items& item : actors::ItemList) now.push_back({item.x, item.y, item.falling});
        return now;
    }

    void Plan(Aim aim) {
        aim_ = aim;
        itemsWhenPlanned_ = ItemsNow();
        firesAtGoal_ = 0;
        switch (aim) {
            case Aim::Present:
                distances_ = map_.DistancesTo(TakesAPresent);
                break;
            case Aim::Barrow:
                distances_ = map_.DistancesTo(AtBarrowMouth);
                break;
            default:
                distances_ = map_.DistancesTo(BehindBarrow);
        }
    }

    // Facing right, his hands on the handles.
    static bool ReachesHandles(Place p) {
        return actors::HeroDir == actors::kFacingRight && p.y == actors::BarrowY && TouchesBarrowHandles(p) &&
               !AtHandle(p);
    }

    // Behind the wheelbarrow facing left, a step right turns him to it.
    Controls AtGoal() { return aim_ == Aim::Handles ? Hold(Move::Right) : Fire(); }

    Controls Fire() {
        if (++firesAtGoal_ > 3) return GiveUp("fire did nothing at the goal");
        Controls c;
        c.fire = true;
        return c;
    }

    Controls Push() {
        if (actors::HeroDir != 0) return GiveUp("pushing while facing left");
        const Place here{actors::HeroX, actors::HeroY};
        return CageReady(here, {here.x + kSpeed, here.y}) ? Hold(Move::Right) : Controls{};
    }

    Controls GiveUp(const std::string& why) {
        if (failure.empty())
            failure = why + " (" + std::to_string(actors::HeroX) + ", " + std::to_string(actors::HeroY) + ")";
        return {};
    }

    const RouteMap& map_;
    Aim aim_ = Aim::None;
    std::vector<std::array<int, 3>> itemsWhenPlanned_;
    RouteMap::Distances distances_;
    int firesAtGoal_ = 0;
};

TEST(FullLevel, EveryPresentIntoTheWheelbarrowThenPushedOutLeadsToLevelTwo) {
    play_test::StartUpForPlay();
    const RouteMap map = RouteMap::Explore({84, 656}, kSpeed);

    struct Seen {
        int deliveries = 0, levelOneScore = -1, lowestBonus = 4000;
        bool allCollected = false, pushedOut = false;
    } seen;
    LevelPlayer player(map);
    Keyboard keyboard;
    play_test::PlayRun run;
    run.setup = [] { services::Difficulty = kEasy; };
    run.frameLimit = kFrameLimit;
    run.draw = false;
    int lastScore = 0;
    run.onFrame = [&](int frame) {
        play_test::KeepHeroSafe();
        if (world::Level == 2) {
            if (seen.levelOneScore < 0) seen.levelOneScore = world::Score;
            world::GameState = world::kQuitToMenu;  // the level is done: end the game here
            return;
        }
        if (world::Score != lastScore) {
            ++seen.deliveries;
            lastScore = world::Score;
        }
        if (actors::PackagesLeft == 0 && actors::Carried == 0) seen.allCollected = true;
        seen.lowestBonus = std::min(seen.lowestBonus, world::Bonus);
        // Out of the level: the next frame opens the level-complete dialog.
        if (actors::PushingBarrow == 1 && actors::HeroX > 2010 && !seen.pushedOut) {
            seen.pushedOut = true;
            keyboard.AnswerDialog();
            return;
        }
        keyboard.Play(frame, player.Next());
        if (!player.failure.empty()) world::GameState = world::kQuitToMenu;
    };
    auto result = play_test::RunGame(run);
    ASSERT_EQ(player.failure, "") << "after " << seen.deliveries << " deliveries";
    EXPECT_EQ(result.end, shell::HeadlessResult::End::ProgramEnded) << result.message;
    EXPECT_EQ(seen.deliveries, 17);
    EXPECT_EQ(seen.levelOneScore, 17 * 250);
    EXPECT_TRUE(seen.allCollected);
    EXPECT_TRUE(seen.pushedOut);
    EXPECT_EQ(world::Lives, 3);
    EXPECT_GT(seen.lowestBonus, 0);
}

}  // namespace
