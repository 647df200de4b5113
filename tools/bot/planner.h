// What the bot wants to do next, decided afresh every frame from the game's
// state: which errand (fetch a present, deliver it, fetch an axe, chop the
// wall, take and push the wheelbarrow) and which controls move him one step
// closer along the hero graphs.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "tools/bot/clear_way.h"
#include "tools/bot/elf_forecast.h"
#include "tools/bot/errands.h"
#include "tools/bot/hero_maps.h"
#include "tools/bot/way_timing.h"

namespace bot {

class Planner {
public:
    explicit Planner(const HeroMaps& maps) : maps_(maps) {}

    Errand CurrentErrand();
    // The frame about to be decided, and what is foreseen of the elves.
    void Foresee(const ElfForecast* forecast, int frame) {
        forecast_ = forecast;
        frame_ = frame;
    }
    Controls Decide();
    // Higher is better: errands left, then the way to the current one's end
    // (kErrandWeight and the other numbers of errands.h).
    std::int64_t Progress();
    int ErrandsLeft();
    // Works out, ahead of a checkpoint, the fields the errands to come will
    // need, so that its copies inherit them instead of each making its own.
    void Prepare();
    // Leaves the present he is heading for until he next picks something up;
    // false when he is not heading for one.
    bool AvoidTarget();
    // Where he is and what he is after, for the bot's log.
    std::string Explain();

private:
    const HeroMap& CurrentMap() const;
    void ForgetOtherLevels();
    const DistanceField& FieldFor(Errand errand, const HeroMap& map);
    const DistanceField& ItemField(int item, const HeroMap& map);
    int NearestItem(Errand errand, const HeroMap& map, int spot);
    const DistanceField& FieldAt(Errand errand, const HeroMap& map, int spot);
    bool WallNeeded();
    int HaulTarget();
    bool HaulNeeded();
    Controls PushOut();
    Controls Haul();
    std::int64_t WayLeft(Errand errand);
    bool OnlyBehindWall(int itemX, int itemY);
    int CurrentSpot(const HeroMap& map) const;
    Controls ActAtTarget(Errand errand, const HeroMap& map, int spot);
    Controls StepAlong(const DistanceField& field, int spot);
    Controls Dodge(Controls planned, const DistanceField& field, int spot);
    Controls LetGo();
    bool SafeHere(int frames);
    bool ElfCouldCorner(Spot at, int arrive, int leave) const;
    bool EarlyForLift(const DistanceField& field, int spot);
    int CorneringLift(const DistanceField& field, int spot);
    const DistanceField& AvoidingCorners(Errand errand, const HeroMap& map, int spot);
    const DistanceField& Around(Errand errand, const HeroMap& map, int spot, unsigned lifts);
    const DistanceField& Quickest(Errand errand, const HeroMap& map, int spot);
    const DistanceField& Routed(Errand errand, const HeroMap& map, int spot);
    int QuickestItem(const HeroMap& map, int spot);

    const HeroMaps& maps_;
    Contacts contacts_;
    WayTimer timer_{contacts_};
    WayMarks wayMarks_;
    DistanceField noField_;                        // what an errand without a target aims at
    std::map<std::string, DistanceField> fields_;  // by errand, graph and what lies where
    std::map<std::int64_t, bool> behindWall_;      // by item position
    int fieldsLevel_ = -1;
    const ElfForecast* forecast_ = nullptr;
    int frame_ = 0;
    // What fields leave out: a lift while one is gone round, and the moves
    // on the way chosen that no lift will serve for a long while.
    Without without_;
    int keepAwayLift_ = -1, keepAwayFrames_ = 0;
    std::vector<std::int64_t> avoided_;  // positions of presents left for now
    std::int64_t chosen_ = -1;           // the position of the present chosen by the lifts' times
    // A way clear of carts and elves, followed while it holds and looked for
    // again now and then (the elves do not keep to what was foreseen).
    std::deque<WayStep> clearWay_;
    int clearWayAge_ = 0;
    int standFor_ = 0;      // frames he means to stand where he is, waiting for a lift
    int holdLift_ = -1;     // the lift he stands back for
    int holdReckoned_ = 0;  // the wait for it the field counts
    // The way chosen by the lifts' times: round the lifts of routeLifts_ (a
    // bit each; none: the errand's own field), kept routeFrames_ more frames
    // for that errand.
    unsigned routeLifts_ = 0;
    int routeFrames_ = 0;
    Errand routeErrand_ = Errand::None;
    // Where the wheelbarrow is hauled to on level haulLevel_ (-1: nowhere),
    // looked at with haulLooked_ presents left.
    int haulTo_ = -1, haulLevel_ = -1, haulLooked_ = -1;
};

}  // namespace bot
