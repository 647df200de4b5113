// Time per FindPath on the game's grid, over every pair of junctions the
// junction network can ask for (the blocked record 22 left out).
#include <benchmark/benchmark.h>

#include <vector>

#include "actors/pathfinder/pathfinder.h"
#include "platform/random.h"
#include "tools/bench/scenes.h"
#include "world/level_tables.h"

namespace {

using actors::TPathfinder;

void BM_FindPathOnTheGameGrid(benchmark::State& state) {
    const std::vector<float> map = bench::PathFinderMap();
    const std::vector<bench::PathSearch> pairs = bench::JunctionSearches();
    TPathfinder::SetMap(map, world::PathGridWidth, world::PathGridHeight);
    platform::SeedRandom(1);
    int found = 0;
    for (auto _ : state)
        for (const bench::PathSearch& c : pairs)
            found += TPathfinder::FindPath(c.startX, c.startY, c.endX, c.endY);
    benchmark::DoNotOptimize(found);
    state.counters["searches"] = static_cast<double>(pairs.size());
    // Seconds per search, shown with a unit prefix (u = microseconds).
    state.counters["per_search"] =
        benchmark::Counter(static_cast<double>(state.iterations() * pairs.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FindPathOnTheGameGrid)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
