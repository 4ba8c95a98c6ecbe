#include <gtest/gtest.h>

#include <math.h>

#include <limits>

#include "support/text.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

struct NumberToTextCase {
    double number;
    const char* text;
};

TEST(NumberToText, WritesTheShortestFifteenDigitText) {
    const NumberToTextCase cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {7, "7"},
        {255, "255"},
        {301, "301"},
        {100, "100"},
        {12.5, "12.5"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {0.001, "0.001"},
        {0.0001, "0.0001"},
        {0.00001, "1.00000000000000e-05"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1.00000000000000e+015"},
        {1e20, "1.00000000000000e+020"},
        {-1e20, "-1.00000000000000e+020"},
        {1.5e-10, "1.50000000000000e-10"},
        {1e-100, "1.00000000000000e-100"},
        // Just below 1: the first digit is 0 until the carry makes it 1.
        {0.9999999999999996, "1"},
        {310, "310"},
    };
    for (const NumberToTextCase& c : cases) {
        EXPECT_TEXT_EQ(c.text, numberToText(c.number)) << "number " << c.number;
    }
}

TEST(NumberToText, CodesBuiltFromRowNumbersArePlainDigits) {
    Text code = numberToText(300 + 10);
    EXPECT_TEXT_EQ("310", code);
    EXPECT_EQ(9, findText(1, "307,309,310,311", code));
}

TEST(NumberToText, WholeNumbersReadBackEqual) {
    for (int number = 0; number <= 100000; number++) {
        Text text = numberToText(number);
        ASSERT_EQ((double)number, textToNumber(text)) << "text " << text;
        ASSERT_TEXT_EQ(std::to_string(number), text);
    }
}

TEST(NumberToText, EndsForNumbersOutsideTheFiniteRange) {
    EXPECT_TEXT_EQ("inf", numberToText(std::numeric_limits<double>::infinity()));
    EXPECT_TEXT_EQ("-inf", numberToText(-std::numeric_limits<double>::infinity()));
    EXPECT_TEXT_EQ("nan", numberToText(std::numeric_limits<double>::quiet_NaN()));
}

struct TextToNumberCase {
    const char* text;
    double number;
};

TEST(TextToNumber, ReadsTheLeadingNumber) {
    const TextToNumberCase cases[] = {
        {"12", 12},           {"  12mm", 12}, {"12.0", 12},   {"+12", 12},   {"12.9", 12.9}, {"12.5mm", 12.5},
        {"\t-3.25cm", -3.25}, {"+7", 7},      {".5", 0.5},    {"-.5", -0.5}, {"3.", 3},      {"007", 7},
        {"1.2.3", 1.2},       {"1e3", 1},     {"1,000", 1},   {"abc", 0},    {"", 0},        {"+ 5", 0},
        {"１２", 0},          {"　12", 0},    {"&H1F", 31},   {"&hff", 255}, {"&O17", 15},   {"&o17", 15},
        {"&O8", 0},           {"&HFG", 15},   {"  &H10", 16}, {"&H", 0},     {"&X1", 0},     {"&", 0},
        {"&H-1", 0},
    };
    for (const TextToNumberCase& c : cases) {
        EXPECT_EQ(c.number, textToNumber(c.text)) << "text \"" << toUtf8(c.text) << "\"";
    }
}

TEST(TextToNumber, MinusWithNothingAfterItIsNegativeZero) {
    double number = textToNumber(" - 5");
    EXPECT_EQ(0, number);
    EXPECT_TRUE(signbit(number));
}

TEST(TextToNumber, LongDigitRunsGiveANumber) {
    Text zerosThenOne = Text(400, '0') + "1";
    EXPECT_EQ(1, textToNumber(zerosThenOne));
    EXPECT_EQ(-1.5, textToNumber("-" + zerosThenOne + ".5"));

    double huge = textToNumber("1" + Text(400, '0'));
    EXPECT_TRUE(isinf(huge) && huge > 0);

    EXPECT_EQ(0.5, textToNumber("0.5" + Text(400, '0')));
    EXPECT_EQ(1, textToNumber("&H" + Text(300, '0') + "1"));
    EXPECT_EQ(8, textToNumber("&O" + Text(300, '0') + "10"));
}

TEST(TextToNumber, HexadecimalBeyondSixtyFourBitsKeepsItsValue) {
    EXPECT_EQ(18446744073709551615.0, textToNumber("&HFFFFFFFFFFFFFFFF"));
    EXPECT_EQ(18446744073709551616.0, textToNumber("&H10000000000000000"));
}

TEST(TextEquals, ComparesBytesExactly) {
    EXPECT_TRUE(textEquals("N0", "N0"));
    EXPECT_TRUE(textEquals("", ""));
    EXPECT_TRUE(textEquals("ⅠＡ期", "ⅠＡ期"));
    EXPECT_FALSE(textEquals("N0", "n0"));
    EXPECT_FALSE(textEquals("N0", "Ｎ０"));
    EXPECT_FALSE(textEquals("n0", "Ｎ０"));
    EXPECT_FALSE(textEquals("ⅠＡ期", "ⅠA期"));
    EXPECT_FALSE(textEquals("T1", "T1 "));
    EXPECT_FALSE(textEquals("", "0"));
    EXPECT_FALSE(textEquals(Text("a\0b", 3), Text("a\0c", 3)));
}

struct FindTextCase {
    int start;
    const char* text;
    const char* pattern;
    int position;
};

TEST(FindText, FindsThePatternAtOrAfterStart) {
    const FindTextCase cases[] = {
        {1, "303,304,306", "304", 5},
        {1, "307,309,310,311", "301", 0},
        {1, "307,309,310,311", "310", 9},
        {2, "302", "3", 0},
        {1, "302", "", 1},
        {7, "302", "", 7},
        {-3, "", "", -3},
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

TEST(JoinText, PutsTheBytesOfBothTextsInOrder) {
    EXPECT_TEXT_EQ("** ⅠＡ期", joinText("** ", "ⅠＡ期"));
    EXPECT_TEXT_EQ("abc", joinText("", "abc"));
    EXPECT_TEXT_EQ("abc", joinText("abc", ""));
    EXPECT_TEXT_EQ("", joinText("", ""));
    EXPECT_EQ(3u, joinText(Text("a\0", 2), "b").size());
}

}  // namespace
}  // namespace qorvex
