// The player's choices and their start values.
#include "services/settings_values.h"

#include "platform/keys.h"
#include "platform/state_registry.h"

namespace services {

// As globals these start at zero; they get their start values only from ResetSettingsValues.
int Difficulty, SoundOn, MusicOn, FullScreen;
int KeyLeft, KeyRight, KeyUp, KeyDown, KeyFire;
int PersonalBest;
std::string PlayerName;

void ResetSettingsValues() {
    Difficulty = 2;
    SoundOn = 1;
    MusicOn = 1;
    FullScreen = 0;
    KeyLeft = platform::kKeyLeft;  // cursor keys
    KeyRight = platform::kKeyRight;
    KeyUp = platform::kKeyUp;
    KeyDown = platform::kKeyDown;
    KeyFire = platform::kKeyLeftCtrl;
    PersonalBest = 0;
    PlayerName = kDefaultPlayerName;
}

namespace {

// The registration names each integer, the player name and the version text for the dump, and
// registers ResetSettingsValues as this module's reset. Int holds a reference, so each name stays
// paired with its own global in one list.
const platform::StateRegistration kRegistration("services/settings_values", [] {
    struct Int {
        const char* name;
        const int& variable;
    };
    for (const Int& v : {Int{"Difficulty", Difficulty}, Int{"SoundOn", SoundOn}, Int{"MusicOn", MusicOn},
                         Int{"FullScreen", FullScreen}, Int{"KeyLeft", KeyLeft}, Int{"KeyRight", KeyRight},
                         Int{"KeyUp", KeyUp}, Int{"KeyDown", KeyDown}, Int{"KeyFire", KeyFire},
                         Int{"PersonalBest", PersonalBest}})
        platform::RegisterDumpInt(v.name, v.variable);
    platform::RegisterDumpText("PlayerName", PlayerName);
    // GameVersion is a string_view; the lambda turns it into a std::string for each dump.
    platform::RegisterDumpValue("GameVersion", [] { return std::string(GameVersion); });
    platform::RegisterReset(ResetSettingsValues);
});

}  // namespace
}  // namespace services
