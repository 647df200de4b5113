// The lift list and its creation from the lift table.
#include "world/lifts.h"

#include <string>

#include "platform/dump_format.h"
#include "world/level_tables.h"

namespace world {

std::vector<lifts> LiftList;

// Every y taken from the table, including each stop, is stored 10 higher.
void CreateLift(int x, int topY, int bottomY, int stopCount, const int* stopValues, int id) {
    lifts lift;
    lift.xpos = x;
    lift.ymin = topY - 10;
    lift.ymax = bottomY - 10;
    lift.ypos = bottomY - 10;
    lift.stops = stopCount;
    // Ystops is filled from slot 1, and slot 0 is never written here. With three stops, slots 1 to
    // 3 hold the table values minus 10.
    for (int k = 1; k <= stopCount; ++k) lift.Ystops[k] = stopValues[k - 1] - 10;
    // A new lift starts at the bottom, pointing at its last stop, with dir 1 and no pause.
    lift.StopPointer = stopCount;
    lift.dir = 1;
    lift.pause = 0;
    // center is always 24 pixels right of xpos.
    lift.center = x + 24;
    lift.id = id;
    LiftList.push_back(lift);
}

void LoadLifts() {
    LiftList.clear();
    std::size_t at = 0;
    // Ids count from 1, in table order.
    for (int id = 1; id <= LiftCount; ++id) {
        // Rows vary in length: x, top y, bottom y, stop count, then that many stop ys. at moves on
        // 4+stopCount, so a lift with 3 stops uses 7 ints and the next header starts 7 further on.
        const int* header = &LiftTable[at];
        const int stopCount = header[3];
        CreateLift(header[0], header[1], header[2], stopCount, header + 4, id);
        at += 4 + stopCount;
    }
}

namespace {

platform::DumpFields LiftFields(const lifts& l) {
    using platform::DumpNumber;
    std::string stops;
    // Slots 0 to 6 are joined with commas and no leading comma. Slot 0 is included even though
    // CreateLift leaves it unset.
    for (int k = 0; k < 7; ++k) stops += (k ? "," : "") + DumpNumber(l.Ystops[k]);
    return {{"xpos", DumpNumber(l.xpos)},   {"ypos", DumpNumber(l.ypos)},
            {"ymin", DumpNumber(l.ymin)},   {"ymax", DumpNumber(l.ymax)},
            {"stops", DumpNumber(l.stops)}, {"Ystops", stops},
            {"StopPointer", DumpNumber(l.StopPointer)}, {"dir", DumpNumber(l.dir)},
            {"pause", DumpNumber(l.pause)}, {"center", DumpNumber(l.center)},
            {"id", DumpNumber(l.id)}};
}

const platform::StateRegistration kRegistration("world/lifts", [] {
    // Dumped under "lifts"; the reset clears the list without reloading it.
    platform::RegisterDumpObjects("lifts", LiftList, LiftFields);
    platform::RegisterReset([] { LiftList.clear(); });
});

}  // namespace
}  // namespace world
