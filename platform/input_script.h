// Input scripts of headless runs: one step per line, each applied at a frame
// or when the game sits in a wait that draws no frames. The format is in README.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/input_state.h"

namespace platform {

struct ScriptStep {
    enum class When { AtFrame, AfterFrames, Idle };
    enum class Action { Press, Release, Tap, Move, Click, Close, Focus, Unfocus };
    When when;
    int frames = 0;  // AtFrame: the frame number; AfterFrames: frames after the previous step
    Action action;
    int a = 0, b = 0;  // key code, button, or pointer x and y
    int line = 0;      // in the script, for messages
};

struct InputScript {
    std::vector<ScriptStep> steps;
};

// False (with a message naming the line) when a line cannot be read.
bool ParseInputScript(std::string_view text, InputScript& script, std::string& error);

// "Escape", "Enter", "A", "7" or a number 0-255; -1 for anything else.
int ScriptKeyCode(std::string_view name);

// The name ScriptKeyCode reads back as the code 0-255.
std::string ScriptKeyName(int code);

// The step as one script line, without its line feed.
std::string ScriptStepText(const ScriptStep& step);

// Whether the step is due once `frame` frames have been shown, the step
// before it applied at frame `lastStepFrame`, `idle` when the game sits in a
// wait that draws no frames.
bool StepIsDue(const ScriptStep& step, int frame, int lastStepFrame, bool idle);

// What the step's action does to the input.
void ApplyScriptAction(const ScriptStep& step, InputEvents& input);

}  // namespace platform
