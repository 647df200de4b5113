// Backtracking over checkpoints. The game is deterministic and fork() copies
// the whole process, so a checkpoint is simply a process that waits: it lets
// one copy of itself play on with the first way to go on; if that copy loses
// (the hero dies, or stops getting anywhere) it lets the next copy try the
// next way, and when every way is lost it loses in turn, so the search backs
// up to the checkpoint before. The copy that wins writes its game out; only
// that line of play is kept.
#pragma once

#include <string>

namespace bot {

class Search {
public:
    // Made in the process that starts the game (the root); budget: the most
    // copies started in all, after which every checkpoint gives up.
    Search(long budget, int checkpointEvery);
    ~Search();
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;

    // What Branch answers in the root when the search is over.
    static constexpr int kWon = -1, kLost = -2;

    // At a checkpoint at this frame with `ways` ways to go on: in a copy,
    // answers the way it is to play (0 first). In the root, answers kWon or
    // kLost once the search is decided; any other waiting process ends when its
    // copies are decided.
    int Branch(int frame, int ways);

    // In a copy: this line is lost at this frame. Checkpoints after `backTo`
    // give up at once (a line that went nowhere since then is not mended by
    // a later change); so do more of the last ones the more lines have been
    // lost since the furthest any line got: a trap is often set well before
    // it closes.
    [[noreturn]] void Lose(int frame, int backTo);
    // In a copy: this line won; `result` is what the root reads back.
    [[noreturn]] void Win(const std::string& result);

    bool InCopy() const;
    std::string Result() const;  // in the root, after kWon
    long CopiesStarted() const;
    long LostSinceFurthest() const;  // lines lost since any line got further
    int Furthest() const;            // the latest checkpoint any line has reached

private:
    struct Shared;
    Shared* shared_;
    int rootPid_;
    std::string resultPath_;
};

}  // namespace bot
