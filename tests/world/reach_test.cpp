// Can every item be reached and carried to the wheelbarrow, and the
// wheelbarrow pushed out? A search over the hero's positions with his real
// walking, climbing and re-seating probes and the lifts waiting at their
// stops. Handles and carts are left out: no part of the maze needs them.
// The storeroom behind the breakable wall opens only to an axe, so the
// searches for items run with the wall down, and the wall has its own test.
#include <functional>

#include "actors/items.h"
#include "tests/world/hero_steps.h"
#include "tests/world/maze_fixture.h"
#include "tools/reach/distance_field.h"
#include "tools/reach/hero_map.h"
#include "world/level_tables.h"

namespace mazetest {
namespace {

using reach::HeroMap;

constexpr bool kWallDown = false, kWallStanding = true;

bool Knows(const HeroMap& map, Hero h) { return map.Find(h.x, h.y) >= 0; }

// His standing picture overlaps the item's cell (a body-sized box stands in for the picture).
bool CanPickUp(Hero h, const Item& it) {
    return RectsOverlap({h.x + 8, h.y, 48, 64}, {it.x, it.y, 32, 32}) &&
           RectsOverlap({h.x + 20, h.y + 4, 24, 60}, {it.x, it.y, 31, 31});
}

bool AtDelivery(Hero h, int barrowX) { return actors::AtBarrowMouth(h.x, h.y, barrowX, world::BarrowStartY); }

class ReachTest : public MazeTest {
protected:
    static void SetUpTestSuite() {
        MazeTest::SetUpTestSuite();
        fromStart = new HeroMap(reach::ExploreMap(3, kWallDown, {reach::kLevelStart}));
        wallStanding = new HeroMap(reach::ExploreMap(3, kWallStanding, {reach::kLevelStart}));
    }
    static void TearDownTestSuite() {
        delete fromStart;
        delete wallStanding;
    }
    static std::vector<Hero> PickUpPlaces(const Item& it, const HeroMap& map = *fromStart) {
        std::vector<Hero> places;
        for (Hero h : map.spots)
            if (CanPickUp(h, it)) places.push_back(h);
        return places;
    }
    static HeroMap* fromStart;     // with the wall broken down
    static HeroMap* wallStanding;  // before it is
};
HeroMap* ReachTest::fromStart = nullptr;
HeroMap* ReachTest::wallStanding = nullptr;

// Behind the wall: the storeroom floor, between its partition and the wall.
bool InStoreroom(Hero h) { return h.y == 560 && h.x + 32 > 692 && h.x + 32 < 808; }

TEST_F(ReachTest, TheWallClosesTheStoreroomUntilAnAxeBreaksIt) {
    for (Hero h : wallStanding->spots)
        ASSERT_FALSE(InStoreroom(h)) << "(" << h.x << ", " << h.y << ") with the wall standing";
    bool opened = false;
    for (Hero h : fromStart->spots) opened |= InStoreroom(h);
    EXPECT_TRUE(opened) << "the storeroom is not reached even with the wall down";
    // In every layout an axe can be carried, at speed 2, to where he chops.
    for (int layout = 1; layout <= 4; ++layout) {
        std::vector<Hero> axes;
        for (const Item& it : Layout(layout))
            if (it.type == actors::kAxe)
                for (Hero h : PickUpPlaces(it, *wallStanding)) axes.push_back(h);
        EXPECT_TRUE(Knows(reach::ExploreMap(2, kWallStanding, axes), {actors::kWallX, actors::kWallFloorY}))
            << "layout " << layout;
    }
}

TEST_F(ReachTest, EveryItemCanBeReachedFromTheStart) {
    for (int layout = 1; layout <= 4; ++layout) {
        auto items = Layout(layout);
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_FALSE(PickUpPlaces(items[i]).empty()) << "layout " << layout << " item " << i + 1;
    }
}

// Presents travel at speed 2, the big present at 1 (Normal) and both at 3 (Easy).
TEST_F(ReachTest, EveryPresentCanBeCarriedToTheWheelbarrow) {
    auto carriedAt = [](const Item& it, int speed) {
        return it.type != actors::kAxe && (speed == 3 || speed == 3 - it.type);
    };
    for (int speed : {1, 2, 3}) {
        std::vector<Hero> sources;
        for (int layout = 1; layout <= 4; ++layout)
            for (const Item& it : Layout(layout))
                if (carriedAt(it, speed))
                    for (Hero h : PickUpPlaces(it)) sources.push_back(h);
        const HeroMap carrying = reach::ExploreMap(speed, kWallDown, sources);
        for (int layout = 1; layout <= 4; ++layout) {
            int barrowX = world::BarrowStartX[layout - 1];
            const reach::DistanceField home =
                reach::FieldTo(carrying, [&](Hero h) { return AtDelivery(h, barrowX); });
            auto items = Layout(layout);
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (!carriedAt(items[i], speed)) continue;
                bool delivered = false;
                for (Hero h : PickUpPlaces(items[i]))
                    delivered |=
                        home.distance[static_cast<std::size_t>(carrying.Find(h.x, h.y))] != reach::kFar;
                EXPECT_TRUE(delivered) << "layout " << layout << " item " << i + 1 << " at speed " << speed;
            }
        }
    }
}

TEST_F(ReachTest, TheWheelbarrowCanBePushedOutAtTheRightEndOfTheTopFloor) {
    for (int layout = 1; layout <= 4; ++layout) {
        int barrowX = world::BarrowStartX[layout - 1];
        bool out = false;
        for (Hero h : fromStart->spots) {
            if (out || !actors::AtBarrowHandles(h.x, h.y, barrowX, world::BarrowStartY)) continue;
            if (h.y != world::BarrowStartY) continue;
            // Pushing: walking only, with the limit raised once every present is in.
            for (auto next = WalkRight(h, 3, {2020, false}); next && !out;
                 next = WalkRight(*next, 3, {2020, false}))
                out = next->x > 2010;
        }
        EXPECT_TRUE(out) << "layout " << layout;
    }
}

}  // namespace
}  // namespace mazetest
