// The game's one random sequence: the Park-Miller minimal standard generator
// (multiplier 48271). The order of draws is part of every algorithm that uses
// it, so a fixed seed gives a fixed game. The draws are inline: play makes
// thousands of them a frame (the fragments of a broken wall take five each).
#pragma once

#include <cstdint>

namespace platform {

namespace random_detail {

inline constexpr std::int32_t kModulus = 0x7FFFFFFF;  // 2^31 - 1
inline constexpr std::int32_t kMultiplier = 48271;
inline constexpr std::int32_t kFallbackState = 0x1234;

inline std::int32_t state = kFallbackState;

// state * 48271 modulo 2^31 - 1 in 64 bits, without a division: 2^31 is 1
// modulo 2^31 - 1, so the product's bits above 31 add to the ones below.
inline std::int32_t Advance() {
    std::uint64_t product = static_cast<std::uint64_t>(state) * kMultiplier;
    std::uint64_t folded = (product & kModulus) + (product >> 31);
    if (folded >= static_cast<std::uint64_t>(kModulus)) folded -= kModulus;
    state = static_cast<std::int32_t>(folded);
    return state;
}

// One real in [0, 1) from two successive states.
inline double Draw() {
    std::int32_t s1 = Advance();
    std::int32_t s2 = Advance();
    return ((s1 & 0x1FFFFFFC) + (s2 & 0x1FFFFFF8) / 134217728.0) / 536870912.0;
}

}  // namespace random_detail

// The state becomes seed AND 0x7FFFFFFF, or 0x1234 when that is 0 or
// 0x7FFFFFFF. Before any seeding the state is 0x1234.
void SeedRandom(std::int32_t seed);

// Uniform over the whole numbers between the bounds, both included, in
// whichever order they come. One draw.
inline int RandomInt(int a, int b) {
    // 64 bits so that bounds far apart cannot overflow.
    std::int64_t d = static_cast<std::int64_t>(b) - a;
    double draw = random_detail::Draw();
    if (d > 0) return static_cast<int>(a + static_cast<std::int64_t>(draw * static_cast<double>(d + 1)));
    return static_cast<int>(b + static_cast<std::int64_t>(draw * static_cast<double>(1 - d)));
}

// Uniform real between the bounds, in whichever order they come. One draw.
inline double RandomReal(double a, double b) {
    double draw = random_detail::Draw();
    return a <= b ? a + draw * (b - a) : b + draw * (a - b);
}

// The generator state (tests and the state dump).
inline std::uint32_t RandomState() { return static_cast<std::uint32_t>(random_detail::state); }

// Sine of a whole number of degrees, from a table (sine_table.cpp): the same
// on every machine, compiler and maths library.
double SinDeg(int degrees);

}  // namespace platform
