// Child processes for the real-window tests.
#include "tests/shell/x_session.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace x_session {

bool Installed(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null").c_str()) == 0;
}

// In the child, a failed chdir or execvp exits with 127, the shell's code for a command that could
// not run; stdout is always discarded and stderr goes to errors or to /dev/null.
pid_t Spawn(const std::vector<std::string>& args, const std::filesystem::path& dir,
            const std::vector<std::pair<std::string, std::string>>& environment,
            const std::filesystem::path& errors) {
    pid_t pid = fork();
    // The parent gets the child's pid, or -1 if fork failed, which Stop ignores.
    if (pid != 0) return pid;
    if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(127);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    std::freopen("/dev/null", "w", stdout);
    std::freopen(errors.empty() ? "/dev/null" : errors.c_str(), "w", stderr);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

// Polls with WNOHANG so the caller is never blocked; a child ended by a signal gives 128. On a
// timeout the child is still unreaped, so Stop can kill and collect it later.
std::optional<int> Reaped(pid_t pid, std::chrono::milliseconds patience, std::chrono::milliseconds poll) {
    for (auto start = std::chrono::steady_clock::now();; std::this_thread::sleep_for(poll)) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        if (std::chrono::steady_clock::now() - start >= patience) return std::nullopt;
    }
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    // Waiting after SIGKILL collects the child, so it does not remain a zombie.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Xvfb resets when its last client leaves and drops whoever is still
// connecting then: a game opening its window the moment an xdotool query or
// its own renderer probe disconnects would find no display. Hence -noreset.
Display StartDisplay(const std::string& screen) {
    // Xvfb writes the display number it chose, ending in a newline, to the pipe's write end; the
    // parent closes its own copy so the read sees end of file if Xvfb dies without writing.
    int ends[2];
    if (pipe(ends) != 0) return {};
    Display display;
    display.pid = Spawn({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", screen + "x24",
                         "-nolisten", "tcp", "-noreset"});
    close(ends[1]);
    std::string number;
    char c;
    while (read(ends[0], &c, 1) == 1 && c != '\n') number += c;
    close(ends[0]);
    // An empty name is how callers learn that the server did not start.
    if (!number.empty()) display.name = ":" + number;
    return display;
}

std::string Xdotool(const std::string& display, const std::string& arguments) {
    std::string out;
    const std::string command = "DISPLAY=" + display + " xdotool " + arguments + " 2>/dev/null";
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        // Output is dropped when xdotool fails, so callers can treat an empty string as failure.
        if (pclose(pipe) != 0) out.clear();
    }
    return out;
}

std::string GameWindow(const std::string& display, std::chrono::milliseconds patience) {
    for (auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < patience;
         std::this_thread::sleep_for(100ms)) {
        std::string id = Xdotool(display, "search --onlyvisible --name Snatchkin");
        // Only the first window id that search prints is returned.
        if (!id.empty()) return id.substr(0, id.find('\n'));
    }
    return "";
}

std::string SizeBecomes(const std::string& display, const std::string& window, const std::string& size,
                        std::chrono::milliseconds patience) {
    std::string geometry;
    for (auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < patience;
         std::this_thread::sleep_for(100ms)) {
        geometry = Xdotool(display, "getwindowgeometry " + window);
        if (geometry.find("Geometry: " + size + "\n") != std::string::npos) return size;
    }
    // On a timeout the last geometry text is returned, so a failing expectation shows the size the
    // window actually had.
    return geometry;
}

}  // namespace x_session
