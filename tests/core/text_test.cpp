/*
 * Checks turning numbers into text and back, finding a pattern and cutting out a part, against
 * tables of literal inputs and results. The table loops use EXPECT checks, so one wrong row
 * doesn't hide the rows after it. Texts are Shift-JIS bytes, and positions count bytes from 1, not
 * characters, which is why some failure messages go through toUtf8.
 */
#include <gtest/gtest.h>

#include <math.h>

#include "support/text.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

struct NumberToTextCase {
    double number;
    const char* text;
};

// Fifteen significant digits decide the rounding: 2.0 / 3 becomes fourteen sixes and a 7, and
// 0.9999999999999996 rounds up to 1.
TEST(NumberToText, WritesTheShortestFifteenDigitText) {
    const NumberToTextCase cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {7, "7"},
        {255, "255"},
        {301, "301"},
        {100, "100"},
        {12.5, "12.5"},
        {999, "999"},
        {0.1, "0.1"},
        {0.001, "0.001"},
        {0.0001, "0.0001"},
        {0.000123, "0.000123"},
        // Below 0.0001: no digit within four decimal places.
        {0.00001, "0"},
        {0.0000999, "0"},
        {1.5e-10, "0"},
        {1e-100, "0"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {12345678901234.5, "12345678901234.5"},
        // Just below 1: the first digit is 0 until the carry makes it 1.
        {0.9999999999999996, "1"},
        {310, "310"},
    };
    for (const NumberToTextCase& c : cases) {
        EXPECT_TEXT_EQ(c.text, numberToText(c.number)) << "number " << c.number;
    }
}

TEST(NumberToText, WholeNumbersReadBackEqual) {
    for (int number = 0; number <= 100000; number++) {
        Text text = numberToText(number);
        // A double holds every whole number in this range exactly, so plain equality will do.
        // ASSERT ends the test at the first mismatch instead of reporting up to 100001 of them.
        ASSERT_EQ((double)number, textToNumber(text)) << "text " << text;
        ASSERT_TEXT_EQ(std::to_string(number), text);
    }
}

struct TextToNumberCase {
    const char* text;
    double number;
};

// Reading stops at the first byte that can't continue a plain decimal: 1.2.3 gives 1.2, and 1e3
// gives 1 because exponents aren't read.
TEST(TextToNumber, ReadsTheLeadingNumber) {
    const TextToNumberCase cases[] = {
        {"12", 12},   {"12.0", 12}, {"12.9", 12.9}, {"12.5mm", 12.5}, {".5", 0.5},
        {"3.", 3},    {"007", 7},   {"999", 999},   {"1.2.3", 1.2},   {"1e3", 1},
        {"1,000", 1}, {"abc", 0},   {"", 0},        {"１２", 0},      {"0.0001", 0.0001},
    };
    for (const TextToNumberCase& c : cases) {
        EXPECT_EQ(c.number, textToNumber(c.text)) << "text \"" << toUtf8(c.text) << "\"";
    }
}

TEST(TextToNumber, LongDigitRunsGiveANumber) {
    // A scale growing tenfold per digit would pass the largest double, about 1.8e308, within 400
    // zeros; the value must still come out as 1.
    Text zerosThenOne = Text(400, '0') + "1";
    EXPECT_EQ(1, textToNumber(zerosThenOne));
    EXPECT_EQ(1.5, textToNumber(zerosThenOne + ".5"));

    double huge = textToNumber("1" + Text(400, '0'));
    EXPECT_TRUE(isinf(huge) && huge > 0);

    EXPECT_EQ(0.5, textToNumber("0.5" + Text(400, '0')));
}

struct FindTextCase {
    int start;
    const char* text;
    const char* pattern;
    // Counted from the first byte of text, not from start: looking for 2 in 302 from 3 gives 3. 0
    // means not found, also for a start below 1.
    int position;
};

TEST(FindText, FindsThePatternAtOrAfterStart) {
    const FindTextCase cases[] = {
        {1, "303,304,306", "304", 5},
        {1, "307,309,310,311", "301", 0},
        {1, "307,309,310,311", "310", 9},
        {2, "302", "3", 0},
        {0, "302", "3", 0},
        {-1, "302", "3", 0},
        {3, "302", "2", 3},
        {4, "302", "2", 0},
        {100, "302", "2", 0},
        {1, "30", "302", 0},
        {1, "abc", "B", 0},
        // A match may begin at the second byte of a double-byte character.
        {1, "\x83\x41\x83\x41", "\x41\x83", 2},
    };
    for (const FindTextCase& c : cases) {
        EXPECT_EQ(c.position, findText(c.start, c.text, c.pattern))
            << "findText(" << c.start << ", \"" << c.text << "\", \"" << c.pattern << "\")";
    }
}

struct MidTextCase {
    const char* text;
    int start;
    // 0 means up to the end, so ABC from 2 gives BC. A length beyond the end is cut short.
    int length;
    const char* part;
};

TEST(MidText, CutsARunOfBytes) {
    const MidTextCase cases[] = {
        {"/N=N1 ", 4, 2, "N1"},
        {"ABC", 2, 0, "BC"},
        {"ABC", 3, 5, "C"},
        {"ABC", 4, 1, ""},
        {"ABC", 0, 1, ""},
        {"ABC", -2, 0, ""},
        {"ABC", 1, 0, "ABC"},
        {"ABC", 1, 1, "A"},
        {"", 1, 0, ""},
        // Lengths count bytes: one byte of a double-byte character.
        {"期間", 3, 2, "間"},
        {"期間", 2, 1, "\xfa"},
    };
    for (const MidTextCase& c : cases) {
        EXPECT_TEXT_EQ(c.part, midText(c.text, c.start, c.length))
            << "midText(\"" << toUtf8(c.text) << "\", " << c.start << ", " << c.length << ")";
    }
}

}  // namespace
}  // namespace qorvex
