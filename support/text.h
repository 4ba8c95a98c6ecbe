// Texts are Shift-JIS byte strings with an explicit length; positions are
// 1-based and lengths count bytes. These are the conversions and searches
// whose rules the user can see (a typed "0012.50" reads as 12.5 and is
// written back "12.5"; a switch's value is cut from the command line by
// byte positions).
#pragma once

#include <string>

namespace qorvex {

typedef std::string Text;

// The shortest decimal text of x, 0 <= x < 10^14, with 15 significant
// digits ("12.5", "0.333333333333333"); a number below 0.0001 has no such
// digit within four decimal places and is written "0".
Text numberToText(double x);

// Reads the plain decimal number the text begins with: digits with at most
// one decimal point ("12.5mm" gives 12.5); never fails, and a text that
// begins with neither a digit nor a point gives 0.
double textToNumber(const Text& text);

// Position of the first occurrence of a pattern of one byte or more at or
// after byte start, or 0; a start outside the text gives 0.
int findText(int start, const Text& text, const Text& pattern);

// length bytes from byte start (length 0: up to the end); empty when start
// lies outside the text.
Text midText(const Text& text, int start, int length);

// Whether the byte begins a two-byte Shift-JIS character, whose second byte
// may look like an ASCII one (the "\\" of "表").
bool isLeadByte(char byte);

// A blank or a tab: what separates words on a command line and what the
// size pane drops around a number.
bool isBlank(char byte);

// The ASCII letter in upper case; any other byte as it is.
char upperCase(char byte);

// Equal texts, ASCII letters compared without regard to case.
bool equalsIgnoringCase(const Text& a, const Text& b);

// The length in bytes of the character that starts at the position: 2 for a
// lead byte with a byte after it, else 1.
size_t characterLength(const Text& text, size_t position);

}  // namespace qorvex
