// Runs an untrusted job (the verifier playing a run from the internet) as a
// child process that can harm nothing but itself: limits on CPU time, memory,
// files and processes, a wall-clock kill, an environment of nothing but
// TMPDIR (its scratch folder), no network, and nothing writable but its
// scratch folder.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace server {

struct SandboxLimits {
    // A game of four hours takes the verifier about 45 s of CPU time.
    std::chrono::seconds cpu{120};
    std::chrono::milliseconds wallClock{300'000};
    std::size_t memoryBytes = std::size_t{1} << 30;  // address space
    std::size_t fileBytes = std::size_t{16} << 20;   // largest file it may write
    std::size_t outputBytes = 4096;                  // standard output kept
};

struct SandboxResult {
    bool started = false;     // false: the program could not be run at all
    bool timedOut = false;    // killed at the wall-clock limit
    int exitStatus = -1;      // when it exited
    int signal = 0;           // when a signal ended it (SIGXCPU: out of CPU time)
    std::string output;       // its standard output, up to the limit
};

// What confinement the system grants a job; some is refused in containers.
struct SandboxSupport {
    bool networkNamespace = false;  // the job sees no network interface
    bool networkLandlock = false;   // the job may neither connect nor bind over TCP
    bool filesLandlock = false;     // the job may write beneath its scratch folder only
};

// Runs argv (argv[0] the program's path) in `scratch`, which must exist,
// and waits for it.
SandboxResult RunSandboxed(const std::vector<std::string>& argv, const std::string& scratch,
                           const SandboxLimits& limits);

// Tries the confinement in a throw-away child, for the server's start-up line.
SandboxSupport ProbeSandboxSupport();

}  // namespace server
