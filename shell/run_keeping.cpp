// Keeping every game as a run while it is played.
#include "shell/run_keeping.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/backend.h"
#include "platform/folders.h"
#include "platform/input_script.h"
#include "platform/platform.h"
#include "platform/state_registry.h"
#include "services/runs/run_reader.h"
#include "services/runs/run_writer.h"
#include "services/settings_values.h"
#include "shell/run_state.h"

namespace shell {
namespace {

namespace runs = services::runs;
using Action = platform::ScriptStep::Action;

// The events one input step stands for.
void AddEvents(const platform::ScriptStep& step, std::vector<runs::InputEvent>& events) {
    using Kind = runs::InputEvent::Kind;
    const auto code = static_cast<std::uint8_t>(step.a);
    switch (step.action) {
        case Action::Press:
            events.push_back({Kind::Press, code});
            break;
        case Action::Release:
            events.push_back({Kind::Release, code});
            break;
        case Action::Tap:
            events.push_back({Kind::Press, code});
            events.push_back({Kind::Release, code});
            break;
        case Action::Move:
            events.push_back({Kind::Pointer, 0});
            break;
        case Action::Click:
            events.push_back({Kind::Click, code});
            break;
        case Action::Close:
            events.push_back({Kind::Close, 0});
            break;
        // Lost or gained, the keys are cleared alike; only the pause tells
        // them apart, and a replay leaves the pauses out.
        case Action::Focus:
        case Action::Unfocus:
            events.push_back({Kind::Focus, 0});
            break;
    }
}

// Headless runs are dated by their virtual day, so that a kept game made
// again is the same file.
std::int64_t PlayedAt() {
    using namespace std::chrono;
    if (!platform::IsHeadless())
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    const platform::Date day = platform::CurrentBackend().Today();
    const sys_days date{year{day.year} / month{static_cast<unsigned>(day.month)} /
                        static_cast<unsigned>(day.day)};
    return duration_cast<seconds>(date.time_since_epoch()).count();
}

std::string LocalStamp(std::int64_t playedAt) {
    const std::time_t time = static_cast<std::time_t>(playedAt);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &local);
    return text;
}

// One game being written.
class KeptRun final : public platform::InputListener {
public:
    KeptRun(std::string path, const runs::RunHeader& header)
        : path_(std::move(path)),
          file_(std::fopen(path_.c_str(), "wb")),
          writer_([this](std::string_view bytes) {
              return file_ && std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size() &&
                     std::fflush(file_) == 0;
          }),
          personalBest_(header.start.personalBest) {
        writer_.Begin(header);
    }
    // A game cut short (a headless run's frame limit) keeps what it had.
    ~KeptRun() {
        writer_.Flush();
        if (file_) std::fclose(file_);
    }

    void FrameShown() override { frames_ += held_ ? 0 : 1; }
    void Hold(bool held) { held_ = held; }
    void StepsTaken(std::span<const platform::ScriptStep> steps, bool inWait) override {
        runs::InputGroup group{inWait, frames_, {}};
        for (const platform::ScriptStep& step : steps) AddEvents(step, group.events);
        writer_.Add(group);
    }

    // Writes the result; false when the file could not be written.
    bool Close(const runs::RunResult& result) {
        writer_.Finish(result);
        const bool closed = file_ && std::fclose(file_) == 0;
        file_ = nullptr;
        return closed && writer_.Ok();
    }
    std::int64_t Frames() const { return frames_; }
    const std::string& Path() const { return path_; }
    std::int64_t PersonalBestBefore() const { return personalBest_; }

private:
    std::string path_;
    std::FILE* file_;
    runs::RunWriter writer_;
    std::int64_t frames_ = 0;
    bool held_ = false;
    std::int64_t personalBest_;
};

struct Keeping {
    enum class Where { Nowhere, Folder, File } where = Where::Nowhere;
    std::string path;
    std::unique_ptr<KeptRun> run;
    std::optional<std::string> last;  // the last game kept whole
};

Keeping& TheKeeping() {
    static Keeping keeping;
    return keeping;
}

void StopListening() {
    if (TheKeeping().run) platform::CurrentBackend().Listen(nullptr);
    TheKeeping().run.reset();
}

// A name not taken yet in the folder: two games may start in one second.
std::string FreeName(const std::string& folder, const std::string& stem) {
    std::string path = platform::JoinPath(folder, stem + std::string(kRunExtension));
    for (int n = 2; platform::PathExists(path); ++n)
        path = platform::JoinPath(folder, stem + "-" + std::to_string(n) + std::string(kRunExtension));
    return path;
}

std::optional<std::int64_t> ClaimedScore(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    runs::Decoded decoded = runs::DecodeRun(bytes.str(), std::int64_t{1} << 40);
    if (decoded.problem != runs::Decoded::Problem::None || !decoded.run.result) return std::nullopt;
    return decoded.run.result->score;
}

// The oldest runs beyond the kept number go; the names sort by time.
void RemoveOldRuns(const std::string& folder) {
    std::vector<std::string> kept;
    for (const std::string& name : platform::FolderEntries(folder))
        if (name.ends_with(kRunExtension) && name != kRunExtension && name != kBestRunName)
            kept.push_back(name);
    std::sort(kept.begin(), kept.end());
    for (std::size_t i = 0; i + kRunsKept < kept.size(); ++i)
        platform::RemovePath(platform::JoinPath(folder, kept[i]));
}

// The finished game takes its score into its name, and becomes the best
// game when it beats both the personal best it started from and the best
// game kept. Returns where it is now.
std::string FileFinishedRun(const KeptRun& run, const runs::RunResult& result) {
    const std::string folder = platform::ParentFolder(run.Path());
    std::string stem(platform::FileName(run.Path()));
    stem = stem.substr(0, stem.rfind('_')) + "_score-" + std::to_string(result.score);
    const std::string named = FreeName(folder, stem);
    const bool renamed = std::rename(run.Path().c_str(), named.c_str()) == 0;
    const std::string best = platform::JoinPath(folder, kBestRunName);
    const std::int64_t toBeat = std::max(run.PersonalBestBefore(), ClaimedScore(best).value_or(0));
    if (!renamed) return run.Path();
    // best.skrun is a game that proves its score: one cut off by a signal cannot.
    if (result.score > toBeat && result.end != runs::EndReason::Signal) platform::CopyFile(named, best);
    RemoveOldRuns(folder);
    return named;
}

}  // namespace

void KeepRunsIn(std::string folder) {
    StopListening();
    TheKeeping().where = Keeping::Where::Folder;
    TheKeeping().path = std::move(folder);
}

void KeepRunAt(std::string file) {
    StopListening();
    TheKeeping().where = Keeping::Where::File;
    TheKeeping().path = std::move(file);
}

void KeepNoRuns() {
    StopListening();
    TheKeeping().where = Keeping::Where::Nowhere;
}

void OpenKeptRun() {
    Keeping& keeping = TheKeeping();
    StopListening();
    keeping.last.reset();
    if (keeping.where == Keeping::Where::Nowhere) return;
    runs::RunHeader header{std::string(services::GameVersion), PlayedAt(), services::PlayerName,
                           PlayFingerprint(), CurrentStartState()};
    std::string path = keeping.path;
    if (keeping.where == Keeping::Where::Folder) {
        platform::MakeUserFolder(keeping.path);  // open to its owner only, like the settings
        path = FreeName(keeping.path, LocalStamp(header.playedAt) + "_unfinished");
    }
    keeping.run = std::make_unique<KeptRun>(path, header);
    platform::CurrentBackend().Listen(keeping.run.get());
}

void CloseKeptRun(bool cutOffBySignal) {
    Keeping& keeping = TheKeeping();
    if (!keeping.run) return;
    platform::CurrentBackend().Listen(nullptr);
    const runs::RunResult result =
        CurrentResult(keeping.run->Frames(), platform::DumpState(), cutOffBySignal);
    if (!keeping.run->Close(result))
        std::fprintf(stderr, "snatchkin: cannot write the run %s\n", keeping.run->Path().c_str());
    else
        keeping.last = keeping.where == Keeping::Where::Folder ? FileFinishedRun(*keeping.run, result)
                                                               : keeping.run->Path();
    keeping.run.reset();
}

void HoldKeptRun(bool held) {
    if (TheKeeping().run) TheKeeping().run->Hold(held);
}

std::optional<std::string> LastKeptRun() { return TheKeeping().last; }

}  // namespace shell
