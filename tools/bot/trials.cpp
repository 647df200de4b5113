// Trial copies of the process.
#include "tools/bot/trials.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace bot {
namespace {

// A write that returns zero or an error ends the loop silently, so the reader gets a short report
// and decodes it as such.
void WriteAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n <= 0) return;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
}

// Reads until end of file, which comes only once every write end of the pipe is closed: the copy's
// own close or its exit.
std::vector<char> ReadAll(int fd) {
    std::vector<char> bytes;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

// Layout: died, survived, progress, count, then count pairs of held and tap.
TrialResult Decode(const std::vector<char>& bytes) {
    TrialResult r;
    std::int32_t head[3];
    std::int64_t progress;
    if (bytes.size() < sizeof head + sizeof progress) {
        r.died = true;  // a copy that ended without a word counts as lost
        return r;
    }
    std::memcpy(head, bytes.data(), sizeof head);
    std::memcpy(&progress, bytes.data() + sizeof head, sizeof progress);
    r.died = head[0] != 0;
    r.survived = head[1];
    r.progress = progress;
    std::size_t at = sizeof head + sizeof progress;
    // The count is taken from the report, but a pair is read only while two bytes remain: a count
    // of 3 with 4 bytes after the head gives 2 controls.
    for (int i = 0; i < head[2] && at + 2 <= bytes.size(); ++i, at += 2)
        r.controls.push_back({static_cast<std::uint8_t>(bytes[at]), bytes[at + 1] != 0});
    return r;
}

}  // namespace

// Every copy is forked from the same state, before any result is read, so all candidates start at
// the same frame.
TrialStart StartTrials(const std::vector<Candidate>& candidates, int firstFrame, int horizon) {
    std::fflush(nullptr);  // a copy must not write the real game's buffered output again
    std::vector<std::pair<pid_t, int>> copies;
    for (const Candidate& c : candidates) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("no pipe for a trial");
        pid_t pid = ::fork();
        if (pid < 0) throw std::runtime_error("no process for a trial");
        if (pid == 0) {
            ::close(fds[0]);
            // A copy closes the read ends of earlier copies' pipes, which it inherited from the
            // real game.
            for (auto& [_, fd] : copies) ::close(fd);
            TrialStart start;
            start.copy = {c, firstFrame, horizon, fds[1], {}};
            return start;
        }
        ::close(fds[1]);
        copies.push_back({pid, fds[0]});
    }
    TrialStart start;
    // Each pipe is drained before its copy is waited for, so a copy writing a large report is not
    // left blocked while the real game waits on it; results stay in candidate order.
    for (auto& [pid, fd] : copies) {
        start.results.push_back(Decode(ReadAll(fd)));
        ::close(fd);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    return start;
}

void Report(const TrialCopy& copy, bool died, int survived, std::int64_t progress) {
    std::vector<char> bytes;
    // The head matches Decode's layout; raw native sizes and byte order work because the reader is
    // the process this copy was forked from.
    std::int32_t head[3] = {died ? 1 : 0, survived, static_cast<std::int32_t>(copy.controls.size())};
    bytes.resize(sizeof head + sizeof progress);
    std::memcpy(bytes.data(), head, sizeof head);
    std::memcpy(bytes.data() + sizeof head, &progress, sizeof progress);
    for (const Controls& c : copy.controls) {
        bytes.push_back(static_cast<char>(c.held));
        bytes.push_back(c.fireTap ? 1 : 0);
    }
    WriteAll(copy.reportFd, bytes.data(), bytes.size());
    ::close(copy.reportFd);
    ::_exit(0);
}

}  // namespace bot
