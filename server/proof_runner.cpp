// The proof runner: a scratch folder per proof holding the run, the verifier
// run on it in the sandbox, its one-line verdict read back.
#include "server/proof_runner.h"

#include <signal.h>
#include <stdlib.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>

namespace server {

namespace {

// The run is written under this name in the scratch folder, and the verifier echoes the name at
// the start of its line.
constexpr const char* kRunFile = "claimed.skrun";

// Frees a slot whatever way the proof ends.
struct SlotHeld {
    std::atomic<int>& busy;
    // The slot counter drops on every path out of Prove after the slot was taken.
    ~SlotHeld() { --busy; }
};

// The number after "name=" in the line, or nothing.
std::optional<int> FieldOf(std::string_view line, std::string_view name) {
    // The leading space keeps a name from matching inside a longer word. In "OK score=1200 level=3
    // frames=5400", " score=" is found right after "OK".
    const std::string key = " " + std::string(name) + "=";
    const std::size_t at = line.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    const char* first = line.data() + at + key.size();
    int value = 0;
    const auto [end, error] = std::from_chars(first, line.data() + line.size(), value);
    // The number must end the line or be followed by a space, so "score=12x" is rejected, as is a
    // value too large for an int.
    if (error != std::errc{} || (end != line.data() + line.size() && *end != ' ')) return std::nullopt;
    return value;
}

ProofVerdict Refused(std::string reason) { return {ProofVerdict::Kind::Refused, 0, 0, 0, std::move(reason)}; }
ProofVerdict Failed(std::string reason) { return {ProofVerdict::Kind::Failed, 0, 0, 0, std::move(reason)}; }

// The verdict snatchkin-verify's output and end give for the one run it was
// given: "claimed.skrun: OK score=S level=L frames=F" or "claimed.skrun: REFUSED reason".
ProofVerdict ReadVerifierVerdict(const SandboxResult& result) {
    if (!result.started) return Failed("the verifier cannot be run");
    if (result.timedOut) return Refused("the proof took too long");
    // SIGXCPU comes at the soft CPU limit and SIGKILL a second later at the hard one, so both read
    // as running out of time.
    if (result.signal == SIGXCPU || result.signal == SIGKILL) return Refused("the proof took too much time");
    if (result.signal != 0) return Refused("the proof failed (signal " + std::to_string(result.signal) + ")");
    // Only the first line counts; with no newline, find gives npos and the whole output is used.
    std::string_view line = std::string_view(result.output).substr(0, result.output.find('\n'));
    const std::string prefix = std::string(kRunFile) + ": ";
    // The file-name prefix is optional, so a bare "OK ..." or "REFUSED ..." line is accepted too.
    if (line.starts_with(prefix)) line.remove_prefix(prefix.size());
    if (result.exitStatus == 0 && line.starts_with("OK ")) {
        const auto score = FieldOf(line, "score"), level = FieldOf(line, "level"), frames = FieldOf(line, "frames");
        if (score && level && frames) return {ProofVerdict::Kind::Proved, *score, *level, *frames, {}};
    }
    // A length over 8 requires a non-empty reason after "REFUSED ".
    if (result.exitStatus == 1 && line.starts_with("REFUSED ") && line.size() > 8)
        return Refused(std::string(line.substr(8)));
    // Anything else, such as OK with a field missing or a verdict with the wrong exit status, is
    // reported with the line quoted.
    return Failed("the verifier answered \"" + std::string(line) + "\" with status " +
                  std::to_string(result.exitStatus));
}

}  // namespace

ProofRunner::ProofRunner(ProofSettings settings) : settings_(std::move(settings)) {}

ProofVerdict ProofRunner::Prove(std::string_view run) {
    // Increment first, then check: concurrent callers each see their own count. With 2 slots, a
    // third caller sees 3, undoes its increment and gets Busy.
    if (++busy_ > settings_.slots) {
        --busy_;
        return {ProofVerdict::Kind::Busy, 0, 0, 0, "every proof slot is busy"};
    }
    SlotHeld slot{busy_};
    std::string scratch = (std::filesystem::temp_directory_path() / "snatchkin-proof-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, which is why the string's own buffer is passed.
    if (!mkdtemp(scratch.data())) return Failed("no scratch folder for the proof");
    ProofVerdict verdict = ProveInScratch(run, scratch);
    std::error_code ignored;
    // Errors are ignored; this removes whatever the verifier left behind along with the run.
    std::filesystem::remove_all(scratch, ignored);
    return verdict;
}

ProofVerdict ProofRunner::ProveInScratch(std::string_view run, const std::string& scratch) {
    {
        std::ofstream file(std::filesystem::path(scratch) / kRunFile, std::ios::binary);
        file.write(run.data(), static_cast<std::streamsize>(run.size()));
        if (!file.flush()) return Failed("cannot write the run to the scratch folder");
    }
    // The bare file name works because the sandbox changes the child's directory to the scratch
    // folder.
    const std::vector<std::string> argv = {settings_.verifier, "--max-frames", std::to_string(settings_.maxFrames),
                                           kRunFile};
    return ReadVerifierVerdict(RunSandboxed(argv, scratch, settings_.limits));
}

}  // namespace server
