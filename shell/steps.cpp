// The one runner of named steps.
#include "shell/steps.h"

namespace shell {

void RunSteps(std::span<const Step> steps) {
    for (const Step& step : steps) step.run();
}

}  // namespace shell
