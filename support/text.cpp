#include "support/text.h"

#include <math.h>
#include <stdint.h>

namespace qorvex {

namespace {

const int significantDigits = 15;

// The exponent of the exponent form: at least width digits, a minus sign
// taking one place of the width and a plus sign (when asked for) none.
Text exponentText(int exponent, bool withPlus) {
    Text digits = std::to_string(exponent < 0 ? -(long long)exponent : (long long)exponent);
    Text sign = exponent < 0 ? "-" : (withPlus ? "+" : "");
    size_t width = withPlus ? 3 : 3 - sign.size();
    while (digits.size() < width) digits = "0" + digits;
    return sign + digits;
}

void removeTrailingZerosAndPoint(Text& text) {
    while (!text.empty() && text[text.size() - 1] == '0') text.erase(text.size() - 1);
    if (!text.empty() && text[text.size() - 1] == '.') text.erase(text.size() - 1);
}

bool isDecimalDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

// The value of a digit of the "&H"/"&O" forms, or -1 when the byte is none.
int radixDigit(char byte, int radix) {
    int digit = -1;
    if (byte >= '0' && byte <= '9') digit = byte - '0';
    if (byte >= 'A' && byte <= 'F') digit = byte - 'A' + 10;
    return digit < radix ? digit : -1;
}

// "&H1F", "&O17": unsigned digits from position on, summed from the last one.
// The weights are powers of the radix as doubles, exact as long as the 64-bit
// integer powers are, and they do not wrap for longer digit runs.
double radixNumber(const Text& upper, size_t position, int radix) {
    size_t end = position;
    while (end < upper.size() && radixDigit(upper[end], radix) >= 0) end++;
    double sum = 0;
    double weight = 1;
    for (size_t i = end; i > position; i--) {
        int digit = radixDigit(upper[i - 1], radix);
        // A zero adds nothing, also where the weight has grown to infinity.
        if (digit != 0) sum += digit * weight;
        weight *= radix;
    }
    return sum;
}

Text upperCase(const Text& text) {
    Text upper = text;
    for (size_t i = 0; i < upper.size(); i++) {
        if (upper[i] >= 'a' && upper[i] <= 'z') upper[i] = (char)(upper[i] - 'a' + 'A');
    }
    return upper;
}

}  // namespace

Text numberToText(double x) {
    if (x == 0) return "0";
    // Not produced by this program's own numbers; answered plainly instead of
    // normalising forever.
    if (isnan(x)) return "nan";
    if (isinf(x)) return x < 0 ? "-inf" : "inf";

    Text result;
    double v = x;
    if (v < 0) {
        result = "-";
        v = -v;
    }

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

    Text digitText;
    for (int i = 0; i < significantDigits; i++) digitText += (char)('0' + digits[i]);

    if (e >= 1 && e <= significantDigits) {
        Text plain = digitText.substr(0, e) + "." + digitText.substr(e);
        removeTrailingZerosAndPoint(plain);
        return result + plain;
    }
    if (e >= -3 && e <= 0) {
        Text plain = "0." + Text(-e, '0') + digitText;
        removeTrailingZerosAndPoint(plain);
        return result + plain;
    }
    Text mantissa = digitText.substr(0, 1) + "." + digitText.substr(1);
    return result + mantissa + "e" + exponentText(e - 1, e > significantDigits);
}

double textToNumber(const Text& text) {
    size_t position = 0;
    while (position < text.size() && (text[position] == ' ' || text[position] == '\t')) position++;

    if (position < text.size() && text[position] == '&') {
        Text upper = upperCase(text);
        if (position + 1 < upper.size() && upper[position + 1] == 'H') {
            return radixNumber(upper, position + 2, 16);
        }
        if (position + 1 < upper.size() && upper[position + 1] == 'O') {
            return radixNumber(upper, position + 2, 8);
        }
        return 0;
    }

    bool negative = false;
    if (position < text.size() && (text[position] == '-' || text[position] == '+')) {
        negative = text[position] == '-';
        position++;
    }

    size_t integerStart = position;
    while (position < text.size() && isDecimalDigit(text[position])) position++;
    double sum = 0;
    double weight = 1;
    for (size_t i = position; i > integerStart; i--) {
        int digit = text[i - 1] - '0';
        // A zero adds nothing: a long run of digits grows the weight to
        // infinity, and zero times infinity would not be a number.
        if (digit != 0) sum += digit * weight;
        weight *= 10;
    }

    if (position < text.size() && text[position] == '.') {
        position++;
        double divisor = 1;
        while (position < text.size() && isDecimalDigit(text[position])) {
            divisor *= 10;
            sum += (text[position] - '0') / divisor;
            position++;
        }
    }

    return negative ? -sum : sum;
}

bool textEquals(const Text& a, const Text& b) {
    return a == b;
}

int findText(int start, const Text& text, const Text& pattern) {
    if (pattern.empty()) return start;
    if (start < 1) return 0;
    if ((size_t)start > text.size()) return 0;
    size_t found = text.find(pattern, (size_t)start - 1);
    return found == Text::npos ? 0 : (int)found + 1;
}

Text midText(const Text& text, int start, int length) {
    if (start < 1 || (size_t)start > text.size() || length < 0) return Text();
    if (length == 0) return text.substr(start - 1);
    return text.substr(start - 1, (size_t)length);
}

Text joinText(const Text& a, const Text& b) {
    return a + b;
}

}  // namespace qorvex
