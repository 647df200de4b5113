// The minecarts: rolling between their limits, animation, the rider, the
// lock countdown, and running the hero down.
#include "actors/cart_rides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "actors/effects.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "assets/asset_names.h"
#include "platform/platform.h"
#include "tests/rides/rides_fixture.h"
#include "world/carts.h"
#include "world/game_progress.h"
#include "world/view.h"

namespace {

using actors::HeroX;
using actors::HeroY;
using rides_test::Started;

// Each test starts from the rides fixture with the carts freshly laid; tests that loop over cases
// call SetUp again to reset the world for each case.
class CartTest : public rides_test::RidesFixture {
protected:
    void SetUp() override {
        RidesFixture::SetUp();
        world::LoadCarts();
    }
};

// Cart 1 starts at 860 and moves 2 pixels per update: 860 - 2 × 398 = 64. The next update turns it
// to speed 2 and x 66, and 591 more give 66 + 2 × 591 = 1248, the far limit, after which it comes
// back to 1246.
TEST_F(CartTest, Cart1FromItsStartReaches64After398FramesThenTurnsAndRunsTo1248) {
    const world::carts& cart = world::CartList[0];
    ASSERT_EQ(cart.xpos, 860);
    for (int frame = 1; frame < 398; ++frame) {
        actors::UpdateCarts();
        ASSERT_GT(cart.xpos, 64) << "frame " << frame;
    }
    actors::UpdateCarts();
    EXPECT_EQ(cart.xpos, 64);
    actors::UpdateCarts();
    EXPECT_EQ(cart.xpos, 66);
    EXPECT_EQ(cart.speed, 2);
    for (int frame = 0; frame < 591; ++frame) actors::UpdateCarts();
    EXPECT_EQ(cart.xpos, 1248);
    actors::UpdateCarts();
    EXPECT_EQ(cart.xpos, 1246);
}

TEST_F(CartTest, EveryCartMeetsBothOfItsLimitsExactlyAndNeverPassesThem) {
    std::vector<int> lowest, highest;
    // Seeding both extremes with the start positions means a cart that never moved would report
    // its start as both limits.
    for (const world::carts& cart : world::CartList) {
        lowest.push_back(cart.xpos);
        highest.push_back(cart.xpos);
    }
    for (int frame = 0; frame < 3000; ++frame) {
        actors::UpdateCarts();
        for (std::size_t i = 0; i < world::CartList.size(); ++i) {
            lowest[i] = std::min(lowest[i], world::CartList[i].xpos);
            highest[i] = std::max(highest[i], world::CartList[i].xpos);
        }
    }
    for (std::size_t i = 0; i < world::CartList.size(); ++i) {
        EXPECT_EQ(lowest[i], world::CartList[i].xmin) << "cart " << i + 1;
        EXPECT_EQ(highest[i], world::CartList[i].xmax) << "cart " << i + 1;
    }
}

TEST_F(CartTest, TheRollingFrameAdvancesEveryNinthFrameAndWrapsFrom4To0) {
    world::carts& cart = world::CartList[0];
    cart.frame = 3;
    cart.framedelay = 0;
    std::string frames;
    // Starting from frame 3 with framedelay 0, the string shows 3 for eight updates, then 4 and 0
    // for nine each, then 1: the frame lasts nine updates and wraps from 4 to 0.
    for (int frame = 0; frame < 27; ++frame) {
        actors::UpdateCarts();
        frames += std::to_string(cart.frame);
    }
    EXPECT_EQ(frames, "333333334444444440000000001");
}

TEST_F(CartTest, TheRiderMovesWithHisCartAndIsDrawnInIt) {
    world::carts& cart = world::CartList[1];
    // ManInside 5 together with InCart 1 makes cart 2 the one carrying him, so each update sets
    // HeroX to the cart's x.
    cart.ManInside = 5;
    actors::InCart = 1;
    HeroY = cart.ypos;
    for (int frame = 0; frame < 10; ++frame) {
        actors::UpdateCarts();
        ASSERT_EQ(HeroX, cart.xpos) << "frame " << frame;
    }
    // The cart's own picture of him, not the empty cart.
    const int drawnFrame = cart.frame + 5;
    platform::ClearScreen();
    actors::UpdateCarts();
    const platform::Pixels ridden = rides_test::Screen();
    platform::ClearScreen();
    platform::DrawFrame(assets::kMinecartSheet, cart.xpos, cart.ypos, drawnFrame);
    const platform::Pixels expected = rides_test::Screen();
    // Only the non-black pixels of the reference drawing, inside the cart's 64 by 64 box, must
    // match the ridden screen.
    for (int y = cart.ypos; y < cart.ypos + 64; ++y)
        for (int x = cart.xpos; x < cart.xpos + 64; ++x)
            if ((expected.At(x, y) & 0xFFFFFF) != 0) {
                ASSERT_EQ(ridden.At(x, y), expected.At(x, y)) << x << "," << y;
            }
}

// All loaded carts are updated each frame and each lowers the lock, which this test counts as 3
// per frame: 120 - 3 × 39 = 3, then 0, and the lock never goes below 0.
TEST_F(CartTest, EachCartLowersTheLockOnceAFrameSoThreeCartsHoldItFor40Frames) {
    actors::CartLock = 120;
    for (int frame = 0; frame < 39; ++frame) actors::UpdateCarts();
    EXPECT_EQ(actors::CartLock, 3);
    actors::UpdateCarts();
    EXPECT_EQ(actors::CartLock, 0);
    actors::UpdateCarts();
    EXPECT_EQ(actors::CartLock, 0);
}

// One contact case: the hero's offset from the cart's x of 600 after it has rolled, and a state
// variable set to 1 before the update, or nullptr for none.
struct Contact {
    const char* what;
    int heroX, heroY;  // relative to the cart after it has rolled
    int* state;        // set to 1 first, or none
    bool hit;
};

// In these cases the spared middle at the cart's exact height reaches offsets -27 to 27; offsets
// of ±28, or one pixel off the cart's height, kill him.
TEST_F(CartTest, AContactKillsUnlessHeIsProtectedOrInTheCartsMiddleAtItsHeight) {
    const Contact cases[] = {
        {"walking into it", -40, 0, nullptr, true},
        {"sitting in a cart", -40, 0, &actors::InCart, false},
        {"hanging at a handle", -40, 0, &actors::Hanging, false},
        {"just out of a cart", -40, 0, &actors::CartExitGrace, false},
        {"already dying", -40, 0, &world::Dying, false},
        {"middle just inside the front", -27, 0, nullptr, false},
        {"middle at the front edge of the spared zone", -28, 0, nullptr, true},
        {"middle just inside the back", 27, 0, nullptr, false},
        {"middle at the back edge of the spared zone", 28, 0, nullptr, true},
        {"a pixel lower, in the middle", 0, 1, nullptr, true},
        {"a pixel higher, in the middle", 0, -1, nullptr, true},
    };
    for (const Contact& c : cases) {
        SetUp();
        // Keeping only cart 1 stops the other carts from touching him in any case.
        world::CartList.resize(1);
        world::carts& cart = world::CartList[0];
        cart.xpos = 602;  // rolls to 600
        actors::HeroDir = 0;
        HeroX = 600 + c.heroX;
        HeroY = cart.ypos + c.heroY;
        if (c.state) *c.state = 1;
        ASSERT_TRUE(platform::FramesCollide(assets::kHeroSheet, HeroX, HeroY, 0, assets::kMinecartSheet, 600,
                                            cart.ypos, 0))
            << c.what << ": the sprites must overlap for this case to mean anything";
        actors::UpdateCarts();
        EXPECT_EQ(Started("HitMineCart"), c.hit) << c.what;
        EXPECT_EQ(Started("DeadSND"), c.hit) << c.what;
        // Dying is 1 after a hit, and also in the case that set Dying to 1 itself.
        EXPECT_EQ(world::Dying, c.hit || c.state == &world::Dying ? 1 : 0) << c.what;
    }
}

TEST_F(CartTest, AHitThrowsOutHisLoadAsAFallingItemWhereHeStood) {
    // For each load from 0 to 3, a hit throws the load out as a falling item 16 pixels right of
    // and below where he stood, with whichtype equal to the load. It also raises HeroSpeed from 2
    // to 3 and adds a particle of typ 3; with no load there is no item, no particle and no speed
    // change.
    for (int carried : {0, 1, 2, 3}) {
        SetUp();
        world::CartList.resize(1);
        world::CartList[0].xpos = 602;
        HeroX = 560;
        HeroY = world::CartList[0].ypos;
        actors::Carried = carried;
        actors::HeroSpeed = 2;
        actors::UpdateCarts();
        ASSERT_EQ(world::Dying, 1) << "carrying " << carried;
        EXPECT_EQ(actors::Carried, 0);
        EXPECT_EQ(Started("DropPackage"), carried > 0) << "carrying " << carried;
        EXPECT_EQ(actors::HeroSpeed, carried > 0 ? 3 : 2) << "carrying " << carried;
        const bool burst = std::any_of(actors::ParticleList.begin(), actors::ParticleList.end(),
                                       [](const actors::particles& p) { return p.typ == 3; });
        EXPECT_EQ(burst, carried > 0) << "carrying " << carried;
        if (carried == 0) {
            EXPECT_TRUE(actors::ItemList.empty());
            continue;
        }
        ASSERT_EQ(actors::ItemList.size(), 1u) << "carrying " << carried;
        const actors::items& item = actors::ItemList[0];
        EXPECT_EQ(item.x, 560 + 16);
        EXPECT_EQ(item.y, HeroY + 16);
        EXPECT_EQ(item.whichtype, carried);
        EXPECT_EQ(item.falling, 1);
    }
}

TEST_F(CartTest, ACartRunsThroughAHeroHangingAboveItWithoutHarm) {
    for (int hanging : {1, 0}) {
        SetUp();
        actors::HeroDir = 0;
        HeroX = 700;
        // Cart 1 comes from 860 toward 64 at 2 pixels per frame, so within the 150 frames it
        // reaches x 700 after 80, time enough to pass him.
        HeroY = world::CartList[0].ypos;  // a hanging hero is at the height of the cart below
        actors::Hanging = hanging;
        int hitAt = 0;
        for (int frame = 1; frame <= 150 && hitAt == 0; ++frame) {
            actors::UpdateCarts();
            if (world::Dying) hitAt = frame;
        }
        if (hanging) {
            EXPECT_EQ(hitAt, 0) << "cart 1 (now at " << world::CartList[0].xpos << ") hit him at a handle";
        } else {
            EXPECT_GT(hitAt, 0) << "standing there, cart 1 must run him down";
        }
    }
}

}  // namespace
