// The figures of whole processes: the tool starts itself again as a child
// that runs the real program headless.
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/settings_file.h"
#include "services/settings_values.h"
#include "shell/headless_run.h"
#include "tools/bench/figures.h"
#include "world/game_progress.h"

extern char** environ;

namespace bench {
namespace {

namespace fs = std::filesystem;

long long MonotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// A folder whose settings file names a player, so that the program opens
// with its menu rather than the first run's name editor; removed after.
struct MenuFolder {
    fs::path path;
    MenuFolder() {
        std::string name = (fs::temp_directory_path() / "snatchkin-bench-XXXXXX").string();
        if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a folder for the benchmark");
        path = name;
        fs::path before = fs::current_path();
        fs::current_path(path);
        services::ResetSettingsValues();
        services::PlayerName = "Bench";
        services::SaveSettings();
        fs::current_path(before);
    }
    ~MenuFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

struct ChildEnd {
    std::string output;  // what it wrote to standard output
    rusage usage{};
};

// Runs the program with its words and waits for it; throws when it fails.
ChildEnd RunChildProcess(std::vector<std::string> words) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("no pipe for a child process");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    ChildEnd end;
    char buffer[256];
    for (ssize_t n; !failed && (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        end.output.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    if (failed || ::wait4(pid, &status, 0, &end.usage) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        throw std::runtime_error("the child process " + words[0] + " " + words[1] + " failed");
    return end;
}

ChildEnd RunSelf(const std::string& self, const std::string& child, const std::string& folder) {
    return RunChildProcess({self, "--child", child, folder});
}

double CpuSeconds(const rusage& usage) {
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The child of FirstFrameMs: the program until its first frame, whose time it writes.
void ShowFirstFrame(const std::string& folder) {
    shell::HeadlessRun run;
    run.workDir = folder;
    run.frameLimit = 1;
    run.onFrame = [](int) { std::printf("%lld\n", MonotonicNs()); };
    if (shell::RunHeadless(run).ExitCode() != 0) std::exit(1);
}

// The child of PlaySessionRssMb: the program from its menu into a game, and
// a minute of play with every dialog answered.
void PlayASession(const std::string& folder) {
    shell::HeadlessRun run;
    run.workDir = folder;
    run.frameLimit = 4000;
    run.script = "at 2 tap Enter\nat 5 tap Enter\nidle tap Space\nafter 10 press Right\n";
    for (int dialog = 0; dialog < 20; ++dialog) run.script += "idle tap Space\nafter 2 press Right\n";
    run.onFrame = [](int) { world::Lives = 3; };  // the game goes on to the end of the minute
    if (shell::RunHeadless(run).end != shell::HeadlessResult::End::FrameLimit) std::exit(1);
}

}  // namespace

bool RunChild(const std::string& name, const std::string& folder) {
    if (name == "first-frame")
        ShowFirstFrame(folder);
    else if (name == "play-session")
        PlayASession(folder);
    else
        return false;
    return true;
}

// Other work on the machine only ever adds to a start's time: the fastest
// of several starts is the program's own.
double FirstFrameMs(const std::string& self) {
    MenuFolder folder;
    double fastest = 0;
    for (int start = 0; start < 7; ++start) {
        long long before = MonotonicNs();
        ChildEnd end = RunSelf(self, "first-frame", folder.path.string());
        double ms = static_cast<double>(std::stoll(end.output) - before) / 1e6;
        fastest = start == 0 ? ms : std::min(fastest, ms);
    }
    return fastest;
}

// As the score server proves a score: snatchkin-verify in a process of its
// own on the kept whole game's run, start-up included.
double VerifyKeptGameS() {
    ChildEnd end = RunChildProcess({SNATCHKIN_VERIFY, SNATCHKIN_KEPT_RUN});
    if (end.output.find(": OK ") == std::string::npos)
        throw std::runtime_error("snatchkin-verify did not prove the kept game: " + end.output);
    return CpuSeconds(end.usage);
}

double PlaySessionRssMb(const std::string& self) {
    MenuFolder folder;
    ChildEnd end = RunSelf(self, "play-session", folder.path.string());
    return static_cast<double>(end.usage.ru_maxrss) / 1024.0;  // kilobytes
}

}  // namespace bench
