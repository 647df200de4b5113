// What the bot wants to do next, decided afresh every frame from the game's
// state alone (so a decision taken in a trial game is the same decision in
// the real one): which errand (fetch a present, deliver it, fetch an axe,
// chop the wall, take and push the wheelbarrow) and which controls move him
// one step closer along the hero graphs.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tools/bot/distance_field.h"
#include "tools/bot/hero_map.h"

namespace bot {

// The five controls: bits held down, and a press of fire that is let go at once.
enum KeyBit : std::uint8_t { kLeft = 1, kRight = 2, kUp = 4, kDown = 8, kFire = 16 };
struct Controls {
    std::uint8_t held = 0;
    bool fireTap = false;
    bool operator==(const Controls&) const = default;
};

enum class Errand { None, FetchPresent, Deliver, FetchAxe, Chop, DropAxe, TakeBarrow, Push };

class Planner {
public:
    explicit Planner(const HeroMaps& maps) : maps_(maps) {}

    Errand CurrentErrand();
    Controls Decide();
    // Higher is better: errands left, then the distance to the current one.
    std::int64_t Progress();
    // Works out, ahead of the trials, the fields the errands to come will
    // need, so that trial copies inherit them instead of each making its own.
    void Prepare();

private:
    const HeroMap& CurrentMap() const;
    void ForgetOtherLevels();
    const DistanceField& FieldFor(Errand errand, const HeroMap& map);
    const DistanceField& ItemField(int item, const HeroMap& map);
    int NearestItem(Errand errand, const HeroMap& map, int spot);
    const DistanceField& FieldAt(Errand errand, const HeroMap& map, int spot);
    bool WallNeeded();
    bool OnlyBehindWall(int itemX, int itemY);
    int CurrentSpot(const HeroMap& map) const;
    Controls ActAtTarget(Errand errand, const HeroMap& map, int spot);
    Controls StepAlong(const DistanceField& field, int spot);

    const HeroMaps& maps_;
    std::map<std::string, DistanceField> fields_;  // by errand, graph and what lies where
    std::map<std::int64_t, bool> behindWall_;      // by item position
    int fieldsLevel_ = -1;
};

}  // namespace bot
