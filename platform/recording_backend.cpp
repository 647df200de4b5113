// Recording a game as an input script.
#include "platform/recording_backend.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "platform/state_registry.h"

namespace platform {
namespace {

using Action = ScriptStep::Action;

ScriptStep Event(Action action, int a = 0, int b = 0) {
    ScriptStep step{};
    step.action = action;
    step.a = a;
    step.b = b;
    return step;
}

bool Put(File& file, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), file.Handle()) == text.size();
}

// Each line of the dump as a comment, so the script still reads as one.
std::string CommentedDump() {
    std::string dump = DumpState(), text;
    for (std::size_t at = 0; at < dump.size();) {
        std::size_t end = dump.find('\n', at);
        if (end == std::string::npos) end = dump.size();
        text += "# " + dump.substr(at, end - at) + "\n";
        at = end + 1;
    }
    return text;
}

}  // namespace

// What the input state would ignore is left out: auto-repeat, codes it has
// no key for, buttons it does not know.
void RecordingBackend::Pending::KeyPressed(int key, bool repeat) {
    if (!repeat && key >= 0 && key < 256) steps.push_back(Event(Action::Press, key));
}

void RecordingBackend::Pending::KeyReleased(int key) {
    if (key >= 0 && key < 256) steps.push_back(Event(Action::Release, key));
}

// Of moves in a row only the last one counts.
void RecordingBackend::Pending::PointerMoved(int x, int y) {
    if (!steps.empty() && steps.back().action == Action::Move) steps.pop_back();
    steps.push_back(Event(Action::Move, x, y));
}

void RecordingBackend::Pending::ButtonPressed(int button) {
    if (button >= 1 && button <= 3) steps.push_back(Event(Action::Click, button));
}

void RecordingBackend::Pending::CloseClicked() { steps.push_back(Event(Action::Close)); }

void RecordingBackend::Pending::FocusChanged(bool focused) {
    steps.push_back(Event(focused ? Action::Focus : Action::Unfocus));
}

RecordingBackend::RecordingBackend(std::unique_ptr<Backend> inner, std::string path)
    : inner_(std::move(inner)), path_(std::move(path)) {
    if (path_.empty()) return;
    file_ = OpenWriteFile(path_);
    if (!file_) Fail("snatchkin: cannot write the recording " + path_);
}

Painter* RecordingBackend::Open(int width, int height, bool fullScreen) {
    return inner_->Open(width, height, fullScreen);
}

// The game reads the clock first to seed its generator, before anything
// else asks the time: that reading is the run's seed.
std::int64_t RecordingBackend::NowMs() {
    std::int64_t now = inner_->NowMs();
    if (!seed_) {
        seed_ = static_cast<int>(now & 0x7FFFFFFF);
        Append("# snatchkin-headless --seed " + std::to_string(*seed_) + "\n");
    }
    return now;
}

void RecordingBackend::Present() {
    inner_->Present();
    ++frames_;
    if (listener_) listener_->FrameShown();
    frameStarted_ = true;
    pollsSinceMark_ = 0;
}

void RecordingBackend::PumpEvents(InputEvents& input) {
    ++pollsSinceMark_;
    inner_->PumpEvents(pending_);
    const bool atFrame = std::exchange(frameStarted_, false);
    if (!pending_.steps.empty() && (atFrame || pollsSinceMark_ >= HeadlessBackend::kIdlePolls))
        Deliver(input, atFrame);
}

// The clear that follows wipes what the game saw of key presses and clicks
// before it: they are dropped (an Alt pressed in that last moment makes no
// Enter a full-screen switch). The rest waits for the next delivery: the
// pointer and the close request outlast the clear, and key releases and focus
// changes leave the same state on either side of it. Dropped, they would
// leave a key down that is up: an Alt would turn the next Enter into a switch.
void RecordingBackend::BeforeClearKeys(InputEvents&) {
    inner_->BeforeClearKeys(pending_);
    std::erase_if(pending_.steps,
                  [](const ScriptStep& s) { return s.action == Action::Press || s.action == Action::Click; });
    pollsSinceMark_ = 0;
}

// In a wait the delivery stops after a key press: a wait that scans for a
// held key must see it down before its release comes.
void RecordingBackend::Deliver(InputEvents& input, bool atFrame) {
    std::string lines;
    std::vector<ScriptStep> taken;
    std::size_t count = 0;
    while (count < pending_.steps.size()) {
        ScriptStep step = pending_.steps[count++];
        step.when = atFrame      ? ScriptStep::When::AtFrame
                    : count == 1 ? ScriptStep::When::Idle
                                 : ScriptStep::When::AfterFrames;
        step.frames = atFrame ? frames_ : 0;
        ApplyScriptAction(step, input);
        taken.push_back(step);
        lines += ScriptStepText(step) + "\n";
        if (!atFrame && step.action == Action::Press) break;
    }
    pending_.steps.erase(pending_.steps.begin(), pending_.steps.begin() + static_cast<std::ptrdiff_t>(count));
    pollsSinceMark_ = 0;
    if (listener_) listener_->StepsTaken(taken, !atFrame);
    Write(lines);
}

void RecordingBackend::Write(const std::string& lines) {
    if (path_.empty()) return;
    script_ += lines;
    Append(lines);
}

void RecordingBackend::Append(const std::string& text) {
    if (file_ && !(Put(*file_, text) && std::fflush(file_->Handle()) == 0)) file_.reset();
}

// The limit lies one frame past the frames shown: at the limit itself the
// replay would stop before the input that ended the game.
bool RecordingBackend::Finish() {
    if (path_.empty()) return true;
    file_.reset();
    std::string text = "# snatchkin-headless --seed " + std::to_string(seed_.value_or(0)) + " --frames " +
                       std::to_string(frames_ + 1) + "\n# " + std::to_string(frames_) +
                       " frames shown; the state at the end follows the steps.\n" + script_ +
                       "# the state at the end:\n" + CommentedDump();
    auto out = FileReplacement::Begin(path_);
    return out && Put(out->Output(), text) && out->Commit();
}

}  // namespace platform
