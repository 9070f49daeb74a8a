/*
 * Pins two ways of turning values into text. formatNumber is run over a table of value, pattern
 * and expected result, while formatText fills numbered placeholders inside a sentence. The two
 * meet in the part of a placeholder after its colon, which takes the same patterns, such as D2 or
 * .00.
 */
#include "platform/ui/text/number_format.h"

#include <gtest/gtest.h>

using namespace mq;

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. 2.675 must give 2.68 although its
// nearest double lies just below the half, and -0.001 loses its sign once it rounds to zero.
TEST(NumberFormat, Patterns) {
    struct Case {
        FormatArg value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {5, "00", "05"},
        {123, "00", "123"},
        {-7, "00", "-07"},
        {4.5f, "00", "05"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {3.14159, "0.00", "3.14"},
        {2.675, "0.00", "2.68"},
        {0.125f, "0.00", "0.13"},
        {7.0, "0.00", "7.00"},
        {12.3456, "0.0", "12.3"},
        {3.1, "0.##", "3.1"},
        {3.0, "0.##", "3"},
        {139.999, "0.##", "140"},
        {7.456, "##.##", "7.46"},
        {0.5, "##.##", ".5"},
        {0.5, ".00", ".50"},
        {12.345, ".00", "12.35"},
        {-0.001, "0.00", "0.00"},
        {1234567, "#,##0", "1,234,567"},
        {12, "#,##0", "12"},
        {1234, "00-00", "12-34"},
        {5, "D2", "05"},
        {123, "D2", "123"},
        {-3, "D3", "-003"},
        {1234567.891, "N0", "1,234,568"},
        {1234.5, "N", "1,234.50"},
        {2.0f / 3, "F1", "0.7"},
        {16.666666f, "F2", "16.67"},
        {0.1f, "", "0.1"},
        {true, "", "True"},
        {"text", "00", "text"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value, c.pattern), c.expected) << c.pattern;
}

TEST(NumberFormat, Placeholders) {
    EXPECT_EQ(formatText("{0} of {1}", 3, 10), "3 of 10");
    EXPECT_EQ(formatText("{0:D2}:{1:D2}", 1, 5), "01:05");
    EXPECT_EQ(formatText("Congrats!! You Received {0} Coins", 250), "Congrats!! You Received 250 Coins");
    EXPECT_EQ(formatText("need {0} runs at {1:.00}", 31, 7.75), "need 31 runs at 7.75");
    // The number after the comma is a minimum width: 4 pads on the left, -4 on the right.
    EXPECT_EQ(formatText("[{0,4}|{0,-4}]", 7), "[   7|7   ]");
    // With one argument, {1} has nothing to take and stays as written, as does the unnumbered {x}.
    EXPECT_EQ(formatText("{{0}} {1} {x}", "a"), "{0} {1} {x}");
    EXPECT_EQ(formatText("{1}{0}", std::string("b"), "a"), "ab");
}
