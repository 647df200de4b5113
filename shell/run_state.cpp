// The state a kept game starts from and ends in (the fingerprint of play is
// written when the game is built: play_fingerprint.h).
#include "shell/run_state.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "actors/hero_state.h"
#include "platform/platform.h"
#include "services/key_scan.h"
#include "services/online/sha256.h"
#include "services/settings_values.h"
#include "shell/level_music.h"
#include "world/game_progress.h"

namespace shell {
namespace {

namespace runs = services::runs;

// The start values each live under their owner's name.
struct StartVariable {
    // Pairs a StartState member, stored as int64, with the global int it is read from and written
    // back to. CurrentStartState and ApplyStartState both walk the table, so an entry added here
    // is both saved and restored.
    std::int64_t runs::StartState::*value;
    int* variable;
};
const std::array kStartVariables{
    StartVariable{&runs::StartState::difficulty, &services::Difficulty},
    StartVariable{&runs::StartState::soundOn, &services::SoundOn},
    StartVariable{&runs::StartState::musicOn, &services::MusicOn},
    StartVariable{&runs::StartState::tuneIndex, &TuneIndex},
    StartVariable{&runs::StartState::keyLeft, &services::KeyLeft},
    StartVariable{&runs::StartState::keyRight, &services::KeyRight},
    StartVariable{&runs::StartState::keyUp, &services::KeyUp},
    StartVariable{&runs::StartState::keyDown, &services::KeyDown},
    StartVariable{&runs::StartState::keyFire, &services::KeyFire},
    StartVariable{&runs::StartState::personalBest, &services::PersonalBest},
    StartVariable{&runs::StartState::firstCartInfo, &world::FirstCartInfo},
    StartVariable{&runs::StartState::lastKey, &services::LastKey},
    StartVariable{&runs::StartState::menuKeyResult, &services::MenuKeyResult},
    // The footsteps' pacing runs on from game to game.
    StartVariable{&runs::StartState::stepTimer, &actors::StepTimer},
    StartVariable{&runs::StartState::stepToggle, &actors::StepToggle},
};

// Dump lines left out of the end hash: what the menus, the window, the
// sound mixer and the online table own, and the player's name (he may
// change it on the highscore screen a game over leads to).
constexpr std::array<std::string_view, 12> kNotPlayed{
    "MenuChoice=",  "OptionsChoice=", "NoticeTick=", "VersionNotice.", "FullScreen=",   "PlayerName=",
    "GameVersion=", "Online",         "SoundList",   "SoundCounter=",  "MasterVolume=", "TuneName=",
};

// A line is kept unless it begins with one of kNotPlayed's prefixes. Prefixes without "=", such as
// "Online" and "SoundList", drop every line that starts with them.
bool Played(std::string_view line) {
    return std::none_of(kNotPlayed.begin(), kNotPlayed.end(),
                        [&](std::string_view prefix) { return line.starts_with(prefix); });
}

}  // namespace

// The generator state and each table variable are read first, then the input as it stands: held
// keys, keys down, key hits, and a pending close stored as 0 or 1.
runs::StartState CurrentStartState() {
    runs::StartState start;
    start.randomState = platform::RandomState();
    for (const StartVariable& v : kStartVariables) start.*v.value = *v.variable;
    const platform::InputSnapshot keys = platform::InputNow();
    start.keysHeld = keys.held;
    start.keysDown = keys.down;
    start.keyHits = keys.hits;
    start.closeRequested = keys.closeRequested ? 1 : 0;
    return start;
}

void ApplyStartState(const runs::StartState& start) {
    // The int64 values are narrowed back, to int32 for the seed and to int for each variable.
    platform::SeedRandom(static_cast<std::int32_t>(start.randomState));
    for (const StartVariable& v : kStartVariables) *v.variable = static_cast<int>(start.*v.value);
    // The table is applied first, so when MusicOn is 1 the level tune starts with the run's
    // TuneIndex already restored.
    if (services::MusicOn == 1) StartLevelMusic();
    platform::RestoreInput({start.keysHeld, start.keysDown, start.keyHits, start.closeRequested != 0});
}

runs::Digest EndStateHash(std::string_view dump) {
    std::vector<std::string_view> lines;
    // Splits the dump on newlines. A last line without a newline is taken whole, and an empty line
    // in the middle stays as an empty entry, since it matches no prefix.
    while (!dump.empty()) {
        const std::size_t end = dump.find('\n');
        std::string_view line = dump.substr(0, end);
        if (Played(line)) lines.push_back(line);
        dump.remove_prefix(end == std::string_view::npos ? dump.size() : end + 1);
    }
    // The generator's current state is added as one more line, so two ends with the same dump but
    // a different generator state hash differently.
    const std::string random = "RandomState=" + std::to_string(platform::RandomState());
    lines.push_back(random);
    // Sorting makes the hash independent of the dump's line order; each line is hashed followed by
    // a newline.
    std::sort(lines.begin(), lines.end());
    services::online::Sha256 hash;
    for (std::string_view line : lines) {
        hash.Add(line);
        hash.Add("\n");
    }
    return hash.Finish();
}

runs::RunResult CurrentResult(std::int64_t frames, std::string_view dump, bool cutOffBySignal) {
    runs::RunResult result;
    result.score = world::Score;
    result.level = world::Level;
    result.lives = world::Lives;
    result.frames = frames;
    // The signal flag overrides the game state. Otherwise kQuitToMenu gives Quit, any state at or
    // above kGameOver gives GameOver, and anything lower counts as WindowClosed.
    result.end = cutOffBySignal                           ? runs::EndReason::Signal
                 : world::GameState == world::kQuitToMenu ? runs::EndReason::Quit
                 : world::GameState >= world::kGameOver   ? runs::EndReason::GameOver
                                                          : runs::EndReason::WindowClosed;
    result.endHash = EndStateHash(dump);
    return result;
}

}  // namespace shell
