// The item list and what the hero carries.
#include "actors/items.h"

#include "platform/dump_format.h"
#include "platform/random.h"

namespace actors {

// Holds the item list and the carried-load globals, the two ways items are appended, and the
// registration that exposes them to dumps and resets. CreateItem gives an item a random bobbing
// phase and sets falling from its motion. CreateAxe keeps the given life and leaves bounce and
// falling at 0, so the axe lies still where placed. ResetItems empties the list and zeroes every
// scalar.
std::vector<items> ItemList;
int Carried, CarriedAxeLife, PackagesLeft, PushingBarrow, BarrowX, BarrowY, PushFrame, PushTimer, Chopping,
    WallStrength, LevelDone;
double LastBobOffset;

void CreateItem(int x, int y, int whichtype, ItemMotion motion) {
    items item;
    item.x = x;
    item.y = y;
    item.whichtype = whichtype;
    item.bounce = platform::RandomInt(180, 1);
    // Only axes read AxeLife; every other kind carries 0.
    item.AxeLife = whichtype == kAxe ? 400 : 0;
    // A falling item is drawn without its bob and dropped each frame by UpdateItems until a floor
    // stops it.
    item.falling = motion == ItemMotion::Falling ? 1 : 0;
    ItemList.push_back(item);
}

void CreateAxe(int x, int y, int life) {
    items axe;
    axe.x = x;
    axe.y = y;
    axe.whichtype = kAxe;
    axe.AxeLife = life;
    ItemList.push_back(axe);
}

namespace {

platform::DumpFields ItemFields(const items& i) {
    using platform::DumpNumber;
    // timerdelay is dumped like the other fields even though no rule changes it.
    return {{"x", DumpNumber(i.x)},
            {"y", DumpNumber(i.y)},
            {"whichtype", DumpNumber(i.whichtype)},
            {"timerdelay", DumpNumber(i.timerdelay)},
            {"bounce", DumpNumber(i.bounce)},
            {"AxeLife", DumpNumber(i.AxeLife)},
            {"falling", DumpNumber(i.falling)}};
}

void ResetItems() {
    ItemList.clear();
    for (int* v : {&Carried, &CarriedAxeLife, &PackagesLeft, &PushingBarrow, &BarrowX, &BarrowY, &PushFrame,
                   &PushTimer, &Chopping, &WallStrength, &LevelDone})
        *v = 0;
    // LastBobOffset is the only double here, so it is reset and dumped apart from the int lists.
    LastBobOffset = 0;
}

const platform::StateRegistration kRegistration("actors/items", [] {
    struct Int {
        const char* name;
        const int& variable;
    };
    for (const Int& v :
         {Int{"Carried", Carried}, Int{"CarriedAxeLife", CarriedAxeLife}, Int{"PackagesLeft", PackagesLeft},
          Int{"PushingBarrow", PushingBarrow}, Int{"BarrowX", BarrowX}, Int{"BarrowY", BarrowY},
          Int{"PushFrame", PushFrame}, Int{"PushTimer", PushTimer}, Int{"Chopping", Chopping},
          Int{"WallStrength", WallStrength}, Int{"LevelDone", LevelDone}})
        platform::RegisterDumpInt(v.name, v.variable);
    platform::RegisterDumpValue("LastBobOffset", [] { return platform::DumpNumber(LastBobOffset); });
    // Each entry of ItemList is dumped as one object with the fields ItemFields lists.
    platform::RegisterDumpObjects("items", ItemList, ItemFields);
    platform::RegisterReset(ResetItems);
});

}  // namespace
}  // namespace actors
