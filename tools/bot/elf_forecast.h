// The elves' next seconds, seen exactly. A copy of the game (fork) plays on
// with no key held and the hero put where no elf or minecart can reach him,
// and reports where every elf stands, frame by frame. While he only walks,
// climbs and rides, the elves go their ways whatever he does, so this is what
// the real game will show until he picks up, delivers or drops something (the
// random numbers drawn then turn the elves elsewhere at their next junction);
// the forecast is made again as soon as the elves stray from it.
#pragma once

#include <vector>

#include "tools/bot/hero_maps.h"

namespace bot {

struct ElfPlace {
    int x, y;
    int picture;  // the elf picture shown (frame + dir); -1 stunned, harmless
};

class ElfForecast {
public:
    static constexpr int kFrames = 1500;

    ElfForecast() = default;
    ElfForecast(const ElfForecast&) = delete;
    ElfForecast& operator=(const ElfForecast&) = delete;
    // A copy never goes back to what its game was called from.
    ~ElfForecast() {
        if (pipe_ >= 0) Finish();
    }

    // Finds, on the graph, one place on each half of the world out of every
    // elf's and minecart's reach; needs a level set up (the carts and lifts).
    void FindHidingPlaces(const HeroMap& map);

    // At the end of each frame. In the recording copy it records and answers
    // true: the caller then does nothing else. `last`: the run ends with this
    // frame, so the copy reports at once.
    bool Record(bool last);
    // At the end of a frame of play where he stands, walks or climbs: makes
    // the forecast again if the elves have strayed from it or it runs short.
    // `letGo` lets go of every key held, from the next frame on (in the copy).
    // True in the copy: the caller then does nothing else.
    template <typename LetGo>
    bool Keep(int frame, LetGo letGo) {
        if (Holds(frame) || !Fork(frame)) return false;
        letGo();
        return true;
    }
    bool Ready() const { return hiding_[0].x >= 0; }

    // The elves `ahead` frames after `frame` (1: the next); empty past the forecast.
    const std::vector<ElfPlace>& At(int frame, int ahead) const;

private:
    bool Holds(int frame) const;
    bool Fork(int frame);  // true in the copy
    [[noreturn]] void Finish();

    Spot hiding_[2] = {{-1, -1}, {-1, -1}};      // by half of the world
    int start_ = -1;                             // the frame the forecast was made at
    std::vector<std::vector<ElfPlace>> frames_;  // [k]: after frame start_ + 1 + k
    int pipe_ = -1;                              // in the copy: where the forecast goes
};

}  // namespace bot
