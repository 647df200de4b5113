// snatchkin-soak: a long run of bot and random input, game after game, for the
// sanitizer build: any fault ends it through the sanitizers; what it prints is
// the game time played, the levels reached and the resident memory after the
// first game and at the end (which must stay flat). See HACKING.md, "Soak".
#include <algorithm>
#include <charconv>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/bot/bot_game.h"

namespace {

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

bool ReadNumber(std::string_view text, long& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}

}  // namespace

int main(int argc, char** argv) {
    long frames = 216'000;  // an hour of game time
    long firstSeed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        bool ok = option == "--frames" ? ReadNumber(argv[i + 1], frames)
                  : option == "--seed" ? ReadNumber(argv[i + 1], firstSeed)
                                       : false;
        if (!ok) {
            std::cerr << "usage: snatchkin-soak [--frames N (216000: an hour)] [--seed N (1)]\n";
            return 2;
        }
    }
    bot::HeroMaps maps = bot::BuildMaps();
    long played = 0, firstGameKb = 0;
    int games = 0, levels = 0, lives = 0;
    for (long seed = firstSeed; played < frames; ++seed) {
        bot::BotOptions options;
        options.seed = static_cast<int>(seed);
        options.lastLevel = 9;
        options.randomBursts = true;
        options.frameLimit = static_cast<int>(std::min(frames - played, 200'000L));
        bot::BotGame game = bot::PlayBotGame(maps, options);
        if (game.frames <= 0) {
            std::cerr << "snatchkin-soak: seed " << seed << ": " << game.message << "\n";
            return 1;
        }
        played += game.frames;
        ++games;
        levels += game.levelReached - 1;
        lives += game.livesLost;
        if (games == 1) firstGameKb = ResidentKb();
        std::cout << "game " << games << " (seed " << seed << "): " << game.frames << " frames, level "
                  << game.levelReached << ", " << game.livesLost << " lives lost" << std::endl;
    }
    std::cout << "soak: " << played << " frames (" << played / 3600 << " minutes of game time), " << games
              << " games, " << levels << " levels completed, " << lives << " lives lost; resident memory "
              << firstGameKb / 1024 << " MB after the first game, " << ResidentKb() / 1024
              << " MB at the end\n";
    return 0;
}
