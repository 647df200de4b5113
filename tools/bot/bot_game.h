// One game played by the bot through the real program, headless: the first-run
// name editor, the menu, the difficulty and the story answered as a player
// would, then the play by the planner and its trials, the dialogs after a lost
// life or a finished level answered, and, once the last level wanted is
// reached, Escape and Y back to the main menu. What it pressed comes out as a
// headless-runner script.
#pragma once

#include <string>

#include "tools/bot/hero_map.h"

namespace bot {

struct BotOptions {
    int seed = 1;
    int lastLevel = 5;     // quit once this level has begun
    int horizon = 360;     // frames a trial plays
    int commit = 20;       // frames pressed as the best trial did before the next look
    bool verbose = false;  // a line on standard error per life, level and errand
    // The soak's mix: now and then half a second of random controls instead
    // of the planner (lives are lost that way too: that is the point).
    bool randomBursts = false;
    int frameLimit = 1'000'000;  // the game is cut off after this many frames
};

struct BotGame {
    bool reached = false;  // the last level was reached and the game quit to the menu
    std::string script;    // the whole input, headed by the replay options
    int frames = 0;        // the frame limit that replays it to the menu (or the frames played)
    int livesLost = 0;
    int levelReached = 0;
    std::string message;  // why it ended
};

BotGame PlayBotGame(const HeroMaps& maps, const BotOptions& options);

// The graphs, explored in a run of their own.
HeroMaps BuildMaps();

}  // namespace bot
