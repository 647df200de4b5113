// The bot's choice of errand and his way to it, step by step.
#include "tools/bot/planner.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "actors/elves.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "actors/lift_rides.h"
#include "world/game_progress.h"
#include "world/lifts.h"
#include "world/terrain.h"
#include "world/terrain_state.h"

namespace bot {
namespace {

constexpr int kRouteEvery = 60;    // frames a way chosen by the lifts' times is kept
constexpr int kUnservedMost = 4;   // moves left out of one way at the most
constexpr int kCornerLook = 900;   // frames along his way looked at for a wait at a shaft
constexpr int kCornerMargin = 90;  // pixels and frames to spare between an elf and him there
constexpr int kCornerSlack = 24;   // pixels round him an elf foreseen counts as reaching him
constexpr int kKeepAway = 300;       // frames a shaft found a trap is kept away from
constexpr int kShaftReach = 40;      // HeroX this far left of a cage's edge: he is about to step on it
constexpr int kPullReach = 28;       // HeroX this far right of a cage's left edge, facing left: the same
constexpr int kEarlySlack = 12;      // frames he may wait at a shaft for a cage he walks to
constexpr int kClearWayFrames = 60;  // frames a clear way is followed before it is looked for again
constexpr int kBarrowClear = 90;     // frames clear of elves he wants, at or with the wheelbarrow
constexpr int kLetGoClear = 240;     // frames standing below a handle must be safe before he lets go
constexpr int kBarrowWidth = 64;
constexpr int kHaulSlack = 8;  // pixels past its place a hauled wheelbarrow may stand (his turn to let go)
// Frames the graph may reckon from a hauled wheelbarrow to any present left:
// about one shaft's crossing. The time bonus is for each errand, so a
// wheelbarrow that leaves one present two shafts away is not hauled yet.
constexpr int kHaulFetchMost = 1200;

// Facing either way, a press of fire here takes that item.
bool PicksUp(Spot s, int item) { return !AtHandle(s) && PickedUp(s, 0) == item && PickedUp(s, 1) == item; }

bool Near(const actors::items& a, const actors::items& b) {
    return std::abs(a.x - b.x) < 80 && std::abs(a.y - b.y) < 80;
}

std::uint8_t KeyOf(Move move) {
    switch (move) {
        case Move::Right:
            return kRight;
        case Move::Left:
            return kLeft;
        case Move::Up:
            return kUp;
        case Move::Down:
            return kDown;
        case Move::Ride:
            return 0;
    }
    return 0;
}

// An elf on the floor of `at` that could walk up to him there within
// `frames`: elves turn at junctions, so any within reach counts.
bool ElfWithinReach(const std::vector<ElfPlace>& elves, Spot at, int frames) {
    for (const ElfPlace& elf : elves)
        if (std::abs(elf.y - at.y) < 40 && std::abs(elf.x - at.x) < frames + kCornerMargin) return true;
    return false;
}

// Whether a cage passing his floor would take him on standing there as he
// faces: his probe strip touches its column. Beside the shaft, facing it,
// counts too.
bool CageTakes(Spot s) {
    for (const world::lifts& lift : world::LiftList) {
        const int cageY = s.y + 64 - actors::kCageFloorRow;  // a cage with its floor at his feet
        const bool passes = cageY >= lift.Ystops[1] && cageY <= lift.Ystops[static_cast<std::size_t>(lift.stops)];
        if (passes && actors::BoardingProbeTouches(s.x, s.y, actors::HeroDir, lift.xpos, cageY)) return true;
    }
    return false;
}

// Walking the wheelbarrow along the top floor (pushing it east, pulling it
// west) he crosses the shafts on the cage, which must stand at the top for
// the whole crossing: a cage that moves off takes him and he lets go, and
// with no cage he falls. Before each shaft he waits for it.
bool CrossingOn(bool east) {
    const int step = east ? actors::HeroSpeed : -actors::HeroSpeed;
    for (const world::lifts& lift : world::LiftList) {
        // Where his next step would put him on the cage.
        const int edge = east ? lift.xpos - kShaftReach : lift.xpos + kPullReach;
        const bool entering = east ? actors::HeroX < edge && actors::HeroX + step >= edge
                                   : actors::HeroX > edge && actors::HeroX + step <= edge;
        if (entering && (lift.ypos != lift.Ystops[1] || lift.pause < kCrossingFrames)) return false;
    }
    return true;
}

// Where on the top floor letting go of the wheelbarrow would do something
// else: fire there grabs a handle or picks up what lies about.
std::vector<int> Busy(const HeroMap& map, const std::vector<int>& topFloor) {
    std::vector<int> xs;
    for (int spot : topFloor) {
        Spot s = map.spots[static_cast<std::size_t>(spot)];
        if (AtHandle(s) || PickedUp(s, 0) >= 0 || PickedUp(s, 1) >= 0) xs.push_back(s.x);
    }
    return xs;
}

std::int64_t PositionKey(const actors::items& it) { return static_cast<std::int64_t>(it.y) * 4096 + it.x; }

}  // namespace

const HeroMap& Planner::CurrentMap() const {
    return maps_.For(actors::HeroSpeed == 3 ? 3 : 2, actors::WallStrength > 0);
}

int Planner::CurrentSpot(const HeroMap& map) const { return map.Find(actors::HeroX, actors::HeroY); }

// A present that only the graph with the wall down reaches lies in the storeroom.
bool Planner::OnlyBehindWall(int itemX, int itemY) {
    std::int64_t key = static_cast<std::int64_t>(itemY) * 4096 + itemX;
    auto known = behindWall_.find(key);
    if (known != behindWall_.end()) return known->second;
    // A graph also holds places found only at the other speed, and a few of
    // those lie in the storeroom: what counts is a way there from the start.
    auto reaches = [&](const HeroMap& map) {
        actors::items item;
        item.x = itemX;
        item.y = itemY;
        DistanceField field =
            FieldTo(map, [&](Spot s) { return actors::TouchesItem(s.x, s.y, actors::kFacingRight, item); });
        const int start = map.Find(reach::kLevelStart.x, reach::kLevelStart.y);
        return field.distance[static_cast<std::size_t>(start)] != kFar;
    };
    bool behind = !reaches(maps_.For(3, true)) && reaches(maps_.For(3, false));
    behindWall_[key] = behind;
    return behind;
}

bool Planner::WallNeeded() {
    if (actors::WallStrength <= 0) return false;
    for (const actors::items& it : actors::ItemList)
        if (it.whichtype == actors::kPresent && it.falling == 0 && OnlyBehindWall(it.x, it.y)) return true;
    return false;
}

// Where to haul the wheelbarrow west of the shafts: the place on the top
// floor from which the presents left are fetched quickest in all, if going
// there and back from it, with the haul, beats going from where it stands.
// Looked at again as presents go; once chosen it holds for the level. -1:
// it stays.
int Planner::HaulTarget() {
    std::vector<int> presents;
    for (std::size_t i = 0; i < actors::ItemList.size(); ++i)
        if (WayOf(Errand::FetchPresent).fetches(actors::ItemList[i])) presents.push_back(static_cast<int>(i));
    const int count = static_cast<int>(presents.size());
    if (haulLevel_ == world::Level && (haulTo_ >= 0 || haulLooked_ == count)) return haulTo_;
    haulLevel_ = world::Level;
    haulLooked_ = count;
    haulTo_ = -1;
    int west = std::numeric_limits<int>::max();
    for (const world::lifts& lift : world::LiftList) west = std::min(west, lift.xpos);
    const HeroMap& map = maps_.For(3, actors::WallStrength > 0);
    const int here = CurrentSpot(map), standing = map.Find(actors::BarrowX, actors::BarrowY);
    if (presents.empty() || actors::BarrowX + kBarrowWidth <= west || here < 0 || standing < 0) return -1;
    const int toHandles = FieldFor(Errand::TakeBarrow, map).distance[static_cast<std::size_t>(here)];
    if (toHandles == kFar) return -1;
    // The frames to fetch every present from there, or -1 where one lies further than `most`.
    auto fetching = [&](int spot, int most) {
        std::int64_t total = 0;
        for (int item : presents) {
            int d = ItemField(item, map).distance[static_cast<std::size_t>(spot)];
            if (d > most) return std::int64_t{-1};
            total += d;
        }
        return total;
    };
    std::vector<int> topFloor;
    for (std::size_t s = 0; s < map.spots.size(); ++s)
        if (map.spots[s].y == actors::BarrowY) topFloor.push_back(static_cast<int>(s));
    const std::vector<int> busy = Busy(map, topFloor);
    const std::int64_t fromHere = fetching(standing, kFar - 1);
    std::int64_t best = fromHere < 0 ? std::numeric_limits<std::int64_t>::max() : 2 * fromHere;
    for (int spot : topFloor) {
        const int x = map.spots[static_cast<std::size_t>(spot)].x;
        if (x + kBarrowWidth > west) continue;
        // He lets go standing left of it, facing right.
        if (std::any_of(busy.begin(), busy.end(), [x](int b) { return b >= x - 40 && b <= x + 16; })) continue;
        const std::int64_t fetch = fetching(spot, kHaulFetchMost);
        if (fetch < 0) continue;
        std::int64_t cost = 2 * fetch + toHandles + (actors::BarrowX - x) / 3;
        for (std::size_t l = 0; l < world::LiftList.size(); ++l)
            if (world::LiftList[l].xpos > x) cost += BoardingWait(static_cast<int>(l));
        if (cost < best) {
            best = cost;
            haulTo_ = x;
        }
    }
    return haulTo_;
}

bool Planner::HaulNeeded() {
    if (Count(actors::kPresent) == 0) return false;
    const int to = HaulTarget();
    return to >= 0 && actors::BarrowX > to + kHaulSlack;
}

// Pushing the wheelbarrow out east, crossing the shafts on the cages. It is
// let go of while an elf is about to come by: he gets out of its way and
// comes back for it.
Controls Planner::PushOut() {
    if (!SafeHere(kBarrowClear)) return {0, true};
    return CrossingOn(true) ? Controls{kRight, false} : Controls{};
}

// Pulling the wheelbarrow west, crossing the shafts as when pushing it; let
// go of at its place, or while an elf is about to come by.
Controls Planner::Haul() {
    const int to = HaulTarget();
    const bool pull = to >= 0 && actors::BarrowX > to + (actors::HeroDir == actors::kFacingRight ? kHaulSlack : 0);
    if (pull && SafeHere(kBarrowClear)) return CrossingOn(false) ? Controls{kLeft, false} : Controls{};
    // His handle box counts only facing right.
    return actors::HeroDir == actors::kFacingRight ? Controls{0, true} : Controls{kRight, false};
}

Errand Planner::CurrentErrand() {
    if (world::Dying != 0 || actors::LevelDone != 0) return Errand::None;
    if (actors::PushingBarrow == 1) return Count(actors::kPresent) > 0 ? Errand::Haul : Errand::Push;
    if (actors::Carried == actors::kPresent || actors::Carried == actors::kBigPresent) return Errand::Deliver;
    if (actors::Carried == actors::kAxe) return WallNeeded() ? Errand::Chop : Errand::DropAxe;
    if (HaulNeeded()) return Errand::Haul;
    if (WallNeeded()) return Errand::FetchAxe;
    return Count(actors::kPresent) > 0 ? Errand::FetchPresent : Errand::TakeBarrow;
}

// Fields depend on the errand, the graph and where the items and the
// wheelbarrow lie; a level keeps the ones it has made.
void Planner::ForgetOtherLevels() {
    if (fieldsLevel_ == world::Level) return;
    fields_.clear();
    fieldsLevel_ = world::Level;
}

// The field of one item: where fire takes it. What fire takes depends on the
// items lying close by and their order in the list, so they are in the key.
const DistanceField& Planner::ItemField(int item, const HeroMap& map) {
    ForgetOtherLevels();
    const actors::items& it = actors::ItemList[static_cast<std::size_t>(item)];
    std::string key =
        "item/" + std::to_string(map.speed) + (map.wallStands ? "w" : "o") + "/" + without_.Key();
    for (std::size_t i = 0; i < actors::ItemList.size(); ++i) {
        const actors::items& other = actors::ItemList[i];
        if (!Near(it, other)) continue;
        key += ";" + std::to_string(other.x) + "," + std::to_string(other.y) +
               (static_cast<int>(i) == item ? "*" : "") + (other.falling ? "f" : "");
    }
    auto found = fields_.find(key);
    if (found != fields_.end()) return found->second;
    return fields_
        .emplace(key, FieldTo(
                          map, [item](Spot s) { return PicksUp(s, item); }, without_))
        .first->second;
}

// The wanted item nearest to him on his graph, -1 for none within reach.
int Planner::NearestItem(Errand errand, const HeroMap& map, int spot) {
    if (actors::Carried != actors::kNoLoad) {
        avoided_.clear();
        chosen_ = -1;
    }
    if (errand == Errand::FetchPresent && chosen_ >= 0)
        for (std::size_t i = 0; i < actors::ItemList.size(); ++i)
            if (PositionKey(actors::ItemList[i]) == chosen_ && WayOf(errand).fetches(actors::ItemList[i]) &&
                std::find(avoided_.begin(), avoided_.end(), chosen_) == avoided_.end())
                return static_cast<int>(i);
    int best = -1, bestDistance = kFar;
    for (std::size_t i = 0; i < actors::ItemList.size(); ++i) {
        if (!WayOf(errand).fetches(actors::ItemList[i])) continue;
        if (std::find(avoided_.begin(), avoided_.end(), PositionKey(actors::ItemList[i])) != avoided_.end())
            continue;
        int d = ItemField(static_cast<int>(i), map).distance[static_cast<std::size_t>(spot)];
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    // Presents left for now are fetched once no other is left.
    if (best < 0 && !avoided_.empty()) {
        avoided_.clear();
        return NearestItem(errand, map, spot);
    }
    return best;
}

const DistanceField& Planner::FieldAt(Errand errand, const HeroMap& map, int spot) {
    if (WayOf(errand).fetches) {
        int item = NearestItem(errand, map, spot);
        if (item >= 0) return ItemField(item, map);
        return noField_;
    }
    return FieldFor(errand, map);
}

bool Planner::AvoidTarget() {
    if (CurrentErrand() != Errand::FetchPresent) return false;
    const HeroMap& map = CurrentMap();
    int spot = CurrentSpot(map);
    int item = spot < 0 ? -1 : NearestItem(Errand::FetchPresent, map, spot);
    if (item < 0) return false;
    avoided_.push_back(PositionKey(actors::ItemList[static_cast<std::size_t>(item)]));
    // Leaving every present is no errand at all.
    if (NearestItem(Errand::FetchPresent, map, spot) >= 0) return true;
    avoided_.pop_back();
    return false;
}

void Planner::Prepare() {
    ForgetOtherLevels();
    for (bool wall : {true, false}) {
        if (!wall && actors::WallStrength > 0) continue;
        const HeroMap& empty = maps_.For(3, wall);
        for (std::size_t i = 0; i < actors::ItemList.size(); ++i)
            if (WayOf(Errand::FetchPresent).fetches(actors::ItemList[i]) ||
                WayOf(Errand::FetchAxe).fetches(actors::ItemList[i]))
                ItemField(static_cast<int>(i), empty);
        FieldFor(Errand::TakeBarrow, empty);
        FieldFor(Errand::Deliver, maps_.For(2, wall));
        if (wall) FieldFor(Errand::Chop, maps_.For(2, wall));
    }
}

// The field of an errand aimed at a place.
const DistanceField& Planner::FieldFor(Errand errand, const HeroMap& map) {
    ForgetOtherLevels();
    const ErrandWay& way = WayOf(errand);
    if (!way.place) return noField_;
    std::string key = std::to_string(static_cast<int>(errand)) + "/" + std::to_string(map.speed) +
                      (map.wallStands ? "w" : "o") + "/" + std::to_string(actors::BarrowX) + "/" +
                      without_.Key();
    if (way.placeByItems)
        for (const actors::items& it : actors::ItemList)
            key += ";" + std::to_string(it.x) + "," + std::to_string(it.y) + "," + std::to_string(it.falling);
    auto found = fields_.find(key);
    if (found != fields_.end()) return found->second;
    return fields_.emplace(key, FieldTo(map, way.place, without_)).first->second;
}

// One step down the field, a step onto a cage costing the wait for it;
// standing still where that wait is the shortest way.
Controls Planner::StepAlong(const DistanceField& field, int spot) {
    const HeroMap& map = *field.map;
    const Edge* best = nullptr;
    std::int64_t bestCost = kFar;
    int bestWait = 0;
    for (const Edge& e : map.edges[static_cast<std::size_t>(spot)]) {
        int d = field.distance[static_cast<std::size_t>(e.to)];
        if (d == kFar) continue;
        int wait = e.lift >= 0 ? timer_.Wait(map, e, true, Staying(field, e)) : 0;
        // The wait the graph reckons with gives way to the wait as it stands.
        int reckoned = Reckoned(e);
        std::int64_t cost = static_cast<std::int64_t>(d) + e.cost - reckoned + wait;
        if (cost < bestCost) {
            bestCost = cost;
            best = &e;
            bestWait = wait;
        }
    }
    standFor_ = Hazards::kAhead;
    if (!best) return {};
    standFor_ = bestWait;
    bool waits = bestWait > 0 || best->move == Move::Ride;
    if (waits && timer_.CarriedIntoDanger(map, spot, bestWait + 1)) {
        // Off the cage's floor: the step, possible now, furthest from its middle.
        const Edge* off = nullptr;
        int offAway = -1;
        for (const Edge& e : map.edges[static_cast<std::size_t>(spot)]) {
            if (e.move == Move::Ride || (e.lift >= 0 && timer_.Wait(map, e) > 0)) continue;
            int away = 0;
            for (const world::lifts& lift : world::LiftList)
                away =
                    std::max(away, std::abs(map.spots[static_cast<std::size_t>(e.to)].x + 32 - lift.center) -
                                       std::abs(actors::HeroX + 32 - lift.center));
            if (away > offAway) {
                off = &e;
                offAway = away;
            }
        }
        if (off) return {KeyOf(off->move), false};
    }
    if (best->move == Move::Ride) {
        // The cage takes him on only where his probe strip, facing his way,
        // touches it: beside the shaft he may have to turn to it.
        const world::lifts& lift = world::LiftList[static_cast<std::size_t>(best->lift)];
        const int cageY = actors::HeroY + 64 - actors::kCageFloorRow;  // its floor at his feet
        if (!actors::CageTakesHero(lift, cageY, actors::HeroX, actors::HeroY, actors::HeroDir))
            return {actors::HeroX + 32 < lift.center ? kRight : kLeft, false};
    }
    if (waits) return {};
    return {KeyOf(best->move), false};
}

// Where the way on runs into a minecart or an elf within the next seconds,
// a way clear of them instead.
Controls Planner::Dodge(Controls planned, const DistanceField& field, int spot) {
    Hazards hazards = Hazards::Now(forecast_, frame_, contacts_);
    // Standing, he waits for a lift to come; walking, he follows the field.
    int needed = std::min(Hazards::kAhead, standFor_ + kCrossingFrames);
    std::vector<HeroPlace> way{{field.map->spots[static_cast<std::size_t>(spot)], actors::HeroDir}};
    if (planned.held) way = timer_.Following(field, spot, needed);
    if (hazards.SafeFrames(way) >= needed) {
        clearWay_.clear();
        return planned;
    }
    if (clearWay_.empty() || clearWay_.front().from != spot || ++clearWayAge_ > kClearWayFrames) {
        std::vector<WayStep> way = ClearWay(field, spot, hazards, wayMarks_);
        clearWay_.assign(way.begin(), way.end());
        clearWayAge_ = 0;
    }
    if (clearWay_.empty()) return planned;
    WayStep step = clearWay_.front();
    clearWay_.pop_front();
    if (step.grab) {
        clearWay_.clear();
        return {0, true};
    }
    return {KeyOf(step.move), false};
}

Controls Planner::ActAtTarget(Errand errand, const HeroMap& map, int spot) {
    const ErrandWay& way = WayOf(errand);
    return way.act(map.spots[static_cast<std::size_t>(spot)], way.fetches ? NearestItem(errand, map, spot) : -1);
}

// Whether an elf could come up to him waiting at `at` from `arrive` to
// `leave` frames from now: exactly as far as the elves are foreseen, roughly
// after that.
bool Planner::ElfCouldCorner(Spot at, int arrive, int leave) const {
    int seen = 0;
    for (int t = 1; forecast_ && t <= leave; ++t) {
        const std::vector<ElfPlace>& elves = forecast_->At(frame_, t);
        if (elves.empty()) break;
        seen = t;
        if (t < arrive) continue;
        for (const ElfPlace& elf : elves)
            if (elf.picture >= 0 && std::abs(elf.x - at.x) < 64 + kCornerSlack && std::abs(elf.y - at.y) < 48)
                return true;
    }
    if (seen >= leave) return false;
    if (seen > 0) return ElfWithinReach(forecast_->At(frame_, seen), at, leave - seen);
    std::vector<ElfPlace> now;
    for (const actors::elfs& elf : actors::ElfList) now.push_back({elf.Xpos, elf.Ypos, 0});
    return ElfWithinReach(now, at, leave);
}

// A lift on his way where an elf could corner him while he waits for it, at
// its shaft or in its cage at a stop (the top floor's elves walk through the
// cage there); -1 where there is none.
int Planner::CorneringLift(const DistanceField& field, int spot) {
    const HeroMap& map = *field.map;
    for (int t = 0; t < kCornerLook && field.distance[static_cast<std::size_t>(spot)] > 0;) {
        const Edge* best = BestStep(field, spot);
        if (!best) return -1;
        if (best->lift < 0) {
            t += best->cost;
        } else {
            Spot at = map.spots[static_cast<std::size_t>(spot)];
            int wait = timer_.WaitAfter(map, *best, at.y, t, false, false);
            if (wait == kFar) return -1;
            if (ElfCouldCorner(at, t, t + wait)) return best->lift;
            t += wait + (best->move == Move::Ride ? best->cost - kRideWait : 1);
        }
        spot = best->to;
    }
    return -1;
}

// Whether he should stand back rather than walk on now: the first lift on
// his way would keep him waiting at its shaft, a dead end, often, that the
// elves walk into. Leaving later, he meets the cage as it comes.
bool Planner::EarlyForLift(const DistanceField& field, int spot) {
    const HeroMap& map = *field.map;
    const int start = spot;
    for (int t = 0; t < kCornerLook && field.distance[static_cast<std::size_t>(spot)] > 0;) {
        const Edge* best = BestStep(field, spot);
        if (!best) return false;
        if (best->lift < 0) {
            t += best->cost;
            spot = best->to;
            continue;
        }
        if (t == 0) return false;  // at the shaft already: the wait is there
        if (CageTakes(map.spots[static_cast<std::size_t>(start)])) return false;  // standing, he would be carried off
        Spot at = map.spots[static_cast<std::size_t>(spot)];
        int wait = timer_.WaitAfter(map, *best, at.y, t, true, Staying(field, *best));
        if (wait == kFar || wait <= kEarlySlack) return false;
        standFor_ = wait - kEarlySlack;
        holdLift_ = best->lift;
        holdReckoned_ = Reckoned(*best);
        return true;
    }
    return false;
}

// His way, round a shaft where an elf could corner him while he waits, when
// there is another way.
const DistanceField& Planner::AvoidingCorners(Errand errand, const HeroMap& map, int spot) {
    const DistanceField& field = Quickest(errand, map, spot);
    if (field.Empty() || field.distance[static_cast<std::size_t>(spot)] == kFar) return field;
    // Once a shaft is found a trap he keeps away from it a while: going back
    // as soon as the elf looks far enough would only take him to and fro.
    if (keepAwayFrames_ > 0) {
        --keepAwayFrames_;
    } else {
        keepAwayLift_ = CorneringLift(field, spot);
        if (keepAwayLift_ >= 0) keepAwayFrames_ = kKeepAway;
    }
    if (keepAwayLift_ < 0) return field;
    return Around(errand, map, spot, routeLifts_ | 1u << keepAwayLift_);
}

// Of the errand's field and the fields round each lift, the one that gets him
// there first with the lifts timed as they will come: the graphs reckon
// every wait alike, but a lift may be a whole round away, or not clear of a
// minecart for many rounds. Chosen again now and then.
const DistanceField& Planner::Quickest(Errand errand, const HeroMap& map, int spot) {
    if (routeFrames_ > 0 && routeErrand_ == errand) {
        --routeFrames_;
        return Routed(errand, map, spot);
    }
    routeFrames_ = kRouteEvery;
    routeErrand_ = errand;
    routeLifts_ = 0;
    without_.moves.clear();
    if (errand == Errand::FetchPresent) {
        chosen_ = -1;
        int item = QuickestItem(map, spot);
        if (item >= 0) chosen_ = PositionKey(actors::ItemList[static_cast<std::size_t>(item)]);
    }
    auto reaches = [&](const DistanceField& f) {
        return !f.Empty() && f.distance[static_cast<std::size_t>(spot)] != kFar;
    };
    // A move no lift will serve for rounds (a ride ending where a minecart
    // comes by every time the cage waits there) is left out while another
    // way leads there.
    int best = kFar;
    for (int i = 0; i < kUnservedMost && reaches(FieldAt(errand, map, spot)); ++i) {
        Without::Move unserved{-1, -1};
        best = timer_.Arrival(FieldAt(errand, map, spot), spot, &unserved);
        if (best != kFar || unserved.to < 0) break;
        without_.moves.push_back(unserved);
    }
    if (!without_.moves.empty() && !reaches(FieldAt(errand, map, spot))) without_.moves.pop_back();
    const DistanceField& field = FieldAt(errand, map, spot);
    if (!reaches(field)) return field;
    for (unsigned lifts = 1; lifts < 1u << world::LiftList.size(); ++lifts) {
        const DistanceField& around = Around(errand, map, spot, lifts);
        if (&around == &field) continue;
        int t = timer_.Arrival(around, spot);
        if (t < best) {
            best = t;
            routeLifts_ = lifts;
        }
    }
    return Routed(errand, map, spot);
}

// The present he fetches and brings back first, each way on the lifts or
// round them, timed with the lifts as they will come: the time bonus is for
// the whole errand, and a present a lift's round away may not be worth it
// yet. -1 where none can be timed.
int Planner::QuickestItem(const HeroMap& map, int spot) {
    const DistanceField& deliver = FieldFor(Errand::Deliver, map);
    int best = -1, bestTime = kFar;
    for (std::size_t i = 0; i < actors::ItemList.size(); ++i) {
        const std::int64_t key = PositionKey(actors::ItemList[i]);
        if (!WayOf(Errand::FetchPresent).fetches(actors::ItemList[i]) ||
            std::find(avoided_.begin(), avoided_.end(), key) != avoided_.end())
            continue;
        for (unsigned lifts = 0; lifts < 1u << world::LiftList.size(); ++lifts) {
            without_.lifts = lifts;
            const DistanceField& fetch = ItemField(static_cast<int>(i), map);
            without_.lifts = 0;
            if (fetch.distance[static_cast<std::size_t>(spot)] == kFar) continue;
            int end = spot;
            int t = timer_.Arrival(fetch, spot, nullptr, 0, &end);
            if (t == kFar || deliver.distance[static_cast<std::size_t>(end)] == kFar) continue;
            t = timer_.Arrival(deliver, end, nullptr, t);
            if (t < bestTime) {
                bestTime = t;
                best = static_cast<int>(i);
            }
        }
    }
    return best;
}

const DistanceField& Planner::Routed(Errand errand, const HeroMap& map, int spot) {
    return routeLifts_ == 0 ? FieldAt(errand, map, spot) : Around(errand, map, spot, routeLifts_);
}

// The errand's field without the lifts, where it still leads there; else the
// field with every lift.
const DistanceField& Planner::Around(Errand errand, const HeroMap& map, int spot, unsigned lifts) {
    const DistanceField& field = FieldAt(errand, map, spot);
    without_.lifts = lifts;
    const DistanceField& around = FieldAt(errand, map, spot);
    without_.lifts = 0;
    if (around.Empty() || around.distance[static_cast<std::size_t>(spot)] == kFar) return field;
    return around;
}

// Hanging from a handle he lets go once standing below it is safe a while
// and no minecart would catch him as he drops (he would sit in it).
Controls Planner::LetGo() {
    if (actors::HangPhase != actors::kHangingStill) return {};
    Hazards hazards = Hazards::Now(nullptr, frame_, contacts_);
    std::vector<HeroPlace> standing{{{actors::HeroX, actors::HeroY}, actors::HeroDir}};
    if (hazards.SafeFrames(standing) < kLetGoClear) return {};
    return {0, true};
}

// Whether standing where he is stays clear of elves and carts that long.
bool Planner::SafeHere(int frames) {
    Hazards hazards = Hazards::Now(forecast_, frame_, contacts_);
    return hazards.SafeFrames({{{actors::HeroX, actors::HeroY}, actors::HeroDir}}) >= frames;
}

Controls Planner::Decide() {
    if (actors::Hanging != 0) return LetGo();
    if (actors::RidingLift != 0 || actors::InCart != 0) return {};
    Errand errand = CurrentErrand();
    if (errand == Errand::None) return {};
    if (actors::PushingBarrow == 1) return errand == Errand::Push ? PushOut() : Haul();
    // The wheelbarrow is not taken while an elf is about to come by.
    const bool atBarrow = WayOf(errand).atBarrow;
    auto safeHere = [&] { return !atBarrow || SafeHere(kBarrowClear); };
    if (atBarrow && actors::HeroDir == actors::kFacingRight && AtBarrowHandles({actors::HeroX, actors::HeroY}) &&
        safeHere())
        return {0, true};
    const HeroMap& map = CurrentMap();
    int spot = CurrentSpot(map);
    if (spot < 0) return {};
    const DistanceField& field = AvoidingCorners(errand, map, spot);
    if (field.Empty()) return {};
    int d = field.distance[static_cast<std::size_t>(spot)];
    if (d == 0) return safeHere() ? ActAtTarget(errand, map, spot) : Dodge({}, field, spot);
    if (d == kFar) return {};
    if (!EarlyForLift(field, spot)) return Dodge(StepAlong(field, spot), field, spot);
    // A long wait for that lift: another way may be quicker.
    const DistanceField& around = Around(errand, map, spot, routeLifts_ | 1u << holdLift_);
    const bool other = &around != &field && &around != &FieldAt(errand, map, spot);
    if (other && standFor_ + d - holdReckoned_ > around.distance[static_cast<std::size_t>(spot)])
        return Dodge(StepAlong(around, spot), around, spot);
    return Dodge({}, field, spot);
}

std::string Planner::Explain() {
    Errand errand = CurrentErrand();
    std::string text = std::string(WayOf(errand).name) + " at " +
                       std::to_string(actors::HeroX) + "," + std::to_string(actors::HeroY) + " facing " +
                       std::to_string(actors::HeroDir);
    if (errand == Errand::Haul) text += ", hauling it to " + std::to_string(haulTo_);
    if (errand == Errand::None || errand == Errand::Push) return text;
    const HeroMap& map = CurrentMap();
    int spot = CurrentSpot(map);
    if (spot < 0) return text + ", off the graph";
    const DistanceField& field = FieldAt(errand, map, spot);
    if (field.Empty()) return text + ", nothing to fetch";
    text += ", " + std::to_string(field.distance[static_cast<std::size_t>(spot)]) + " frames away, standing " +
            std::to_string(standFor_) + ", clear way " + std::to_string(clearWay_.size()) + ", round lifts " +
            std::to_string(routeLifts_) + ", " + std::to_string(without_.moves.size()) + " moves left out, timed";
    for (unsigned lifts = 0; lifts < 1u << world::LiftList.size(); ++lifts)
        text += " " + std::to_string(timer_.Arrival(lifts == 0 ? field : Around(errand, map, spot, lifts), spot));
    for (const Edge& e : map.edges[static_cast<std::size_t>(spot)])
        if (field.distance[static_cast<std::size_t>(e.to)] != kFar)
            text += "; move " + std::to_string(static_cast<int>(e.move)) + " lift " + std::to_string(e.lift) +
                    (e.lift >= 0 ? " in " + std::to_string(timer_.Wait(map, e, true, Staying(field, e))) : "") +
                    " then " + std::to_string(field.distance[static_cast<std::size_t>(e.to)]);
    return text;
}

int Planner::ErrandsLeft() { return bot::ErrandsLeft(CurrentErrand(), WallNeeded()); }

std::int64_t Planner::Progress() {
    if (actors::LevelDone != 0) return kLevelWonScore;
    const Errand errand = CurrentErrand();
    const std::int64_t left = bot::ErrandsLeft(errand, WallNeeded());
    return -left * kErrandWeight - WayLeft(errand);
}

// Pushing out, the pixels to go; else the frames to the errand's target by
// its field, and hauling, the pixels the wheelbarrow has still to go.
std::int64_t Planner::WayLeft(Errand errand) {
    if (errand == Errand::None) return 0;
    if (errand == Errand::Push) return kPushedOutX - actors::HeroX;
    const HeroMap& map = CurrentMap();
    const int spot = CurrentSpot(map);
    const DistanceField* field = spot < 0 ? nullptr : &FieldAt(errand, map, spot);
    std::int64_t way = !field || field->Empty()
                           ? kNoWayDistance
                           : std::min(field->distance[static_cast<std::size_t>(spot)], kNoWayDistance);
    if (errand == Errand::Haul) way += std::max(0, actors::BarrowX - haulTo_);
    return way;
}

}  // namespace bot
