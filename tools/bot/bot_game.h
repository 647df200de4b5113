// One game played by the bot through the real program, headless: the first-run
// name editor, the menu, the difficulty and the story answered as a player
// would, then the play by the planner, backed up to a checkpoint and tried
// another way whenever the hero dies or gets nowhere, the dialogs after a
// finished level answered, and, once the last level wanted is reached, Escape
// and Y back to the main menu. What it pressed comes out as a headless-runner
// script.
#pragma once

#include <string>

#include "tools/bot/hero_maps.h"

namespace bot {

struct BotOptions {
    int seed = 1;
    int lastLevel = 5;     // quit once this level has begun
    bool verbose = false;  // a line on standard error per level, lost line and life
    // Backtracking: without it the planner plays straight on and lives are
    // lost and answered like a player's (the soak plays so, in one process).
    bool search = true;
    long budget = 40'000;  // the most copies a search may start
    // The soak's mix: now and then half a second of random controls instead
    // of the planner (lives are lost that way too: that is the point).
    bool randomBursts = false;
    // The elves foreseen exactly by copies of the game; without, roughly
    // (the soak: a copy a few seconds costs much under the sanitizers).
    bool foresee = true;
    int frameLimit = 1'000'000;  // the game is cut off after this many frames
    // Where each level's winning line is written as the search goes on
    // (PREFIX.levelN.txt, the script up to that level's end); empty: nowhere.
    std::string levelsPrefix;
    // A kept level's script (PREFIX.levelN.txt): the search goes on from the
    // end of that level instead of playing it all again. Empty: from the start.
    std::string resume;
    // With resume: go on from this frame of it instead (any line the bot
    // wrote, a lost one too, to be looked at with SNATCHKIN_BOT_TRACE).
    int resumeAt = -1;
};

struct BotGame {
    bool reached = false;  // the last level was reached and the game quit to the menu
    std::string script;    // the whole input, headed by the replay options
    int frames = 0;        // the frame limit that replays it to the menu (or the frames played)
    int livesLost = 0;
    int levelReached = 0;
    std::string message;  // why it ended
    long copies = 0;      // copies the search started
};

BotGame PlayBotGame(const HeroMaps& maps, const BotOptions& options);

// The graphs, explored in a run of their own.
HeroMaps BuildMaps();

}  // namespace bot
