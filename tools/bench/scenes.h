// The scenes the benchmarks measure, shared by snatchkin-bench and the
// Google Benchmark programs under tests/, so that both time the same work.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "assets/asset_names.h"

namespace bench {

// A fresh state and every start-up step: the game as its menu finds it.
void StartUp();

// The CPU time this thread has used, in milliseconds.
double ThreadCpuMs();

// The voices of the game's audio system.
inline constexpr int kVoices = 100;

// One route search of the elves' path finder, in grid cells.
struct PathSearch {
    int startX, startY, endX, endY;
};

// Every search the junction network can ask for: each pair of junctions in
// different rows and columns, destination first (the route is read back
// from it), the blocked record left out.
std::vector<PathSearch> JunctionSearches();

// The game's path grid as the path finder takes it: column by column.
std::vector<float> PathFinderMap();

// Ten sounds that play at once: the five music loops and five effects.
std::span<const std::string_view> TenStreams();

// The footstep the hero starts every few frames while he walks.
inline constexpr std::string_view kFootstep = assets::kSnowStep1Sound;

}  // namespace bench
