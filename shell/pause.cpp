// The pause between frames of play.
#include "shell/pause.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/keys.h"
#include "platform/platform.h"
#include "services/settings_values.h"
#include "services/sound.h"
#include "shell/dialogs.h"
#include "shell/run_keeping.h"

namespace shell {
namespace {

int pausesLeftOut = 0;

constexpr std::array kPauseKeys{platform::kKeyP, platform::kKeyPause, platform::kKeyEnter};

bool IsPlayerKey(int key) {
    const std::array keys{services::KeyLeft, services::KeyRight, services::KeyUp, services::KeyDown,
                          services::KeyFire};
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Every pause key's presses are taken, so none is left over for a later
// "press any key".
bool PauseKeyHit() {
    bool hit = false;
    for (int key : kPauseKeys)
        if (!IsPlayerKey(key) && platform::KeyHitCount(key) != 0) hit = true;
    return hit;
}

// A line with its keys in the dialogs' pink: `keys` marks them with 'k'.
void DrawKeyLine(std::string_view text, std::string_view keys, double row) {
    std::string words(text), marked(text);
    for (std::size_t i = 0; i < text.size(); ++i)
        (i < keys.size() && keys[i] == 'k' ? words : marked)[i] = ' ';
    platform::SetDrawColour(255, 0, 128);
    DrawTextCentred(marked, row, 15);
    platform::SetDrawColour(255, 255, 255);
    DrawTextCentred(words, row, 15);
}

void DrawPausedPanel() {
    DrawDialogFrame();
    DrawTextCentred("PAUSED", 16.5, 16);
    DrawKeyLine("P, PAUSE or ENTER to play on", "k  kkkkk    kkkkk", 19.0);
    DrawKeyLine("ESCAPE to exit", "kkkkkk", 20.5);
}

}  // namespace

PausesLeftOut::PausesLeftOut() { ++pausesLeftOut; }
PausesLeftOut::~PausesLeftOut() { --pausesLeftOut; }

bool PauseWhenAsked() {
    const bool focusLost = platform::FocusLost();
    if ((!PauseKeyHit() && !focusLost) || pausesLeftOut > 0) return true;
    services::HoldAllSound(true);
    HoldKeptRun(true);
    // Drawn once over the last frame of play: the window keeps its picture.
    DrawPausedPanel();
    bool closed = false;
    do {
        platform::ShowFrame();
        closed = platform::CloseRequested();
    } while (!closed && !PauseKeyHit() && !platform::KeyIsDown(platform::kKeyEscape));
    services::HoldAllSound(false);
    HoldKeptRun(false);
    return !closed;
}

}  // namespace shell
