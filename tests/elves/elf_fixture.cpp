// The elves' test set-up on the real maze.
#include "tests/elves/elf_fixture.h"

#include "actors/hero_state.h"
#include "actors/junction_network.h"
#include "assets/asset_names.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "world/junctions.h"
#include "world/level_tables.h"
#include "world/terrain_state.h"

namespace elves_test {

// Base set-up runs first, then the junctions and the path grid are loaded and the elf list is
// emptied. The hero is placed at (-1000, -1000), far from every maze point these tests use.
void ElfTest::SetUp() {
    PlayFixture::SetUp();
    world::LoadJunctions();
    actors::LoadPathGrid();
    actors::ElfList.clear();
    actors::HeroX = -1000;
    actors::HeroY = -1000;
}

// Appends a copy of the new elf and returns the stored one, so callers can set further fields on
// the elf in the list.
actors::elfs& AddElf(int x, int y, const std::string& moves) {
    actors::elfs elf;
    elf.Xpos = x;
    elf.Ypos = y;
    elf.moves = moves;
    actors::ElfList.push_back(elf);
    return actors::ElfList.back();
}

// Tries seeds from 1 upward until the first RandomInt(a, b) draw equals want, then reseeds so that
// draw comes next. The loop only ends when such a seed is found.
void SeedSoNextDrawIs(int a, int b, int want) {
    for (int seed = 1;; ++seed) {
        platform::SeedRandom(seed);
        if (platform::RandomInt(a, b) != want) continue;
        platform::SeedRandom(seed);
        return;
    }
}

// Builds the enemy mask from text rows: '+' becomes enemyKey0, '-' becomes enemyKey1 and any other
// character becomes enemyKey2. The width is taken from the first row, so every row must be at
// least that long. The result replaces world::EnemyMask.
void PaintEnemyMask(const std::vector<std::string>& rows) {
    platform::Mask mask;
    mask.height = static_cast<int>(rows.size());
    mask.width = static_cast<int>(rows.front().size());
    mask.argb.resize(static_cast<std::size_t>(mask.width) * mask.height);
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            const char c = rows[y][x];
            platform::PaintMaskPixel(mask, x, y,
                                     c == '+'   ? world::enemyKey0
                                     : c == '-' ? world::enemyKey1
                                                : world::enemyKey2);
        }
    world::EnemyMask = mask;
}

platform::Pixels Screen() {
    // The backend must be the headless one; with any other, the dynamic_cast on a reference throws
    // std::bad_cast.
    return dynamic_cast<platform::HeadlessBackend&>(platform::CurrentBackend()).Capture();
}

platform::Pixels ScreenWithElfFrame(int screenX, int screenY, int frame) {
    // The screen is cleared first so the capture shows only this frame.
    platform::ClearScreen();
    platform::DrawFrame(assets::kElfSheet, screenX, screenY, frame);
    return Screen();
}

// For each elf, adds the 1-based number of every spawn record whose x, y pair in the flat table
// matches its position. An elf away from every spawn point adds nothing, so the size counts the
// elves standing on spawn points.
std::vector<int> SpawnRecordsOf(const std::vector<actors::elfs>& list) {
    std::vector<int> records;
    for (const actors::elfs& elf : list)
        for (int r = 0; r < world::ElfSpawnCount; ++r)
            if (world::ElfSpawnTable[2 * r] == elf.Xpos && world::ElfSpawnTable[2 * r + 1] == elf.Ypos)
                records.push_back(r + 1);
    return records;
}

}  // namespace elves_test
