// The prepared game for unit tests of the play.
#include "tests/play/play_fixture.h"

#include "shell/startup.h"

namespace play_test {

void StartUpForPlay() { shell::RunSteps(shell::StartUpSteps()); }

}  // namespace play_test
