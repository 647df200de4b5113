// The cart list and its creation from the cart table.
#include "world/carts.h"

#include "platform/dump_format.h"
#include "platform/random.h"
#include "world/level_tables.h"

namespace world {

// Holds one entry per row of CartTable after LoadCarts, in table order. The registered reset below
// empties it but does not refill it.
std::vector<carts> CartList;

void CreateCart(int leftLimit, int rightLimit, int floorY, int startX, int speed) {
    carts cart;
    cart.xmin = leftLimit;
    // The right edge is pulled in by 16 and the height raised by 32. For example, limits 100..400
    // on floor 600 give xmin 100, xmax 384 and ypos 568.
    cart.xmax = rightLimit - 16;
    cart.ypos = floorY - 32;
    cart.xpos = startX;
    cart.speed = speed;
    // The order of the two draws decides every later random number.
    cart.frame = platform::RandomInt(0, 4);
    cart.framedelay = platform::RandomInt(0, 4);
    CartList.push_back(cart);
}

void LoadCarts() {
    // Clearing first means a second load replaces the carts instead of appending to them.
    CartList.clear();
    for (int i = 0; i < CartCount; ++i) {
        // Each cart is five ints: left limit, right limit, floor y, start x and speed. Row i
        // starts at 5*i, so cart 2 reads elements 10 to 14.
        const int* r = &CartTable[5 * i];
        CreateCart(r[0], r[1], r[2], r[3], r[4]);
    }
}

namespace {

platform::DumpFields CartFields(const carts& c) {
    using platform::DumpNumber;
    return {{"xmin", DumpNumber(c.xmin)},   {"xmax", DumpNumber(c.xmax)},
            {"xpos", DumpNumber(c.xpos)},   {"ypos", DumpNumber(c.ypos)},
            {"speed", DumpNumber(c.speed)}, {"frame", DumpNumber(c.frame)},
            {"framedelay", DumpNumber(c.framedelay)}, {"ManInside", DumpNumber(c.ManInside)}};
}

// Puts the list in the state dump under "carts", with the field names above as keys. Also
// registers a reset that only clears the list.
const platform::StateRegistration kRegistration("world/carts", [] {
    platform::RegisterDumpObjects("carts", CartList, CartFields);
    platform::RegisterReset([] { CartList.clear(); });
});

}  // namespace
}  // namespace world
