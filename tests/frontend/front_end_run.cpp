// A frame drawn after the start-up, as a reference.
#include "tests/frontend/front_end_run.h"

#include "platform/platform.h"

namespace frontend_test {

platform::Pixels DrawnFrame(const std::function<void()>& draw) {
    ScreenRun run;
    run.captures = {0};
    run.frameLimit = 1;
    run.play = [&draw] {
        draw();
        platform::ShowFrame();
    };
    return RunGame(run).frameCaptures[0];
}

}  // namespace frontend_test
