// The signals that ask the program to end: SIGTERM (a desktop logging out, a
// service manager), SIGINT (Ctrl+C) and SIGHUP (the terminal it was started
// from closing). The handler only notes the signal and wakes a sleep; the
// layer ends the program at its next input query, wait or frame, through the
// ordinary shut-down, which saves. A lost display ends it at once, after the
// save OnDisplayLost names.
#pragma once

namespace platform {

// Takes the three signals over (SDL must not turn them into a close request a
// key wait would never read). The real program's window back end calls it
// once; headless runs never do.
void CatchStopSignals();

// Sleeps for ms milliseconds, or less when a stop signal has come or comes
// meanwhile, whichever thread of the process it reached.
void SleepUnlessStopped(int ms);

// Runs what OnDisplayLost named, if anything: the window library's last act
// when the display has gone away.
void SaveAsDisplayIsLost();

}  // namespace platform
