// The start-up and shut-down sequences as lists of named steps, run in order.
// Steps owned by other subsystems join the lists where their order puts them.
#include "shell/startup.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "actors/junction_network.h"
#include "assets/asset_table.h"
#include "assets/registry.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/state_registry.h"
#include "services/online/request_texts.h"
#include "services/online/server_base.h"
#include "services/online_table.h"
#include "services/settings_file.h"
#include "services/settings_values.h"
#include "services/sound.h"
#include "services/sound_startup.h"
#include "shell/asset_check.h"
#include "shell/front_end.h"
#include "shell/name_editor.h"
#include "shell/online_library.h"
#include "world/junctions.h"
#include "world/terrain.h"

namespace shell {
namespace {

constexpr int kAudioChannels = 100;

// Loads the pictures of the asset table in table order, from the entry at
// `from` up to the next mask (or the end); returns where it stopped.
std::size_t LoadPicturesFrom(std::size_t from) {
    auto table = assets::AssetTable();
    for (; from < table.size() && table[from].kind != assets::Kind::Mask; ++from) {
        const auto& a = table[from];
        if (a.kind == assets::Kind::Frames)
            platform::LoadFrames(a.name, a.cellWidth, a.cellHeight, 0, a.frames);
        if (a.kind == assets::Kind::Picture) platform::LoadPicture(a.name);
    }
    return from;
}

// The level picture comes before the masks in the table.
void LoadLevelPicture() { LoadPicturesFrom(0); }

// Every picture after the masks, from the font on.
void LoadRemainingPictures() {
    auto table = assets::AssetTable();
    std::size_t afterMasks = 0;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].kind == assets::Kind::Mask) afterMasks = i + 1;
    LoadPicturesFrom(afterMasks);
}

void RegisterAssets() {
    if (!assets::RegisterEmbeddedAssets()) platform::Fail("snatchkin: the embedded asset pack is damaged");
}

void SetCaption() { platform::SetWindowCaption(WindowCaption()); }
// Without libcurl the library still takes the server and the key; its
// commands then fail at once and the online table keeps its placeholders.
void PrepareOnlineLibrary() {
    LoadOnlineLibrary();
    OnlineLibrary().SetServer(services::online::EffectiveScoreServerBase());
    OnlineLibrary().SetKey(services::online::OnlineRequestKey);
}

void SeedFromClock() { platform::SeedRandom(platform::ClockMs()); }
void OpenWindowedScreen() {
    platform::OpenScreen(platform::kScreenWidth, platform::kScreenHeight, false, platform::kFramesPerSecond);
}
void SelectAlphaBlend() { platform::SelectBlend(platform::BlendMode::Alpha); }

// Alt+Enter's switch is the player's choice as much as the options rows' are.
void KeepFullScreenSwitches() {
    platform::OnFullScreenSwitched([](bool fullScreen) { services::FullScreen = fullScreen ? 1 : 0; });
}

// A controller presses the player's keys, whatever they are redefined to.
void BindControllerKeys() {
    platform::BindPadKeys([] {
        using namespace services;
        return platform::PadKeys{KeyLeft, KeyRight, KeyUp, KeyDown, KeyFire};
    });
}

// Headless runs mix their audio in memory along the virtual clock instead of
// opening a device, so that nothing in them depends on a sound card or the
// wall clock, and sounds still end on time; without sound they only time it.
void CreateAudioSystem() {
    using services::audio::Backend;
    const Backend headless = platform::MakesSound() ? Backend::VirtualClock : Backend::TimingOnly;
    services::CreateAudioSystem(kAudioChannels, platform::IsHeadless() ? headless : Backend::Device);
}

void StopSounds() { services::Sound::AppExit(); }

// Only once they are read: saving the start values would overwrite the player's file.
void SaveSettingsWhenDisplayLost() { platform::OnDisplayLost(services::SaveSettings); }

// The default name, in any letter case, is not one to send to the score
// server: ask for another. A longer name that only begins with it is kept.
// The first screen the player sees, so not a step: tests that run the steps
// and then a screen of their own have nobody to answer it.
void AskForNameOnFirstRun() {
    if (platform::TextLower(services::PlayerName) == services::kDefaultPlayerName)
        EditPlayerName(NameWarning::FirstRun);
}

constexpr std::array kStartUp{
    Step{"start values of every owner", platform::ResetAllState},
    Step{"register the embedded assets", RegisterAssets},
    Step{"check the embedded assets", CheckEmbeddedAssets},
    Step{"empty sound list", services::CreateSoundList},
    Step{"window caption", SetCaption},
    Step{.name = "online request library", .run = PrepareOnlineLibrary, .playerOnly = true},
    Step{"seed the generator", SeedFromClock},
    Step{"level picture", LoadLevelPicture},
    Step{"terrain masks and colour keys", world::LoadTerrain},
    Step{"remaining pictures", LoadRemainingPictures},
    Step{"online table placeholders", services::PutOnlinePlaceholders},
    Step{"open the screen", OpenWindowedScreen},
    Step{"window icon", platform::SetWindowIcon},
    Step{"alpha blending", SelectAlphaBlend},
    Step{"full-screen switches", KeepFullScreenSwitches},
    Step{"controller keys", BindControllerKeys},
    Step{"audio system", CreateAudioSystem},
    Step{"sounds", services::LoadAllSounds},
    Step{"menu music volume", services::SetMenuMusicVolume},
    // The object lists start empty with their owners; these two live for the whole run.
    Step{"junctions", world::LoadJunctions},
    Step{"path grid", actors::LoadPathGrid},
    Step{.name = "read the settings", .run = services::LoadSettings, .playerOnly = true},
    Step{"save the settings if the display goes", SaveSettingsWhenDisplayLost},
};

constexpr std::array kShutDown{
    Step{"save settings", services::SaveSettings},
    Step{"stop sounds", StopSounds},
    Step{"close the window", platform::CloseScreen},
};
// After a failed start-up the settings may not have been read, so saving
// them would overwrite the player's file: the shut-down starts after it.
static_assert(kShutDown[0].name == "save settings");
constexpr std::size_t kShutDownAfterFailure = 1;

// The start-up without the steps for the player only, worked out by the compiler.
constexpr std::size_t kKeptGameSteps =
    static_cast<std::size_t>(std::ranges::count(kStartUp, false, &Step::playerOnly));
constexpr std::array<Step, kKeptGameSteps> kKeptGameStartUp = [] {
    std::array<Step, kKeptGameSteps> steps{};
    std::ranges::copy_if(kStartUp, steps.begin(), [](const Step& step) { return !step.playerOnly; });
    return steps;
}();

}  // namespace

std::span<const Step> StartUpSteps(StartFor startFor) {
    if (startFor == StartFor::KeptGame) return kKeptGameStartUp;
    return kStartUp;
}

std::span<const Step> ShutDownSteps() { return kShutDown; }

std::span<const Step> ShutDownWithoutSaving() { return ShutDownSteps().subspan(kShutDownAfterFailure); }

std::string WindowCaption() { return "Snatchkin: The Yule Caper - v" + std::string(services::GameVersion); }

int RunProgram() {
    using Kind = platform::EarlyEnd::Kind;
    const platform::EarlyEnd end = platform::CatchEarlyEnd([] {
        RunSteps(kStartUp);
        AskForNameOnFirstRun();
        RunMainMenu();
    });
    // EndProgram from anywhere ends the program as leaving the menu does.
    if (end.kind == Kind::Failed) {
        std::fprintf(stderr, "%s\n", end.message.c_str());
        RunSteps(ShutDownWithoutSaving());
        return 1;
    }
    if (end.kind != Kind::None && end.kind != Kind::ProgramEnded)
        platform::EndEarly(end);  // a headless run's stop
    RunSteps(kShutDown);
    return 0;
}

}  // namespace shell
