// snatchkin-verify: plays kept games (.skrun) again without drawing and says
// of each whether it ends in exactly the result it claims; with --info, what
// each holds too. The score server runs it on the run of every score sent,
// with --canonical.
#include <sys/resource.h>

#include <charconv>
#include <cmath>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "services/runs/run_writer.h"
#include "shell/run_replay.h"
#include "tools/run_info.h"

namespace {

// Printed whole for -h or --help; the exit statuses it lists are the ones main returns: 0 and 1
// from the verdicts, 2 from RefuseUsage.
constexpr const char* kUsage =
    "usage: snatchkin-verify [--info | --canonical] [--max-frames N] [--cpu-per-frame US] FILE...\n"
    "  plays each run again and prints one line per file:\n"
    "  'FILE: OK score=S level=L frames=F game=HASH' or 'FILE: REFUSED reason';\n"
    "  HASH says which game was played, whatever file or player name it came in.\n"
    "  FILE - reads the run from standard input.\n"
    "  --info             before that line, what the run holds as 'key: value' lines:\n"
    "                     player, date, settings, length, score, lives lost, deliveries;\n"
    "                     a blank line after each file\n"
    "  --canonical        for one FILE: an OK line goes on with 'player=HEX difficulty=D\n"
    "                     canonical=N' and is followed by the N bytes of the run written\n"
    "                     anew, the one encoding of what it holds\n"
    "  --max-frames N     refuse runs longer than N frames (default 864000, four hours)\n"
    "  --cpu-per-frame US once a run is read, stop at 1 s of CPU time and US microseconds\n"
    "                     for each frame it claims (killed by SIGXCPU)\n"
    "  -h, --help         this text\n"
    "exit status: 0 every file OK, 1 some file refused, 2 bad usage\n";

// Filled by main from the arguments in order. A cpuPerFrameUs of 0 sets no CPU limit, and files
// keep the order they were given in, "-" among them.
struct Options {
    std::int64_t maxFrames = shell::kDefaultMaxRunFrames;
    std::int64_t cpuPerFrameUs = 0;
    bool info = false;
    bool canonical = false;
    std::vector<std::string> files;
};

// Gives 2, the exit status for bad usage, which main returns straight away.
int RefuseUsage(const std::string& message) {
    std::cerr << "snatchkin-verify: " << message << " (--help for usage)\n";
    return 2;
}

// A whole number in [1, 2^31): the replay counts frames in an int.
bool ParseCount(std::string_view text, std::int64_t& value) {
    // The whole text must be the number. "12x" fails because end stops short, and "0" or "-5" fail
    // the sign test. "2147483648" fails the bound, while "864000" passes.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0 &&
           value < std::int64_t{1} << 31;
}

// Two lowercase digits per byte, high half first, so a byte of 167 gives "a7". Empty bytes give an
// empty string.
std::string HexOf(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : bytes) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
    return hex;
}

// A proof costs what the run claims: the CPU time left is cut to fit its frames.
void LimitCpuTime(std::int64_t frames, std::int64_t usPerFrame) {
    // The CPU seconds spent so far, user and system together, so the limit counts from now.
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    const double spent = static_cast<double>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
                         static_cast<double>(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
    // For example, 0.2 s spent, 36000 frames and 50 us a frame give ceil(0.2 + 1 + 1.8) = 3
    // seconds.
    const auto seconds =
        static_cast<rlim_t>(std::ceil(spent + 1.0 + static_cast<double>(frames * usPerFrame) / 1e6));
    rlimit limit{};
    getrlimit(RLIMIT_CPU, &limit);
    // A soft limit that is already as tight is left alone: this only ever lowers it.
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur <= seconds) return;
    limit.rlim_cur = seconds;
    // The hard limit follows one second later, unless it is already at least that tight.
    if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max > seconds + 1) limit.rlim_max = seconds + 1;
    setrlimit(RLIMIT_CPU, &limit);
}

// The verdict on one file, after it any bytes that go with it.
bool Prove(const std::string& file, const Options& options) {
    // With --info the run is read and played by ReadRunInfo, with no CPU limit. The "\n" and endl
    // together leave the blank line after the verdict.
    if (options.info) {
        const run_info::RunInfo read = run_info::ReadRunInfo(file, options.maxFrames);
        std::cout << run_info::InfoText(read) << file << ": "
                  << (read.unread.empty() ? shell::ProofText(read.proof) : "REFUSED " + read.unread) << "\n"
                  << std::endl;
        return read.unread.empty() && read.proof.ok;
    }
    // The file is checked before any play. Its problem refuses it at once, so no CPU limit is set
    // for an unreadable run.
    const shell::CheckedRun run = shell::CheckRunFile(file, options.maxFrames);
    if (!run.problem.empty()) {
        std::cout << file << ": REFUSED " << run.problem << std::endl;
        return false;
    }
    // The limit waits until the run's claimed length is known.
    if (options.cpuPerFrameUs > 0) LimitCpuTime(run.claimed->frames, options.cpuPerFrameUs);
    const shell::RunProof proof = shell::ProveCheckedRun(run, options.maxFrames);
    std::cout << file << ": " << shell::ProofText(proof);
    // Only an OK proof gets the canonical bytes. They follow the newline with none after them, so
    // a reader takes exactly canonical=N bytes.
    if (options.canonical && proof.ok) {
        const std::string written = services::runs::CanonicalRun(run.bytes, options.maxFrames);
        std::cout << " player=" << HexOf(run.header.playerName)
                  << " difficulty=" << run.header.start.difficulty << " canonical=" << written.size() << "\n"
                  << written;
    } else {
        std::cout << "\n";
    }
    // Each verdict reaches standard output before the next file plays, or before a CPU limit ends
    // the process.
    std::cout.flush();
    return proof.ok;
}

}  // namespace

// Arguments are read in order. The first bad one ends the program with status 2, and a --help met
// before it prints the usage instead.
int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "-h" || option == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (option == "--info" || option == "--canonical") {
            (option == "--info" ? options.info : options.canonical) = true;
            continue;
        }
        if (option == "--max-frames" || option == "--cpu-per-frame") {
            if (i + 1 >= argc) return RefuseUsage("missing value after " + std::string(option));
            const std::string_view value = argv[++i];
            if (!ParseCount(value, option == "--max-frames" ? options.maxFrames : options.cpuPerFrameUs))
                return RefuseUsage("bad value for " + std::string(option) + ": " + std::string(value));
            continue;
        }
        if (option.starts_with("-") && option != "-")
            return RefuseUsage("unknown option " + std::string(option));
        options.files.emplace_back(option);
    }
    if (options.files.empty()) return RefuseUsage("no run file given");
    // --canonical writes the bytes of a single run, so it is refused with several files or with
    // --info.
    if (options.canonical && (options.info || options.files.size() != 1))
        return RefuseUsage("--canonical takes one file and no --info");
    bool allOk = true;
    // Prove comes before && so that every file is proved, even after one is refused.
    for (const std::string& file : options.files) allOk = Prove(file, options) && allOk;
    return allOk ? 0 : 1;
}
