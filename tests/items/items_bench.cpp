// Per-frame costs of the items and effects on the headless back end: the 23
// items of a level, and the fragments of a breaking wall (three bursts).
#include <benchmark/benchmark.h>

#include <vector>

#include "actors/effects.h"
#include "actors/items.h"
#include "platform/platform.h"
#include "tools/bench/scenes.h"
#include "world/level_tables.h"

namespace {

void StartUp() {
    bench::StartUp();
    platform::SelectBlend(platform::BlendMode::Alpha);  // as in play
}

void BM_ItemsOfALevel(benchmark::State& state) {
    StartUp();
    auto layout = world::ItemLayoutTable(1);
    for (int i = 0; i < layout[0]; ++i)
        actors::CreateItem(layout[1 + 3 * i], layout[2 + 3 * i], layout[3 + 3 * i],
                           actors::ItemMotion::Lying);
    for (auto _ : state) actors::UpdateItems();
}
BENCHMARK(BM_ItemsOfALevel)->Unit(benchmark::kMicrosecond);

void BM_BreakingWallFragments(benchmark::State& state) {
    StartUp();
    for (int y : {560, 580, 600}) actors::SpawnParticleBurst(823, y, 1);
    const std::vector<actors::particles> fresh = actors::ParticleList;
    state.counters["fragments"] = static_cast<double>(fresh.size());
    for (auto _ : state) {
        actors::ParticleList = fresh;
        actors::UpdateParticles();
    }
}
BENCHMARK(BM_BreakingWallFragments)->Unit(benchmark::kMicrosecond);

// The arrival poofs of level 2001's 1004 elves, their fragments past their
// pause: about a tenth of them vanish in the frame.
void BM_ArrivalFragmentsOfLevel2001(benchmark::State& state) {
    StartUp();
    for (int elf = 0; elf < 1004; ++elf) actors::SpawnParticleBurst(40 + elf % 900, 100 + elf % 500, 0);
    for (actors::particles& p : actors::ParticleList) p.pause = 0;
    const std::vector<actors::particles> fresh = actors::ParticleList;
    state.counters["fragments"] = static_cast<double>(fresh.size());
    for (auto _ : state) {
        actors::ParticleList = fresh;
        actors::UpdateParticles();
    }
}
BENCHMARK(BM_ArrivalFragmentsOfLevel2001)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
