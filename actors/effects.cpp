// The effect lists and their creation.
#include "actors/effects.h"

#include "assets/asset_names.h"
#include "platform/dump_format.h"
#include "platform/random.h"
#include "services/sound_effects.h"

namespace actors {

// Filled by the spawn functions below and emptied by UpdateParticles as fragments vanish; the
// reset registered at the end of this file clears both lists.
std::vector<particles> ParticleList;
std::vector<poofs> PoofList;

void SpawnParticleBurst(int x, int y, int kind) {
    // A 5 by 5 grid of candidates, 1.5 apart; each is kept 76 times in 100.
    for (double i = 0; i <= 6; i += 1.5) {
        for (double j = 0; j <= 6; j += 1.5) {
            // The 24 draws of 1 to 24 skip the candidate.
            if (platform::RandomInt(1, 100) <= 24) continue;
            particles p;
            p.x = x + 4 * i;
            p.y = y + 4 * j;
            // It starts upwards; UpdateParticles adds 0.25 a frame, so it turns after 16 frames.
            p.yadd = -4.0;
            // StepParticle lowers this before testing it below zero, so a fragment can vanish by
            // chance from its 31st step at the earliest.
            p.pause = 30;
            p.typ = kind;
            // The three left columns drift left or not at all, the two right ones right.
            p.xadd = i < 4 ? -platform::RandomInt(0, 1) : platform::RandomInt(0, 1);
            p.segment = static_cast<int>(i + 7 * j);
            ParticleList.push_back(p);
        }
    }
}

void SpawnPoof(int x, int y, PoofSound sound) {
    // Aggregate order is x, y, frame, framedelay, so the cloud starts at frame 0.
    PoofList.push_back({x, y, 0, 0});
    // Kind 0 keeps the picture's colour; the 28-pixel burst from (x + 16, y + 16) stays inside the
    // 64-pixel cloud.
    SpawnParticleBurst(x + 16, y + 16, 0);
    if (sound == PoofSound::Heard) services::PlayEffect(assets::PlayName(assets::kPoofSound));
}

namespace {

platform::DumpFields ParticleFields(const particles& p) {
    using platform::DumpNumber;
    return {{"x", DumpNumber(p.x)},         {"y", DumpNumber(p.y)},
            {"xadd", DumpNumber(p.xadd)},   {"yadd", DumpNumber(p.yadd)},
            {"alpha", DumpNumber(p.alpha)}, {"segment", DumpNumber(p.segment)},
            {"pause", DumpNumber(p.pause)}, {"typ", DumpNumber(p.typ)}};
}

platform::DumpFields PoofFields(const poofs& p) {
    using platform::DumpNumber;
    return {{"x", DumpNumber(p.x)},
            {"y", DumpNumber(p.y)},
            {"frame", DumpNumber(p.frame)},
            {"framedelay", DumpNumber(p.framedelay)}};
}

// Hands both lists and their field lists to the state dump, and a reset that empties both.
const platform::StateRegistration kRegistration("actors/effects", [] {
    platform::RegisterDumpObjects("particles", ParticleList, ParticleFields);
    platform::RegisterDumpObjects("poofs", PoofList, PoofFields);
    platform::RegisterReset([] {
        ParticleList.clear();
        PoofList.clear();
    });
});

}  // namespace
}  // namespace actors
