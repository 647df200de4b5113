// Presents, big presents and axes lying in the world, what the hero carries,
// the wheelbarrow and the breakable wall.
#pragma once

#include <functional>
#include <vector>

namespace actors {

// What an item is (items::whichtype) and what he carries (Carried).
inline constexpr int kNoLoad = 0, kPresent = 1, kBigPresent = 2, kAxe = 3;

// The breakable wall: the standing wall holds him at this x on this floor,
// where he chops at it.
inline constexpr int kWallX = 823, kWallFloorY = 560;

struct items {
    int x = 0, y = 0;    // top-left corner of the 32 by 32 frame, world pixels
    int whichtype = 0;   // kPresent, kBigPresent or kAxe
    int timerdelay = 0;  // no rule reads or changes it
    int bounce = 0;      // bobbing phase in degrees, 0-359
    int AxeLife = 0;     // an axe's life when picked up
    int falling = 0;     // 1 while it drops to the floor below
};

extern std::vector<items> ItemList;

extern int Carried;         // kNoLoad or an item kind
extern int CarriedAxeLife;  // walking, climbing and chopping wear it
extern int PackagesLeft;    // presents (kPresent) lying in the world, recounted every frame
extern int PushingBarrow;   // 1 while he holds the wheelbarrow's handles
extern int BarrowX, BarrowY;
extern int PushFrame, PushTimer;  // the wheel frame (0-3, counting down) and its timer; also times chops
extern int Chopping;              // 1 while he chops at the wall
extern int WallStrength;          // blows the wall can still take; it stands while above 0
extern int LevelDone;             // 1 once he has pushed the wheelbarrow out

// The bob offset (-8.0 to 8.0) that UpdateItems computed for the last item of
// the list. A pick-up places its burst with this value, whichever item it takes.
extern double LastBobOffset;

// Appends an item with a random bobbing phase (1-180); an axe gets life 400.
// Every dropped or lost load comes back into the world through here, falling
// to the floor below.
enum class ItemMotion { Lying, Falling };
void CreateItem(int x, int y, int whichtype, ItemMotion motion);

// Appends an axe that keeps the life it had in his hands.
void CreateAxe(int x, int y, int life);

// Once per frame (also in the falling and dying sequences): recounts
// PackagesLeft, moves falling items (crushing the elves they touch) and draws
// every item lying on the half shown.
void UpdateItems();

// Once per frame: the wheelbarrow, resting or lifted.
void DrawWheelbarrow();

// Whether a press of fire, standing at (heroX, heroY) facing heroDir, can take
// the item: his standing picture touches its pick-up outline.
bool TouchesItem(int heroX, int heroY, int heroDir, const items& item);

// Where he must stand to tip his present into a wheelbarrow at (barrowX,
// barrowY): his top within 3 rows of its top, his centre column strictly
// inside its middle.
bool AtBarrowMouth(int heroX, int heroY, int barrowX, int barrowY);

// Whether fire there (facing right) takes or lets go of the wheelbarrow's
// handles: the strip in front of him overlaps them.
bool AtBarrowHandles(int heroX, int heroY, int barrowX, int barrowY);

// Whether an axe can be put down there: facing a side, solid ground just
// below his feet, and not in the wall's doorway (the axe cannot stand on a
// ladder, a ladder crossing or where the wall was).
bool AxeCanRest(int heroX, int heroY, int heroDir);

// The fire button's actions, tried by the hero's update in this order; each
// checks its own conditions and does nothing when they do not hold.
void LeaveAxeAtHandle();     // fire at a handle while carrying a live axe
void ToggleBarrowHandles();  // taking and releasing the wheelbarrow's handles
void UseCarried();           // putting the axe down, delivering or dropping a present
void PickUp();               // at most one item per press; not after grabbing a handle

// Tells `watcher` of every present tipped into the wheelbarrow, with the
// points it scored, until it is replaced (nothing: no one is told). For
// tools that read a game as it is played; play never depends on it.
void WatchDeliveries(std::function<void(int points)> watcher);

// A death, however it came: whatever he carries falls from where he is as an
// item (an axe comes back with a fresh life), with the yellow burst and the
// drop sound. Nothing happens with empty hands.
void LoseLoad();

// A chop that lands on the wall: the hero's drawing calls it once per chopping
// cycle. The blow that takes the strength below 0 leaves the axe behind.
void LandWallBlow();

}  // namespace actors
