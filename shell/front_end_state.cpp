// Start values of the front end's state.
#include "shell/front_end_state.h"

#include "platform/state_registry.h"

namespace shell {

// Both menu cursors and the notice timer start at 0; ResetFrontEndState puts them, and the version
// notice, back to these values.
int MenuChoice = 0, OptionsChoice = 0;
int NoticeTick = 0;
VersionNoticeState VersionNotice;

void ResetFrontEndState() {
    MenuChoice = OptionsChoice = 0;
    NoticeTick = 0;
    VersionNotice = VersionNoticeState{};
}

namespace {

// Registers each value under its name for the state dump. The version notice is dumped field by
// field, and the reset is registered so a fresh run starts from the values above.
const platform::StateRegistration kRegistration("shell/front_end_state", [] {
    platform::RegisterDumpInt("MenuChoice", MenuChoice);
    platform::RegisterDumpInt("OptionsChoice", OptionsChoice);
    platform::RegisterDumpInt("NoticeTick", NoticeTick);
    platform::RegisterDumpInt("VersionNotice.flag", VersionNotice.flag);
    platform::RegisterDumpText("VersionNotice.line1", VersionNotice.line1);
    platform::RegisterDumpText("VersionNotice.line2", VersionNotice.line2);
    platform::RegisterReset(ResetFrontEndState);
});

}  // namespace

}  // namespace shell
