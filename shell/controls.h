// The controls screen, where the five game keys are shown and redefined.
#pragma once

#include <string_view>

namespace shell {

// The controls screen from the options menu: shows the five keys, TAB
// redefines them, Escape leaves. Plays "DingSND" on entry and on leaving.
void RedefineKeysScreen();

// Asks for the five keys in turn (left, right, up, down, fire), each taken
// from the next key held down; any table key is accepted, the same one for
// several controls too.
void RedefineKeys();

// One control row: the label at column + 24 and, unless it is hidden (the
// row being asked for), the key's name from the key-name table ("n/a" for a
// code it lacks) at column + 36.
enum class KeyName { Shown, Hidden };
void DrawKeyRow(std::string_view label, int code, int column, double row, KeyName keyName);

}  // namespace shell
