// His way along a field timed frame by frame: each lift waited for as it will
// come, and a ride taken only where the minecarts leave its end clear.
#pragma once

#include <vector>

#include "tools/bot/hazards.h"
#include "tools/bot/hero_maps.h"
#include "world/carts.h"

namespace bot {

// The most frames of a cage's pause he needs to cross it.
inline constexpr int kCrossingFrames = 45;

// The step down the field from the spot (a wait for a lift counted as the
// graph reckons it); null where there is none.
const Edge* BestStep(const DistanceField& field, int spot);

// Whether the way on from the edge's end is a ride on the same lift.
bool Staying(const DistanceField& field, const Edge& e);

// The wait for a lift the graph counts in the edge's cost.
int Reckoned(const Edge& e);

class WayTimer {
public:
    explicit WayTimer(Contacts& contacts) : contacts_(contacts) {}

    // Frames he would wait at the shaft for the edge's lift, arriving there at
    // floor y `after` frames from now; with `clearOnly`, the lift serves him
    // only where the way on is clear of the minecarts then. `staying`: he
    // means to ride on from the cage, not to walk across it. kFar: not within
    // a round.
    int WaitAfter(const HeroMap& map, const Edge& e, int y, int after, bool clearOnly, bool staying);
    // The same from where he stands now.
    int Wait(const HeroMap& map, const Edge& e, bool clearOnly = true, bool staying = true);
    // Standing here for `frames`, a lift would take him off on a ride whose end is not clear.
    bool CarriedIntoDanger(const HeroMap& map, int spot, int frames);
    // Frames from now until he reaches the field's target following it from
    // the spot, setting off `start` frames from now; kFar where a lift would
    // not serve him (that move put in `unserved`) or too far ahead to time.
    // `end`: where he gets to.
    int Arrival(const DistanceField& field, int spot, Without::Move* unserved = nullptr, int start = 0,
                int* end = nullptr);
    // Where following the field takes him, frame by frame, up to a lift he
    // would wait for or to the errand's target; `needed`: the frames the way
    // must stay safe, which end once he has acted there or the lift has taken him.
    std::vector<HeroPlace> Following(const DistanceField& field, int spot, int& needed);

private:
    const std::vector<std::vector<world::carts>>& CartsAhead(int frames);
    bool RideEndsClear(const Edge& e, Spot end, int t);
    bool BoardingClear(const HeroMap& map, const Edge& e, const world::lifts& lift, int t);
    bool Clear(const HeroMap& map, const Edge& e, const world::lifts& lift, int t, bool staying);

    // The minecarts frame by frame from now on (entry f: after f + 1 frames),
    // worked out once for the carts as they stood (cartsFrom_) and lengthened as asked.
    Contacts& contacts_;
    std::vector<world::carts> cartsFrom_;
    std::vector<std::vector<world::carts>> cartsAhead_;
};

}  // namespace bot
