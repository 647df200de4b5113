// The web leaderboard: the best scores as one server-rendered HTML page with
// its style sheet, no script. Every stored text is escaped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/score_store.h"

namespace server {

inline constexpr int LeaderboardRows = 100;

// The page for these rows, best first.
std::string LeaderboardHtml(const std::vector<StoredScore>& rows);

// The style sheet the page links to.
std::string_view LeaderboardCss();

// The text with &, <, >, " and ' written as HTML entities.
std::string EscapeHtml(std::string_view text);

// A game's length in minutes with one decimal, as "12.5".
std::string MinutesOf(int frames);

}  // namespace server
