// The ladder list.
#include "world/ladders.h"

#include "platform/dump_format.h"
#include "world/level_tables.h"

namespace world {

std::vector<ladders> LadderList;

// Brace initialisation fills the fields in declaration order, so the arguments must stay in the
// order x, y, w, h.
void CreateLadder(int x, int y, int w, int h) { LadderList.push_back({x, y, w, h}); }

void LoadLadders() {
    LadderList.clear();
    // This table carries its own count in element 0, and the rows of four start at index 1. Ladder
    // 0 reads elements 1 to 4, and ladder 2 reads elements 9 to 12.
    const int count = LadderTable[0];
    for (int i = 0; i < count; ++i) {
        const int* r = &LadderTable[1 + 4 * i];
        CreateLadder(r[0], r[1], r[2], r[3]);
    }
}

namespace {

platform::DumpFields LadderFields(const ladders& l) {
    using platform::DumpNumber;
    return {{"x", DumpNumber(l.x)}, {"y", DumpNumber(l.y)}, {"w", DumpNumber(l.w)}, {"h", DumpNumber(l.h)}};
}

const platform::StateRegistration kRegistration("world/ladders", [] {
    // Dumped under "ladders"; the reset empties the list and leaves reloading to LoadLadders.
    platform::RegisterDumpObjects("ladders", LadderList, LadderFields);
    platform::RegisterReset([] { LadderList.clear(); });
});

}  // namespace
}  // namespace world
