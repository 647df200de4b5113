// His way along a field timed with the lifts and the minecarts.
#include "tools/bot/way_timing.h"

#include <algorithm>
#include <cstddef>

#include "actors/cart_rides.h"
#include "actors/hero_state.h"
#include "actors/lift_rides.h"
#include "tools/bot/clear_way.h"
#include "tools/bot/lift_timing.h"
#include "world/lifts.h"

namespace bot {
namespace {

constexpr int kLiftRound = 6000;   // frames a lift is watched for to come
constexpr int kTimedLook = 12000;  // frames along his way timed with the lifts as they come

// Up and down give climbing; any other move, such as a ride or a wait, keeps the hero's present
// facing.
int DirOf(Move move) {
    if (move == Move::Right) return actors::kFacingRight;
    if (move == Move::Left) return actors::kFacingLeft;
    return move == Move::Up || move == Move::Down ? actors::kClimbing : actors::HeroDir;
}

}  // namespace

// Takes the neighbour with the least distance plus edge cost, skipping unreachable ones; a tie
// keeps the first edge. Edges to spots at 10 with cost 3 and at 8 with cost 6 give the first, 13
// against 14.
const Edge* BestStep(const DistanceField& field, int spot) {
    const Edge* best = nullptr;
    for (const Edge& e : field.map->edges[static_cast<std::size_t>(spot)]) {
        int d = field.distance[static_cast<std::size_t>(e.to)];
        if (d != kFar &&
            (!best || d + e.cost < field.distance[static_cast<std::size_t>(best->to)] + best->cost))
            best = &e;
    }
    return best;
}

// Answers false for any edge not on a lift, without looking further.
bool Staying(const DistanceField& field, const Edge& e) {
    const Edge* then = e.lift >= 0 ? BestStep(field, e.to) : nullptr;
    return then && then->move == Move::Ride;
}

// A non-ride lift edge reckons its cost less the one frame the step itself takes, the frame
// Arrival adds back after the real wait.
int Reckoned(const Edge& e) {
    if (e.lift < 0) return 0;
    return e.move == Move::Ride ? kRideWait : e.cost - 1;
}

// The cache holds while every cart's xpos and speed, and the cart count, match the carts it was
// built from; any change rebuilds it from the present carts.
const std::vector<std::vector<world::carts>>& WayTimer::CartsAhead(int frames) {
    bool same = cartsFrom_.size() == world::CartList.size();
    for (std::size_t i = 0; same && i < cartsFrom_.size(); ++i)
        same =
            cartsFrom_[i].xpos == world::CartList[i].xpos && cartsFrom_[i].speed == world::CartList[i].speed;
    if (!same) {
        cartsFrom_ = world::CartList;
        cartsAhead_.clear();
    }
    while (static_cast<int>(cartsAhead_.size()) < frames) {
        // Entry 0 is the starting carts rolled once, and each later entry rolls the one before it
        // once more.
        std::vector<world::carts> carts = cartsAhead_.empty() ? cartsFrom_ : cartsAhead_.back();
        for (world::carts& cart : carts) actors::RollCart(cart);
        cartsAhead_.push_back(std::move(carts));
    }
    return cartsAhead_;
}

// Whether, taking the ride in t frames, he waits out the pause at its end
// clear of the minecarts (a rail may end in a shaft).
bool WayTimer::RideEndsClear(const Edge& e, Spot end, int t) {
    // The ride's cost holds kRideWait of reckoned waiting; taking that off gives the frame he
    // reaches the end, never below 0.
    const int arrival = std::max(t + e.cost - kRideWait, 0);
    // One entry more than the last frame looked at, so indexing up to arrival + kLiftStopPause
    // stays in range.
    const auto& ahead = CartsAhead(arrival + actors::kLiftStopPause + 1);
    for (int frame = arrival; frame <= arrival + actors::kLiftStopPause; ++frame)
        for (const world::carts& cart : ahead[static_cast<std::size_t>(frame)])
            // Facing either way: he may turn while he waits.
            if (CartHits({end, actors::kFacingRight}, actors::AxeRowBase, cart.xpos, cart.ypos, contacts_) ||
                CartHits({end, actors::kFacingLeft}, actors::AxeRowBase, cart.xpos, cart.ypos, contacts_))
                return false;
    return true;
}

// Stepping onto the cage t frames from now (it waiting as `lift`), the ride it
// then gives ends clear.
bool WayTimer::BoardingClear(const HeroMap& map, const Edge& e, const world::lifts& lift, int t) {
    // Looks for the ride on this lift in the direction the cage is moving (dir 1 taken as up),
    // starting once its pause is over; with no such ride, boarding counts as clear.
    for (const Edge& ride : map.edges[static_cast<std::size_t>(e.to)])
        if (ride.move == Move::Ride && ride.lift == e.lift && ride.up == (lift.dir == 1))
            return RideEndsClear(ride, map.spots[static_cast<std::size_t>(ride.to)], t + lift.pause);
    return true;
}

bool WayTimer::Clear(const HeroMap& map, const Edge& e, const world::lifts& lift, int t, bool staying) {
    // A ride is judged at its end; a boarding step only when he means to stay on, and walking
    // across a cage is always clear here.
    if (e.move == Move::Ride) return RideEndsClear(e, map.spots[static_cast<std::size_t>(e.to)], t);
    return !e.boards || !staying || BoardingClear(map, e, lift, t);
}

int WayTimer::WaitAfter(const HeroMap& map, const Edge& e, int y, int after, bool clearOnly, bool staying) {
    // A copy of the lift is stepped, leaving the real list untouched.
    world::lifts lift = world::LiftList[static_cast<std::size_t>(e.lift)];
    // Brings the copy forward to the frame he reaches the shaft.
    for (int t = 0; t < after; ++t) actors::StepLift(lift);
    // Each frame of the round is tested before the copy steps again, so t is the wait counted from
    // his arrival, while Clear gets after + t counted from now.
    for (int t = 0; t < kLiftRound; ++t, actors::StepLift(lift))
        if (LiftServes(lift, e, y) && (!clearOnly || Clear(map, e, lift, after + t, staying))) return t;
    return kFar;
}

int WayTimer::Wait(const HeroMap& map, const Edge& e, bool clearOnly, bool staying) {
    return WaitAfter(map, e, actors::HeroY, 0, clearOnly, staying);
}

// True where some ride would leave within `frames` and its first departure comes before its first
// clear one; with no departure at all in a round, both waits are kFar and the test fails.
bool WayTimer::CarriedIntoDanger(const HeroMap& map, int spot, int frames) {
    for (const Edge& e : map.edges[static_cast<std::size_t>(spot)]) {
        if (e.move != Move::Ride) continue;
        int departs = Wait(map, e, false);
        if (departs < frames && departs < Wait(map, e)) return true;
    }
    return false;
}

int WayTimer::Arrival(const DistanceField& field, int spot, Without::Move* unserved, int start, int* end) {
    const HeroMap& map = *field.map;
    int t = start;
    while (field.distance[static_cast<std::size_t>(spot)] > 0) {
        const Edge* best = BestStep(field, spot);
        // Gives up where the field has no step on, or once the walk has passed kTimedLook frames.
        if (!best || t > kTimedLook) return kFar;
        if (best->lift >= 0) {
            int y = map.spots[static_cast<std::size_t>(spot)].y;
            int wait = WaitAfter(map, *best, y, t, true, Staying(field, *best));
            if (wait == kFar) {
                // Every ride to that end waits on the same minecart.
                if (unserved) *unserved = {best->move == Move::Ride ? -1 : spot, best->to};
                return kFar;
            }
            // After the real wait, a ride adds its cost less the kRideWait it reckoned, and a
            // boarding step adds one frame: a wait of 30 on a ride of cost 200 adds 30 + 200 -
            // kRideWait.
            t += wait + (best->move == Move::Ride ? best->cost - kRideWait : 1);
        } else {
            t += best->cost;
        }
        spot = best->to;
    }
    if (end) *end = spot;
    return t;
}

// One place per frame is walked, so t counts both frames and steps until the first lift or ride
// edge.
std::vector<HeroPlace> WayTimer::Following(const DistanceField& field, int spot, int& needed) {
    const HeroMap& map = *field.map;
    std::vector<HeroPlace> places;
    needed = Hazards::kAhead;
    for (int t = 0; t < Hazards::kAhead && field.distance[static_cast<std::size_t>(spot)] > 0; ++t) {
        const Edge* best = BestStep(field, spot);
        if (!best) break;
        if (best->lift >= 0 || best->move == Move::Ride) {
            int wait = WaitAfter(map, *best, map.spots[static_cast<std::size_t>(spot)].y, t, false, false);
            // needed is cut to the frames until the lift comes plus the time to cross its cage; a
            // lift that does not come within a round leaves needed as it was.
            if (wait != kFar) needed = std::min(needed, t + wait + kCrossingFrames);
            break;
        }
        spot = best->to;
        places.push_back({map.spots[static_cast<std::size_t>(spot)], DirOf(best->move)});
    }
    // Reaching the target caps needed at the steps walked plus kSettleFrames.
    if (field.distance[static_cast<std::size_t>(spot)] == 0)
        needed = std::min<int>(needed, static_cast<int>(places.size()) + kSettleFrames);
    // The list is never empty: with no step taken it holds where he stands, with his present
    // facing.
    if (places.empty()) places.push_back({map.spots[static_cast<std::size_t>(spot)], actors::HeroDir});
    return places;
}

}  // namespace bot
