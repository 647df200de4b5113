// SyncOnlineScores, CheckForNewVersion and the notice shown meanwhile.
#include "shell/online_sync.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <span>
#include <string>

#include "platform/platform.h"
#include "platform/text.h"
#include "services/online/answer_parsers.h"
#include "services/online/request_texts.h"
#include "services/online_table.h"
#include "services/settings_file.h"
#include "services/settings_values.h"
#include "shell/front_end_state.h"
#include "shell/highscores.h"
#include "shell/online_library.h"
#include "shell/run_keeping.h"
#include "shell/text_blocks.h"
#include "world/game_progress.h"

namespace shell {
namespace {

namespace online = services::online;
using AnswerLines = std::span<const std::string>;

constexpr int kPollMs = 10, kAdvance = 15;
constexpr int kPauseMs = 150, kPauseAfterVersionMs = 100;

// The library's time-outs bound the loop in real time. A headless run's
// WaitMs passes no real time, so there the loop waits for the network
// instead of spinning through the virtual clock.
void WaitBeforeNextPoll() {
    if (platform::IsHeadless()) OnlineLibrary().WaitForActivity(kPollMs);
    platform::WaitMs(kPollMs);
}

// Polls until every sent command has ended. A successful answer to the
// command `id` goes to `read`; the add-score answer is received and left
// unread.
void WaitForAnswers(int id, const std::function<void(AnswerLines)>& read) {
    online::RequestQueue& library = OnlineLibrary();
    while (library.GetNumberOfCommandsInQueue() != 0) {
        library.Update();
        library.Receive(online::AddScoreCommand);
        if (library.Receive(id) != 0 && library.GetState() == online::AnswerSucceeded)
            read(library.CurrentLines());
        WaitBeforeNextPoll();
    }
}

// The table holds what the settings file can keep of each text, so that the
// rows read back after a save are the rows fetched.
void PutRows(AnswerLines lines) {
    const auto rows = online::ReadOnlineRows(lines);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        services::OnlineNames[r] = services::StoredText(rows[r].name);
        services::OnlineLevels[r] = services::StoredText(rows[r].level);
        services::OnlineScores[r] = services::StoredText(rows[r].score);
    }
}

// The run file of the game played last, as it was kept; empty when it was not.
std::string LastGameRun() {
    const auto path = LastKeptRun();
    if (!path) return {};
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

void DrawSyncNotice() {
    DrawShadedBackdrop();
    double row = 8.0;
    for (std::string_view line : OnlineSyncNotice()) {
        if (line == kBlockEnd) break;
        platform::DrawFontText(line, 12.0, row, kAdvance);
        row += 2.0;
    }
    platform::ShowFrame();
}

void SyncOnlineScores() {
    DrawSyncNotice();
    const std::string addScore = online::AddScoreRequest(services::PlayerName, world::Level, world::Score,
                                                         platform::TodayText(), services::GameVersion);
    platform::WaitMs(kPauseMs);
    platform::ClearKeys();
    online::RequestQueue& library = OnlineLibrary();
    // The score goes with the run of the game that made it: the server stores
    // only what the run proves.
    if (world::Score > 0) library.Send(online::AddScoreCommand, addScore, LastGameRun());
    library.Send(online::GetScoresCommand, online::GetScoresRequest);
    bool fetched = false;
    WaitForAnswers(online::GetScoresCommand, [&fetched](AnswerLines lines) {
        PutRows(lines);
        fetched = true;
    });
    // Kept at once: nothing later in the run may cost the player the table.
    if (fetched) services::SaveSettings();
    platform::WaitMs(kPauseMs);
    platform::ClearKeys();
}

void CheckForNewVersion() {
    std::string found;
    OnlineLibrary().Send(online::VersionCommand, online::VersionRequest);
    WaitForAnswers(online::VersionCommand,
                   [&found](AnswerLines lines) { found = online::FindProductVersion(lines); });
    if (!found.empty() && found != services::GameVersion) {
        VersionNotice.flag = 1;
        VersionNotice.line1 = "new version (v" + found + ") is";
        VersionNotice.line2 = "available from website.";
    }
    platform::WaitMs(kPauseAfterVersionMs);
    platform::ClearKeys();
}

}  // namespace shell
