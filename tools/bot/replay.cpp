// Replays of kept games.
#include "tools/bot/replay.h"

#include <sstream>

#include "shell/headless_run.h"

namespace bot {

Replay ReplayScript(const std::string& script, bool sound) {
    Replay replay;
    shell::HeadlessRun run;
    // Only the text before the first newline is parsed; a script with no newline is read whole,
    // since find then gives npos.
    std::istringstream first(script.substr(0, script.find('\n')));
    std::string hash, tool, seedOption, framesOption;
    // A missing or non-numeric field fails the stream, so the !first test below refuses it
    // together with the literal words.
    first >> hash >> tool >> seedOption >> run.seed >> framesOption >> run.frameLimit;
    if (hash != "#" || tool != "snatchkin-headless" || seedOption != "--seed" || framesOption != "--frames" ||
        !first) {
        replay.message = "the first line does not give --seed and --frames";
        return replay;
    }
    run.script = script;
    run.draw = false;
    run.sound = sound;
    shell::HeadlessResult result = shell::RunHeadless(run);
    // A replay counts as good only when the run stopped at its frame limit; any other end leaves
    // ok false, with the run's message passed on.
    replay.ok = result.end == shell::HeadlessResult::End::FrameLimit;
    replay.message = result.message;
    replay.dump = result.dump;
    replay.frames = result.frames;
    return replay;
}

}  // namespace bot
