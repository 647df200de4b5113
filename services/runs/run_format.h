// Kept games (.skrun): one game from its first frame to its end, with what
// decides its course and the result it claims, so that it can be played
// again and proved. Plain data: nothing here knows the game. The layout is
// in docs/run-format.md; reading a file is run_reader.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services::runs {

// The file's own version, apart from the game's: bumped whenever the layout
// or the meaning of a field changes.
inline constexpr int kFormatVersion = 1;
inline constexpr std::string_view kMagic{"SKRUN\r\n\x1a", 8};
inline constexpr std::size_t kPlainHeaderSize = kMagic.size() + 2;

// The longest text a run holds.
inline constexpr std::size_t kMaxTextBytes = 255;
// Each record starts with its tag.
inline constexpr std::uint8_t kHeaderTag = 0x10, kFrameGroupTag = 0x01, kWaitGroupTag = 0x02,
                              kResultTag = 0x03;

using Digest = std::array<std::uint8_t, 32>;

// Everything the game's course depends on as it starts, by name; the order
// is the file's order.
struct StartState {
    std::int64_t randomState = 0;
    std::int64_t difficulty = 0, soundOn = 0, musicOn = 0, tuneIndex = 0;
    std::int64_t keyLeft = 0, keyRight = 0, keyUp = 0, keyDown = 0, keyFire = 0;
    std::int64_t personalBest = 0, firstCartInfo = 0, lastKey = 0, menuKeyResult = 0;
    std::int64_t closeRequested = 0, stepTimer = 0, stepToggle = 0;
    // The keys as the screen before left them: held as the game sees them,
    // down on the keyboard, and hits not yet taken (key, count).
    std::vector<std::uint8_t> keysHeld, keysDown;
    std::vector<std::array<std::uint8_t, 2>> keyHits;
};

struct StartField {
    std::string_view name;
    std::int64_t StartState::*value;
};
inline constexpr std::array kStartFields{
    StartField{"RandomState", &StartState::randomState},
    StartField{"Difficulty", &StartState::difficulty},
    StartField{"SoundOn", &StartState::soundOn},
    StartField{"MusicOn", &StartState::musicOn},
    StartField{"TuneIndex", &StartState::tuneIndex},
    StartField{"KeyLeft", &StartState::keyLeft},
    StartField{"KeyRight", &StartState::keyRight},
    StartField{"KeyUp", &StartState::keyUp},
    StartField{"KeyDown", &StartState::keyDown},
    StartField{"KeyFire", &StartState::keyFire},
    StartField{"PersonalBest", &StartState::personalBest},
    StartField{"FirstCartInfo", &StartState::firstCartInfo},
    StartField{"LastKey", &StartState::lastKey},
    StartField{"MenuKeyResult", &StartState::menuKeyResult},
    StartField{"CloseRequested", &StartState::closeRequested},
    StartField{"StepTimer", &StartState::stepTimer},
    StartField{"StepToggle", &StartState::stepToggle},
};

struct RunHeader {
    std::string gameVersion;
    std::int64_t playedAt = 0;  // seconds since 1970-01-01 UTC
    std::string playerName;     // for people: it proves nothing
    Digest fingerprint{};       // of the tables, masks and collision pictures played on
    StartState start;
};

// One input event as the game takes it. The pointer's place is left out:
// play never reads it, but a move still counts as input taken.
struct InputEvent {
    enum class Kind : std::uint8_t { Press, Release, Pointer, Click, Close, Focus };
    Kind kind = Kind::Press;
    std::uint8_t code = 0;  // the key (Press, Release) or the button (Click)
    bool operator==(const InputEvent&) const = default;
};

// The events handed to the game at one input query: the first query after
// `frame` frames of the game were shown, or in a wait without frames once the
// game had queried 1000 times (then `frame` is only said, not used).
struct InputGroup {
    bool inWait = false;
    std::int64_t frame = 0;
    std::vector<InputEvent> events;
    bool operator==(const InputGroup&) const = default;
};

enum class EndReason : std::uint8_t { Quit = 1, GameOver = 2, WindowClosed = 3, Signal = 4 };

struct RunResult {
    std::int64_t score = 0, level = 0, lives = 0, frames = 0;
    EndReason end = EndReason::Quit;
    Digest endHash{};  // of the state play decided, at the end
    bool operator==(const RunResult&) const = default;
};

struct Run {
    RunHeader header;
    std::vector<InputGroup> input;
    std::optional<RunResult> result;  // none: the game was cut off (a crash)
};

// Encoding, record by record; a writer deflates them as they come.
std::string EncodeHeader(const RunHeader& header);
std::string EncodeGroup(const InputGroup& group, std::int64_t previousFrame);
std::string EncodeResult(const RunResult& result);
// The plain start of every run file: the magic and the format version.
std::string PlainHeader();

// The whole file at once.
std::string EncodeRun(const Run& run);

std::string EndReasonText(EndReason end);

}  // namespace services::runs
