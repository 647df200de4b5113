// The benchmarks' shared scenes.
#include "tools/bench/scenes.h"

#include <time.h>

#include <array>

#include "shell/startup.h"
#include "world/level_tables.h"

namespace bench {

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void StartUp() { shell::RunSteps(shell::StartUpSteps()); }

// Each junction is a record of five ints, indexed as `5 * junction`; a pair is kept only when both
// of the first two fields differ, so a junction never pairs with itself.
std::vector<PathSearch> JunctionSearches() {
    std::vector<PathSearch> searches;
    const auto& t = world::JunctionTable;
    for (int from = 0; from < world::JunctionCount; ++from)
        for (int to = 0; to < world::JunctionCount; ++to) {
            const int* a = &t[5 * from];
            const int* b = &t[5 * to];
            bool blocked = (a[0] == 0 && a[1] == 0) || (b[0] == 0 && b[1] == 0);
            // The search starts at the `to` record's fields 3 and 4 and ends at the `from`
            // record's.
            if (!blocked && a[0] != b[0] && a[1] != b[1]) searches.push_back({b[3], b[4], a[3], a[4]});
        }
    return searches;
}

std::vector<float> PathFinderMap() {
    std::vector<float> map(world::PathGridSize);
    for (int y = 0; y < world::PathGridHeight; ++y)
        for (int x = 0; x < world::PathGridWidth; ++x)
            map[x * world::PathGridHeight + y] =
                static_cast<float>(world::PathGrid[y * world::PathGridWidth + x]);
    return map;
}

std::span<const std::string_view> TenStreams() {
    static constexpr std::array kNames{assets::kMenuMusic,     assets::kInGameMusic1, assets::kInGameMusic2,
                                       assets::kInGameMusic3,  assets::kInGameMusic4, assets::kPoofSound,
                                       assets::kTeleportSound, assets::kDeadSound,    kFootstep,
                                       assets::kDingSound};
    // The span points into a function-local static array, so it stays valid after the call
    // returns.
    return kNames;
}

}  // namespace bench
