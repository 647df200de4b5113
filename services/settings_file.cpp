// Reading and writing settings.dat.
#include "services/settings_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "services/online_table.h"
#include "services/settings_values.h"

namespace services {
namespace {

// The integers in file order.
const std::array<int*, 9> kStoredIntegers{&KeyLeft, &KeyRight, &KeyUp,      &KeyDown,     &KeyFire,
                                          &SoundOn, &MusicOn,  &FullScreen, &PersonalBest};

// A row's four texts in file order.
std::array<std::string*, 4> OnlineRow(std::size_t row) {
    return {&OnlineNames[row], &OnlineScores[row], &OnlineLevels[row], &OnlineSpare[row]};
}

// What a file that cannot be read leaves: the stored values' start values.
// The online table keeps its placeholders, and Difficulty is not stored.
void UseDefaults() {
    const int difficulty = Difficulty;
    ResetSettingsValues();
    Difficulty = difficulty;
}

std::string ReadLine(platform::File& file) { return platform::ReadTextLine(file, kMaxSettingsLine); }

bool WriteLine(platform::File& file, std::string_view text) {
    return platform::WriteTextLine(file, StoredText(text));
}

bool settingsFileHeld = false;

}  // namespace

std::string_view StoredText(std::string_view text) {
    // Written whole, a line feed or a zero byte would shift every line after it.
    constexpr std::string_view kLineEnds("\n\0", 2);
    return text.substr(0, std::min(text.find_first_of(kLineEnds), kMaxSettingsLine));
}

void ReadSettings(platform::File& file) {
    std::array<std::int32_t, kStoredIntegers.size()> integers{};
    for (std::int32_t& value : integers) {
        auto read = platform::ReadInt32(file);
        if (!read) {
            UseDefaults();
            return;
        }
        value = *read;
    }
    for (std::size_t i = 0; i < integers.size(); ++i) *kStoredIntegers[i] = integers[i];
    PlayerName = ReadLine(file);
    for (std::size_t row = 0; row < kOnlineRows; ++row)
        for (std::string* text : OnlineRow(row)) *text = ReadLine(file);
}

bool WriteSettings(platform::File& file) {
    bool written = true;
    for (const int* value : kStoredIntegers) written = platform::WriteInt32(file, *value) && written;
    written = WriteLine(file, PlayerName) && written;
    for (std::size_t row = 0; row < kOnlineRows; ++row)
        for (const std::string* text : OnlineRow(row)) written = WriteLine(file, *text) && written;
    return written;
}

void LoadSettings() {
    auto file = platform::OpenReadFile(kSettingsPath);
    if (!file) {
        UseDefaults();
        return;
    }
    ReadSettings(*file);
}

void HoldSettingsFile(bool held) { settingsFileHeld = held; }

void SaveSettings() {
    if (settingsFileHeld) return;
    auto replacement = platform::FileReplacement::Begin(kSettingsPath);
    if (!replacement) return;
    if (!WriteSettings(replacement->Output())) return;
    // A failed commit leaves the previous file in place; nothing else to do.
    (void)replacement->Commit();
}

}  // namespace services
