// snatchkin-bench: the game's performance figures against their goals, as a
// table or (--json) as one JSON object.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "tools/bench/figures.h"

namespace {

// One 60 Hz frame, about 16.67 ms; it is both the goal for the 1004-elves frame and the base of
// every share in the table.
constexpr double kFrameMs = 1000.0 / 60.0;

struct Figure {
    const char* key;
    const char* unit;
    double goal;
    bool atLeast;  // the goal is a floor (otherwise a ceiling)
    double (*measure)(const std::string& self);
    // The milliseconds of one 60 Hz frame the figure stands for; none for memory.
    double (*frameMs)(double value);
};

// The order here is the order of the measurements, of the values array and of the printed rows or
// keys. A null frameMs prints "-" as its share. For example, the mixer at its 2 % goal converts to
// 0.02 × 16.67 ≈ 0.333 ms, which is again a 2 % share.
const Figure kFigures[] = {
    {"busy_frame_ms", "ms", 1.0, false, [](const std::string&) { return bench::BusyFrameMs(); },
     [](double ms) { return ms; }},
    {"logic_frames_per_s", "/s", 100000, true,
     [](const std::string&) { return bench::LogicFramesPerSecond(); },
     [](double perSecond) { return 1000.0 / perSecond; }},
    {"first_frame_ms", "ms", 300, false, bench::FirstFrameMs, [](double ms) { return ms; }},
    {"elves_1004_frame_ms", "ms", kFrameMs, false,
     [](const std::string&) { return bench::Elves1004FrameMs(); }, [](double ms) { return ms; }},
    {"mixer_percent_core", "%", 2.0, false, [](const std::string&) { return bench::MixerPercentCore(); },
     [](double percent) { return percent / 100.0 * kFrameMs; }},
    {"rss_mb", "MB", 100, false, bench::PlaySessionRssMb, nullptr},
    {"verify_kept_game_s", "s", 0.5, false, [](const std::string&) { return bench::VerifyKeptGameS(); },
     nullptr},
    {"find_path_us", "us", 20, false, [](const std::string&) { return bench::FindPathUs(); },
     [](double us) { return us / 1000.0; }},
    {"sound_start_us", "us", 20, false, [](const std::string&) { return bench::SoundStartUs(); },
     [](double us) { return us / 1000.0; }},
};

// Three significant digits, and no exponent for the large ones.
std::string Number(double value) {
    char text[32];
    // Values of 1000 or more are printed whole, so 185216 gives "185216"; smaller ones keep three
    // significant digits, so 16.6667 gives "16.7".
    std::snprintf(text, sizeof text, value >= 1000 ? "%.0f" : "%.3g", value);
    return text;
}

void PrintJson(const double* values) {
    std::printf("{");
    for (std::size_t i = 0; i < std::size(kFigures); ++i)
        std::printf("%s\"%s\": %s", i ? ", " : "", kFigures[i].key, Number(values[i]).c_str());
    std::printf("}\n");
}

void PrintTable(const double* values) {
    std::printf("%-22s %14s %18s %16s\n", "figure", "value", "share of 16.67 ms", "goal");
    for (std::size_t i = 0; i < std::size(kFigures); ++i) {
        const Figure& f = kFigures[i];
        std::string value = Number(values[i]) + " " + f.unit;
        // The share is the figure's milliseconds as a percentage of one frame: find_path_us at 20
        // us becomes 0.02 ms, a share of 0.12 %.
        std::string share = f.frameMs ? Number(f.frameMs(values[i]) / kFrameMs * 100.0) + " %" : "-";
        std::string goal = (f.atLeast ? ">= " : "< ") + Number(f.goal) + " " + f.unit;
        // A ceiling is strict, so a value equal to its goal counts as MISSED; a floor is met at
        // equality.
        bool met = f.atLeast ? values[i] >= f.goal : values[i] < f.goal;
        std::printf("%-22s %14s %18s %16s  %s\n", f.key, value.c_str(), share.c_str(), goal.c_str(),
                    met ? "met" : "MISSED");
    }
}

int Usage() {
    std::fputs("usage: snatchkin-bench [--json]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string_view option = argc > 1 ? argv[1] : "";
    // The child form takes exactly a name and a folder and is checked before the normal argument
    // rule; a name RunChild does not know gives the usage and exit code 2.
    if (option == "--child" && argc == 4) return bench::RunChild(argv[2], argv[3]) ? 0 : Usage();
    if (argc > 2 || (argc == 2 && option != "--json")) return Usage();
    // The audio of the game's own runs goes to SDL's silent driver: no sound card needed.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // On Linux this path names the running executable; the measures that start processes receive
    // it.
    const std::string self = "/proc/self/exe";
    double values[std::size(kFigures)];
    try {
        // The first measure that throws ends the run with exit code 1, and nothing is printed.
        for (std::size_t i = 0; i < std::size(kFigures); ++i) values[i] = kFigures[i].measure(self);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "snatchkin-bench: %s\n", e.what());
        return 1;
    }
    if (option == "--json")
        PrintJson(values);
    else
        PrintTable(values);
    return 0;
}
