// Recording a game: a back end around another one (the window) that writes
// the seed and every input event of the game as an input script of the
// headless runner (README.md, "Headless runner"), so that the game replays
// headless to the same state: a player's bug report. Without a file it only
// hands input over by the rules below and tells its listener: the window
// always runs behind one, so that every game can be kept as a run.
//
// The script can only say "at the first input query once F frames have been
// shown" and "in a wait that draws no frames, after 1000 queries". Input is
// therefore handed to the game only at such points: at the first query
// after each frame, or, in a wait without frames, once it has queried 1000
// times. A player never notices the difference: a frame is 17 ms, and 1000
// queries of a key wait take about 100 ms.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/files.h"
#include "platform/input_script.h"

namespace platform {

class RecordingBackend : public Backend {
public:
    // Creates the file at once, so that a path that cannot be written is
    // known before the game starts; throws FatalError then. An empty path
    // writes no script.
    RecordingBackend(std::unique_ptr<Backend> inner, std::string path);

    // Writes the whole recording: the options to replay it, the steps and
    // the state at the end. Called once the program has ended; false when
    // the file could not be written. Until then the file holds the steps so
    // far, so a game that crashes still leaves them.
    [[nodiscard]] bool Finish();

    void SetCaption(const std::string& caption) override { inner_->SetCaption(caption); }
    Painter* Open(int width, int height, bool fullScreen) override;
    bool Paces() const override { return inner_->Paces(); }
    bool IsHeadless() const override { return inner_->IsHeadless(); }
    bool MakesSound() const override { return inner_->MakesSound(); }
    bool Draws() const override { return inner_->Draws(); }
    void Present() override;
    void PumpEvents(InputEvents& input) override;
    void BeforeClearKeys(InputEvents& input) override;
    void WarpPointer(int x, int y) override { inner_->WarpPointer(x, y); }
    void SetIcon(const Pixels& icon) override { inner_->SetIcon(icon); }
    Date Today() override { return inner_->Today(); }
    void Close() override { inner_->Close(); }

    std::int64_t NowMs() override;
    void SleepMs(int ms) override { inner_->SleepMs(ms); }

private:
    // Events the inner back end reported, held until the game may take them.
    class Pending : public InputEvents {
    public:
        void KeyPressed(int key, bool repeat) override;
        void KeyReleased(int key) override;
        void PointerMoved(int x, int y) override;
        void ButtonPressed(int button) override;
        void CloseClicked() override;
        void FocusChanged(bool focused) override;

        std::vector<ScriptStep> steps;
    };

    void Deliver(InputEvents& input, bool atFrame);
    // Steps go into the script and the file; Append writes to the file only.
    void Write(const std::string& lines);
    void Append(const std::string& text);

    std::unique_ptr<Backend> inner_;
    std::string path_;
    std::optional<File> file_;
    std::optional<int> seed_;
    std::string script_;  // the steps so far, one line each
    Pending pending_;
    int frames_ = 0;
    bool frameStarted_ = false;  // no query since the last frame
    int pollsSinceMark_ = 0;     // since the last frame, ClearKeys or delivery
};

}  // namespace platform
