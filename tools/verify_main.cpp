// snatchkin-verify: plays kept games (.skrun) again without drawing and says
// of each whether it ends in exactly the result it claims; with --info, what
// each holds too.
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/run_replay.h"
#include "tools/run_info.h"

namespace {

constexpr const char* kUsage =
    "usage: snatchkin-verify [--info] [--max-frames N] FILE...\n"
    "  plays each run again and prints one line per file:\n"
    "  'FILE: OK score=S level=L frames=F' or 'FILE: REFUSED reason'\n"
    "  --info          before that line, what the run holds as 'key: value' lines:\n"
    "                  player, date, settings, length, score, lives lost, deliveries;\n"
    "                  a blank line after each file\n"
    "  --max-frames N  refuse runs longer than N frames (default 864000, four hours)\n"
    "  -h, --help      this text\n"
    "exit status: 0 every file OK, 1 some file refused, 2 bad usage\n";

int RefuseUsage(const std::string& message) {
    std::cerr << "snatchkin-verify: " << message << " (--help for usage)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::int64_t maxFrames = shell::kDefaultMaxRunFrames;
    std::vector<std::string> files;
    bool info = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "-h" || option == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (option == "--info") {
            info = true;
            continue;
        }
        if (option == "--max-frames") {
            if (i + 1 >= argc) return RefuseUsage("missing value after --max-frames");
            const std::string_view value = argv[++i];
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), maxFrames);
            // The replay counts frames in an int.
            if (error != std::errc() || end != value.data() + value.size() || maxFrames <= 0 ||
                maxFrames >= std::int64_t{1} << 31)
                return RefuseUsage("bad value for --max-frames: " + std::string(value));
            continue;
        }
        if (option.starts_with("-") && option != "-")
            return RefuseUsage("unknown option " + std::string(option));
        files.emplace_back(option);
    }
    if (files.empty()) return RefuseUsage("no run file given");
    bool allOk = true;
    for (const std::string& file : files) {
        bool ok = false;
        if (info) {
            const run_info::RunInfo read = run_info::ReadRunInfo(file, maxFrames);
            ok = read.unread.empty() && read.proof.ok;
            std::cout << run_info::InfoText(read) << file << ": "
                      << (read.unread.empty() ? shell::ProofText(read.proof) : "REFUSED " + read.unread)
                      << "\n"
                      << std::endl;
        } else {
            std::cout << file << ": " << shell::ProveRunFile(file, maxFrames, ok) << std::endl;
        }
        allOk = allOk && ok;
    }
    return allOk ? 0 : 1;
}
