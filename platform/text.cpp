// Text helpers on byte strings.
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace platform {

std::string TextMid(std::string_view text, int position, int length) {
    // Sizes are held as long long, so first + length cannot overflow int when length is large.
    long long size = static_cast<long long>(text.size());
    long long first = position - 1;
    if (first >= size) return {};
    // Example: TextMid("HELLO", 0, 3) gives first -1 and last 2. first is then raised to 0, so the
    // result is "HE". TextMid("HELLO", 4, -1) takes first 3 and last 5, giving "LO".
    long long last = length < 0 ? size : first + length;  // one past the end
    first = std::max(first, 0LL);
    last = std::min(last, size);
    if (last <= first) return {};
    return std::string(text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first)));
}

std::string TextLeft(std::string_view text, int n) {
    if (n <= 0) return {};
    // substr cuts the count to the text's size, which is why a large n yields the whole text.
    return std::string(text.substr(0, static_cast<std::size_t>(n)));
}

std::string TextRight(std::string_view text, int n) {
    if (n <= 0) return {};
    auto count = static_cast<std::size_t>(n);
    // Example: TextRight("AB", 4) pads two spaces, giving "  AB".
    if (count >= text.size()) return std::string(count - text.size(), ' ') + std::string(text);
    return std::string(text.substr(text.size() - count));
}

namespace {

template <typename Change>
std::string MapBytes(std::string_view text, Change change) {
    std::string out(text);
    for (char& c : out) {
        auto byte = static_cast<unsigned char>(c);
        // Only bytes below 128 go to the case functions, so bytes 128 to 255 stay as they are. The
        // unsigned cast keeps each value passed in non-negative.
        if (byte < 128) c = static_cast<char>(change(byte));
    }
    return out;
}

}  // namespace

std::string TextUpper(std::string_view text) {
    return MapBytes(text, [](int c) { return std::toupper(c); });
}

std::string TextLower(std::string_view text) {
    return MapBytes(text, [](int c) { return std::tolower(c); });
}

std::string IntText(int value) { return std::to_string(value); }

// Only the low byte counts: 321 & 0xFF is 65, giving "A".
std::string CharText(int code) { return std::string(1, static_cast<char>(code & 0xFF)); }

std::string DateText(int day, int month, int year) {
    static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char out[32];
    std::snprintf(out, sizeof out, "%02d %s %04d", day,
                  kMonths[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)], year);
    return out;
}

}  // namespace platform
