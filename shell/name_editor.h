// The player-name editor.
#pragma once

namespace shell {

// Edits PlayerName: letters, digits and space are added at the end, BACKSPACE
// removes the last character, ENTER, ESC or the fire key end editing. The
// name keeps at most ten characters, the first in upper case and the rest in
// lower case; an empty name leaves as "noname". On the first run a warning
// explains why the editor came up (start-up, while the name is the default).
enum class NameWarning { FirstRun, None };
void EditPlayerName(NameWarning warning);

}  // namespace shell
