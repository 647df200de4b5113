// A stop signal is noted in an atomic and written to a pipe: the pipe is what
// a sleep waits on, so the sleep ends whichever thread the signal reached.
#include "platform/stop_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>

#include "platform/platform.h"

namespace platform {
namespace {

std::atomic<int> caughtSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "read and written from a signal handler");
int wakeRead = -1, wakeWrite = -1;
void (*saveWhenDisplayLost)() = nullptr;

extern "C" void NoteStopSignal(int number) {
    const int savedErrno = errno;
    int none = 0;
    caughtSignal.compare_exchange_strong(none, number);
    if (wakeWrite >= 0) (void)!write(wakeWrite, "!", 1);  // full or not, the pipe is readable
    errno = savedErrno;
}

}  // namespace

void CatchStopSignals() {
    int ends[2];
    if (wakeRead < 0 && pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeRead = ends[0];
        wakeWrite = ends[1];
    }
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocking call on the game's thread returns at once
    for (int number : {SIGTERM, SIGINT, SIGHUP}) sigaction(number, &action, nullptr);
}

int StopSignal() { return caughtSignal.load(); }

void OnDisplayLost(void (*lastSave)()) { saveWhenDisplayLost = lastSave; }

void SaveAsDisplayIsLost() {
    if (saveWhenDisplayLost) saveWhenDisplayLost();
}

void SleepUnlessStopped(int ms) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    pollfd wake{wakeRead, POLLIN, 0};  // a negative descriptor is left out: a plain sleep
    for (;;) {
        if (StopSignal() != 0) return;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) return;
        const int ready = poll(&wake, 1, static_cast<int>(left));
        if (ready > 0 || (ready < 0 && errno != EINTR)) return;
    }
}

}  // namespace platform
