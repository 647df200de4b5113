// Ends that come before the code running the program returns: EndProgram, a
// failure the program cannot go on from (Fail), a headless run stopped at its
// frame limit or stalled. Natively each unwinds as an exception (ProgramEnd,
// FatalError, RunStopped) to the nearest CatchEarlyEnd, running the
// destructors on the way. The browser's build has no exceptions: there the
// frames in between are left without running their destructors, so a program
// that ended early is never run again in the same instance.
#pragma once

#include <functional>
#include <string>

namespace platform {

struct EarlyEnd {
    enum class Kind { None, ProgramEnded, Failed, FrameLimit, Stalled };
    Kind kind = Kind::None;
    // Failed: the line for standard error; a stopped run: why it stopped.
    std::string message;
};

// What CatchEarlyEnd takes besides the early ends: natively, any other
// std::exception too (as Failed, its what()), for headless runs, which report
// every error as their result. The browser's build has no other exceptions.
enum class Catching { EarlyEnds, AlsoStdExceptions };

// Runs `body`; the early end that left it, or Kind::None when it returned.
EarlyEnd CatchEarlyEnd(const std::function<void()>& body, Catching catching = Catching::EarlyEnds);

// Leaves for the nearest CatchEarlyEnd with `end` (whose kind is not None).
// With none around it: natively an uncaught exception; in the browser the
// program ends there, the message on standard error and exit code 1 (0 for
// ProgramEnded).
[[noreturn]] void EndEarly(EarlyEnd end);

// EndEarly as Failed: `message` is the one line the player sees.
[[noreturn]] void Fail(std::string message);

// A fault of the program itself (a state owner registered twice): natively
// std::logic_error; the browser's build says so on standard error and traps.
[[noreturn]] void ProgramFault(const std::string& what);

}  // namespace platform
