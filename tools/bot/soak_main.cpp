// snatchkin-soak: a long run of bot and random input, game after game, for the
// sanitizer build: any fault ends it through the sanitizers; what it prints is
// the game time played, the levels reached and the resident memory after the
// first game and at the end (which must stay flat). The games take turns: a
// kept winning game replayed (levels 1 to 5, bot input) and a game of the
// planner mixed with bursts of random controls (lives lost on purpose). See
// HACKING.md, "Soak".
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/headless_run.h"
#include "tools/bot/bot_game.h"
#include "tools/bot/replay.h"

namespace {

namespace fs = std::filesystem;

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

std::vector<std::string> KeptGames(const fs::path& folder) {
    std::vector<fs::path> paths;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == ".txt") paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> scripts;
    for (const fs::path& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        // A kept game is headed by the options that replay it.
        if (all.str().starts_with("# snatchkin-headless ")) scripts.push_back(all.str());
    }
    return scripts;
}

struct Played {
    long frames = 0;
    int level = 1;
    int livesLost = 0;
    std::string what;
};

Played Replayed(const std::string& script) {
    bot::Replay replay = bot::ReplayScript(script);
    Played played{0, 1, 0, "kept game replayed"};
    if (!replay.ok) return played;
    auto number = [&](const char* name) {
        return std::stoi(shell::DumpValue(replay.dump, name).value_or("0"));
    };
    played.frames = replay.frames;
    played.level = number("Level");
    played.livesLost = 3 - number("Lives");
    return played;
}

Played BotGame(const bot::HeroMaps& maps, long seed, long framesLeft) {
    bot::BotOptions options;
    options.seed = static_cast<int>(seed);
    options.lastLevel = 9;
    options.randomBursts = true;
    options.foresee = false;
    options.search = false;
    options.frameLimit = static_cast<int>(std::min(framesLeft, 200'000L));
    bot::BotGame game = bot::PlayBotGame(maps, options);
    return {game.frames, game.levelReached, game.livesLost, "bot and random"};
}

}  // namespace

int main(int argc, char** argv) {
    long frames = 216'000;  // an hour of game time
    long firstSeed = 1;
    std::string keptFolder = SNATCHKIN_KEPT_GAMES;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        bool ok = option == "--frames" ? ReadNumber(argv[i + 1], frames)
                  : option == "--seed" ? ReadNumber(argv[i + 1], firstSeed)
                  : option == "--kept" ? (keptFolder = argv[i + 1], true)
                                       : false;
        if (!ok) {
            std::cerr << "usage: snatchkin-soak [--frames N (216000: an hour)] [--seed N (1)] [--kept FOLDER "
                         "(the kept games replayed in turn)]\n";
            return 2;
        }
    }
    const std::vector<std::string> kept = KeptGames(keptFolder);
    bot::HeroMaps maps = bot::BuildMaps();
    long played = 0, firstGameKb = 0, highestKb = 0;
    int games = 0, levels = 0, lives = 0;
    for (long seed = firstSeed; played < frames; ++seed) {
        const bool replay = !kept.empty() && games % 2 == 1;
        Played game = replay ? Replayed(kept[static_cast<std::size_t>(games / 2) % kept.size()])
                             : BotGame(maps, seed, frames - played);
        if (game.frames <= 0) {
            std::cerr << "snatchkin-soak: game " << games + 1 << " (" << game.what << ") played no frames\n";
            return 1;
        }
        played += game.frames;
        ++games;
        levels += game.level - 1;
        lives += game.livesLost;
        if (games == 1) firstGameKb = ResidentKb();
        highestKb = std::max(highestKb, ResidentKb());
        std::cout << "game " << games << " (" << game.what << ", seed " << seed << "): " << game.frames
                  << " frames, level " << game.level << ", " << game.livesLost << " lives lost, resident "
                  << ResidentKb() / 1024 << " MB" << std::endl;
    }
    std::cout << "soak: " << played << " frames (" << played / 3600 << " minutes of game time), " << games
              << " games, " << levels << " levels completed, " << lives << " lives lost; resident memory "
              << firstGameKb / 1024 << " MB after the first game, " << ResidentKb() / 1024
              << " MB at the end, " << highestKb / 1024 << " MB at the most between games\n";
    return 0;
}
