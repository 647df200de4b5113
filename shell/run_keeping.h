// Every game kept as a run while it is played (.skrun, docs/run-format.md):
// the window keeps them in the runs/ folder beside settings.dat, a headless
// run in the one file it is asked for. PlayGame opens and closes the run.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

// The names the runs folder holds: every game, and the best one.
inline constexpr std::string_view kRunExtension = ".skrun";
inline constexpr std::string_view kBestRunName = "best.skrun";

// The window's way: each game goes to FOLDER as it is played, named by the
// local date and time it started and, once it ends, its score
// (2026-12-13_20-55-01_score-1250.skrun; "unfinished" until then). The last
// kRunsKept are kept, the oldest removed; a game that beats the personal
// best and the run kept as best.skrun is copied there.
void KeepRunsIn(std::string folder);
inline constexpr int kRunsKept = 50;

// A headless run's way: each game goes to FILE, the last one played staying.
void KeepRunAt(std::string file);

// No game is kept (the start of every program run).
void KeepNoRuns();

// PlayGame's two ends: before the game is set up, and once it has ended.
// Nothing happens while no runs are kept.
void OpenKeptRun();
void CloseKeptRun(bool cutOffBySignal = false);

// The pause's frames are no frames of the game: while the pause holds the
// kept run, the frames shown are not counted, and the input taken comes with
// the frame of play after the pause, where a replay without the pause takes it.
void HoldKeptRun(bool held);

// Where the last game that ended was kept (its final name), or nothing when
// it was not kept whole: what an exchange with the score server sends.
std::optional<std::string> LastKeptRun();

}  // namespace shell
