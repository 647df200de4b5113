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
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "actors/hero.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "assets/asset_names.h"
#include "platform/headless_backend.h"
#include "platform/input_script.h"
#include "platform/platform.h"
#include "services/settings_values.h"
#include "tests/play/play_fixture.h"
#include "tests/play/play_run.h"
#include "tools/reach/distance_field.h"
#include "tools/reach/hero_map.h"
#include "world/game_progress.h"
#include "world/lifts.h"
#include "world/terrain.h"
#include "world/terrain_state.h"

namespace {

using reach::HeroMap;
using reach::Move;
using Place = reach::Spot;

constexpr int kEasy = 1;  // he keeps speed 3 whatever he carries
constexpr int kSpeed = 3;
constexpr int kLiftMargin = 25;  // frames a waiting lift must still wait for him to cross its cage
constexpr int kFrameLimit = 60000;
constexpr bool kWallStanding = true;
// The stop of a lift whose cage a hero at p touches with his feet on its
// floor, as the lifts' stop table has it; the lift's index and the stop's y.
struct LiftStop {
    std::size_t lift;
    int ypos;
};
std::optional<LiftStop> CageAt(Place p) {
    const auto taken = reach::CageTaking(p);
    if (!taken) return std::nullopt;
    const auto lift = static_cast<std::size_t>(taken->lift);
    return LiftStop{lift, world::LiftList[lift].Ystops[static_cast<std::size_t>(taken->stop)]};
}

// This player does not time the lifts. He reckons a step into a cage at the
// longest wait for it, and a lift to take him from where it takes him on to
// any of its stops at its pause and the travel, so that he takes a lift only
// where the ladders are much longer.
constexpr int kCageWait = 1000;
constexpr int kRideWait = 600;

// The map of his places from the level's start with the moves as this
// player reckons them.
HeroMap PlayersMap() {
    HeroMap map = reach::ExploreMap(kSpeed, kWallStanding, {reach::kLevelStart});
    for (std::size_t from = 0; from < map.spots.size(); ++from) {
        const Place p = map.spots[from];
        std::vector<reach::Edge> moves;
        for (reach::Edge e : map.edges[from]) {
            if (e.move == Move::Ride) continue;
            e.cost = CageAt(map.spots[static_cast<std::size_t>(e.to)]) && !CageAt(p) ? kCageWait : 1;
            moves.push_back(e);
        }
        if (const auto taken = reach::CageTaking(p))
            for (int k = 1; k <= world::LiftList[static_cast<std::size_t>(taken->lift)].stops; ++k) {
                const Place centred = reach::RideEnd(taken->lift, k);
                if (centred == p) continue;
                const int to = map.Find(centred.x, centred.y);
                if (to < 0) throw std::logic_error("a lift's stop is missing from the map");
                moves.push_back({Move::Ride, to, kRideWait + std::abs(centred.y - p.y), taken->lift});
            }
        map.edges[from] = std::move(moves);
    }
    map.IndexIncoming();
    return map;
}

// Frames from a place of the map to the goal, or nothing when there is no way.
std::optional<int> DistanceOf(const reach::DistanceField& field, Place p) {
    const int spot = field.map->Find(p.x, p.y);
    if (spot < 0 || field.distance[static_cast<std::size_t>(spot)] == reach::kFar) return std::nullopt;
    return field.distance[static_cast<std::size_t>(spot)];
}

// A first move on a quickest way from p, preferring the controls to a ride,
// and where it leads; nothing at the goal or with no way to it.
struct Step {
    Move move;
    Place to;
};
std::optional<Step> NextStep(const reach::DistanceField& field, Place p) {
    const std::optional<int> here = DistanceOf(field, p);
    if (!here || *here == 0) return std::nullopt;
    const HeroMap& map = *field.map;
    std::optional<Step> best;
    for (const reach::Edge& e : map.edges[static_cast<std::size_t>(map.Find(p.x, p.y))]) {
        const int there = field.distance[static_cast<std::size_t>(e.to)];
        if (there == reach::kFar || there + e.cost != *here) continue;
        if (!best || (best->move == Move::Ride && e.move != Move::Ride))
            best = Step{e.move, map.spots[static_cast<std::size_t>(e.to)]};
    }
    return best;
}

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
    const auto need = CageAt(to);
    if (!need) return true;
    const world::lifts& lift = world::LiftList[need->lift];
    const int margin = CageAt(here) ? 1 : kLiftMargin;
    return lift.ypos == need->ypos && lift.pause >= margin;
}

class LevelPlayer {
public:
    explicit LevelPlayer(const HeroMap& map) : map_(map) {}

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
        if (map_.Find(here.x, here.y) < 0) return GiveUp("he stands at a place the map does not know");
        if (!DistanceOf(distances_, here)) return GiveUp("no way from where he stands");
        if (aim == Aim::Handles && ReachesHandles(here)) return Fire();
        const auto step = NextStep(distances_, here);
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
                distances_ = reach::FieldTo(map_, TakesAPresent);
                break;
            case Aim::Barrow:
                distances_ = reach::FieldTo(map_, AtBarrowMouth);
                break;
            default:
                distances_ = reach::FieldTo(map_, BehindBarrow);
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

    const HeroMap& map_;
    Aim aim_ = Aim::None;
    std::vector<std::array<int, 3>> itemsWhenPlanned_;
    reach::DistanceField distances_;
    int firesAtGoal_ = 0;
};

TEST(FullLevel, EveryPresentIntoTheWheelbarrowThenPushedOutLeadsToLevelTwo) {
    play_test::StartUpForPlay();
    const HeroMap map = PlayersMap();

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
