// Seeding the generator, and its reset (the draws are in random.h).
#include "platform/random.h"

#include "platform/state_registry.h"

namespace platform {
namespace {

using namespace random_detail;

const StateRegistration kRegistration("platform/random",
                                      [] { RegisterReset([] { state = kFallbackState; }); });

}  // namespace

void SeedRandom(std::int32_t seed) {
    state = seed & kModulus;
    if (state == 0 || state == kModulus) state = kFallbackState;
}

}  // namespace platform
