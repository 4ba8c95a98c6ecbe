/*
 * Converts between numbers and decimal text by its own digit arithmetic, and searches, cuts and
 * compares byte strings. Positions come in 1-based and are shifted for std::string, except in
 * characterLength, which counts from 0. Input outside a text gives 0 or an empty text in the
 * searches and cuts, not an exception.
 */
#include "support/text.h"

#include <math.h>

namespace qorvex {

namespace {

const int significantDigits = 15;

// Needs a text with a point in it, which stops the zeros of a whole number from going too:
// "100.000" becomes "100".
void removeTrailingZerosAndPoint(Text& text) {
    while (!text.empty() && text[text.size() - 1] == '0') text.erase(text.size() - 1);
    if (!text.empty() && text[text.size() - 1] == '.') text.erase(text.size() - 1);
}

bool isDecimalDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

}  // namespace

Text numberToText(double x) {
    if (x == 0) return "0";

    // Brings v to one digit before the point, while e counts the digits x has there: 12.5 gives
    // 1.25 and 2, 0.05 gives 5 and -1. A negative x would never leave the first loop.
    double v = x;
    int e = 1;
    while (v < 0.999999999999999) {
        v *= 10;
        e--;
    }
    while (v >= 9.99999999999999) {
        v /= 10;
        e++;
    }

    int digits[significantDigits];
    for (int i = 0; i < significantDigits; i++) {
        digits[i] = (int)floor(v);
        v = (v - digits[i]) * 10;
    }
    // What is left in v is the sixteenth digit; from 5 up it is carried leftwards through any
    // nines.
    if (v >= 5) {
        int i = significantDigits - 1;
        while (i >= 0 && digits[i] == 9) {
            digits[i] = 0;
            i--;
        }
        if (i >= 0) {
            digits[i]++;
        } else {
            // Fifteen nines rounded up: one more place before the point.
            digits[0] = 1;
            e++;
        }
    }

    // Below 0.0001 even after the rounding.
    if (e < -3) return "0";

    Text digitText;
    for (int i = 0; i < significantDigits; i++) digitText += (char)('0' + digits[i]);
    // With e at 2, "125000000000000" splits into "12" and "5000..."; with e at -1, one zero goes
    // between the point and the digits.
    Text plain =
        e >= 1 ? digitText.substr(0, e) + "." + digitText.substr(e) : "0." + Text(-e, '0') + digitText;
    removeTrailingZerosAndPoint(plain);
    return plain;
}

double textToNumber(const Text& text) {
    size_t position = 0;
    while (position < text.size() && isDecimalDigit(text[position])) position++;
    double sum = 0;
    double weight = 1;
    // Runs from the last digit to the first, so the weight starts at 1: "12" adds 2, then 10.
    for (size_t i = position; i > 0; i--) {
        int digit = text[i - 1] - '0';
        // A zero adds nothing: a long run of digits grows the weight to
        // infinity, and zero times infinity would not be a number.
        if (digit != 0) sum += digit * weight;
        weight *= 10;
    }

    // Reading ends at the first byte that is no digit, a second point included.
    if (position < text.size() && text[position] == '.') {
        position++;
        double divisor = 1;
        while (position < text.size() && isDecimalDigit(text[position])) {
            divisor *= 10;
            sum += (text[position] - '0') / divisor;
            position++;
        }
    }
    return sum;
}

int findText(int start, const Text& text, const Text& pattern) {
    // Rejecting these first also keeps start - 1 from wrapping round to a huge unsigned position.
    if (start < 1 || (size_t)start > text.size()) return 0;
    size_t found = text.find(pattern, (size_t)start - 1);
    return found == Text::npos ? 0 : (int)found + 1;
}

Text midText(const Text& text, int start, int length) {
    if (start < 1 || (size_t)start > text.size() || length < 0) return Text();
    if (length == 0) return text.substr(start - 1);
    // substr stops at the end of the text when length reaches beyond it.
    return text.substr(start - 1, (size_t)length);
}

bool isLeadByte(char byte) {
    // A plain char may be signed, which would make bytes from 0x80 up negative and fail both
    // ranges.
    unsigned char value = static_cast<unsigned char>(byte);
    return (value >= 0x81 && value <= 0x9F) || (value >= 0xE0 && value <= 0xFC);
}

bool isBlank(char byte) {
    return byte == ' ' || byte == '\t';
}

char upperCase(char byte) {
    return byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 'a' + 'A') : byte;
}

bool equalsIgnoringCase(const Text& a, const Text& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (upperCase(a[i]) != upperCase(b[i])) return false;
    return true;
}

size_t characterLength(const Text& text, size_t position) {
    // A lead byte that ends the text counts as 1, so a walk by characters cannot step past the
    // end.
    return isLeadByte(text[position]) && position + 1 < text.size() ? 2 : 1;
}

}  // namespace qorvex
