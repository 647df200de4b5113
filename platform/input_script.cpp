// Reading input scripts.
#include "platform/input_script.h"

#include <array>
#include <charconv>
#include <sstream>
#include <utility>

#include "platform/keys.h"

namespace platform {
namespace {

// ScriptKeyCode searches names in order; ScriptKeyName takes the first entry with the code.
constexpr std::array<std::pair<std::string_view, int>, 16> kKeyNames{{
    {"Backspace", kKeyBackspace},
    {"Tab", kKeyTab},
    {"Enter", kKeyEnter},
    {"Escape", kKeyEscape},
    {"Space", kKeySpace},
    {"Left", kKeyLeft},
    {"Up", kKeyUp},
    {"Right", kKeyRight},
    {"Down", kKeyDown},
    {"LShift", kKeyLeftShift},
    {"RShift", kKeyRightShift},
    {"LCtrl", kKeyLeftCtrl},
    {"RCtrl", kKeyRightCtrl},
    {"LAlt", kKeyLeftAlt},
    {"RAlt", kKeyRightAlt},
    {"Delete", kKeyDelete},
}};

// True only when the whole word is a number within int range: "12x" and "" fail.
bool ReadInt(std::string_view word, int& value) {
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

struct ActionInfo {
    std::string_view word;
    ScriptStep::Action action;
    int arguments;  // 1 key, 1 button, 2 pointer position, 0 none
};

// arguments is the exact count of words after the action.
constexpr std::array<ActionInfo, 8> kActions{{
    {"press", ScriptStep::Action::Press, 1},
    {"release", ScriptStep::Action::Release, 1},
    {"tap", ScriptStep::Action::Tap, 1},
    {"move", ScriptStep::Action::Move, 2},
    {"click", ScriptStep::Action::Click, 1},
    {"close", ScriptStep::Action::Close, 0},
    {"focus", ScriptStep::Action::Focus, 0},
    {"unfocus", ScriptStep::Action::Unfocus, 0},
}};

// words must not be empty; ParseInputScript drops empty lines first. On failure problem says why,
// and step may be partly filled.
bool ParseLine(std::vector<std::string>& words, ScriptStep& step, std::string& problem) {
    std::size_t at = 0;
    const std::string& when = words[at++];
    if (when == "at" || when == "after") {
        // A missing, non-numeric or negative count is refused.
        if (at >= words.size() || !ReadInt(words[at++], step.frames) || step.frames < 0) {
            problem = "expected a frame count after '" + when + "'";
            return false;
        }
        step.when = when == "at" ? ScriptStep::When::AtFrame : ScriptStep::When::AfterFrames;
    } else if (when == "idle") {
        step.when = ScriptStep::When::Idle;
    } else {
        problem = "a step starts with 'at', 'after' or 'idle', not '" + when + "'";
        return false;
    }
    if (at >= words.size()) {
        problem = "missing action";
        return false;
    }
    const ActionInfo* info = nullptr;
    for (const auto& candidate : kActions)
        if (candidate.word == words[at]) info = &candidate;
    if (!info) {
        problem = "unknown action '" + words[at] + "'";
        return false;
    }
    step.action = info->action;
    ++at;
    // Exact count: "tap A B" and "move 3" are both refused.
    if (words.size() - at != static_cast<std::size_t>(info->arguments)) {
        problem =
            "'" + std::string(info->word) + "' takes " + std::to_string(info->arguments) + " argument(s)";
        return false;
    }
    bool isKey = info->action == ScriptStep::Action::Press || info->action == ScriptStep::Action::Release ||
                 info->action == ScriptStep::Action::Tap;
    if (isKey) {
        // Names are case-sensitive: "escape" and "a" are unknown.
        step.a = ScriptKeyCode(words[at]);
        if (step.a < 0) problem = "unknown key '" + words[at] + "'";
        return step.a >= 0;
    }
    if (info->action == ScriptStep::Action::Click) {
        // problem is still empty on entry, so it alone tells whether the button was read.
        if (!ReadInt(words[at], step.a) || step.a < 1 || step.a > 3) problem = "a button is 1, 2 or 3";
        return problem.empty();
    }
    if (info->action == ScriptStep::Action::Move) {
        // Negative coordinates are taken as they are.
        if (!ReadInt(words[at], step.a) || !ReadInt(words[at + 1], step.b)) problem = "expected x and y";
        return problem.empty();
    }
    return true;
}

}  // namespace

int ScriptKeyCode(std::string_view name) {
    for (const auto& [word, code] : kKeyNames)
        if (word == name) return code;
    // A single capital letter or digit is its own character code: "A" is 65, "7" is 55.
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
        return name[0];
    int code = -1;
    // A number needs two characters or more, since one digit is that digit's key: "07" reads as 7,
    // "300" and "-1" as unknown.
    if (name.size() > 1 && ReadInt(name, code) && code >= 0 && code <= 255) return code;
    return -1;
}

std::string ScriptKeyName(int code) {
    for (const auto& [word, named] : kKeyNames)
        if (named == code) return std::string(word);
    // The code 5 is written "05", which reads back as 5; 42 matches no name and is written "42".
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return std::string(1, static_cast<char>(code));
    // A single digit would read as that digit's key.
    return (code < 10 ? "0" : "") + std::to_string(code);
}

std::string ScriptStepText(const ScriptStep& step) {
    std::string text;
    switch (step.when) {
        case ScriptStep::When::AtFrame:
            text = "at " + std::to_string(step.frames);
            break;
        case ScriptStep::When::AfterFrames:
            text = "after " + std::to_string(step.frames);
            break;
        case ScriptStep::When::Idle:
            text = "idle";
            break;
    }
    // kActions lists all eight actions, so a match is found.
    const ActionInfo* info = nullptr;
    for (const auto& candidate : kActions)
        if (candidate.action == step.action) info = &candidate;
    text += " " + std::string(info->word);
    if (step.action == ScriptStep::Action::Move)
        text += " " + std::to_string(step.a) + " " + std::to_string(step.b);
    else if (step.action == ScriptStep::Action::Click)
        text += " " + std::to_string(step.a);
    else if (info->arguments == 1)
        text += " " + ScriptKeyName(step.a);
    return text;
}

bool StepIsDue(const ScriptStep& step, int frame, int lastStepFrame, bool idle) {
    switch (step.when) {
        case ScriptStep::When::AtFrame:
            // AtFrame counts from the run's start, AfterFrames from the previous step: "after 5"
            // with lastStepFrame 100 is due from frame 105. With >=, a step whose frame has passed
            // is due at once.
            return frame >= step.frames;
        case ScriptStep::When::AfterFrames:
            return frame >= lastStepFrame + step.frames;
        case ScriptStep::When::Idle:
            // Idle steps wait on the flag, whatever the frame.
            return idle;
    }
    return false;
}

void ApplyScriptAction(const ScriptStep& step, InputEvents& input) {
    using A = ScriptStep::Action;
    switch (step.action) {
        case A::Press:
            input.KeyPressed(step.a, false);
            break;
        case A::Release:
            input.KeyReleased(step.a);
            break;
        // A press and a release at once: the hit is counted though the key never stays held.
        case A::Tap:
            // Never a repeat, so the press counts as fresh.
            input.KeyPressed(step.a, false);
            input.KeyReleased(step.a);
            break;
        case A::Move:
            input.PointerMoved(step.a, step.b);
            break;
        case A::Click:
            input.ButtonPressed(step.a);
            break;
        case A::Close:
            input.CloseClicked();
            break;
        case A::Focus:
            input.FocusChanged(true);
            break;
        case A::Unfocus:
            input.FocusChanged(false);
            break;
    }
}

bool ParseInputScript(std::string_view text, InputScript& script, std::string& error) {
    // Steps read before a bad line stay in script when it fails.
    script.steps.clear();
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Everything from # on is ignored.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream wordsIn(line);
        std::vector<std::string> words;
        for (std::string w; wordsIn >> w;) words.push_back(w);
        // Blank and comment-only lines are skipped but still counted, so messages name the text's
        // own line.
        if (words.empty()) continue;
        ScriptStep step{};
        step.line = number;
        std::string problem;
        if (!ParseLine(words, step, problem)) {
            error = "script line " + std::to_string(number) + ": " + problem;
            return false;
        }
        script.steps.push_back(step);
    }
    return true;
}

}  // namespace platform
