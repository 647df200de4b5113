// The fire button's actions with the load: delivering into the wheelbarrow,
// dropping, putting the axe down, leaving it at a handle, the wheelbarrow's
// handles and picking up, pixel-exact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "actors/effects.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "assets/asset_names.h"
#include "assets/registry.h"
#include "platform/png_codec.h"
#include "services/settings_values.h"
#include "tests/items/items_fixture.h"
#include "tools/reach/hero_steps.h"
#include "world/game_progress.h"

namespace {

using actors::ItemList;
using items_test::ItemsTest;
using items_test::Sounding;
using reach::PlaceHero;

// True when the particle list holds one burst from (x, y) and nothing else.
bool OneBurstAt(int x, int y, int kind) {
    const auto& list = actors::ParticleList;
    // An empty list fails, because all_of on its own would accept it.
    return !list.empty() && std::all_of(list.begin(), list.end(), [&](const actors::particles& p) {
        return items_test::FromBurstAt(p, x, y, kind);
    });
}

// --- Delivery and dropping ------------------------------------------------------

struct Mouth {
    // Where the hero stands, and whether fire there delivers rather than drops.
    int heroX, heroY;
    bool delivers;
};

class DeliveryTest : public ItemsTest, public ::testing::WithParamInterface<Mouth> {
protected:
    // Puts the wheelbarrow at (260, 32) and sets a score and bonus that are not zero, so both a
    // change and no change can be seen.
    void SetUp() override {
        ItemsTest::SetUp();
        actors::BarrowX = 260;
        actors::BarrowY = 32;
        world::Score = 50;
        world::Bonus = 1200;
    }
};

// Either way his hands empty and his speed goes from 2 back to 3. Delivering raises the score from
// 50 to 300, resets the bonus and makes a kind 3 burst at hero + 16. Dropping leaves a falling
// present at hero + 16 and leaves the score and bonus alone.
TEST_P(DeliveryTest, OnlyTheWheelbarrowsMouthTakesThePresent) {
    const Mouth& m = GetParam();
    PlaceHero({m.heroX, m.heroY}, {.speed = 2});  // carrying a present
    actors::Carried = 1;
    actors::UseCarried();
    EXPECT_EQ(actors::Carried, 0);
    EXPECT_EQ(actors::HeroSpeed, 3);
    if (m.delivers) {
        EXPECT_EQ(world::Score, 300);
        EXPECT_EQ(world::Bonus, 4000) << "the time allowance starts again";
        EXPECT_TRUE(ItemList.empty()) << "a delivered present is gone for good";
        EXPECT_TRUE(OneBurstAt(m.heroX + 16, m.heroY + 16, 3));
        EXPECT_TRUE(Sounding(assets::kItemPlacedInWheelbarrowSound));
        EXPECT_TRUE(Sounding(assets::kPackageCollectedSound));
    } else {
        EXPECT_EQ(world::Score, 50);
        EXPECT_EQ(world::Bonus, 1200);
        ASSERT_EQ(ItemList.size(), 1u) << "dropped on the floor instead";
        EXPECT_EQ(ItemList[0].x, m.heroX + 16);
        EXPECT_EQ(ItemList[0].y, m.heroY + 16);
        EXPECT_EQ(ItemList[0].whichtype, 1);
        EXPECT_EQ(ItemList[0].falling, 1);
        EXPECT_TRUE(Sounding(assets::kDropPackageSound));
        EXPECT_FALSE(Sounding(assets::kPackageCollectedSound));
    }
}

// Wheelbarrow at (260, 32): his top must be on rows 29-35, his centre column
// (HeroX + 32) on 277-307.
INSTANTIATE_TEST_SUITE_P(Edges, DeliveryTest,
                         ::testing::Values(Mouth{245, 32, true}, Mouth{244, 32, false},  // left edge
                                           Mouth{275, 32, true}, Mouth{276, 32, false},  // right edge
                                           Mouth{260, 29, true}, Mouth{260, 28, false},  // top edge
                                           Mouth{260, 35, true}, Mouth{260, 36, false}   // bottom edge
                                           ),
                         [](const auto& info) {
                             // Each case is named after the hero's position, for example x245_y32.
                             return "x" + std::to_string(info.param.heroX) + "_y" +
                                    std::to_string(info.param.heroY);
                         });

// Carried 2 is the big present; delivering it at the mouth leaves the score at 1000.
TEST_F(ItemsTest, ABigPresentDeliveredScores1000) {
    actors::BarrowX = 260;
    actors::BarrowY = 32;
    PlaceHero({260, 32});
    actors::Carried = 2;
    actors::UseCarried();
    EXPECT_EQ(world::Score, 1000);
    EXPECT_EQ(actors::Carried, 0);
}

// With nothing carried, no item appears and the score stays 0.
TEST_F(ItemsTest, UseCarriedWithEmptyHandsDoesNothing) {
    PlaceHero({300, 32});
    actors::HeroSpeed = 3;
    actors::UseCarried();
    EXPECT_TRUE(ItemList.empty());
    EXPECT_EQ(world::Score, 0);
}

// --- The axe ----------------------------------------------------------------------

struct AxeSpot {
    const char* where;
    // dir 4 is the climbing case, and life 0 is a worn-out axe.
    int heroX, heroY, dir, life;
    bool putDown;
};

class PutAxeTest : public ItemsTest, public ::testing::WithParamInterface<AxeSpot> {};

// A put-down axe stands at hero + 32 in both x and y, whichever way he faces. A refused spot
// leaves the axe in his hands and his speed at 2.
TEST_P(PutAxeTest, StandsInFrontOfHisFeetOnSolidGroundOnly) {
    const AxeSpot& s = GetParam();
    PlaceHero({s.heroX, s.heroY}, {.dir = s.dir});
    actors::Carried = 3;
    actors::CarriedAxeLife = s.life;
    actors::HeroSpeed = 2;
    actors::UseCarried();
    if (s.putDown) {
        ASSERT_EQ(ItemList.size(), 1u);
        EXPECT_EQ(ItemList[0].x, s.heroX + 32);
        EXPECT_EQ(ItemList[0].y, s.heroY + 32);
        EXPECT_EQ(ItemList[0].whichtype, 3);
        EXPECT_EQ(ItemList[0].AxeLife, s.life) << "the axe keeps the life it has left";
        EXPECT_EQ(actors::Carried, 0);
        EXPECT_EQ(actors::HeroSpeed, 3);
        EXPECT_TRUE(Sounding(assets::kDropAxeSound));
    } else {
        EXPECT_TRUE(ItemList.empty());
        EXPECT_EQ(actors::Carried, 3);
        EXPECT_EQ(actors::HeroSpeed, 2);
    }
}

// At the wall, 823 refuses and 824 allows, so one pixel decides.
INSTANTIATE_TEST_SUITE_P(Spots, PutAxeTest,
                         ::testing::Values(AxeSpot{"open_floor", 300, 32, 0, 150, true},
                                           AxeSpot{"facing_left", 300, 32, 1, 150, true},
                                           AxeSpot{"climbing", 300, 32, 4, 150, false},
                                           AxeSpot{"worn_out", 300, 32, 0, 0, false},
                                           AxeSpot{"ladder_crossing", 140, 32, 0, 150, false},
                                           AxeSpot{"at_the_wall", 823, 560, 0, 150, false},
                                           AxeSpot{"beside_the_wall", 824, 560, 0, 150, true}),
                         [](const auto& info) { return std::string(info.param.where); });

// At a handle the axe is left at hero + 48 across, not + 32, and + 32 down. It keeps its life, and
// both the drop sound and the handle sound play.
TEST_F(ItemsTest, FireAtAHandleLeavesALiveAxeBehindHim) {
    PlaceHero({388, 656});
    actors::Carried = 3;
    actors::CarriedAxeLife = 77;
    actors::HeroSpeed = 2;
    actors::LeaveAxeAtHandle();
    ASSERT_EQ(ItemList.size(), 1u);
    EXPECT_EQ(ItemList[0].x, 388 + 48);
    EXPECT_EQ(ItemList[0].y, 656 + 32);
    EXPECT_EQ(ItemList[0].AxeLife, 77);
    EXPECT_EQ(actors::Carried, 0);
    EXPECT_EQ(actors::HeroSpeed, 3);
    EXPECT_TRUE(Sounding(assets::kDropAxeSound));
    EXPECT_TRUE(Sounding(assets::kHandleUpSound));
}

// A present, a big present and an axe with no life left all stay in his hands, and no item is
// made.
TEST_F(ItemsTest, FireAtAHandleKeepsAPresentOrAWornAxe) {
    PlaceHero({388, 656});
    for (int carried : {1, 2, 3}) {
        actors::Carried = carried;
        actors::CarriedAxeLife = 0;
        actors::LeaveAxeAtHandle();
        EXPECT_EQ(actors::Carried, carried);
    }
    EXPECT_TRUE(ItemList.empty());
}

// --- The wheelbarrow's handles -----------------------------------------------------

struct HandleReach {
    int heroX, dir;
    bool reaches;
};

class BarrowHandlesTest : public ItemsTest, public ::testing::WithParamInterface<HandleReach> {};

// 630 + 40 = 670 touches the handles, while 629 + 40 = 669 misses. 652 + 28 = 680 touches, while
// 653 + 28 = 681 misses. At 640 facing left the boxes overlap, yet he may not grab.
TEST_P(BarrowHandlesTest, HisHandsMustTouchTheHandlesWhileHeFacesRight) {
    const HandleReach& r = GetParam();
    actors::BarrowX = 670;
    actors::BarrowY = 32;
    PlaceHero({r.heroX, 32}, {.dir = r.dir});
    actors::ToggleBarrowHandles();
    EXPECT_EQ(actors::PushingBarrow, r.reaches ? 1 : 0);
    // Grabbing moves the wheelbarrow to hero + 36, so 630 gives 666; a miss leaves it at 670 and
    // plays no sound.
    EXPECT_EQ(actors::BarrowX, r.reaches ? r.heroX + 36 : 670);
    EXPECT_EQ(Sounding(assets::kHandleUpSound), r.reaches);
}

// His hand box spans HeroX + 28 to + 40, the handles' box 670 to 680, and
// boxes that touch overlap.
INSTANTIATE_TEST_SUITE_P(Reach, BarrowHandlesTest,
                         ::testing::Values(HandleReach{630, 0, true}, HandleReach{629, 0, false},
                                           HandleReach{652, 0, true}, HandleReach{653, 0, false},
                                           HandleReach{640, 1, false}),
                         [](const auto& info) {
                             // Each case is named after position and facing, for example
                             // x630_dir0.
                             return "x" + std::to_string(info.param.heroX) + "_dir" +
                                    std::to_string(info.param.dir);
                         });

TEST_F(ItemsTest, FireAgainPutsTheWheelbarrowDownWhereItIs) {
    actors::BarrowX = 670;
    actors::BarrowY = 32;
    PlaceHero({640, 32});
    actors::ToggleBarrowHandles();
    ASSERT_EQ(actors::PushingBarrow, 1);
    actors::HeroX = 700;  // he pushed it along; his drawing keeps it at his hands
    actors::BarrowX = 736;
    // The second toggle releases the handles and leaves BarrowX where it is.
    actors::ToggleBarrowHandles();
    EXPECT_EQ(actors::PushingBarrow, 0);
    EXPECT_EQ(actors::BarrowX, 736);
    EXPECT_TRUE(Sounding(assets::kHandleDownSound));
}

// --- Picking up -----------------------------------------------------------------------

// An opaque pixel of the hero frame on the edge of its picture: the first
// one of the top row, or the first one of the rightmost column.
struct EdgePixel {
    // -1 marks that no opaque pixel was found.
    int x = -1, y = -1;
};

enum class Edge { Top, Right };

// Frames sit in 64 by 64 cells, five to a row, so frame 5 is the first cell of the second row (x
// 0, y 64). A pixel counts as opaque when its RGB bits are not zero; the alpha byte is masked off,
// so pure black counts as empty.
EdgePixel EdgeOfHeroFrame(int frame, Edge edge) {
    platform::Pixels sheet;
    auto bytes = assets::Lookup(assets::kHeroSheet);
    // EXPECT is used rather than ASSERT because the helper returns a value.
    EXPECT_TRUE(bytes && platform::DecodePng(*bytes, sheet));
    auto opaque = [&](int x, int y) {
        return (sheet.At(frame % 5 * 64 + x, frame / 5 * 64 + y) & 0x00FFFFFFu) != 0;
    };
    // For Top, a is the row and b the column, so rows are scanned downward and each one left to
    // right. For Right, a counts columns in from the right edge and b runs down each column.
    for (int a = 0; a < 64; ++a)
        for (int b = 0; b < 64; ++b) {
            if (edge == Edge::Top && opaque(b, a)) return {b, a};
            if (edge == Edge::Right && opaque(63 - a, b)) return {63 - a, b};
        }
    // {-1, -1} is returned for a frame with no opaque pixel.
    return {};
}

struct Touch {
    int dir;
    Edge edge;
};

class PixelExactPickUpTest : public ItemsTest, public ::testing::WithParamInterface<Touch> {};

TEST_P(PixelExactPickUpTest, TheOutlineMustTouchHisStandingPicture) {
    const Touch& t = GetParam();
    // Frame 5 * dir is the frame for each facing: 0 for right and 5 for left.
    EdgePixel edge = EdgeOfHeroFrame(5 * t.dir, t.edge);
    ASSERT_GE(edge.x, 0) << "an empty picture";
    PlaceHero({300, 300}, {.dir = t.dir});
    // One pixel beyond his picture: the boxes overlap, the pictures do not.
    // Above his head the outline's bottom row lies over the top pixel; right
    // of him its left column lies beside the rightmost one.
    int itemX = 300 + edge.x - 16, itemY = 300 + edge.y - 32;
    // For the side case, the outline's left column sits one pixel right of the rightmost pixel,
    // and its top lies 16 rows above that pixel.
    if (t.edge == Edge::Right) {
        itemX = 300 + edge.x + 1;
        itemY = 300 + edge.y - 16;
    }
    actors::CreateItem(itemX, itemY, actors::kPresent, actors::ItemMotion::Lying);
    actors::PickUp();
    // Overlapping boxes are not enough; only touching pictures pick up.
    ASSERT_EQ(actors::Carried, 0) << "boxes overlap, pictures do not";
    ASSERT_EQ(ItemList.size(), 1u);

    // One pixel closer the outline lies on his picture.
    if (t.edge == Edge::Top)
        ItemList[0].y += 1;
    else
        ItemList[0].x -= 1;
    actors::PickUp();
    EXPECT_EQ(actors::Carried, 1);
    EXPECT_TRUE(ItemList.empty());
}

INSTANTIATE_TEST_SUITE_P(Facing, PixelExactPickUpTest,
                         ::testing::Values(Touch{0, Edge::Top}, Touch{0, Edge::Right}, Touch{1, Edge::Top},
                                           Touch{1, Edge::Right}),
                         [](const auto& info) {
                             return std::string(info.param.dir == 0 ? "right" : "left") +
                                    (info.param.edge == Edge::Top ? "_top" : "_side");
                         });

struct Load {
    // Difficulty 1 is easy and 2 is normal, as the case names read.
    int difficulty, whichtype, speed;
};

class CarrySpeedTest : public ItemsTest, public ::testing::WithParamInterface<Load> {};

// On normal, a present or an axe brings him to speed 2 and a big present to 1. On easy, every load
// keeps speed 3.
TEST_P(CarrySpeedTest, EasyKeepsFullSpeedNormalSlowsHimDown) {
    const Load& l = GetParam();
    services::Difficulty = l.difficulty;
    PlaceHero({300, 32});
    // Made as an axe with life 123 and then retyped, so every case starts from the same item.
    actors::CreateAxe(316, 48, 123);
    ItemList[0].whichtype = l.whichtype;
    actors::PickUp();
    EXPECT_EQ(actors::Carried, l.whichtype);
    EXPECT_EQ(actors::HeroSpeed, l.speed);
    if (l.whichtype == 3) {
        EXPECT_EQ(actors::CarriedAxeLife, 123) << "the axe brings its life";
    }
}

INSTANTIATE_TEST_SUITE_P(Loads, CarrySpeedTest,
                         ::testing::Values(Load{2, 1, 2}, Load{2, 2, 1}, Load{2, 3, 2},  // Normal
                                           Load{1, 1, 3}, Load{1, 2, 3}, Load{1, 3, 3}   // Easy
                                           ),
                         [](const auto& info) {
                             return std::string(info.param.difficulty == 1 ? "easy" : "normal") + "_type" +
                                    std::to_string(info.param.whichtype);
                         });

// All three items lie at his hands. The first one created, the big present, is taken, and the
// present then becomes first in the list.
TEST_F(ItemsTest, OnePressPicksUpOneItemTheFirstInTheList) {
    PlaceHero({300, 32});
    actors::CreateItem(316, 48, actors::kBigPresent, actors::ItemMotion::Lying);
    actors::CreateItem(320, 48, actors::kPresent, actors::ItemMotion::Lying);
    actors::CreateItem(324, 48, actors::kAxe, actors::ItemMotion::Lying);
    actors::PickUp();
    EXPECT_EQ(actors::Carried, 2);
    ASSERT_EQ(ItemList.size(), 2u);
    EXPECT_EQ(ItemList[0].whichtype, 1);
    actors::PickUp();
    EXPECT_EQ(actors::Carried, 2) << "full hands pick up nothing";
    EXPECT_EQ(ItemList.size(), 2u);
}

// The kNoLoad item is removed but leaves his hands empty, and the press ends there.
TEST_F(ItemsTest, AnItemOfNoKindIsStillTheOnlyOnePickedUpInAPress) {
    PlaceHero({300, 32});
    actors::CreateItem(316, 48, actors::kNoLoad, actors::ItemMotion::Lying);
    actors::CreateItem(320, 48, actors::kPresent, actors::ItemMotion::Lying);
    actors::CreateItem(324, 48, actors::kPresent, actors::ItemMotion::Lying);
    actors::PickUp();
    EXPECT_EQ(actors::Carried, 0);
    ASSERT_EQ(ItemList.size(), 2u) << "the presents beside it wait for the next press";
}

// The big present far away does not count: with no small present left, the final sound plays
// instead of the collect sound.
TEST_F(ItemsTest, TheLastSmallPresentPlaysTheFinalSoundEvenWithABigPresentLeft) {
    PlaceHero({300, 32});
    actors::CreateItem(316, 48, actors::kPresent, actors::ItemMotion::Lying);
    actors::CreateItem(1500, 400, actors::kBigPresent, actors::ItemMotion::Lying);
    actors::PickUp();
    EXPECT_TRUE(Sounding(assets::kFinalItemCollectSound));
    EXPECT_FALSE(Sounding(assets::kItemCollectSound));
}

// With another small present left on the level, the ordinary collect sound plays.
TEST_F(ItemsTest, APresentWithOthersLeftPlaysTheCollectSound) {
    PlaceHero({300, 32});
    actors::CreateItem(316, 48, actors::kPresent, actors::ItemMotion::Lying);
    actors::CreateItem(1500, 400, actors::kPresent, actors::ItemMotion::Lying);
    actors::PickUp();
    EXPECT_TRUE(Sounding(assets::kItemCollectSound));
    EXPECT_FALSE(Sounding(assets::kFinalItemCollectSound));
}

// The burst is kind 0 at the item's x. Its y rises by 8 and by LastBobOffset.
TEST_F(ItemsTest, ThePickUpBurstRisesWithTheLastBobOffsetDrawn) {
    PlaceHero({300, 300});
    actors::CreateItem(316, 316, actors::kPresent, actors::ItemMotion::Lying);
    actors::LastBobOffset = 5.5;  // left by the last item drawn, whichever it was
    actors::PickUp();
    ASSERT_EQ(actors::Carried, 1);
    EXPECT_TRUE(OneBurstAt(316, 302, 0)) << "trunc(316 - 8 - 5.5) = 302";
}

}  // namespace
