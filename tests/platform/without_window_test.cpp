// The layer in a program built without the window library, as snatchkin-verify
// is: a headless run plays without drawing, and one asked to draw fails,
// saying why, rather than playing on with blank pictures.
#include <gtest/gtest.h>

#include <memory>

#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "platform/screen.h"

namespace {

platform::HeadlessBackend& OpenHeadless(bool draw) {
    platform::HeadlessConfig config;
    config.draw = draw;
    auto backend = std::make_unique<platform::HeadlessBackend>(std::move(config));
    platform::HeadlessBackend& opened = *backend;
    platform::InstallBackend(std::move(backend));
    platform::OpenScreen(platform::kScreenWidth, platform::kScreenHeight, false, 60);
    return opened;
}

TEST(WithoutTheWindowLibrary, OnlyARunThatDrawsNothingOpensItsScreen) {
    try {
        OpenHeadless(true);
        ADD_FAILURE() << "a run that draws opened without the window library";
    } catch (const platform::FatalError& failure) {
        EXPECT_STREQ(failure.what(),
                     "snatchkin: cannot draw the game: this program is built without the window library");
    }
    const platform::HeadlessBackend& blind = OpenHeadless(false);
    platform::ClearScreen();
    platform::ShowFrame();
    EXPECT_EQ(blind.FramesShown(), 1);
    platform::InstallBackend(nullptr);
}

}  // namespace
