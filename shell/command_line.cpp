// --version and --help.
#include "shell/command_line.h"

#include <string>

#include "services/settings_file.h"
#include "services/settings_values.h"
#include "shell/settings_folder.h"

namespace shell {
namespace {

// The usage text ends with the settings file's full path, the settings folder joined with the
// settings path.
void PrintHelp(std::ostream& out) {
    out << "usage: snatchkin [--help | --version | --record FILE]\n"
           "Snatchkin: The Yule Caper, a Christmas arcade game. Carry every present\n"
           "to the wheelbarrow, dodge the elves and push the loot out.\n"
           "  -h, --help      this text\n"
           "  --version       the game's version\n"
           "  --record FILE   play, and write the game to FILE as a script for\n"
           "                  snatchkin-headless (and its settings to FILE.settings.dat)\n"
           "  --replay RUN [--at FRAME]\n"
           "                  watch a kept game (a .skrun file, or best or last of the\n"
           "                  runs folder) from its start or paused at FRAME: Space\n"
           "                  pauses, Right held plays 8 times as fast, Escape leaves\n"
           "Settings: "
        << (SettingsFolder() / services::kSettingsPath).string() << "\n";
}

void PrintVersion(std::ostream& out) { out << "snatchkin " << services::GameVersion << "\n"; }

// One option the command line answers, paired with the function that prints its answer.
struct Answer {
    std::string_view option;
    void (*print)(std::ostream&);
};

// kAnswers is searched in order by exact, case-sensitive match. -h and --help share PrintHelp, so
// they print the same text.
constexpr Answer kAnswers[] = {{"--version", PrintVersion}, {"--help", PrintHelp}, {"-h", PrintHelp}};

}  // namespace

// Only the first argument chooses the answer. A known option followed by anything is refused:
// "--help x" writes "unexpected x after --help" to err and gives 2.
std::optional<int> AnswerCommandLine(std::span<const std::string_view> arguments, std::ostream& out,
                                     std::ostream& err) {
    if (arguments.empty()) return std::nullopt;
    const std::string_view first = arguments.front();
    for (const Answer& answer : kAnswers) {
        if (first != answer.option) continue;
        if (arguments.size() > 1) {
            err << "snatchkin: unexpected " << arguments[1] << " after " << first << "\n";
            return 2;
        }
        answer.print(out);
        return 0;
    }
    // Any first argument that matches no row of kAnswers lands here and gives exit status 2.
    err << "snatchkin: unknown option " << first << " (--help lists the options)\n";
    return 2;
}

}  // namespace shell
