// The sandbox: fork, confine the child, exec. Between fork and exec the child
// of a threaded server may only make system calls, so everything it needs is
// prepared before the fork.
#include "server/proof_sandbox.h"

#include <fcntl.h>
#include <linux/landlock.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace server {

namespace {

// Exit statuses of a child that could not get as far as the program.
constexpr int kCannotConfine = 126;
constexpr int kCannotExec = 127;

// Landlock's rights that change the file system; later kernels add more.
constexpr __u64 kWriteRightsV1 = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR |
                                 LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_CHAR |
                                 LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG |
                                 LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO |
                                 LANDLOCK_ACCESS_FS_MAKE_BLOCK | LANDLOCK_ACCESS_FS_MAKE_SYM;
constexpr __u64 kRefer = 1ULL << 13;     // ABI 2
constexpr __u64 kTruncate = 1ULL << 14;  // ABI 3
constexpr __u64 kNetBindTcp = 1ULL << 0, kNetConnectTcp = 1ULL << 1;  // ABI 4
constexpr int kFirstNetworkAbi = 4;

// The ruleset attribute with the network field newer headers have.
struct RulesetAttr {
    __u64 handledAccessFs;
    __u64 handledAccessNet;
};

__u64 WriteRights(int abi) {
    return kWriteRightsV1 | (abi >= 2 ? kRefer : 0) | (abi >= 3 ? kTruncate : 0);
}

// Bits of what Confine achieved, so a probe can report it.
enum Confinement : int { kNetworkNamespace = 1, kNetworkLandlock = 2, kFilesLandlock = 4 };

int CutOffNetwork() {
    if (unshare(CLONE_NEWNET) == 0) return kNetworkNamespace;
    // Without the right to make one, a user namespace of its own grants it.
    return unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0 ? kNetworkNamespace : 0;
}

int LandlockBeneath(const char* scratch) {
    const long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    if (abi < 1) return 0;
    const RulesetAttr attr{WriteRights(static_cast<int>(abi)),
                           abi >= kFirstNetworkAbi ? kNetBindTcp | kNetConnectTcp : 0};
    const std::size_t attrSize = abi >= kFirstNetworkAbi ? sizeof attr : sizeof attr.handledAccessFs;
    const int ruleset = static_cast<int>(syscall(SYS_landlock_create_ruleset, &attr, attrSize, 0));
    if (ruleset < 0) return 0;
    landlock_path_beneath_attr beneath{};
    beneath.allowed_access = attr.handledAccessFs;
    beneath.parent_fd = open(scratch, O_PATH | O_CLOEXEC | O_DIRECTORY);
    const bool confined = beneath.parent_fd >= 0 &&
                          syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0) == 0 &&
                          syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
    if (!confined) return 0;
    return kFilesLandlock | (abi >= kFirstNetworkAbi ? kNetworkLandlock : 0);
}

void SetLimit(int resource, rlim_t soft, rlim_t hard) {
    const rlimit limit{soft, hard};
    setrlimit(resource, &limit);
}

// In the child: everything but the exec. Returns the Confinement bits, or -1
// when the limits could not be set.
int Confine(const char* scratch, const SandboxLimits& limits) {
    setpgid(0, 0);  // the wall-clock kill takes anything it started
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (chdir(scratch) != 0) return -1;
    const auto cpu = static_cast<rlim_t>(limits.cpu.count());
    SetLimit(RLIMIT_CPU, cpu, cpu + 1);  // SIGXCPU at the limit, SIGKILL a second later
    SetLimit(RLIMIT_AS, limits.memoryBytes, limits.memoryBytes);
    SetLimit(RLIMIT_FSIZE, limits.fileBytes, limits.fileBytes);
    SetLimit(RLIMIT_NOFILE, 32, 32);
    SetLimit(RLIMIT_NPROC, 0, 0);  // no further processes (not enforced for root)
    SetLimit(RLIMIT_CORE, 0, 0);
    const int network = CutOffNetwork();
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return -1;
    return network | LandlockBeneath(scratch);
}

// Reads the child's output until it closes or the deadline passes; false at the deadline.
bool ReadUntil(int fd, std::chrono::steady_clock::time_point deadline, std::string& output, std::size_t max) {
    char buffer[4096];
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd readable{fd, POLLIN, 0};
        const int ready = poll(&readable, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return ready == 0 ? false : true;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return true;
        output.append(buffer, static_cast<std::size_t>(got));
        if (output.size() > max) output.resize(max);
    }
}

// Waits for the child to end until the deadline; false at the deadline.
bool WaitUntil(pid_t pid, std::chrono::steady_clock::time_point deadline, int& status) {
    while (true) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid || (ended < 0 && errno != EINTR)) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        usleep(2000);
    }
}

}  // namespace

SandboxResult RunSandboxed(const std::vector<std::string>& argv, const std::string& scratch,
                           const SandboxLimits& limits) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // Nothing of the server's environment; its scratch folder is its temporary folder too.
    std::string tmpdir = "TMPDIR=" + scratch;
    char* environment[] = {tmpdir.data(), nullptr};

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return {};
    const auto deadline = std::chrono::steady_clock::now() + limits.wallClock;
    const pid_t pid = fork();
    if (pid < 0) {
        close(out[0]);
        close(out[1]);
        return {};
    }
    if (pid == 0) {
        const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
        dup2(nothing, STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(nothing, STDERR_FILENO);
        if (Confine(scratch.c_str(), limits) < 0) _exit(kCannotConfine);
        execve(args[0], args.data(), environment);
        _exit(kCannotExec);
    }
    close(out[1]);
    SandboxResult result;
    int status = 0;
    // It may close its output and go on running: the deadline holds for both.
    result.timedOut = !ReadUntil(out[0], deadline, result.output, limits.outputBytes) ||
                      !WaitUntil(pid, deadline, status);
    close(out[0]);
    kill(-pid, SIGKILL);  // at the deadline, or whatever it left behind
    if (result.timedOut) waitpid(pid, &status, 0);
    result.started = !(WIFEXITED(status) && (WEXITSTATUS(status) == kCannotExec ||
                                             WEXITSTATUS(status) == kCannotConfine));
    if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}

SandboxSupport ProbeSandboxSupport() {
    std::string scratch = (std::filesystem::temp_directory_path() / "snatchkin-probe-XXXXXX").string();
    if (!mkdtemp(scratch.data())) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        const int bits = Confine(scratch.c_str(), SandboxLimits{});
        _exit(bits < 0 ? 0 : bits);
    }
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    rmdir(scratch.c_str());
    const int bits = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    return {(bits & kNetworkNamespace) != 0, (bits & kNetworkLandlock) != 0, (bits & kFilesLandlock) != 0};
}

}  // namespace server
