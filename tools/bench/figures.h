// The figures snatchkin-bench measures, each by a function of its own.
#pragma once

#include <string>

namespace bench {

// Game-thread CPU time of a play frame (update and draw, software renderer,
// 1024 by 768) on level 1 with everything on it moving and the fragments of
// breaking walls in flight; the mean over 600 frames.
double BusyFrameMs();

// Play frames per second of game-thread CPU time, nothing drawn: the mean
// over 6000 frames of the same play.
double LogicFramesPerSecond();

// Wall time from starting a process to its first menu frame, headless; the
// fastest of seven starts.
double FirstFrameMs(const std::string& self);

// Game-thread CPU time of a play frame on level 2001: 1004 elves.
double Elves1004FrameMs();

// CPU time of mixing ten playing streams as a share of one core.
double MixerPercentCore();

// CPU time of snatchkin-verify proving the kept whole game (185 216
// frames), start-up included, in seconds.
double VerifyKeptGameS();

// Peak resident memory of a process that plays a game, in megabytes.
double PlaySessionRssMb(const std::string& self);

// Time of one route search on the game grid, over every search the junction
// network can ask for.
double FindPathUs();

// Game-thread time of starting a footstep through the sound manager.
double SoundStartUs();

// What the child processes of FirstFrameMs and PlaySessionRssMb run, in the
// game folder they are given; false for a name that is none of them.
bool RunChild(const std::string& name, const std::string& folder);

}  // namespace bench
