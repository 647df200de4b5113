// The level's objects against the tables.
#include "tests/play/level_checks.h"

#include "world/carts.h"
#include "world/ladders.h"
#include "world/lamps.h"
#include "world/level_tables.h"
#include "world/lifts.h"

namespace play_test {
namespace {

// For example, At("carts", 2) gives "carts[2]".
std::string At(const char* what, std::size_t i) { return std::string(what) + "[" + std::to_string(i) + "]"; }

std::string Count(const char* what, std::size_t got, std::size_t expected) {
    // For example, Count("carts", 4, 5) gives "carts: 4 instead of 5".
    return std::string(what) + ": " + std::to_string(got) + " instead of " + std::to_string(expected);
}

std::string CartsMismatch(int frames) {
    // The count is checked first, so the loop below never indexes the table past the records the
    // list should match.
    if (world::CartList.size() != world::CartCount)
        return Count("carts", world::CartList.size(), world::CartCount);
    for (std::size_t i = 0; i < world::CartList.size(); ++i) {
        // Each cart has five ints in CartTable. They are compared here as xmin, xmax plus 16, ypos
        // plus 32, starting x, and the step per frame.
        const int* r = &world::CartTable[5 * i];
        const world::carts& c = world::CartList[i];
        // rolled counts whole steps from the start. For example, with a start of 100 and a speed
        // of 4, an xpos of 112 gives 3. A cart is accepted only if the offset divides exactly and
        // 0 ≤ rolled ≤ frames.
        const int rolled = (c.xpos - r[3]) / r[4];
        if (c.xmin != r[0] || c.xmax != r[1] - 16 || c.ypos != r[2] - 32 || (c.xpos - r[3]) % r[4] != 0 ||
            rolled < 0 || rolled > frames || c.speed != r[4] || c.ManInside != 0)
            return At("carts", i) + " is not its table record";
    }
    return "";
}

std::string LampsMismatch() {
    if (world::LampList.size() != world::LampCount)
        return Count("lamps", world::LampList.size(), world::LampCount);
    for (std::size_t i = 0; i < world::LampList.size(); ++i) {
        const world::lamps& l = world::LampList[i];
        // LampTable holds two ints per lamp: x, then y.
        if (l.x != world::LampTable[2 * i] || l.y != world::LampTable[2 * i + 1])
            return At("lamps", i) + " moved";
    }
    return "";
}

std::string LaddersMismatch() {
    if (world::LadderList.size() != world::LadderCount)
        return Count("ladders", world::LadderList.size(), world::LadderCount);
    for (std::size_t i = 0; i < world::LadderList.size(); ++i) {
        // The first int of LadderTable is skipped; after it come four ints per ladder: x, y, w, h.
        const int* r = &world::LadderTable[1 + 4 * i];
        const world::ladders& l = world::LadderList[i];
        if (l.x != r[0] || l.y != r[1] || l.w != r[2] || l.h != r[3]) return At("ladders", i) + " differs";
    }
    return "";
}

// Both lifts stand at their bottom stop, about to climb.
std::string LiftsMismatch() {
    if (world::LiftList.size() != world::LiftCount)
        return Count("lifts", world::LiftList.size(), world::LiftCount);
    for (std::size_t i = 0; i < world::LiftList.size(); ++i) {
        const world::lifts& l = world::LiftList[i];
        // Lift ids run from 1 in list order. At the start each lift has ypos equal to ymax,
        // StopPointer equal to stops, dir 1 and pause 0.
        if (l.id != static_cast<int>(i) + 1 || l.ypos != l.ymax || l.StopPointer != l.stops || l.dir != 1 ||
            l.pause != 0)
            return At("lifts", i) + " is not at its start";
    }
    return "";
}

}  // namespace

std::string LayoutMismatch(const std::vector<actors::items>& items, int layout) {
    const auto table = world::ItemLayoutTable(layout);
    if (items.size() != world::ItemCount) return Count("items", items.size(), world::ItemCount);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // As with ladders, the table's first int is skipped. Three ints follow per item: x, y and
        // whichtype.
        const int* r = &table[1 + 3 * i];
        const actors::items& item = items[i];
        if (item.x != r[0] || item.y != r[1] || item.whichtype != r[2] || item.falling != 0)
            return At("items", i) + " is not record " + std::to_string(i + 1) + " of layout " +
                   std::to_string(layout);
    }
    return "";
}

std::string ItemsMismatch(const std::vector<actors::items>& now, const std::vector<actors::items>& before) {
    // Items are compared pairwise in order, so one removed item shifts the rest and is reported at
    // the first index after it.
    if (now.size() != before.size()) return Count("items", now.size(), before.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
        const actors::items &a = now[i], &b = before[i];
        if (a.x != b.x || a.y != b.y || a.whichtype != b.whichtype || a.AxeLife != b.AxeLife ||
            a.falling != b.falling)
            return At("items", i) + " changed";
    }
    return "";
}

std::string FurnitureMismatch(int cartFrames) {
    // The initializer list runs all four checks before the loop. The first non-empty text, in the
    // order carts, lamps, ladders, lifts, is returned.
    for (std::string m : {CartsMismatch(cartFrames), LampsMismatch(), LaddersMismatch(), LiftsMismatch()})
        if (!m.empty()) return m;
    return "";
}

std::string ElvesMismatch(const std::vector<actors::elfs>& elves, int count) {
    if (elves.size() != static_cast<std::size_t>(count)) return Count("elfs", elves.size(), count);
    for (std::size_t i = 0; i < elves.size(); ++i) {
        bool atSpawn = false;
        // Two ints per spawn point, x then y. Several elves at the same point all pass.
        for (int s = 0; s < world::ElfSpawnCount; ++s)
            atSpawn = atSpawn || (elves[i].Xpos == world::ElfSpawnTable[2 * s] &&
                                  elves[i].Ypos == world::ElfSpawnTable[2 * s + 1]);
        if (!atSpawn) return At("elfs", i) + " is not at a spawn point";
    }
    return "";
}

}  // namespace play_test
