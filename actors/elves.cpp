// The elf list and the arrival of new elves.
#include "actors/elves.h"

#include "actors/effects.h"
#include "platform/dump_format.h"
#include "platform/random.h"
#include "world/level_tables.h"
#include "world/view.h"

namespace actors {

// Filled by SpawnElves; elf_update.cpp erases elves from it in mid-pass, so indexes into it change
// during that pass.
std::vector<elfs> ElfList;

namespace {

// Replacements appear only where the player cannot see them.
bool OnHiddenHalf(int x) { return world::ScreenHalf == 0 ? x > world::kHalfWidth : x < world::kHalfWidth; }

}  // namespace

void SpawnElves(int count, ElfArrival arrival) {
    for (int n = 0; n < count; ++n) {
        int x, y;
        // Anywhere keeps the first draw; OutOfSight draws again until the point's x lies on the
        // half of the world not on screen.
        do {
            // The table holds x, y pairs in turn: r = 3 reads entries 4 and 5.
            const int r = platform::RandomInt(1, world::ElfSpawnCount);
            x = world::ElfSpawnTable[2 * (r - 1)];
            y = world::ElfSpawnTable[2 * (r - 1) + 1];
        } while (arrival == ElfArrival::OutOfSight && !OnHiddenHalf(x));
        elfs elf;
        elf.Xpos = x;
        elf.Ypos = y;
        // A random step and timer make elves spawned in one call animate out of step with each
        // other.
        elf.frame = platform::RandomInt(0, 3);
        elf.framedelay = platform::RandomInt(0, 4);
        elf.ModeCounts = platform::RandomInt(10, 20);
        // The first direction is a single character: 49 of the 100 draws give "<", the other 51
        // give ">".
        elf.moves.assign(1, platform::RandomInt(1, 100) < 50 ? '<' : '>');
        ElfList.push_back(elf);
        // Every arrival shows a silent cloud at the spawn point, with a white burst inside it.
        SpawnPoof(x, y, PoofSound::Silent);
    }
}

namespace {

// Every field in declaration order, the unused ones included; moves and dims go in as plain
// strings.
platform::DumpFields ElfFields(const elfs& e) {
    using platform::DumpNumber;
    return {{"Xpos", DumpNumber(e.Xpos)},
            {"Ypos", DumpNumber(e.Ypos)},
            {"xstartblock", DumpNumber(e.xstartblock)},
            {"ystartblock", DumpNumber(e.ystartblock)},
            {"xtarget", DumpNumber(e.xtarget)},
            {"ytarget", DumpNumber(e.ytarget)},
            {"dir", DumpNumber(e.dir)},
            {"moves", e.moves},
            {"dims", e.dims},
            {"autorun", DumpNumber(e.autorun)},
            {"xmin", DumpNumber(e.xmin)},
            {"xmax", DumpNumber(e.xmax)},
            {"speed", DumpNumber(e.speed)},
            {"frame", DumpNumber(e.frame)},
            {"framedelay", DumpNumber(e.framedelay)},
            {"Stunned", DumpNumber(e.Stunned)},
            {"Mode", DumpNumber(e.Mode)},
            {"ModeCounts", DumpNumber(e.ModeCounts)},
            {"StuckAtSameCoordsCounter", DumpNumber(e.StuckAtSameCoordsCounter)},
            {"XposOld", DumpNumber(e.XposOld)},
            {"YposOld", DumpNumber(e.YposOld)},
            {"RailCheck", DumpNumber(e.RailCheck)}};
}

// Gives the elf list to the state dump, and a reset that empties it.
const platform::StateRegistration kRegistration("actors/elves", [] {
    platform::RegisterDumpObjects("elfs", ElfList, ElfFields);
    platform::RegisterReset([] { ElfList.clear(); });
});

}  // namespace
}  // namespace actors
