// The settings file's bytes spelled out, for tests that write a file by hand.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace settings_test {

// The nine integers as the file holds them: 4 bytes each, little-endian.
inline std::string Integers(std::initializer_list<std::int32_t> values) {
    std::string bytes;
    for (std::int32_t v : values)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<char>(static_cast<std::uint32_t>(v) >> shift & 0xFF));
    return bytes;
}

inline std::string Line(const std::string& text) { return text + "\r\n"; }

// A file of the start values, as the game writes it.
inline std::string DefaultFile() {
    std::string bytes = Integers({37, 39, 38, 40, 162, 1, 1, 0, 0}) + Line("player1");
    for (int row = 0; row < 10; ++row) bytes += Line("..........") + Line("-") + Line("-") + Line(" ");
    return bytes;
}

}  // namespace settings_test
