// The leaderboard's HTML and CSS. On a narrow screen each row becomes a card.
#include "server/leaderboard_page.h"

#include <cstdio>

#include "server/web_paths.h"

namespace server {

namespace {

// 3600 frames make a minute, so MinutesOf(5400) gives "1.5".
constexpr int kFramesPerMinute = 60 * 60;

// Ends before the style sheet's link, which LeaderboardHtml inserts from LeaderboardStylePath.
constexpr std::string_view kHead = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Snatchkin: The Yule Caper &ndash; best scores</title>
)html";

// After the style sheet's link.
constexpr std::string_view kHeader = R"html(</head>
<body>
<header>
<h1>Snatchkin: The Yule Caper</h1>
<p>The best scores. The server played each proved score again from its run before listing it;
download a run and watch it with <code>snatchkin --replay FILE</code>.</p>
</header>
<main>
)html";

// Its column classes match those AppendCell writes on each td, which the style sheet relies on.
constexpr std::string_view kTableHead = R"html(<table>
<thead><tr><th class="rank">#</th><th class="name">Name</th><th class="level">Level</th><th class="score">Score</th><th class="date">Date</th><th class="minutes">Minutes</th><th class="run">Run</th></tr></thead>
<tbody>
)html";

constexpr std::string_view kFoot = R"html(</main>
</body>
</html>
)html";

// On screens up to 40rem wide the table head is hidden and cells become blocks. The
// pseudo-elements then put back what the head gave: "level " before the level, dot separators, and
// " min" after the minutes.
constexpr std::string_view kCss = R"css(:root { color-scheme: dark; }
* { box-sizing: border-box; }
body { margin: 0; padding: 1rem; background: #0d1b2a; color: #f1f1e6;
  font: 16px/1.45 system-ui, -apple-system, "Segoe UI", Roboto, sans-serif; }
header, main { max-width: 64rem; margin: 0 auto; }
h1 { margin: 0.5rem 0; color: #ffd23f; font-size: 1.8rem; letter-spacing: 0.02em; }
header p { margin: 0 0 1.25rem; color: #c9d6df; }
code { font-family: ui-monospace, "DejaVu Sans Mono", monospace; font-size: 0.85em;
  background: #1b2d42; padding: 0.1em 0.35em; border-radius: 0.25em; overflow-wrap: anywhere; }
table { width: 100%; border-collapse: collapse; }
th { text-align: left; color: #7fdbda; font-weight: 600; border-bottom: 2px solid #2c4a6b; padding: 0.5rem; }
td { padding: 0.5rem; border-bottom: 1px solid #1f3550; vertical-align: top; }
tbody tr:nth-child(odd) { background: #112338; }
.rank, .level, .score, .minutes { text-align: right; font-variant-numeric: tabular-nums; }
.score { color: #ffd23f; font-weight: 700; }
.name, .date, .minutes { white-space: nowrap; }
.run { width: 45%; }
a { color: #ff6b6b; font-weight: 600; }
.unproved { color: #ff9f1c; font-style: italic; }
.run code { display: block; margin-top: 0.25rem; font-size: 0.75em; word-break: break-all; }
.empty { padding: 2rem 0; color: #c9d6df; }
@media (max-width: 40rem) {
  body { padding: 0.75rem; }
  thead { display: none; }
  table, tbody, tr, td { display: block; }
  tr { padding: 0.6rem 0.75rem; border-bottom: 1px solid #1f3550; }
  td { border: 0; padding: 0.1rem 0; text-align: left; }
  td.rank, td.name, td.score { display: inline; font-size: 1.15rem; font-weight: 600; }
  td.rank::after { content: ". "; }
  td.name::after { content: "\A"; white-space: pre; }
  td.score { float: right; }
  td.run { width: auto; margin-top: 0.3rem; }
  td.level, td.date, td.minutes { display: inline; color: #c9d6df; font-size: 0.9rem; }
  td.level::before { content: "level "; }
  td.date::before { content: " \00b7  "; }
  td.minutes::before { content: " \00b7  "; }
  td.minutes::after { content: " min"; }
}
)css";

// Writes the text as given, so the caller escapes anything not made of digits.
void AppendCell(std::string& html, std::string_view column, std::string_view escaped) {
    html.append("<td class=\"").append(column).append("\">").append(escaped).append("</td>");
}

// An empty run hash means the score was not proved, so there is no run to download. The hash is
// escaped before it goes into both the link and the command line.
std::string RunCell(const StoredScore& row) {
    if (row.runHash.empty()) return "<span class=\"unproved\">unproved</span>";
    const std::string hash = EscapeHtml(row.runHash);
    return "<a href=\"" + RunPath(hash) + "\" download>download</a><code>snatchkin --replay " +
           RunFileName(hash) + "</code>";
}

}  // namespace

// Replaces the five characters that end text or quoted attributes in HTML. For example, a<b
// becomes a&lt;b.
std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string MinutesOf(int frames) {
    char text[32];
    // One decimal, rounded by printf: 100 frames give "0.0".
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(frames) / kFramesPerMinute);
    return text;
}

std::string LeaderboardHtml(const std::vector<StoredScore>& rows) {
    std::string html(kHead);
    html.append("<link rel=\"stylesheet\" href=\"")
        .append(LeaderboardStylePath)
        .append("\">\n")
        .append(kHeader);
    // With no rows there is only the message and no table.
    if (rows.empty()) html += "<p class=\"empty\">No scores yet.</p>\n";
    if (!rows.empty()) html += kTableHead;
    int rank = 0;
    // Rows appear in the order given, and the rank is just the position counted from 1.
    for (const StoredScore& row : rows) {
        html += "<tr>";
        AppendCell(html, "rank", std::to_string(++rank));
        AppendCell(html, "name", EscapeHtml(row.name));
        AppendCell(html, "level", std::to_string(row.level));
        AppendCell(html, "score", std::to_string(row.score));
        AppendCell(html, "date", EscapeHtml(row.date));
        // Minutes are shown only for proved rows; others get a dash.
        AppendCell(html, "minutes", row.runHash.empty() ? "&ndash;" : MinutesOf(row.frames));
        AppendCell(html, "run", RunCell(row));
        html += "</tr>\n";
    }
    if (!rows.empty()) html += "</tbody>\n</table>\n";
    html += kFoot;
    return html;
}

// Views a static constant, so it stays valid for the whole run.
std::string_view LeaderboardCss() { return kCss; }

}  // namespace server
