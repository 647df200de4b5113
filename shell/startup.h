// The program: the start-up steps, the main menu and the shut-down steps.
#pragma once

#include <span>
#include <string>

#include "shell/steps.h"

namespace shell {

// Whom a start-up is for. A kept game played again starts without reading
// the settings file (the run gives what play needs of it) and without the
// online library's server (a proof must never talk to one; the library then
// fails its commands at once).
enum class StartFor { Player, KeptGame };

// Everything the main menu needs, in order: every registered owner at its
// start values, assets and their check, pictures, terrain, the online
// table's placeholders, screen, sounds, the settings file, and their save
// should the display go away. A step that cannot succeed throws
// platform::FatalError.
std::span<const Step> StartUpSteps(StartFor startFor = StartFor::Player);

// After the main menu: save the settings, stop the sounds, close the window.
std::span<const Step> ShutDownSteps();

// The window caption: "Snatchkin: The Yule Caper - v" and the game version.
std::string WindowCaption();

// Runs the start-up steps, the name editor while the stored name is the
// default "player1" in any letter case, the main menu until it returns (or
// EndProgram is called) and the shut-down steps; returns the exit code. A start-up
// failure is reported on standard error and returns 1 after the shut-down
// steps that need no settings.
int RunProgram();

// The shut-down steps that write nothing: after a failed start-up, and after
// watching a kept game.
std::span<const Step> ShutDownWithoutSaving();

}  // namespace shell
