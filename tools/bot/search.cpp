// Checkpoints as waiting processes.
#include "tools/bot/search.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bot {
namespace {

constexpr int kExitWon = 0, kExitLost = 1;
// Lines lost since the furthest frame reached before one more checkpoint is
// passed over, and the most passed over.
constexpr long kLossesPerJump = 12;
constexpr long kMostPassedOver = 12;

}  // namespace

// Seen by every process of the search.
struct Search::Shared {
    long copies;      // copies started so far
    long budget;      // the most that may be started
    int giveUpAfter;  // checkpoints after this frame give up without trying more ways
    int furthest;     // the latest checkpoint any line has reached
    long lostSince;   // lines lost since then
    int checkpointEvery;
};

Search::Search(long budget, int checkpointEvery) : rootPid_(::getpid()) {
    void* memory = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("no shared memory for the search");
    shared_ = static_cast<Shared*>(memory);
    *shared_ = {0, budget, -1, 0, 0, checkpointEvery};
    char path[] = "/tmp/snatchkin-bot-XXXXXX";
    int fd = ::mkstemp(path);
    if (fd < 0) throw std::runtime_error("no file for the search's result");
    ::close(fd);
    resultPath_ = path;
}

Search::~Search() {
    if (InCopy()) return;
    ::munmap(shared_, sizeof(Shared));
    std::remove(resultPath_.c_str());
}

bool Search::InCopy() const { return ::getpid() != rootPid_; }

long Search::CopiesStarted() const { return shared_->copies; }

long Search::LostSinceFurthest() const { return shared_->lostSince; }

int Search::Furthest() const { return shared_->furthest; }

int Search::Branch(int frame, int ways) {
    std::fflush(nullptr);  // a copy must not write this process's buffered output again
    if (frame > shared_->furthest) {
        shared_->furthest = frame;
        shared_->lostSince = 0;
    }
    for (int way = 0; way < ways; ++way) {
        // Every process is single-threaded and waits for its one copy, so the
        // shared values are never written by two at once.
        if (shared_->copies >= shared_->budget) break;
        if (shared_->giveUpAfter >= 0 && frame > shared_->giveUpAfter) break;
        shared_->giveUpAfter = -1;
        ++shared_->copies;
        pid_t pid = ::fork();
        if (pid < 0) throw std::runtime_error("no process for a copy");
        if (pid == 0) {
            // A copy whose checkpoint is gone (the search stopped) stops too.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() == 1) ::_exit(kExitLost);
            return way;
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == kExitWon) {
            if (!InCopy()) return kWon;
            ::_exit(kExitWon);
        }
    }
    if (!InCopy()) return kLost;
    ::_exit(kExitLost);
}

void Search::Lose(int frame, int backTo) {
    long passedOver = std::min(++shared_->lostSince / kLossesPerJump, kMostPassedOver);
    shared_->giveUpAfter =
        static_cast<int>(std::min<long>(backTo, frame - passedOver * shared_->checkpointEvery));
    ::_exit(kExitLost);
}

void Search::Win(const std::string& result) {
    std::ofstream out(resultPath_, std::ios::binary | std::ios::trunc);
    out << result;
    out.close();
    ::_exit(out ? kExitWon : kExitLost);
}

std::string Search::Result() const {
    std::ifstream in(resultPath_, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

}  // namespace bot
