// Text helpers.
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

struct MidCase {
    const char* text;
    int position, length;
    const char* expected;
};

// The cases pin TextMid's positions as counted from 1: {"abcdef", 1, 3} gives "abc", and position
// 0 still spends its first step before the text, so {"abcdef", 0, 3} gives only "ab". A length of
// -1 takes the rest, and a range lying wholly before or after the text, or of length 0, gives
// empty text.
TEST(Text, TextMid) {
    const MidCase cases[] = {
        {"abcdef", 1, 3, "abc"}, {"abcdef", 4, 10, "def"}, {"abcdef", 7, 1, ""}, {"abcdef", 3, -1, "cdef"},
        {"abcdef", 0, 3, "ab"},  {"abcdef", -5, 3, ""},    {"abcdef", 2, 0, ""}, {"", 1, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::TextMid(c.text, c.position, c.length), c.expected)
            << "TextMid(\"" << c.text << "\", " << c.position << ", " << c.length << ")";
}

TEST(Text, TextLeftAndRight) {
    EXPECT_EQ(platform::TextLeft("abc", 2), "ab");
    EXPECT_EQ(platform::TextLeft("abc", 9), "abc");
    EXPECT_EQ(platform::TextLeft("abc", -1), "");
    EXPECT_EQ(platform::TextRight("abc", 2), "bc");
    // TextRight pads on the left with spaces when asked for more than the text holds: "250" at 6
    // gives three spaces, then "250".
    EXPECT_EQ(platform::TextRight("250", 6), "   250");
    EXPECT_EQ(platform::TextRight("250", 3), "250");
    EXPECT_EQ(platform::TextRight("250", 0), "");
}

TEST(Text, CaseNumbersAndCharacters) {
    EXPECT_EQ(platform::TextUpper("Santa 2!"), "SANTA 2!");
    EXPECT_EQ(platform::TextLower("PLAYER1"), "player1");
    EXPECT_EQ(platform::IntText(-42), "-42");
    EXPECT_EQ(platform::IntText(0), "0");
    EXPECT_EQ(platform::CharText(65), "A");
    EXPECT_EQ(platform::CharText(0x141), "A");  // the low byte
}

TEST(Text, DateText) {
    // The day gets a leading zero to two digits, and the month number becomes its three-letter
    // English name.
    EXPECT_EQ(platform::DateText(9, 12, 2026), "09 Dec 2026");
    EXPECT_EQ(platform::DateText(31, 1, 1999), "31 Jan 1999");
}

}  // namespace
