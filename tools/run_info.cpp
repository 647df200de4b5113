// A kept game's figures, read from the game's own state as it plays again.
#include "tools/run_info.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <sstream>
#include <string_view>
#include <utility>

#include "actors/items.h"
#include "services/key_names.h"
#include "shell/headless_run.h"
#include "shell/run_state.h"
#include "world/game_progress.h"

namespace run_info {
namespace {

namespace runs = services::runs;

// While it lives, every delivery is told to `watcher`.
class DeliveriesWatched {
public:
    // The constructor registers the watcher and the destructor registers an empty one. Copies are
    // deleted so that clearing happens exactly once.
    explicit DeliveriesWatched(std::function<void(int)> watcher) {
        actors::WatchDeliveries(std::move(watcher));
    }
    ~DeliveriesWatched() { actors::WatchDeliveries({}); }
    DeliveriesWatched(const DeliveriesWatched&) = delete;
    DeliveriesWatched& operator=(const DeliveriesWatched&) = delete;
};

// Follows the game frame by frame: the points each level brings and the
// lives lost, each at the frame the hero died in.
class Follower {
public:
    explicit Follower(RunInfo& info) : info_(info) {}

    void Frame(std::int64_t frame) {
        info_.played = true;
        // The first frame sets the baseline level and lives. Until then `lives_` is empty, so
        // Settle is never reached without one.
        if (!lives_) {
            level_ = world::Level;
            lives_ = world::Lives;
        }
        // A death is noted only on the frame Dying turns non-zero, together with the level it
        // happened on.
        if (world::Dying != 0 && !dying_) death_ = {world::Level, frame};
        dying_ = world::Dying != 0;
        // Points are credited to the level of the previous frame before `level_` moves on, so
        // points scored on the frame the level changes count for the level just left.
        Settle(world::Score, world::Lives);
        level_ = world::Level;
    }
    // What the game ended with, once it has.
    void End(const runs::RunResult& played) { Settle(played.score, played.lives); }

private:
    void Settle(std::int64_t score, std::int64_t lives) {
        info_.levels[level_].points += score - score_;
        score_ = score;
        // Each life dropped since the last frame adds one copy of the latest death, so lives
        // falling from 3 to 1 adds two equal entries.
        if (lives < *lives_) info_.livesLost.insert(info_.livesLost.end(), *lives_ - lives, death_);
        lives_ = lives;
    }

    RunInfo& info_;
    int level_ = 0;
    std::int64_t score_ = 0;  // every game starts without points
    std::optional<std::int64_t> lives_;
    bool dying_ = false;
    LifeLost death_;
};

std::string Clock(std::int64_t frames) {
    // The clock assumes 60 frames a second, for example 4530 frames gives 75 s and "1:15", and
    // 3660 frames gives "1:01".
    const std::int64_t seconds = frames / 60;
    const std::int64_t s = seconds % 60;
    return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

std::string UtcTime(std::int64_t secondsSince1970) {
    const std::time_t at = static_cast<std::time_t>(secondsSince1970);
    std::tm utc{};
    // If the time cannot be converted, the raw seconds are shown instead.
    if (!gmtime_r(&at, &utc)) return std::to_string(secondsSince1970) + " s after 1970";
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

// Only 1 counts as on; any other value shows "off".
std::string OnOff(std::int64_t value) { return value == 1 ? "on" : "off"; }

std::string DifficultyText(std::int64_t value) {
    return value == 1 ? "Easy" : value == 2 ? "Normal" : std::to_string(value);
}

std::string KeyText(std::int64_t code) {
    return std::string(services::FindKeyName(static_cast<int>(code)).name);
}

std::string KeysText(const runs::StartState& start) {
    return "left " + KeyText(start.keyLeft) + ", right " + KeyText(start.keyRight) + ", up " +
           KeyText(start.keyUp) + ", down " + KeyText(start.keyDown) + ", fire " + KeyText(start.keyFire);
}

// Where a game cut off (by a crash or a stop signal) ends: such a game
// proves nothing, but it is told as far as its input goes.
std::optional<std::int64_t> CutOffAt(const runs::Run& run) {
    // A run with a result that ended any way but by signal is not cut off. A signalled run ends at
    // its recorded frames. A run with no result ends one past its last input frame (input at 499
    // gives 500), or at 0 with no input.
    if (run.result && run.result->end != runs::EndReason::Signal) return std::nullopt;
    if (run.result) return run.result->frames;
    return run.input.empty() ? 0 : run.input.back().frame + 1;
}

// Plays a cut-off game as the proof plays a whole one, up to where it ends.
runs::RunResult PlayCutOff(const runs::Run& run, std::int64_t maxFrames,
                           const std::function<void(std::int64_t)>& eachFrame) {
    shell::HeadlessRun replay;
    replay.draw = false;
    replay.sound = false;
    replay.workDir = ".";
    // The caller checks CutOffAt before calling, so the dereference has a value. The limit is the
    // smaller of the cut-off and maxFrames.
    replay.frameLimit = static_cast<int>(std::min(*CutOffAt(run), maxFrames));
    replay.steps = shell::RunInputScript(run);
    bool playing = false;
    std::int64_t frames = 0;
    // Frames are counted and passed on only after PlayKeptGame signals the game has begun, so
    // frame numbers start at 0 with play.
    replay.onFrame = [&](int) {
        if (playing) eachFrame(frames++);
    };
    replay.program = [&] { shell::PlayKeptGame(run.header, [&] { playing = true; }); };
    const shell::HeadlessResult result = shell::RunHeadless(replay);
    runs::RunResult played = shell::CurrentResult(frames, result.dump);
    // A recorded end reason is kept rather than the one the replay reports.
    if (run.result) played.end = run.result->end;
    return played;
}

class Lines {
public:
    void Add(std::string_view key, const std::string& value) {
        // Keys are padded to 15 characters so the values line up, for example "played at" (9) gets
        // 6 spaces; every key used here is shorter.
        constexpr std::size_t kKeyWidth = 15;
        text_ << key << ':' << std::string(kKeyWidth - key.size(), ' ') << value << '\n';
    }
    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
};

}  // namespace

RunInfo ReadRunInfo(const std::string& path, std::int64_t maxFrames) {
    RunInfo info;
    runs::Run run;
    info.unread = shell::ReadRunFile(path, maxFrames, run);
    // An unreadable file yields only the reason, with no header or figures.
    if (!info.unread.empty()) return info;
    info.header = run.header;
    Follower follower(info);
    {
        // The watcher files each delivery under whatever level the game is on when it happens. The
        // block ends before End runs, so the watcher is cleared first.
        const DeliveriesWatched watched([&info](int points) {
            LevelFigures& level = info.levels[world::Level];
            level.deliveries += 1;
            level.deliveryPoints += points;
        });
        const auto follow = [&follower](std::int64_t frame) { follower.Frame(frame); };
        info.proof = shell::ProveRun(run, maxFrames, follow);
        info.unfinished = !run.result;
        // If the proof played no frame and the run was cut off, the run is replayed up to its
        // cut-off and that replay's result stands as the played one. A cut-off at frame 0 still
        // counts, because only the optional's presence is tested.
        if (!info.played && CutOffAt(run)) info.proof.played = PlayCutOff(run, maxFrames, follow);
    }
    // The final score and lives from the played result settle the last level's points and any
    // lives lost at the end.
    if (info.played) follower.End(info.proof.played);
    return info;
}

std::string InfoText(const RunInfo& info) {
    if (!info.unread.empty()) return "";
    const runs::RunHeader& header = info.header;
    Lines lines;
    lines.Add("game version", header.gameVersion);
    lines.Add("played at", UtcTime(header.playedAt));
    lines.Add("player", header.playerName);
    lines.Add("difficulty", DifficultyText(header.start.difficulty));
    lines.Add("sound", OnOff(header.start.soundOn));
    lines.Add("music", OnOff(header.start.musicOn) + ", tune " + std::to_string(header.start.tuneIndex));
    lines.Add("keys", KeysText(header.start));
    // A game that never played shows only its header lines.
    if (!info.played) return lines.Text();
    const runs::RunResult& played = info.proof.played;
    lines.Add("length", std::to_string(played.frames) + " frames, " + Clock(played.frames));
    lines.Add("score", std::to_string(played.score));
    lines.Add("level reached", std::to_string(played.level));
    // A run with no result is always labelled cut off, whatever end the replay reports.
    lines.Add("end", info.unfinished ? "unfinished: cut off" : runs::EndReasonText(played.end));
    lines.Add("lives lost", std::to_string(info.livesLost.size()));
    for (const LifeLost& life : info.livesLost)
        lines.Add("life lost", "level " + std::to_string(life.level) + ", frame " +
                                   std::to_string(life.frame) + " (" + Clock(life.frame) + ")");
    for (const auto& [level, figures] : info.levels)
        lines.Add("level " + std::to_string(level), std::to_string(figures.deliveries) + " deliveries for " +
                                                        std::to_string(figures.deliveryPoints) + " points, " +
                                                        std::to_string(figures.points) + " points in all");
    return lines.Text();
}

}  // namespace run_info
