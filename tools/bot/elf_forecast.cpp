// The forecast copy and its hiding places.
#include "tools/bot/elf_forecast.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "actors/elves.h"
#include "actors/hero.h"
#include "actors/hero_state.h"
#include "actors/items.h"
#include "world/carts.h"
#include "world/game_progress.h"
#include "world/lifts.h"
#include "world/terrain.h"
#include "world/terrain_state.h"
#include "world/view.h"

namespace bot {
namespace {

// Pixels between his picture and any elf path, rail or shaft: the most found.
constexpr int kClearances[] = {96, 80, 64, 48, 32, 16, 8};
// Holds fails once fewer than this many forecast frames lie ahead, so a full forecast of 1500
// frames is made again 741 frames after it began.
constexpr int kRemakeBefore = 760;  // frames of forecast left when it is made again

bool Overlap(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh) {
    return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

// Elf path pixels, counted in a summed table for box queries.
class PathCount {
public:
    // At (x+1, y+1), sums_ holds the count of path pixels with coordinates up to x and y. A
    // leading zero row and column let the recurrence run without bounds tests.
    PathCount() : sums_((kWidth + 1) * (kHeight + 1), 0) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                std::uint32_t p = world::EnemyPixel(x, y);
                int on = p == world::enemyKey0 || p == world::enemyKey1;
                At(x + 1, y + 1) = on + At(x, y + 1) + At(x + 1, y) - At(x, y);
            }
    }
    // Four lookups give the count in any box: the sum up to its lower right corner, less the sums
    // above it and left of it, plus the corner region taken away twice.
    int InBox(int x0, int y0, int x1, int y1) {  // inclusive, clamped
        x0 = std::max(x0, 0), y0 = std::max(y0, 0);
        x1 = std::min(x1, kWidth - 1), y1 = std::min(y1, kHeight - 1);
        if (x0 > x1 || y0 > y1) return 0;
        return At(x1 + 1, y1 + 1) - At(x0, y1 + 1) - At(x1 + 1, y0) + At(x0, y0);
    }

private:
    static constexpr int kWidth = 2048, kHeight = 768;
    int& At(int x, int y) {
        return sums_[static_cast<std::size_t>(y) * (kWidth + 1) + static_cast<std::size_t>(x)];
    }
    std::vector<int> sums_;
};

// A spot counts only when the pixel under the middle of his feet is one of the three walk keys and
// he is not at a handle.
bool Steady(Spot s) {
    std::uint32_t feet = world::WalkPixel(s.x + 32, s.y + 63);
    return (feet == world::walkKey1 || feet == world::walkKey2 || feet == world::walkKey3) &&
           !actors::AtHandle(s.x, s.y);
}

// c widens the box kept clear on every side for elf paths and carts, but only sideways for a lift,
// whose shaft is taken as the whole 768-pixel height.
bool Hidden(Spot s, PathCount& paths, int c) {
    // An elf's picture hangs 64 pixels right of and below its path.
    if (paths.InBox(s.x - 64 - c, s.y - 64 - c, s.x + 64 + c, s.y + 64 + c) > 0) return false;
    for (const world::carts& cart : world::CartList)
        if (Overlap(s.x - c, s.y - c, 64 + 2 * c, 64 + 2 * c, cart.xmin, cart.ypos,
                    cart.xmax - cart.xmin + 64, 64))
            return false;
    for (const world::lifts& lift : world::LiftList)
        if (Overlap(s.x - c, s.y, 64 + 2 * c, 64, lift.xpos, 0, 64, 768)) return false;
    return true;
}

// The write is repeated until everything is out, because a pipe write may take only part; an error
// or a zero-length write drops the rest.
void WriteAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n <= 0) return;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
}

}  // namespace

// Clearances are tried widest first, and a half keeps the first spot it is given, so each half
// gets the first spot in graph order at the widest clearance that half allows. Half 0 needs his
// whole picture left of x 1024, and half 1 needs a spot right of it.
void ElfForecast::FindHidingPlaces(const HeroMap& map) {
    PathCount paths;
    for (int c : kClearances)
        for (const Spot& s : map.spots) {
            int half = world::HalfShowing(s.x);
            if (hiding_[half].x < 0 && (half == 0 ? s.x + 64 < 1024 : s.x > 1024) && Steady(s) &&
                Hidden(s, paths, c)) {
                hiding_[half] = s;
            }
        }
    if (hiding_[0].x < 0 || hiding_[1].x < 0) throw std::runtime_error("no place out of the elves' reach");
}

// Only positions are compared, against the forecast entry for this frame; a change in the elf
// count also ends the forecast.
bool ElfForecast::Holds(int frame) const {
    // A copy whose hero was caught or whose level ended forecast less.
    if (start_ < 0 || frame - start_ > static_cast<int>(frames_.size()) - kRemakeBefore) return false;
    if (frame == start_) return true;
    const std::vector<ElfPlace>& now = frames_[static_cast<std::size_t>(frame - start_ - 1)];
    if (now.size() != actors::ElfList.size()) return false;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i].x != actors::ElfList[i].Xpos || now[i].y != actors::ElfList[i].Ypos) return false;
    return true;
}

bool ElfForecast::Fork(int frame) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("no pipe for the elves' forecast");
    // Pending stdio output is flushed first so that the copy does not write it a second time.
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("no copy for the elves' forecast");
    if (pid == 0) {
        ::close(fds[0]);
        pipe_ = fds[1];
        // In the copy, frames_ serves only to count the frames recorded so far.
        frames_.clear();
        // Out of every elf's reach on the half he is on (the half decides where
        // new elves appear), standing still.
        Spot s = hiding_[world::HalfShowing(actors::HeroX)];
        actors::HeroX = s.x;
        actors::HeroY = s.y;
        return true;
    }
    ::close(fds[1]);
    std::vector<ElfPlace> all;
    ElfPlace buffer[256];
    // The parent reads until end of file, which comes once the copy closes its end of the pipe and
    // exits.
    for (;;) {
        ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        all.insert(all.end(), buffer, buffer + n / static_cast<ssize_t>(sizeof(ElfPlace)));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Frames come as a count of elves, then the elves.
    frames_.clear();
    for (std::size_t i = 0; i < all.size();) {
        // Each frame's header place carries the elf count in x, and a count of 0 gives an empty
        // frame.
        std::size_t count = static_cast<std::size_t>(all[i].x);
        frames_.emplace_back(all.begin() + static_cast<long>(i + 1),
                             all.begin() + static_cast<long>(i + 1 + count));
        i += 1 + count;
    }
    start_ = frame;
    return false;
}

bool ElfForecast::Record(bool last) {
    if (pipe_ < 0) return false;
    // Once he dies, the level ends or play stops, nothing more is recorded and the copy finishes,
    // which is why such a copy forecasts fewer frames.
    bool over = world::Dying != 0 || actors::LevelDone != 0 || world::GameState != world::kPlaying;
    if (!over) {
        std::vector<ElfPlace> now{{static_cast<int>(actors::ElfList.size()), 0, 0}};
        for (const actors::elfs& elf : actors::ElfList)
            now.push_back({elf.Xpos, elf.Ypos, elf.Stunned > 0 ? -1 : elf.frame + elf.dir});
        WriteAll(pipe_, now.data(), now.size() * sizeof(ElfPlace));
        frames_.emplace_back();
    }
    if (over || last || static_cast<int>(frames_.size()) >= kFrames) Finish();
    return true;
}

// _exit skips exit handlers and stdio flushing, so the copy writes nothing more, and closing the
// pipe gives the parent its end of file.
void ElfForecast::Finish() {
    ::close(pipe_);
    ::_exit(0);
}

const std::vector<ElfPlace>& ElfForecast::At(int frame, int ahead) const {
    static const std::vector<ElfPlace> none;
    // k counts from the frame after start_: with start_ 100, frame 100 and ahead 1, k is 0. Any k
    // before or past the recorded frames gets the shared empty list.
    int k = frame + ahead - start_ - 1;
    if (start_ < 0 || k < 0 || k >= static_cast<int>(frames_.size())) return none;
    return frames_[static_cast<std::size_t>(k)];
}

}  // namespace bot
