// The online score table as last fetched: ten rows of four texts, kept in the
// settings file between runs. The texts are the server's, never converted.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace services {

inline constexpr std::size_t kOnlineRows = 10;
using OnlineColumn = std::array<std::string, kOnlineRows>;

extern OnlineColumn OnlineNames;
extern OnlineColumn OnlineScores;
extern OnlineColumn OnlineLevels;
// Stored and reset like the others, but never filled from the server.
extern OnlineColumn OnlineSpare;

// What a row holds before anything was fetched.
inline constexpr std::string_view kOnlineNamePlaceholder = "..........";
inline constexpr std::string_view kOnlineScorePlaceholder = "-";
inline constexpr std::string_view kOnlineLevelPlaceholder = "-";
inline constexpr std::string_view kOnlineSparePlaceholder = " ";

// Every row back to its placeholders: at start-up before the settings are
// read, and before each exchange with the server.
void PutOnlinePlaceholders();

}  // namespace services
