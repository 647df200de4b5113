// The exchange with the score server: the last score sent and the table
// fetched, then the check for a newer version. Each blocks the game until the
// library has ended its commands, which it does within its time-outs.
#pragma once

namespace shell {

// Sends the last score (when above 0) with the run of its game, and fills
// the online table with the rows of the answer; rows the answer lacks keep
// what they held.
void SyncOnlineScores();

// Sets the version notice when the server names another version than ours.
void CheckForNewVersion();

// The notice that stays on screen while the exchange runs.
void DrawSyncNotice();

}  // namespace shell
