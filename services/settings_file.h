// The settings file: the player's choices and the online table kept from one
// run to the next. Nine 4-byte little-endian integers (the five keys, the
// sound, music and display switches, the personal best), then text lines
// ending in CR LF: the player name and the ten online rows, four lines each.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/files.h"

namespace services {

// Where the file lives: the working directory.
inline constexpr std::string_view kSettingsPath = "settings.dat";

// The longest text a line of the file gives. The game writes names of up to
// ten characters and the server's short texts; anything longer comes from a
// damaged or hand-made file and is cut here.
inline constexpr std::size_t kMaxSettingsLine = 255;

// What of a text a line of the file keeps: up to a line feed or zero byte
// (either would split it into two lines), at most kMaxSettingsLine
// characters. A text kept so comes back from a save and a load unchanged.
std::string_view StoredText(std::string_view text);

// Reads the file once at start-up. Without a readable file, or with one too
// short to hold its nine integers, the stored values take their defaults and
// the online table keeps what it holds (its placeholders).
void LoadSettings();

// Writes the file: at shut-down, and whenever something the player earned or
// chose changes (a game's end, a fetched online table, the options, controls
// and name screens). The old file is replaced only by a complete new one;
// when nothing can be written (no writable folder, a full disk) the save is
// skipped and the old file stays as it was.
void SaveSettings();

// While held, SaveSettings writes nothing: a kept game played again, watched
// or proved, must not leave its player's choices in the file of whoever
// plays it, not even at its game over, which saves at once.
void HoldSettingsFile(bool held);

// LoadSettings and SaveSettings on an open file, for callers that bring
// their own bytes. Writing answers false when a write failed.
void ReadSettings(platform::File& file);
[[nodiscard]] bool WriteSettings(platform::File& file);

}  // namespace services
