// The hero kept out of harm in scenario tests.
#include "tests/play/play_run.h"

#include "actors/elves.h"
#include "world/carts.h"

namespace play_test {

void KeepHeroSafe() {
    actors::ElfList.clear();
    world::CartList.clear();
}

}  // namespace play_test
