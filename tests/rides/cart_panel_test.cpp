// The minecart panel of the first boarding: drawn over the frame, it waits for
// a key and locks him in; nothing moves and nobody is hit behind it.
#include <gtest/gtest.h>

#include <vector>

#include "actors/cart_rides.h"
#include "actors/elves.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "assets/asset_names.h"
#include "assets/registry.h"
#include "platform/platform.h"
#include "platform/png_codec.h"
#include "services/settings_values.h"
#include "tests/game_run.h"
#include "tests/rides/rides_fixture.h"
#include "world/carts.h"
#include "world/game_progress.h"

namespace {

using actors::HeroX;
using actors::HeroY;
using rides_test::Started;
using End = shell::HeadlessResult::End;

// Sound on, the carts laid, and the panel not shown yet in this game.
void FirstGameWithCarts() {
    // Sound on lets the tests see CartInfoSND start, and FirstCartInfo 1 marks the panel as not
    // yet shown in this game; the first test expects it dumped as 0 once the panel has come up.
    services::SoundOn = 1;
    world::LoadCarts();
    world::FirstCartInfo = 1;
}

// Cart 1 about to run him down from behind while he carries a present, and an
// elf right on him: a pass that moved the carts or tested contact would kill him.
void PutHimInHarmsWay() {
    // The hero stands at x 560 facing right, level with cart 1 at x 600. The closing assertion
    // checks that his sprite already overlaps the cart's drawn two pixels further left, so one
    // step of the carts behind the panel would count as a hit.
    world::carts& cart = world::CartList[0];
    cart.xpos = 600;
    actors::HeroDir = 0;
    HeroX = 560;
    HeroY = cart.ypos;
    actors::Carried = 1;
    actors::HeroSpeed = 2;
    // An elf right on him with moves ">"; the test later checks its Xpos, frame and framedelay, so
    // any elf step taken behind the panel shows.
    actors::elfs elf;
    elf.Xpos = HeroX;
    elf.Ypos = HeroY;
    elf.moves = ">";
    actors::ElfList = {elf};
    ASSERT_TRUE(platform::FramesCollide(assets::kHeroSheet, HeroX, HeroY, 0, assets::kMinecartSheet,
                                        cart.xpos - 2, cart.ypos, 0));
}

// Only position, speed and animation fields are compared, so a changed ManInside does not count as
// moving. The four-iterator std::equal also fails when the lists differ in length.
bool SameCarts(const std::vector<world::carts>& a, const std::vector<world::carts>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const world::carts& x, const world::carts& y) {
                          return x.xpos == y.xpos && x.speed == y.speed && x.frame == y.frame &&
                                 x.framedelay == y.framedelay;
                      });
}

// Returns an empty picture when the asset is missing or fails to decode; the width check of 456 in
// the test then fails instead of comparing nothing.
platform::Pixels PanelPicture() {
    platform::Pixels picture;
    auto bytes = assets::Lookup(assets::kMinecartInfoPicture);
    if (bytes) platform::DecodePng(*bytes, picture);
    return picture;
}

TEST(CartPanel, TheFirstBoardingShowsThePanelAndLocksHimInFor40FramesHarmingNobody) {
    std::vector<world::carts> cartsBefore, cartsAfter;
    actors::elfs elfAfter;
    int lockAfterPanel = -1, lockAfter39 = -1, lockAfter40 = -1;
    testing_support::GameRun run;
    // A single Space answers the panel's wait for a key, and the run is expected to end after that
    // one frame.
    run.script = "idle tap Space\n";
    run.frameLimit = 5;
    // Frame 0 is captured because it is the frame the panel is drawn over.
    run.captures = {0};
    run.setup = FirstGameWithCarts;
    run.play = [&] {
        PutHimInHarmsWay();
        cartsBefore = world::CartList;
        actors::ShowCartInfo();
        cartsAfter = world::CartList;
        elfAfter = actors::ElfList.at(0);
        lockAfterPanel = actors::CartLock;
        // Moving him to HeroY 32 takes him off the carts' row, so the 40 UpdateCarts calls that
        // count the lock down cannot run him down.
        HeroY = 32;  // out of the carts' way for the countdown
        // The panel sets the lock to 120, and each UpdateCarts lowers it by 3: after 39 calls 120
        // - 117 = 3 remains, and the 40th brings it to 0.
        for (int frame = 1; frame <= 40; ++frame) {
            actors::UpdateCarts();
            if (frame == 39) lockAfter39 = actors::CartLock;
        }
        lockAfter40 = actors::CartLock;
    };
    const shell::HeadlessResult result = testing_support::RunGame(run);
    ASSERT_EQ(result.end, End::ProgramEnded) << result.message;
    EXPECT_EQ(result.frames, 1);
    EXPECT_TRUE(Started("CartInfoSND"));
    EXPECT_EQ(shell::DumpValue(result.dump, "FirstCartInfo"), "0");

    EXPECT_EQ(shell::DumpValue(result.dump, "Dying"), "0");
    EXPECT_FALSE(Started("HitMineCart"));
    EXPECT_FALSE(Started("DeadSND"));
    EXPECT_FALSE(Started("DropPackage"));
    EXPECT_EQ(shell::DumpValue(result.dump, "Carried"), "1") << "his present was thrown out";
    // No item lying about means his present was not thrown out as a falling item.
    EXPECT_EQ(shell::DumpValue(result.dump, "items.count"), "0");
    EXPECT_TRUE(SameCarts(cartsAfter, cartsBefore)) << "the carts moved or rolled on behind the panel";
    EXPECT_EQ(elfAfter.Xpos, HeroX);
    EXPECT_EQ(elfAfter.frame, 0);
    EXPECT_EQ(elfAfter.framedelay, 0);

    EXPECT_EQ(lockAfterPanel, 120);
    EXPECT_EQ(lockAfter39, 3) << "he could get out before 40 frames";
    EXPECT_EQ(lockAfter40, 0);

    ASSERT_EQ(result.frameCaptures.count(0), 1u);
    const platform::Pixels& frame = result.frameCaptures.at(0);
    const platform::Pixels panel = PanelPicture();
    ASSERT_EQ(panel.width, 456);
    int differing = 0;
    // Only panel pixels whose colour bits are not black are checked, each against the frame pixel
    // offset by 284 on both axes.
    for (int y = 0; y < panel.height; ++y)
        for (int x = 0; x < panel.width; ++x)
            if ((panel.At(x, y) & 0xFFFFFF) != 0 && frame.At(284 + x, 284 + y) != panel.At(x, y)) ++differing;
    EXPECT_EQ(differing, 0) << "the panel must lie at (284, 284)";
    // Lit pixels in this region show cart 1 still drawn in the same frame as the panel.
    EXPECT_GT(rides_test::LitPixelsIn(frame, {632, 656, 32, 64}), 0) << "cart 1 must show beside the panel";
}

TEST(CartPanel, OnceShownInAGameLaterBoardingsShowNoPanelAndSetNoLock) {
    int lockBefore = -1, lockAfter = -1;
    testing_support::GameRun run;
    run.script = "idle tap Space\n";  // one key only: a second wait would stall the run
    run.frameLimit = 5;
    run.setup = FirstGameWithCarts;
    run.play = [&] {
        // The first call shows the panel and sets the lock to 120. Five UpdateCarts calls lower it
        // by 3 each to 105, and the second call leaves it there: no new lock and no second wait
        // for a key.
        actors::ShowCartInfo();
        for (int frame = 0; frame < 5; ++frame) actors::UpdateCarts();
        lockBefore = actors::CartLock;
        actors::ShowCartInfo();
        lockAfter = actors::CartLock;
    };
    const shell::HeadlessResult result = testing_support::RunGame(run);
    ASSERT_EQ(result.end, End::ProgramEnded) << result.message;
    EXPECT_EQ(result.frames, 1);
    EXPECT_EQ(lockBefore, 105);
    EXPECT_EQ(lockAfter, 105);
}

}  // namespace
