// Named steps run in order: the start-up, the shut-down, the passes of a
// frame of play. Every such sequence runs through RunSteps.
#pragma once

#include <span>
#include <string_view>

namespace shell {

struct Step {
    std::string_view name;
    void (*run)() = nullptr;
    // Reads the player's own files or reaches the score server: left out of
    // the start-up a kept game is played again after.
    bool playerOnly = false;
};

void RunSteps(std::span<const Step> steps);

}  // namespace shell
