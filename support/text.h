// Texts are Shift-JIS byte strings with an explicit length; positions are
// 1-based and lengths count bytes. These are the conversions and searches
// whose rules the user can see (a typed "12.5mm" reads as 12.5, a code must
// be "310" and not " 310" to be found in a code list).
#pragma once

#include <string>

namespace qorvex {

typedef std::string Text;

// The shortest decimal text of x with 15 significant digits; an exponent
// form beyond 15 integer digits or below 0.0001.
Text numberToText(double x);

// Reads a leading number ("12mm" gives 12, "&H1F" gives 31); never fails,
// text without digits gives 0.
double textToNumber(const Text& text);

// Exact, case-, width- and kana-sensitive equality.
bool textEquals(const Text& a, const Text& b);

// Position of the first occurrence of pattern at or after byte start, or 0.
// An empty pattern gives start; a start below 1 gives 0.
int findText(int start, const Text& text, const Text& pattern);

// length bytes from byte start (length 0: up to the end); empty when start
// lies outside the text.
Text midText(const Text& text, int start, int length);

Text joinText(const Text& a, const Text& b);

}  // namespace qorvex
