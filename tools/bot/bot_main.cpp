// snatchkin-bot: plays whole games headless, through the real program, and
// keeps each as a headless-runner script with the state dump its replay ends
// with. See HACKING.md, "The bot and the replays".
#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "shell/headless_run.h"
#include "tools/bot/bot_game.h"
#include "tools/bot/replay.h"

namespace {

// The defaults shown here are restated in BotOptions and in main's own budget; --resume expects
// one of the per-level scripts that --script writes, such as game.level3.txt for a script
// game.txt.
constexpr const char* kUsage =
    "usage: snatchkin-bot [options]\n"
    "  --seed N        the game's seed (default 1)\n"
    "  --tries N       on a game that falls short, try the next seeds, N games in all (default 1)\n"
    "  --last-level N  quit to the menu once level N has begun (default 5)\n"
    "  --script FILE   where the script goes (default: standard output)\n"
    "  --dump FILE     also replay the script and write the dump it ends with\n"
    "  --replay FILE   play nothing: replay this script and write its dump (with --dump)\n"
    "  --resume FILE   go on from the end of a kept level (game.levelN.txt) of this seed\n"
    "  --resume-at F   with --resume: go on from frame F of it (a lost line, to look at)\n"
    "  --budget N      the most copies of the game the search may play (default 40000)\n"
    "  --verbose       a line per level, lost line and life on standard error\n";

// True only when all of the text is an int that fits: "12" passes, while "12x" fails even though
// from_chars has already stored 12, and "", "+3" and out-of-range numbers fail too.
bool ReadNumber(std::string_view text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The result is the stream's state after the write, so a path that cannot be opened and a failed
// write both give false.
bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// An empty file fails as well as one that cannot be opened, so --replay and --resume both reject
// empty scripts.
bool ReadText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return static_cast<bool>(in) && !text.empty();
}

// Run failures give status 1, which keeps them apart from the status 2 returned for a bad command
// line.
int Fail(const std::string& message) {
    std::cerr << "snatchkin-bot: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    bot::BotOptions options;
    std::string scriptPath, dumpPath, replayPath;
    int tries = 1, budget = 40'000;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "--verbose") {
            options.verbose = true;
            continue;
        }
        // Every option except --verbose takes the next argument as its value, so --help, or any
        // option left without a value at the end, prints the usage and stops, with status 0 for
        // --help and 2 otherwise.
        if (option == "--help" || i + 1 >= argc) {
            std::cerr << kUsage;
            return option == "--help" ? 0 : 2;
        }
        std::string value = argv[++i];
        bool ok = true;
        // A repeated option overrides the earlier one, and --resume reads its whole file at once
        // into options.resume.
        if (option == "--seed")
            ok = ReadNumber(value, options.seed);
        else if (option == "--tries")
            ok = ReadNumber(value, tries) && tries >= 1;
        else if (option == "--last-level")
            ok = ReadNumber(value, options.lastLevel) && options.lastLevel >= 2;
        else if (option == "--budget")
            ok = ReadNumber(value, budget) && budget >= 1;
        else if (option == "--script")
            scriptPath = value;
        else if (option == "--dump")
            dumpPath = value;
        else if (option == "--replay")
            replayPath = value;
        else if (option == "--resume-at")
            ok = ReadNumber(value, options.resumeAt) && options.resumeAt >= 0;
        else if (option == "--resume")
            ok = ReadText(value, options.resume);
        else
            ok = false;
        if (!ok) {
            std::cerr << "snatchkin-bot: bad option " << option << " " << value << "\n" << kUsage;
            return 2;
        }
    }

    // A kept game's dump written anew, when only the dump's form has changed.
    if (!replayPath.empty()) {
        std::string script;
        // With --replay no game is played and no graphs are built, so the other options it is
        // given have no effect.
        if (dumpPath.empty() || !ReadText(replayPath, script)) return Fail("--replay needs a script and --dump");
        bot::Replay replay = bot::ReplayScript(script);
        if (!replay.ok) return Fail(replayPath + ": " + replay.message);
        return WriteFile(dumpPath, replay.dump) ? 0 : Fail("could not write " + dumpPath);
    }

    // budget is read into an int because ReadNumber takes one, and is only then widened into the
    // long field.
    options.budget = budget;
    // game.txt: each level won goes to game.level1.txt, game.level2.txt, ...
    if (!scriptPath.empty())
        options.levelsPrefix =
            scriptPath.ends_with(".txt") ? scriptPath.substr(0, scriptPath.size() - 4) : scriptPath;
    // The graphs are built once, before any game, and every seed tried shares them.
    bot::HeroMaps maps = bot::BuildMaps();
    if (options.verbose)
        for (const bot::HeroMap& map : maps.maps)
            std::cerr << "graph at speed " << map.speed << (map.wallStands ? " with" : " without")
                      << " the wall: " << map.spots.size() << " places\n";
    bot::BotGame game;
    // Each try plays the next seed and the loop stops at the first game that reaches the last
    // level, so --seed 7 --tries 3 plays seeds 7, 8 and 9 at most; each try replaces game, so only
    // the last one played is kept.
    for (int t = 0; t < tries && !game.reached; ++t, ++options.seed) {
        try {
            game = bot::PlayBotGame(maps, options);
        } catch (const std::runtime_error& error) {
            // A runtime_error thrown out of the play ends the whole run with status 1, and no
            // further seeds are tried.
            return Fail(std::string("--resume: ") + error.what());
        }
        std::cerr << "snatchkin-bot: seed " << options.seed << ": " << game.message << ", " << game.livesLost
                  << " lives lost, " << game.frames << " frames, " << game.copies << " copies\n";
    }
    // A game that fell short replaces nothing kept.
    if (!game.reached) return Fail("level " + std::to_string(options.lastLevel) + " not reached");
    // The script is replayed from scratch in the same way as --replay, and the script is kept only
    // if that replay ends where the game did.
    bot::Replay replay = bot::ReplayScript(game.script);
    if (!replay.ok) return Fail("the replay failed: " + replay.message);
    // The script alone must bring the game there again, and back to the menu.
    if (shell::DumpValue(replay.dump, "Level") != std::to_string(options.lastLevel) ||
        shell::DumpValue(replay.dump, "GameState") != "5")
        return Fail("the replay of the script did not end at the menu after level " +
                    std::to_string(options.lastLevel));
    // The script is written before the dump, so when the dump cannot be written the script is
    // still left behind, although the status is 1.
    if (scriptPath.empty())
        std::cout << game.script;
    else if (!WriteFile(scriptPath, game.script))
        return Fail("could not write " + scriptPath);
    if (!dumpPath.empty() && !WriteFile(dumpPath, replay.dump)) return Fail("could not write " + dumpPath);
    return 0;
}
